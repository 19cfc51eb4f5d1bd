#pragma once

#include <string>

#include "platform/core/edit_keys.h"
#include "platform/core/list_box.h"
#include "platform/core/text_limit.h"

namespace platform {

// A combo box: simple (edit field over an always-open list), drop-down
// (edit field and a list that opens) or drop-down list (no edit field).
// textLimit as for TEdit: the user may type textLimit - 1 characters.
class TComboBox : public TControl {
  public:
    enum class Type { Simple, DropDown, DropDownList };

    TComboBox(TWindow* parent, int resourceId, unsigned textLimit = 0);
    TComboBox(TWindow* parent, int id, const Rect& place, Type type, unsigned textLimit = 0,
              bool sorted = false);

    Type GetType() const;
    void SetTextLimit(unsigned limit) { limit_ = limit; }
    unsigned GetTextLimit() const { return limit_; }

    int AddString(const std::string& item);
    int InsertString(const std::string& item, int index);
    bool DeleteString(int index);
    void ClearList();
    int GetCount() const { return items_.Count(); }
    std::string GetString(int index) const { return items_.At(index); }
    const std::vector<std::string>& Items() const { return items_.Items(); }

    // The edit field's text (a drop-down list: the selected item's text).
    void SetText(const std::string& text) override;
    int GetSelIndex() const { return items_.Selected(); }
    bool SetSelIndex(int index);  // also shows the item's text
    std::string GetSelString() const;
    int GetSelString(char* buffer, int size) const;

    // The selection in the edit field: [start, end).
    void GetEditSelection(int& start, int& end) const {
        start = edit_.selStart;
        end = edit_.selEnd;
    }

    bool IsDroppedDown() const { return dropped_; }
    void ShowList(bool show = true);

    int DirectoryList(unsigned what, const std::string& pattern);

    void Transfer(TransferDirection direction) override;
    bool HasTransfer() const override { return binding_.bound(); }
    void BindTransfer(char* buffer, int size) {
        binding_.bind(buffer, size);
    }  // the edit field's text
    void BindTransfer(std::string* text) { binding_.bind(text); }

    void EvChar(int charCode, ShiftState shift) override;
    void EvKeyDown(int key, ShiftState shift) override;
    void Dispatch(const Message& msg) override;  // SelectItem, CloseUp, SetText, Click

  private:
    void showText(const std::string& text);  // replaces the field, caret at its end
    void typed(EditState state, EditOutcome outcome);
    ItemList items_;
    EditState edit_;
    unsigned limit_;
    bool dropped_ = false;
    detail::TextBinding binding_;
};

}  // namespace platform
