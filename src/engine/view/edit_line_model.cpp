#include "engine/view/edit_line_model.h"

#include <algorithm>

#include "engine/view/sheet_view_model.h"

namespace engine::view {

using platform::PropertyValue;

namespace {

std::vector<EditLineModel*>& lines() {
    static std::vector<EditLineModel*> list;
    return list;
}

}  // namespace

void repaintEditLines(const Sheet* sheet) {
    for (EditLineModel* line : lines()) {
        SheetViewModel* view = line->view();
        if (view && view->sheet() == sheet) line->control().Invalidate();
    }
}

EditLineModel::EditLineModel(platform::TVbxControl& control) : LibraryControlModel(control) {
    lines().push_back(this);
}

EditLineModel::~EditLineModel() {
    auto& list = lines();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

SheetViewModel* EditLineModel::view() const {
    for (SheetViewModel* view : liveViews())
        if (view->control().Parent() == control_.Parent()) return view;
    return nullptr;
}

std::string EditLineModel::text() const {
    SheetViewModel* v = view();
    if (!v) return {};
    if (v->editing()) return v->editor().text;
    return v->activeEntryShown();
}

int EditLineModel::caret() const {
    SheetViewModel* v = view();
    return v && v->editing() ? v->editor().caret : -1;
}

bool EditLineModel::editing() const {
    SheetViewModel* v = view();
    return v && v->editing();
}

PropertyValue EditLineModel::getProperty(int index) const {
    switch (index) {
        case 0:
            return PropertyValue(long(control_.IsWindowEnabled()));
        case 1:
            return PropertyValue(long(control_.IsWindowVisible()));
        case 2:
            return PropertyValue(text());
        default:
            return LibraryControlModel::getProperty(index);
    }
}

bool EditLineModel::setProperty(int index, const PropertyValue& value) {
    switch (index) {
        case 0:
            control_.EnableWindow(platform::propertyAsLong(value) != 0);
            return true;
        case 1:
            control_.Show(platform::propertyAsLong(value) != 0);
            return true;
        case 2:
            if (SheetViewModel* v = view()) {
                v->replaceEditText(platform::propertyAsText(value));
                return v->editing();
            }
            return false;
        default:
            return LibraryControlModel::setProperty(index, value);
    }
}

bool EditLineModel::handleMessage(const platform::Message& msg) {
    using platform::MsgType;
    SheetViewModel* v = view();
    auto fire = [&](const char* name, std::vector<long> args) {
        int index = control_.GetEventIndex(name);
        if (index >= 0) control_.FireEvent(index, std::move(args));
    };
    switch (msg.type) {
        case MsgType::KeyDown:
            fire("KeyDown", {msg.key, long(msg.shift)});
            if (v && control_.IsWindowEnabled()) v->editKey(msg.key, msg.shift);
            return true;
        case MsgType::KeyUp:
            fire("KeyUp", {msg.key, long(msg.shift)});
            return true;
        case MsgType::Char: {
            const int code = msg.key ? msg.key : msg.charCode;
            fire("KeyPress", {code});
            const bool chord =
                (int(msg.shift) & (int(platform::CtrlDown) | int(platform::AltDown))) != 0;
            if (v && control_.IsWindowEnabled() && code >= 32 && code != 127 && !chord)
                v->typeText(utf8Of(code));
            return true;
        }
        case MsgType::SetText:
            if (v && control_.IsWindowEnabled()) v->replaceEditText(msg.text);
            return true;
        default:
            return LibraryControlModel::handleMessage(msg);
    }
}

}  // namespace engine::view
