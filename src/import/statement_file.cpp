#include "import/statement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "import/csv_statement.h"
#include "import/ofx_statement.h"
#include "import/qif_statement.h"
#include "import/text_encoding.h"
#include "platform/services/paths.h"
#include "platform/services/regular_file.h"

namespace bank {

namespace {
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool readWhole(const std::string& path, std::string& bytes, std::string& why) {
    struct stat info {};
    const int fd = platform::openRegularFileForReading(path, &why, &info);
    if (fd < 0) return false;
    if (std::size_t(info.st_size) > kMaxStatementBytes) {
        ::close(fd);
        why = "it is larger than " + std::to_string(kMaxStatementBytes >> 20) + " MB";
        return false;
    }
    bytes.resize(std::size_t(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    bytes.resize(got);
    ::close(fd);
    return true;
}
}  // namespace

FileKind recogniseKind(std::string_view bytes, const std::string& path) {
    std::string_view head = bytes.substr(0, 4096);
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    const size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return FileKind::Unknown;
    head.remove_prefix(start);
    const std::string low = lowerAscii(head);
    const bool qfxName = lowerAscii(path).ends_with(".qfx");
    if (low.starts_with("ofxheader") ||
        (low.starts_with("<?xml") && low.find("<?ofx") != std::string::npos) ||
        low.starts_with("<ofx>")) {
        const bool intuit =
            lowerAscii(bytes.substr(0, 1 << 16)).find("<intu.bid>") != std::string::npos;
        return qfxName || intuit ? FileKind::Qfx : FileKind::Ofx;
    }
    if (low.starts_with("!type:") || low.starts_with("!account") || low.starts_with("!option"))
        return FileKind::Qif;
    if (head.find('\0') != std::string_view::npos) return FileKind::Unknown;
    // CSV: the first line and the next one (when there is one) are split by
    // the same delimiter.
    const std::string first = firstLine(head);
    const char delimiter = guessDelimiter(first);
    if (first.find(delimiter) == std::string::npos) return FileKind::Unknown;
    std::string_view rest = head.substr(first.size());
    const size_t next = rest.find_first_not_of("\r\n");
    if (next == std::string_view::npos) return FileKind::Csv;
    const std::string second = firstLine(rest.substr(next));
    return second.find(delimiter) != std::string::npos ? FileKind::Csv : FileKind::Unknown;
}

StatementFile readStatementFile(const std::string& path, const std::string& layoutName,
                                std::optional<DateOrder> dateOrder, const ReadProgress& progress) {
    StatementFile file;
    Statement& s = file.statement;
    std::string bytes, why;
    if (!readWhole(path, bytes, why)) {
        s.error = why;
        return file;
    }
    const FileKind kind = recogniseKind(bytes, path);
    switch (kind) {
        case FileKind::Ofx:
        case FileKind::Qfx:
            if (bytes.size() > kMaxOfxBytes) {
                s.kind = kind == FileKind::Qfx ? "QFX" : "OFX";
                s.error = "it is an " + s.kind + " file of more than " +
                          std::to_string(kMaxOfxBytes >> 20) +
                          " MB, more than VELM reads at once: download the statement in parts "
                          "(a few months each), or as a CSV or QIF file";
                return file;
            }
            s = readOfxStatement(platform::resolvePath(path), bytes, kind == FileKind::Qfx,
                                 progress);
            return file;
        case FileKind::Qif:
            s = readQifStatement(ownFileTextToUtf8(std::move(bytes)), progress);
            return file;
        case FileKind::Unknown:
            s.error = bytes.empty() ? "it is empty"
                                    : "it is not a bank or card statement (OFX, QFX, QIF or CSV)";
            return file;
        case FileKind::Csv:
            break;
    }
    // A Windows-1252 file is read as it is, each field turned into UTF-8
    // as it is taken: the file is not held twice.
    if (std::string_view(bytes).starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    const std::string_view text = bytes;
    const bool windows1252 = !isUtf8(text);
    const std::string header = windows1252 ? windows1252ToUtf8(firstLine(text)) : firstLine(text);
    std::optional<CsvLayout> layout = findCsvLayout(header, layoutName, &why);
    if (!layout) {
        s.kind = "CSV";
        s.error = why;
        return file;
    }
    if (dateOrder) layout->dateOrder = dateOrder;
    if (!layout->dateOrder) {
        const CsvValueHints hints = csvValueHints(text, *layout, windows1252);
        if (hints.dateOrders.size() > 1) {
            s.kind = "CSV";
            file.openDateOrders = hints.dateOrders;
            file.layout = layout;
            return file;
        }
    }
    file.layout = layout;
    s = readCsvStatement(text, *layout, progress, windows1252);
    return file;
}

}  // namespace bank
