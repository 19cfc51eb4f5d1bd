#include "engine/file/csv/csv.h"

namespace engine::csv {

namespace {
bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Steps over the line end at text[i] (LF, CR LF or CR).
size_t afterLineEnd(std::string_view text, size_t i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
    return i + 1;
}
}  // namespace

bool readFields(std::string_view text, const FieldSink& sink, const Limits& limits,
                std::string* error, char delimiter) {
    if (text.empty()) return true;
    std::string quoted;
    size_t line = 1;
    size_t row = 0, col = 0;
    size_t i = 0;
    const size_t n = text.size();
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(line) + ": " + what;
        return false;
    };
    if (limits.maxRows == 0) return fail("more than 0 rows");
    while (true) {
        if (col >= limits.maxCols)
            return fail("more than " + std::to_string(limits.maxCols) + " columns");
        // One field starts at i.
        if (i < n && text[i] == '"') {
            // The field is the text between the quotes, unless it holds a
            // doubled quote: then it is copied into `quoted` from there on.
            const size_t quoteLine = line;
            const size_t start = ++i;
            size_t close = 0;
            bool copied = false;
            while (true) {
                size_t stop = text.find_first_of("\"\r\n", i);
                if (stop == std::string_view::npos) {
                    line = quoteLine;
                    return fail("quoted field is not closed");
                }
                if (copied) quoted.append(text.substr(i, stop - i));
                i = stop;
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        if (!copied) quoted.assign(text.substr(start, i - start));
                        copied = true;
                        quoted += '"';
                        i += 2;
                        continue;
                    }
                    close = i++;
                    break;
                }
                size_t next = afterLineEnd(text, i);
                if (copied) quoted.append(text.substr(i, next - i));
                i = next;
                ++line;
            }
            if (i < n && text[i] != delimiter && !isLineEnd(text[i]))
                return fail("text after a closing quote");
            sink(row, col, copied ? std::string_view(quoted) : text.substr(start, close - start));
        } else {
            size_t start = i;
            while (i < n && text[i] != delimiter && !isLineEnd(text[i])) ++i;
            sink(row, col, text.substr(start, i - start));
        }
        if (i >= n) return true;
        if (text[i] == delimiter) {
            ++i;
            ++col;
            continue;
        }
        i = afterLineEnd(text, i);
        ++line;
        if (i >= n) return true;
        ++row;
        col = 0;
        if (row >= limits.maxRows)
            return fail("more than " + std::to_string(limits.maxRows) + " rows");
    }
}

bool parse(std::string_view text, std::vector<Row>& rows, std::string* error, const Limits& limits,
           char delimiter) {
    rows.clear();
    bool ok = readFields(
        text,
        [&](size_t row, size_t, std::string_view field) {
            if (row == rows.size()) rows.emplace_back();
            rows.back().emplace_back(field);
        },
        limits, error, delimiter);
    if (!ok) rows.clear();
    return ok;
}

std::string quoteField(std::string_view rawField) {
    // No text holds a zero byte and the reader refuses one: leave it out.
    std::string withoutZeros;
    std::string_view field = rawField;
    if (rawField.find('\0') != std::string_view::npos) {
        withoutZeros = rawField;
        std::erase(withoutZeros, '\0');
        field = withoutZeros;
    }
    bool needs = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                 (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!needs) return std::string(field);
    std::string out;
    out.reserve(field.size() + 2);
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string write(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) out += ',';
            std::string field = quoteField(row[i]);
            // A byte-order mark opening the text would be skipped when read.
            if (out.empty() && field.starts_with(kByteOrderMark)) field = '"' + field + '"';
            out += field;
        }
        out += "\r\n";
    }
    return out;
}

std::string guardText(std::string_view text) {
    // A leading apostrophe of its own would be read back as "keep as text".
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                          text[0] == '\t' || text[0] == '\r' || text[0] == '\''))
        return "'" + std::string(text);
    return std::string(text);
}

}  // namespace engine::csv
