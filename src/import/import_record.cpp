#include "import/import_record.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <unordered_map>

#include "platform/services/atomic_file.h"
#include "platform/services/paths.h"

namespace bank {

namespace {
constexpr std::string_view kFirstLine = "VELM import record 1";

std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (true) {
        const size_t next = line.find(by, at);
        parts.push_back(line.substr(at, next - at));
        if (next == std::string::npos) return parts;
        at = next + 1;
    }
}

// Tabs and line ends cannot stand in a field.
std::string field(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string isoDate(const Date& d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year % 10000, d.month % 100,
                  d.day % 100);
    return buffer;
}

bool readIsoDate(const std::string& text, Date& d) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    d = {std::atoi(text.substr(0, 4).c_str()), std::atoi(text.substr(5, 2).c_str()),
         std::atoi(text.substr(8, 2).c_str())};
    return true;
}
}  // namespace

std::string recordPath(const std::string& dir) {
    return (dir == "/" ? "" : dir) + "/" + kRecordFileName;
}

void ImportRecord::add(RecordEntry entry) {
    auto [at, fresh] = keys_.emplace(entry.key, entries_.size());
    if (!fresh) {
        entries_[at->second] = std::move(entry);  // a transfer left out, imported now
        return;
    }
    entries_.push_back(std::move(entry));
}

const RecordEntry* ImportRecord::find(const std::string& key) const {
    auto at = keys_.find(key);
    return at == keys_.end() ? nullptr : &entries_[at->second];
}

bool ImportRecord::load(const std::string& dir, std::string* why) {
    entries_.clear();
    keys_.clear();
    const std::string path = platform::resolvePath(recordPath(dir));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) return true;
        if (why) *why = "the import record " + path + " cannot be read: " + std::strerror(errno);
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine) {
        if (why) *why = "the import record " + path + " is not a record of VELM's imports";
        return false;
    }
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        const std::vector<std::string> f = split(line, '\t');
        RecordEntry e;
        if (f.size() != 7 || !readIsoDate(f[4], e.date)) {
            if (why)
                *why =
                    "the import record " + path + " is damaged at line " + std::to_string(number);
            return false;
        }
        e.key = f[0];
        e.transfer = f[1] == "transfer";
        e.source = f[2];
        e.month = std::atoi(f[3].c_str());
        e.cents = std::strtoll(f[5].c_str(), nullptr, 10);
        e.description = f[6];
        add(std::move(e));
    }
    return true;
}

bool ImportRecord::save(const std::string& dir, std::string* why) const {
    // Its size first: a record of many entries is not copied as it grows.
    std::size_t size = kFirstLine.size() + 1;
    for (const RecordEntry& e : entries_)
        size += e.key.size() + e.source.size() + e.description.size() + 64;
    std::string text;
    text.reserve(size);
    text += kFirstLine;
    text += '\n';
    for (const RecordEntry& e : entries_) {
        text += field(e.key) + '\t' + (e.transfer ? "transfer" : "imported") + '\t' +
                field(e.source) + '\t' + std::to_string(e.month) + '\t' + isoDate(e.date) + '\t' +
                std::to_string(e.cents) + '\t' + field(e.description) + '\n';
    }
    const platform::WriteResult written = platform::writeFileAtomically(recordPath(dir), text);
    if (!written.ok() && why) *why = written.message;
    return written.ok();
}

std::string normalisedDescription(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char ch : text) {
        char c = ch;
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          (static_cast<unsigned char>(c) >= 0x80);
        if (!keep) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::vector<std::string> transactionKeys(const Statement& statement, const std::string& source) {
    std::unordered_map<std::string, int> idCount;
    for (const Transaction& t : statement.rows)
        if (!t.bankId.empty()) ++idCount[t.bankId];
    std::unordered_map<std::string, int> seen;
    std::vector<std::string> keys;
    keys.reserve(statement.rows.size());
    for (const Transaction& t : statement.rows) {
        if (!t.bankId.empty() && idCount[t.bankId] == 1) {
            keys.push_back("id " + field(source) + " " + field(t.bankId));
            continue;
        }
        std::string description = t.payee;
        if (!t.memo.empty()) description += " " + t.memo;
        std::string print = "fp " + isoDate(t.date) + " " + std::to_string(t.cents) + " " +
                            normalisedDescription(description);
        const int n = ++seen[print];
        keys.push_back(print + " #" + std::to_string(n));
    }
    return keys;
}

}  // namespace bank
