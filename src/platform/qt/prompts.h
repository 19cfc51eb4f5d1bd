#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "platform/core/prompts.h"

namespace platform::qt {

// The modal prompts on the desktop, over `parent` (the owner's window).
int showMessageBox(const MessageBoxRequest& request, QWidget* parent);
std::optional<std::string> showInputDialog(const InputDialogRequest& request, QWidget* parent);
std::optional<std::string> showFileDialog(const FileDialogRequest& request, QWidget* parent);

// A filter of the file dialog as Qt shows it: "Sheets (*.vts *.xls)".
QString fileFilterText(const FileFilter& filter);

}  // namespace platform::qt
