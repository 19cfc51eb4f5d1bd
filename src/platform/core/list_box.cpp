#include "platform/core/list_box.h"

#include <algorithm>
#include <cctype>

#include "platform/core/text_limit.h"
#include "platform/core/virtual_keys.h"
#include "platform/services/file_search.h"
#include "platform/services/file_system.h"

namespace platform {
namespace {

std::string lowered(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Sorted lists order without regard to case, ties by the text itself.
bool sortsBefore(const std::string& a, const std::string& b) {
    std::string la = lowered(a), lb = lowered(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

int ItemList::Add(const std::string& item, bool sorted) {
    if (!sorted) {
        items_.push_back(item);
        return Count() - 1;
    }
    auto at = std::upper_bound(items_.begin(), items_.end(), item, sortsBefore);
    return InsertAt(item, static_cast<int>(at - items_.begin()));
}

int ItemList::InsertAt(const std::string& item, int index) {
    if (index < 0 || index > Count()) index = Count();
    items_.insert(items_.begin() + index, item);
    if (selected_ >= index) ++selected_;
    return index;
}

bool ItemList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    return true;
}

void ItemList::Clear() {
    items_.clear();
    selected_ = -1;
}

bool ItemList::Select(int index) {
    if (index < -1 || index >= Count()) return false;
    selected_ = index;
    return true;
}

int ItemList::CopySelected(char* buffer, int size) const {
    if (selected_ < 0) {
        detail::copyOut(std::string(), buffer, size);
        return -1;
    }
    return detail::copyOut(SelectedText(), buffer, size);
}

std::string ItemList::At(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

int ItemList::Find(const std::string& prefix, int after) const {
    const std::string p = lowered(prefix);
    for (int n = 0; n < Count(); ++n) {
        int i = (after + 1 + n) % Count();
        if (i < 0) i += Count();
        if (lowered(items_[static_cast<std::size_t>(i)]).compare(0, p.size(), p) == 0) return i;
    }
    return -1;
}

int ItemList::FindExact(const std::string& item, int after) const {
    const std::string p = lowered(item);
    for (int n = 0; n < Count(); ++n) {
        int i = (after + 1 + n) % Count();
        if (i < 0) i += Count();
        if (lowered(items_[static_cast<std::size_t>(i)]) == p) return i;
    }
    return -1;
}

std::vector<std::string> directoryListEntries(unsigned what, const std::string& pattern) {
    std::vector<std::string> entries;
    if (!(what & dirlist::Exclusive))
        for (const FoundFile& f : findFiles(pattern, SearchKind::Files)) entries.push_back(f.name);
    if (what & dirlist::Directories) {
        std::string dir;
        auto slash = pattern.find_last_of("/\\");
        if (slash != std::string::npos) dir = pattern.substr(0, slash + 1);
        for (const FoundFile& f : findFiles(dir + "*", SearchKind::Folders))
            entries.push_back("[" + f.name + "]");
    }
    if (what & dirlist::Drives) {
        // The roots stand in for drives: "/" as "[-/-]", the home directory
        // as "[-~-]", so the third character names the drive.
        const std::vector<std::string> roots = userRoots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            entries.push_back(roots[i] == "/" ? "[-/-]"
                              : i == 1        ? "[-~-]"
                                              : "[-" + roots[i] + "-]");
    }
    return entries;
}

TListBox::TListBox(TWindow* parent, int resourceId)
    : TControl(parent, resourceId, WindowKind::ListBox) {
    SetStyle(GetStyle() | style::TabStop | style::Border | style::VScroll);
}

TListBox::TListBox(TWindow* parent, int id, const Rect& place, bool sorted)
    : TControl(parent, id, WindowKind::ListBox, {}, place,
               style::Visible | style::TabStop | style::Border | style::VScroll |
                   (sorted ? style::Sorted : 0)) {}

int TListBox::AddString(const std::string& item) {
    int index = items_.Add(item, HasStyle(style::Sorted));
    changed(WindowChange::Content);
    return index;
}

int TListBox::InsertString(const std::string& item, int index) {
    index = items_.InsertAt(item, index);
    changed(WindowChange::Content);
    return index;
}

bool TListBox::DeleteString(int index) {
    if (!items_.Delete(index)) return false;
    changed(WindowChange::Content);
    return true;
}

void TListBox::ClearList() {
    items_.Clear();
    changed(WindowChange::Content);
}

bool TListBox::SetSelIndex(int index) {
    const int before = items_.Selected();
    if (!items_.Select(index)) return false;
    if (index != before) changed(WindowChange::Content);
    return true;
}

std::string TListBox::GetSelString() const {
    return items_.SelectedText();
}

int TListBox::GetSelString(char* buffer, int size) const {
    return items_.CopySelected(buffer, size);
}

int TListBox::DirectoryList(unsigned what, const std::string& pattern) {
    auto entries = directoryListEntries(what, pattern);
    for (const auto& e : entries) items_.Add(e, HasStyle(style::Sorted));
    if (!entries.empty()) changed(WindowChange::Content);
    return static_cast<int>(entries.size());
}

void TListBox::Dispatch(const Message& msg) {
    if (!IsWindowEnabled() && (msg.type == MsgType::SelectItem ||
                               msg.type == MsgType::DoubleClick || msg.type == MsgType::Click))
        return;
    switch (msg.type) {
        case MsgType::Click:
        case MsgType::SelectItem:
            if (IsWindowVisible()) SetFocus();
            if (SetSelIndex(msg.item)) notifyParent(Notification::SelChange);
            return;
        case MsgType::DoubleClick:
            if (SetSelIndex(msg.item)) notifyParent(Notification::DoubleClicked);
            return;
        case MsgType::Char:
            // Type-ahead: the next item whose name ("[name]" for a folder)
            // starts with the letter typed.
            if (msg.key > ' ' && msg.key < 127 && GetCount() > 0) {
                const int count = GetCount();
                const auto lower = [](int c) {
                    return std::tolower(static_cast<unsigned char>(c));
                };
                for (int step = 1; step <= count; ++step) {
                    const int i = (items_.Selected() + step + count) % count;
                    const std::string item = items_.At(i);
                    const std::size_t at = !item.empty() && item[0] == '[' ? 1 : 0;
                    if (item.size() > at && lower(item[at]) == lower(msg.key)) {
                        if (i != items_.Selected() && SetSelIndex(i))
                            notifyParent(Notification::SelChange);
                        break;
                    }
                }
                return;
            }
            break;
        case MsgType::KeyDown:
            if ((msg.key == vk::Up || msg.key == vk::Down) && GetCount() > 0) {
                const int selected = items_.Selected();
                int next = selected < 0 ? 0 : selected + (msg.key == vk::Up ? -1 : 1);
                next = std::clamp(next, 0, GetCount() - 1);
                if (next != selected && SetSelIndex(next)) notifyParent(Notification::SelChange);
                return;
            }
            break;
        default:
            break;
    }
    TControl::Dispatch(msg);
}

}  // namespace platform
