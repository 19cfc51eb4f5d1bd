#include "engine/file/csv.h"

namespace engine::csv {

bool parse(std::string_view text, std::vector<Row>& rows, std::string* error) {
    rows.clear();
    if (text.empty()) return true;
    Row row;
    std::string field;
    size_t line = 1;
    size_t i = 0;
    const size_t n = text.size();
    auto fail = [&](const char* what) {
        if (error) *error = "line " + std::to_string(line) + ": " + what;
        rows.clear();
        return false;
    };
    while (true) {
        // One field starts at i.
        if (i < n && text[i] == '"') {
            size_t quoteLine = line;
            ++i;
            while (true) {
                if (i >= n) {
                    line = quoteLine;
                    return fail("quoted field is not closed");
                }
                char c = text[i];
                if (c == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (c == '\n') ++line;
                field += c;
                ++i;
            }
            if (i < n && text[i] != ',' && text[i] != '\n' &&
                !(text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') &&
                !(text[i] == '\r' && i + 1 == n))
                return fail("text after a closing quote");
        } else {
            size_t start = i;
            while (i < n && text[i] != ',' && text[i] != '\n' &&
                   !(text[i] == '\r' && (i + 1 == n || text[i + 1] == '\n')))
                ++i;
            field.assign(text.substr(start, i - start));
        }
        row.push_back(std::move(field));
        field.clear();
        if (i >= n) {
            rows.push_back(std::move(row));
            return true;
        }
        if (text[i] == ',') {
            ++i;
            continue;
        }
        // Line end.
        if (text[i] == '\r') ++i;
        ++i;
        ++line;
        rows.push_back(std::move(row));
        row.clear();
        if (i >= n) return true;
    }
}

std::string quoteField(std::string_view field) {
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
            out += quoteField(row[i]);
        }
        out += "\r\n";
    }
    return out;
}

std::string guardText(std::string_view text) {
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                          text[0] == '\t' || text[0] == '\r'))
        return "'" + std::string(text);
    return std::string(text);
}

}  // namespace engine::csv
