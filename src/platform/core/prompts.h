#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/button.h"

// Modal prompts that the host answers: message boxes, the text-input dialog
// and the file-open and save dialogs.
namespace platform {

class TWindow;

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageBoxIcon { None, Error, Warning, Information, Question };

struct MessageBoxRequest {
    const TWindow* owner = nullptr;
    std::string text;
    std::string caption;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::None;
};

// The answers a button set offers (IDOK, IDYES ...), in display order.
std::vector<int> MessageBoxAnswers(MessageBoxButtons buttons);
const char* MessageBoxButtonsName(MessageBoxButtons buttons);  // "YesNoCancel"
const char* MessageBoxIconName(MessageBoxIcon icon);           // "Question"
const char* AnswerName(int answer);                            // "Yes", "OK" ...

// Shows a message box and returns the answer (IDOK, IDYES ...). An answer
// the box does not offer counts as its last button (Cancel / No / OK).
int MessageBox(const TWindow* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons = MessageBoxButtons::Ok,
               MessageBoxIcon icon = MessageBoxIcon::None);

struct InputDialogRequest {
    const TWindow* owner = nullptr;
    std::string caption;
    std::string prompt;
    std::string initialText;
    int bufferSize = 0;  // the answer keeps at most bufferSize - 1 characters
};

// The text-input dialog: a caption, a prompt and one edit field.
class TInputDialog {
  public:
    TInputDialog(TWindow* parent, std::string caption, std::string prompt, std::string initialText,
                 int bufferSize);
    // With a caller's buffer: shown as the initial text, and on OK the
    // answer is copied in (cut to bufferSize - 1).
    TInputDialog(TWindow* parent, std::string caption, std::string prompt, char* buffer,
                 int bufferSize);
    TInputDialog(TWindow* parent, std::string caption, std::string prompt, const char* initialText,
                 int bufferSize)
        : TInputDialog(parent, std::move(caption), std::move(prompt), std::string(initialText),
                       bufferSize) {}
    int Execute();  // IDOK or IDCANCEL
    const std::string& GetText() const { return text_; }

  private:
    TWindow* parent_;
    std::string caption_;
    std::string prompt_;
    std::string text_;
    char* buffer_ = nullptr;
    int bufferSize_;
};

// Options of the file dialogs.
namespace ofn {
inline constexpr unsigned ReadOnly = 0x0001;
inline constexpr unsigned OverwritePrompt = 0x0002;
inline constexpr unsigned HideReadOnly = 0x0004;
inline constexpr unsigned NoChangeDir = 0x0008;
inline constexpr unsigned PathMustExist = 0x0800;
inline constexpr unsigned FileMustExist = 0x1000;
}  // namespace ofn

struct FileFilter {
    std::string description;  // "Executables (*.exe)"
    std::string patterns;     // "*.exe" (several separated by ';')
};

// "Text (*.txt)|*.txt|All (*.*)|*.*|" into its pairs.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

struct FileDialogRequest {
    enum class Mode { Open, Save };
    const TWindow* owner = nullptr;
    Mode mode = Mode::Open;
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex = 0;  // 0-based
    std::string fileName;
    std::string initialDir;
    std::string defaultExt;
    unsigned options = 0;
};

// The caller's data of a file dialog; FileName holds the chosen path after OK.
struct TOpenSaveData {
    unsigned Flags = 0;
    std::string Filter;  // "desc|pattern|..."
    std::string FileName;
    std::string InitialDir;
    std::string DefExt;
    int FilterIndex = 0;
};

class TFileOpenDialog {
  public:
    TFileOpenDialog(TWindow* parent, TOpenSaveData& data, std::string title = {});
    int Execute();  // IDOK (data.FileName set) or IDCANCEL

  protected:
    FileDialogRequest::Mode mode_ = FileDialogRequest::Mode::Open;

  private:
    TWindow* parent_;
    TOpenSaveData& data_;
    std::string title_;
};

class TFileSaveDialog : public TFileOpenDialog {
  public:
    TFileSaveDialog(TWindow* parent, TOpenSaveData& data, std::string title = {});
};

}  // namespace platform
