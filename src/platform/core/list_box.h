#pragma once

#include <string>
#include <vector>

#include "platform/core/control.h"

namespace platform {

// What DirectoryList lists.
namespace dirlist {
inline constexpr unsigned Files = 0x0000;
inline constexpr unsigned Directories = 0x0010;  // entries "[name]" and "[..]"
inline constexpr unsigned Drives = 0x4000;       // "[-/-]" the root, "[-~-]" the home directory
inline constexpr unsigned Exclusive = 0x8000;    // only the kinds asked for, no files
}  // namespace dirlist

// Items of a list (list boxes and combo boxes), kept sorted with style::Sorted,
// and the one selected: it stays on its item while others come and go.
class ItemList {
  public:
    int Add(const std::string& item, bool sorted);  // returns its index
    int InsertAt(const std::string& item, int index);
    bool Delete(int index);
    void Clear();
    int Selected() const { return selected_; }  // -1: none
    bool Select(int index);                     // -1 clears; false when out of range
    std::string SelectedText() const { return At(selected_); }
    // Copies at most size - 1 characters; returns the length copied, -1 without selection.
    int CopySelected(char* buffer, int size) const;
    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& Items() const { return items_; }
    std::string At(int index) const;
    int Find(const std::string& prefix, int after = -1) const;  // case-insensitive prefix
    int FindExact(const std::string& item, int after = -1) const;

  private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

// Entries of DirectoryList for `pattern` ("*.*", a directory with a pattern),
// in list order: files, then "[dir]" entries with "[..]", then drives.
std::vector<std::string> directoryListEntries(unsigned what, const std::string& pattern);

class TListBox : public TControl {
  public:
    TListBox(TWindow* parent, int resourceId);
    TListBox(TWindow* parent, int id, const Rect& place, bool sorted = false);

    int AddString(const std::string& item);
    int InsertString(const std::string& item, int index);
    bool DeleteString(int index);
    void ClearList();
    int GetCount() const { return items_.Count(); }
    std::string GetString(int index) const { return items_.At(index); }
    const std::vector<std::string>& Items() const { return items_.Items(); }

    int GetSelIndex() const { return items_.Selected(); }  // -1: none
    bool SetSelIndex(int index);                           // -1 clears
    std::string GetSelString() const;
    // Copies at most size - 1 characters; returns the length copied, -1 without selection.
    int GetSelString(char* buffer, int size) const;

    // Adds the entries of directoryListEntries; returns the count added.
    int DirectoryList(unsigned what, const std::string& pattern);

    void Dispatch(const Message& msg) override;  // SelectItem, DoubleClick from the host

  private:
    ItemList items_;
};

}  // namespace platform
