#pragma once

#include <string>

#include "platform/core/control.h"
#include "platform/core/edit_keys.h"
#include "platform/core/text_limit.h"

namespace platform {

// An edit control, single- or multi-line. Lines of a multi-line text end
// with "\r\n" (a lone "\n" counts too). Positions are byte offsets into the
// whole text. The user's typing (characters, Backspace, Delete, arrows,
// Home/End with Shift selecting) is handled here, so every host edits alike.
class TEdit : public TControl {
  public:
    // textLimit: size of a text buffer with its terminator; the user may
    // type textLimit - 1 characters (0: no limit).
    TEdit(TWindow* parent, int resourceId, unsigned textLimit = 0);
    TEdit(TWindow* parent, int id, const std::string& text, const Rect& place,
          unsigned textLimit = 0, bool multiLine = false);

    bool IsMultiLine() const { return HasStyle(style::MultiLine); }
    void SetTextLimit(unsigned limit) { limit_ = limit; }
    unsigned GetTextLimit() const { return limit_; }

    // Whole text. SetText replaces it, puts the caret at 0 and clears the
    // modified flag.
    void SetText(const std::string& text) override;
    void Clear() { SetText(std::string()); }

    // Lines.
    int GetNumLines() const;
    int GetLineIndex(int line) const;  // offset of the line's start, -1 beyond the end
    int GetLineFromPos(int pos) const;
    int GetLineLength(int line) const;    // -1 beyond the end
    std::string GetLine(int line) const;  // "" beyond the end
    // Copies at most size - 1 characters of the line and a terminator
    // (a longer line is cut); false when the line does not exist.
    bool GetLine(char* buffer, int size, int line) const;
    // Removes the line with its line break (the last line: the break before it).
    bool DeleteLine(int line);

    // Selection: [start, end); start == end is the caret. Positions are
    // clamped to the text; end -1 means the end of the text, start -1 puts
    // the caret at `end` with nothing selected.
    void SetSelection(int start, int end);
    void GetSelection(int& start, int& end) const;
    std::string GetSelectedText() const;
    // Replaces the selection with `text` (cut to what the text limit leaves
    // room for) and leaves the caret after it; sets the modified flag.
    void Insert(const std::string& text);

    bool IsModified() const { return modified_; }
    void ClearModify() { modified_ = false; }

    // Finds `text` from `startPos`: forward, the first match starting at or
    // after it; backward (up), the last match ending at or before it.
    // Case-insensitive unless caseSensitive; wholeWord accepts a match only
    // when the characters around it are not ASCII letters or digits. Selects
    // the match and returns its offset; -1 (selection kept) when none.
    int Search(int startPos, const std::string& text, bool caseSensitive = false,
               bool wholeWord = false, bool up = false);

    void Transfer(TransferDirection direction) override;
    bool HasTransfer() const override { return binding_.bound(); }
    // Transfer into and out of a fixed text buffer (cut to size - 1) or a string.
    void BindTransfer(char* buffer, int size) { binding_.bind(buffer, size); }
    void BindTransfer(std::string* text) { binding_.bind(text); }

    void EvKeyDown(int key, ShiftState shift) override;
    void EvChar(int charCode, ShiftState shift) override;
    void Dispatch(const Message& msg) override;  // SetText from the host
    void ApplyResource(const ControlResource& resource, const Rect& pixels) override;

  private:
    EditState editState() const;
    EditRules editRules() const;
    void apply(EditState state, EditOutcome outcome, bool byUser);
    void replaceSelection(const std::string& text, bool byUser);
    void select(int start, int end, bool notify);
    unsigned limit_;
    int selStart_ = 0;
    int selEnd_ = 0;
    int anchor_ = 0;
    bool modified_ = false;
    detail::TextBinding binding_;
};

}  // namespace platform
