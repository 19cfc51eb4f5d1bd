#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The clipboard: plain text (cells as tab-separated lines, for other
// programs) plus private formats, named blobs that only this program reads.
// Without a backend the content lives in this process; a host that installs
// a backend (the desktop's system clipboard) receives every write and answers
// every read, so text copied in other programs is seen here too. When
// $VELM_CLIPBOARD_FILE names a file, every write also puts the text there
// for programs started from here that cannot see the system clipboard.
namespace platform {

struct ClipboardContent {
    std::optional<std::string> text;
    std::map<std::string, std::string> formats;  // private format name -> bytes

    bool empty() const { return !text && formats.empty(); }
};

class ClipboardBackend {
  public:
    virtual ~ClipboardBackend() = default;
    // Replaces everything on the clipboard with `content`.
    virtual void write(const ClipboardContent& content) = 0;
    // What the clipboard holds now; a private format is absent when another
    // program has replaced the content since it was written.
    virtual ClipboardContent read() = 0;
};

namespace clipboard {

// Replaces the whole content (text and every private format) at once.
void set(ClipboardContent content);
void setText(std::string text);
void clear();

ClipboardContent get();
std::optional<std::string> text();
std::optional<std::string> data(const std::string& format);

// nullptr goes back to the in-process clipboard (which starts empty). The
// backend must outlive its installation.
void setBackend(ClipboardBackend* backend);

}  // namespace clipboard

// Cells as text for other programs: cells separated by tabs, rows ended by
// "\r\n". A cell holding a tab, line break or leading double quote is put in
// double quotes with inner quotes doubled.
std::string cellsToClipboardText(const std::vector<std::vector<std::string>>& rows);

// The reverse: accepts "\r\n", "\n" or "\r" line ends and quoted cells; a
// final line end does not start another row. Rows may differ in length.
std::vector<std::vector<std::string>> clipboardTextToCells(const std::string& text);

}  // namespace platform
