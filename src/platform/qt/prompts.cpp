/*
 * Shows the core's modal prompts as Qt dialogs and turns what the user did into the answer the
 * caller expects. Each function fills a dialog from its request, blocks in exec() and converts the
 * result to an ID code or text. A dismissed input or file dialog gives an empty optional, distinct
 * from an accepted empty text; a message box falls back on its escape answer instead.
 */
#include "platform/qt/prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace platform::qt {

namespace {

// With no default case, a compiler that checks enum switches can point out a new icon left out
// here.
QMessageBox::Icon iconOf(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::Error:
            return QMessageBox::Critical;
        case MessageBoxIcon::Warning:
            return QMessageBox::Warning;
        case MessageBoxIcon::Information:
            return QMessageBox::Information;
        case MessageBoxIcon::Question:
            return QMessageBox::Question;
        case MessageBoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Serves both directions: showMessageBox adds buttons with it and later finds the answer whose
// button was clicked. That needs a different button for each answer offered; an unknown code gives
// NoButton.
QMessageBox::StandardButton buttonOf(int answer) {
    switch (answer) {
        case IDOK:
            return QMessageBox::Ok;
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDABORT:
            return QMessageBox::Abort;
        case IDRETRY:
            return QMessageBox::Retry;
        case IDIGNORE:
            return QMessageBox::Ignore;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        default:
            return QMessageBox::NoButton;
    }
}

}  // namespace

int showMessageBox(const MessageBoxRequest& request, QWidget* parent) {
    QMessageBox box(parent);
    box.setIcon(iconOf(request.icon));
    box.setWindowTitle(QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    // Left to itself, Qt would guess the format and could render a text that looks like HTML.
    box.setTextFormat(Qt::PlainText);
    std::vector<int> answers = MessageBoxAnswers(request.buttons);
    for (int answer : answers) box.addButton(buttonOf(answer));
    if (!answers.empty()) box.setDefaultButton(buttonOf(answers.front()));
    // Esc and the close box give Cancel, else No, else the only button.
    int escape = answers.empty() ? IDOK : answers.back();
    for (int answer : answers)
        if (answer == IDCANCEL) escape = IDCANCEL;
    box.setEscapeButton(buttonOf(escape));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return escape;
    QMessageBox::StandardButton chosen = box.standardButton(clicked);
    // With no answers Qt supplies an OK button itself; the loop then has nothing to match and the
    // IDOK set above is returned.
    for (int answer : answers)
        if (buttonOf(answer) == chosen) return answer;
    return escape;
}

std::optional<std::string> showInputDialog(const InputDialogRequest& request, QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(request.caption));
    dialog.setLabelText(QString::fromStdString(request.prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(request.initialText));
    // One place of the size is kept back from the text: 64 allows 63 characters, while 0 or 1 sets
    // no limit. This comes after the initial text, which QLineEdit cuts to the new limit.
    if (request.bufferSize > 1)
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(request.bufferSize - 1);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

QString fileFilterText(const FileFilter& filter) {
    QString label = QString::fromStdString(filter.description).trimmed();
    // The patterns shown are the filter's own, not a copy in the label.
    label.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
    QStringList patterns = QString::fromStdString(filter.patterns).split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    if (label.isEmpty()) label = patterns.join(' ');
    return label + " (" + patterns.join(' ') + ")";
}

std::optional<std::string> showFileDialog(const FileDialogRequest& request, QWidget* parent) {
    QFileDialog dialog(parent, QString::fromStdString(request.title),
                       QString::fromStdString(request.initialDir));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << fileFilterText(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 0 and is held in range: with 3 filters, 5 picks the last and -1
        // the first.
        int index = std::clamp(request.filterIndex, 0, static_cast<int>(filters.size()) - 1);
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting by default, so the question has to be turned off when the
        // request does not want it.
        if (!(request.options & ofn::OverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((request.options & ofn::FileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
    }
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

}  // namespace platform::qt
