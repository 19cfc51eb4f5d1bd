#include "platform/services/clipboard.h"

#include <cstdlib>
#include <mutex>

#include "platform/services/atomic_file.h"

namespace platform {
namespace {

std::mutex g_mutex;
ClipboardContent g_local;
ClipboardBackend* g_backend = nullptr;

// Programs started from here that cannot see the system clipboard (the
// script host, the offscreen desktop) find its text in this file.
void shareText(const ClipboardContent& content) {
    const char* file = std::getenv("VELM_CLIPBOARD_FILE");
    if (file && *file) writeFileAtomically(file, content.text.value_or(std::string()));
}

}  // namespace

namespace clipboard {

void set(ClipboardContent content) {
    std::lock_guard lock(g_mutex);
    shareText(content);
    if (g_backend)
        g_backend->write(content);
    else
        g_local = std::move(content);
}

void setText(std::string text) {
    ClipboardContent content;
    content.text = std::move(text);
    set(std::move(content));
}

void clear() {
    set(ClipboardContent{});
}

ClipboardContent get() {
    std::lock_guard lock(g_mutex);
    return g_backend ? g_backend->read() : g_local;
}

std::optional<std::string> text() {
    return get().text;
}

std::optional<std::string> data(const std::string& format) {
    ClipboardContent content = get();
    auto it = content.formats.find(format);
    if (it == content.formats.end()) return std::nullopt;
    return it->second;
}

void setBackend(ClipboardBackend* backend) {
    std::lock_guard lock(g_mutex);
    g_backend = backend;
    if (!backend) g_local = ClipboardContent{};
}

}  // namespace clipboard

namespace {

bool needsQuotes(const std::string& cell) {
    return cell.find_first_of("\t\r\n") != std::string::npos || (!cell.empty() && cell[0] == '"');
}

void appendCell(std::string& out, const std::string& cell) {
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string cellsToClipboardText(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += '\t';
            appendCell(out, row[i]);
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::vector<std::string>> clipboardTextToCells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool rowStarted = false;
    size_t i = 0;
    const size_t n = text.size();
    auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };
    while (i < n) {
        char c = text[i];
        if (c == '"' && cell.empty()) {
            // Quoted cell: runs to the closing quote; "" is one quote.
            size_t j = i + 1;
            std::string quoted;
            bool closed = false;
            while (j < n) {
                if (text[j] == '"') {
                    if (j + 1 < n && text[j + 1] == '"') {
                        quoted += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                quoted += text[j++];
            }
            if (closed) {
                cell = std::move(quoted);
                rowStarted = true;
                i = j;
                continue;
            }
            // An unmatched quote is plain text.
        }
        if (c == '\t') {
            row.push_back(std::move(cell));
            cell.clear();
            rowStarted = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else {
            cell += c;
            rowStarted = true;
            ++i;
        }
    }
    if (rowStarted || !row.empty()) endRow();
    return rows;
}

}  // namespace platform
