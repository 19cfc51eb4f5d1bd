// Modal prompts, answered from the answers the script queued before them.
#include <algorithm>
#include <filesystem>

#include "platform/core/button.h"
#include "platform/script/script_runner.h"
#include "platform/services/paths.h"

namespace platform::script {

namespace {

// The default covers Action::File, as startStep queues answers of just these three kinds.
const char* kindName(Action kind) {
    switch (kind) {
        case Action::Answer:
            return "answer";
        case Action::Input:
            return "input";
        default:
            return "file";
    }
}

// Matches the button's name exactly, case included. An unknown name gives 0, which is none of the
// ids in the table, so messageBox turns it down together with buttons the box lacks.
int buttonId(const std::string& name) {
    static const std::pair<const char*, int> kButtons[] = {
        {"OK", IDOK},         {"Cancel", IDCANCEL}, {"Abort", IDABORT}, {"Retry", IDRETRY},
        {"Ignore", IDIGNORE}, {"Yes", IDYES},       {"No", IDNO},
    };
    for (const auto& [text, id] : kButtons)
        if (name == text) return id;
    return 0;
}

// Joins each filter as description, bar, patterns, bar: "Text" with "*.txt" becomes "Text|*.txt|".
// The text serves the transcript line alone and plays no part in choosing the file.
std::string filterText(const std::vector<FileFilter>& filters) {
    std::string out;
    for (const FileFilter& f : filters) out += f.description + "|" + f.patterns + "|";
    return out;
}

}  // namespace

// Answers are taken strictly in script order: an answer of the wrong kind at the front fails the
// run even if a fitting one waits behind it. Because fail() throws, front() is not reached on an
// empty queue, and a mismatched answer stays queued.
ScriptRunner::Answer ScriptRunner::takeAnswer(Action kind, const std::string& prompt) {
    if (answers_.empty()) fail(PromptUnanswered, prompt + " was not answered");
    if (answers_.front().kind != kind)
        fail(PromptUnanswered, prompt + " was not answered: the next answer waiting is " +
                                   kindName(answers_.front().kind) + " from line " +
                                   std::to_string(answers_.front().line));
    // Copied before the pop, which destroys the queue's own element.
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// An answer without a caption fits any prompt; otherwise the captions must be equal to the letter.
// The error names the answer's own line, since the step under way may be a much later one.
void ScriptRunner::checkCaption(const Answer& answer, const std::string& caption,
                                const std::string& prompt) {
    if (!answer.caption.empty() && answer.caption != caption)
        fail(CheckFailed,
             "the answer was meant for a prompt captioned " + quote(answer.caption) + ", but " +
                 prompt + " came up",
             answer.line);
}

// Uses up the next queued answer and returns its button id. The prompt text is built first because
// all the failure messages quote it.
int ScriptRunner::messageBox(const MessageBoxRequest& request) {
    const std::string prompt = "the message box " + quote(request.caption) + " (icon " +
                               MessageBoxIconName(request.icon) + ", buttons " +
                               MessageBoxButtonsName(request.buttons) + ") " + quote(request.text);
    const Answer answer = takeAnswer(Action::Answer, prompt);
    checkCaption(answer, request.caption, prompt);
    const int id = buttonId(answer.text);
    const std::vector<int> offered = MessageBoxAnswers(request.buttons);
    // The button must be one that this box shows: "Yes" for a box with only OK fails instead of
    // handing the program a result it could not get from a user.
    if (std::find(offered.begin(), offered.end(), id) == offered.end())
        fail(PromptUnanswered, prompt + " has no button " + answer.text, answer.line);
    transcript_.line("message box: " + quote(request.caption) + " icon " +
                     MessageBoxIconName(request.icon) + " buttons " +
                     MessageBoxButtonsName(request.buttons) + " " + quote(request.text) + " -> " +
                     AnswerName(id));
    return id;
}

// An empty optional means Cancel, which keeps it apart from an empty text that was confirmed.
std::optional<std::string> ScriptRunner::inputDialog(const InputDialogRequest& request) {
    const std::string prompt =
        "the input box " + quote(request.caption) + " " + quote(request.prompt);
    const Answer answer = takeAnswer(Action::Input, prompt);
    checkCaption(answer, request.caption, prompt);
    std::string line = "input box: " + quote(request.caption) + " " + quote(request.prompt) + " " +
                       quote(request.initialText) + " -> ";
    if (answer.cancel) {
        transcript_.line(line + "Cancel");
        return std::nullopt;
    }
    // The dialog's field takes no more than its buffer holds.
    std::string text = answer.text;
    // One place of the buffer stays free for the terminator: a bufferSize of 10 keeps 9 bytes, a
    // bufferSize of 1 none. Zero or less means no limit, and the test on it also keeps the
    // subtraction from going negative.
    if (request.bufferSize > 0 && text.size() > static_cast<size_t>(request.bufferSize - 1))
        text.resize(request.bufferSize - 1);
    transcript_.line(line + quote(text));
    return text;
}

// Turns the queued path into the one a dialog would return: folder first, then default extension,
// then normalising, and last the test for existence, which needs the completed name.
std::optional<std::string> ScriptRunner::fileDialog(const FileDialogRequest& request) {
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    const std::string prompt =
        std::string("the file dialog (") + (save ? "save" : "open") + ") " + quote(request.title);
    const Answer answer = takeAnswer(Action::File, prompt);
    checkCaption(answer, request.title, prompt);
    std::string line = std::string("file dialog (") + (save ? "save" : "open") +
                       "): " + quote(request.title) + " filter " +
                       quote(filterText(request.filters)) + " -> ";
    if (answer.cancel) {
        transcript_.line(line + "Cancel");
        return std::nullopt;
    }
    // A name typed into the dialog is taken in the folder it shows.
    namespace fs = std::filesystem;
    fs::path chosen(answer.text);
    // With initialDir "data", the answer "a.txt" becomes "data/a.txt"; an absolute path skips
    // this. If the current folder cannot be read, the error code form yields an empty base and the
    // name stays relative.
    if (chosen.is_relative()) {
        std::error_code ec;
        fs::path base =
            request.initialDir.empty() ? fs::current_path(ec) : fs::path(request.initialDir);
        chosen = base / chosen;
    }
    // As in a real dialog, a name typed without extension gets the default one.
    if (!request.defaultExt.empty() && !chosen.has_extension()) {
        std::string ext = request.defaultExt;
        // The default extension may come with or without its dot; dropping it here lets "txt" and
        // ".txt" both turn "report" into "report.txt" rather than "report..txt".
        if (ext[0] == '.') ext.erase(0, 1);
        chosen += "." + ext;
    }
    // Works on the text alone, without touching the disk: "data/../a.txt" becomes "a.txt".
    chosen = chosen.lexically_normal();
    // Existence is tested on the resolved path, while the program and the transcript get the
    // unresolved one.
    if ((request.options & ofn::FileMustExist) && !fs::exists(resolvePath(chosen.string())))
        fail(ActionFailed,
             prompt + " accepts only an existing file, and " + quote(chosen.string()) + " is none",
             answer.line);
    transcript_.line(line + quote(chosen.string()));
    return chosen.string();
}

}  // namespace platform::script
