#include "platform/core/library_control.h"

#include <cmath>
#include <map>

namespace platform {
namespace {

std::map<std::string, LibraryControlClass>& classes() {
    static std::map<std::string, LibraryControlClass> registry;
    return registry;
}

int indexOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

long propertyAsLong(const PropertyValue& value) {
    if (auto* l = std::get_if<long>(&value)) return *l;
    if (auto* d = std::get_if<double>(&value)) return static_cast<long>(std::llround(*d));
    const std::string& s = std::get<std::string>(value);
    try {
        return std::stol(s);
    } catch (...) {
        return 0;
    }
}

std::string propertyAsText(const PropertyValue& value) {
    if (auto* l = std::get_if<long>(&value)) return std::to_string(*l);
    if (auto* d = std::get_if<double>(&value)) {
        std::string s = std::to_string(*d);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    return std::get<std::string>(value);
}

PropertyValue LibraryControlModel::getProperty(int index) const {
    if (index < 0 || index >= static_cast<int>(values_.size())) return PropertyValue(0L);
    return values_[static_cast<std::size_t>(index)];
}

bool LibraryControlModel::setProperty(int index, const PropertyValue& value) {
    if (index < 0 || index >= static_cast<int>(values_.size())) return false;
    PropertyValue& stored = values_[static_cast<std::size_t>(index)];
    if (stored.index() == value.index()) {
        stored = value;
    } else if (std::holds_alternative<long>(stored) && std::holds_alternative<double>(value)) {
        stored = static_cast<long>(std::llround(std::get<double>(value)));
    } else if (std::holds_alternative<double>(stored) && std::holds_alternative<long>(value)) {
        stored = static_cast<double>(std::get<long>(value));
    } else {
        return false;
    }
    return true;
}

bool LibraryControlModel::handleMessage(const Message& msg) {
    auto fire = [&](const char* name, std::vector<long> args) {
        int index = control_.GetEventIndex(name);
        if (index < 0) return false;
        control_.FireEvent(index, std::move(args));
        return true;
    };
    switch (msg.type) {
        case MsgType::Click:
            if (control_.IsWindowEnabled() && control_.TakesFocus()) control_.SetFocus();
            return fire("Click", msg.args);
        case MsgType::DoubleClick:
            return fire("DblClick", msg.args);
        case MsgType::KeyDown:
            return fire("KeyDown", {msg.key, static_cast<long>(msg.shift)});
        case MsgType::KeyUp:
            return fire("KeyUp", {msg.key, static_cast<long>(msg.shift)});
        case MsgType::Char:
            return fire("KeyPress", {msg.key});
        default:
            return false;
    }
}

void RegisterLibraryControl(LibraryControlClass cls) {
    std::string name = cls.name;
    classes()[name] = std::move(cls);
}

const LibraryControlClass* FindLibraryControl(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}

void RegisterMarqueeControl() {
    LibraryControlClass marquee;
    marquee.name = "MhMarque";
    marquee.properties = {{"Interval", PropertyValue(15000L)},
                          {"Caption", PropertyValue(std::string())}};
    marquee.events = {"Click", "DragDrop",  "DragOver",  "GotFocus",  "KeyDown", "KeyPress",
                      "KeyUp", "LostFocus", "MouseDown", "MouseMove", "MouseUp"};
    marquee.takesFocus = false;
    RegisterLibraryControl(std::move(marquee));
}

LibraryClassName ParseLibraryClass(const std::string& name) {
    LibraryClassName parts;
    std::string* fields[3] = {&parts.file, &parts.className, &parts.text};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t end = i < 2 ? name.find(';', start) : std::string::npos;
        *fields[i] = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

TVbxControl::TVbxControl(TWindow* parent, int resourceId)
    : TControl(parent, resourceId, WindowKind::LibraryControl) {}

TVbxControl::TVbxControl(TWindow* parent, int id, const std::string& className,
                         const std::string& text, const Rect& place)
    : TControl(parent, id, WindowKind::LibraryControl, text, place, style::Visible) {
    bindClass(className);
}

TVbxControl::~TVbxControl() {
    Destroy();
    model_.reset();
}

void TVbxControl::bindClass(const std::string& className) {
    className_ = className;
    class_ = FindLibraryControl(className);
    model_.reset();
    if (!class_) return;
    model_ =
        class_->makeModel ? class_->makeModel(*this) : std::make_unique<LibraryControlModel>(*this);
    model_->values_.clear();
    for (const auto& p : class_->properties) model_->values_.push_back(p.defaultValue);
}

void TVbxControl::ApplyResource(const ControlResource& resource, const Rect& pixels) {
    TControl::ApplyResource(resource, pixels);
    LibraryClassName parts = ParseLibraryClass(resource.libraryClass);
    setTextSilently(parts.text.empty() ? resource.text : parts.text);
    bindClass(parts.className);
}

void TVbxControl::SetupWindow() {
    TControl::SetupWindow();
    if (model_) model_->created();
}

void TVbxControl::EvSetFocus() {
    TControl::EvSetFocus();
    if (model_) model_->focusChanged(true);
}

void TVbxControl::EvKillFocus() {
    TControl::EvKillFocus();
    if (model_) model_->focusChanged(false);
}

int TVbxControl::GetNumProps() const {
    return class_ ? static_cast<int>(class_->properties.size()) : 0;
}

int TVbxControl::GetPropIndex(const std::string& name) const {
    if (!class_) return -1;
    for (std::size_t i = 0; i < class_->properties.size(); ++i)
        if (class_->properties[i].name == name) return static_cast<int>(i);
    return -1;
}

int TVbxControl::GetNumEvents() const {
    return class_ ? static_cast<int>(class_->events.size()) : 0;
}

int TVbxControl::GetEventIndex(const std::string& name) const {
    return class_ ? indexOf(class_->events, name) : -1;
}

std::string TVbxControl::GetEventName(int index) const {
    if (index < 0 || index >= GetNumEvents()) return {};
    return class_->events[static_cast<std::size_t>(index)];
}

bool TVbxControl::GetProp(int index, PropertyValue& value) const {
    if (!model_ || index < 0 || index >= GetNumProps()) return false;
    value = model_->getProperty(index);
    return true;
}

bool TVbxControl::GetProp(const std::string& name, PropertyValue& value) const {
    return GetProp(GetPropIndex(name), value);
}

bool TVbxControl::GetProp(int index, long& value) const {
    PropertyValue v;
    if (!GetProp(index, v)) return false;
    value = propertyAsLong(v);
    return true;
}

bool TVbxControl::GetProp(const std::string& name, long& value) const {
    return GetProp(GetPropIndex(name), value);
}

bool TVbxControl::GetProp(const std::string& name, std::string& value) const {
    PropertyValue v;
    if (!GetProp(GetPropIndex(name), v)) return false;
    value = propertyAsText(v);
    return true;
}

bool TVbxControl::SetProp(int index, const PropertyValue& value) {
    if (!model_ || index < 0 || index >= GetNumProps()) return false;
    if (!model_->setProperty(index, value)) return false;
    changed(WindowChange::Content);
    return true;
}

bool TVbxControl::SetProp(const std::string& name, const PropertyValue& value) {
    return SetProp(GetPropIndex(name), value);
}

void TVbxControl::FireEvent(int index, std::vector<long> args) {
    if (index < 0 || index >= GetNumEvents() || !Parent()) return;
    Parent()->EvVbxEvent(VbxEvent{GetId(), index, std::move(args)});
}

void TVbxControl::Dispatch(const Message& msg) {
    if (model_ && model_->handleMessage(msg)) return;
    TControl::Dispatch(msg);
}

}  // namespace platform
