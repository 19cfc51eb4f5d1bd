#include "platform/core/prompts.h"

#include <algorithm>

#include "platform/core/host.h"
#include "platform/core/text_limit.h"

namespace platform {

std::vector<int> MessageBoxAnswers(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::Ok:
            return {IDOK};
        case MessageBoxButtons::OkCancel:
            return {IDOK, IDCANCEL};
        case MessageBoxButtons::YesNo:
            return {IDYES, IDNO};
        case MessageBoxButtons::YesNoCancel:
            return {IDYES, IDNO, IDCANCEL};
        case MessageBoxButtons::RetryCancel:
            return {IDRETRY, IDCANCEL};
        case MessageBoxButtons::AbortRetryIgnore:
            return {IDABORT, IDRETRY, IDIGNORE};
    }
    return {IDOK};
}

const char* MessageBoxButtonsName(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::Ok:
            return "Ok";
        case MessageBoxButtons::OkCancel:
            return "OkCancel";
        case MessageBoxButtons::YesNo:
            return "YesNo";
        case MessageBoxButtons::YesNoCancel:
            return "YesNoCancel";
        case MessageBoxButtons::RetryCancel:
            return "RetryCancel";
        case MessageBoxButtons::AbortRetryIgnore:
            return "AbortRetryIgnore";
    }
    return "";
}

const char* MessageBoxIconName(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::None:
            return "None";
        case MessageBoxIcon::Error:
            return "Error";
        case MessageBoxIcon::Warning:
            return "Warning";
        case MessageBoxIcon::Information:
            return "Information";
        case MessageBoxIcon::Question:
            return "Question";
    }
    return "";
}

const char* AnswerName(int answer) {
    switch (answer) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "Cancel";
        case IDABORT:
            return "Abort";
        case IDRETRY:
            return "Retry";
        case IDIGNORE:
            return "Ignore";
        case IDYES:
            return "Yes";
        case IDNO:
            return "No";
        default:
            return "";
    }
}

int MessageBox(const TWindow* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons, MessageBoxIcon icon) {
    MessageBoxRequest request{owner, text, caption, buttons, icon};
    const int answer = currentHost().messageBox(request);
    const std::vector<int> offered = MessageBoxAnswers(buttons);
    if (std::find(offered.begin(), offered.end(), answer) != offered.end()) return answer;
    return offered.back();
}

TInputDialog::TInputDialog(TWindow* parent, std::string caption, std::string prompt,
                           std::string initialText, int bufferSize)
    : parent_(parent),
      caption_(std::move(caption)),
      prompt_(std::move(prompt)),
      text_(std::move(initialText)),
      bufferSize_(bufferSize) {}

TInputDialog::TInputDialog(TWindow* parent, std::string caption, std::string prompt, char* buffer,
                           int bufferSize)
    : parent_(parent),
      caption_(std::move(caption)),
      prompt_(std::move(prompt)),
      text_(detail::copyIn(buffer, bufferSize)),
      buffer_(buffer),
      bufferSize_(bufferSize) {}

int TInputDialog::Execute() {
    InputDialogRequest request{parent_, caption_, prompt_, text_, bufferSize_};
    std::optional<std::string> answer = currentHost().inputDialog(request);
    if (!answer) return IDCANCEL;
    text_ =
        bufferSize_ > 0 ? answer->substr(0, static_cast<std::size_t>(bufferSize_ - 1)) : *answer;
    if (buffer_) detail::copyOut(text_, buffer_, bufferSize_);
    return IDOK;
}

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            if (start < filter.size()) parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty() || !parts[i + 1].empty()) filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveData& data, std::string title)
    : parent_(parent), data_(data), title_(std::move(title)) {}

int TFileOpenDialog::Execute() {
    FileDialogRequest request;
    request.owner = parent_;
    request.mode = mode_;
    request.title = title_;
    request.filters = ParseFileFilter(data_.Filter);
    request.filterIndex = data_.FilterIndex;
    request.fileName = data_.FileName;
    request.initialDir = data_.InitialDir;
    request.defaultExt = data_.DefExt;
    request.options = data_.Flags;
    std::optional<std::string> answer = currentHost().fileDialog(request);
    if (!answer) return IDCANCEL;
    data_.FileName = *answer;
    return IDOK;
}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TOpenSaveData& data, std::string title)
    : TFileOpenDialog(parent, data, std::move(title)) {
    mode_ = FileDialogRequest::Mode::Save;
}

}  // namespace platform
