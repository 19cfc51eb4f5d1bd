/*
 * Builds blocks of cells and converts them to and from a line-based text form. After the magic
 * line comes one header line of five fields, then one line per item, with tabs between fields.
 * serialize and deserialize must agree on field order, flag bits and escaping, so a change to one
 * needs the same change in the other. Reading checks each line and gives up at the first bad one.
 */
#include "engine/model/cell_block.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/model/record_text.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "VELM-CELLS 1\n";

// Returns views into `line`, which must outlive them. There is one more part than separators, so
// "a\n" split at '\n' gives "a" and "", and an empty line gives one empty part.
std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == sep) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The whole text must be a number that fits T: "", "12x" and an overflowing value fail. `out` may
// already be written when this returns false, as with "12x".
template <typename T>
bool number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A font size in points: finite, above 0, at most 409.
bool parseFontSize(std::string_view text, double& out) {
    // strtod needs a terminated string, which a view does not promise.
    std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(out) && out > 0 &&
           out <= 409;
}

// Each bit here has its counterpart in setFlags: bold with underline gives 1 | 4 = 5. Moving a bit
// changes the meaning of blocks already serialized.
unsigned flagsOf(const Style& s) {
    return s.font.bold | (s.font.italic << 1) | (s.font.underline << 2) | (s.font.strikeOut << 3) |
           (s.font.outline << 4) | (s.font.shadow << 5) | (s.shaded << 6) | (s.wrap << 7) |
           (s.locked << 8) | (s.hidden << 9);
}

void setFlags(Style& s, unsigned f) {
    s.font.bold = f & 1;
    s.font.italic = f & 2;
    s.font.underline = f & 4;
    s.font.strikeOut = f & 8;
    s.font.outline = f & 16;
    s.font.shadow = f & 32;
    s.shaded = f & 64;
    s.wrap = f & 128;
    s.locked = f & 256;
    s.hidden = f & 512;
}

void appendLine(std::string& out, const BorderLine& line) {
    out += '\t' + std::to_string(int(line.style)) + '\t' + std::to_string(line.color);
}

// Reads the two fields that appendLine writes, at `at` and `at + 1`. The style is checked before
// the cast, so no number outside the enum gets in.
bool readLine(const std::vector<std::string>& f, size_t at, BorderLine& line) {
    int style = 0;
    if (!number(f[at], style) || style < 0 || style >= kBorderStyleCount) return false;
    line.style = BorderStyle(style);
    return number(f[at + 1], line.color);
}

// Seven fields from row to font color (0-6), eight for the four borders (7-14), background and
// alignments (15-17), then three texts (18-20).
constexpr size_t kFieldCount = 21;

}  // namespace

std::vector<std::vector<std::string>> CellBlock::displayRows() const {
    std::vector<std::vector<std::string>> out(static_cast<size_t>(rows),
                                              std::vector<std::string>(static_cast<size_t>(cols)));
    // Item positions must lie within rows and cols, as nothing is checked here. Positions without
    // an item stay "".
    for (const Item& item : items) out[size_t(item.row)][size_t(item.col)] = item.display;
    return out;
}

CellBlock CellBlock::fromEntries(const std::vector<std::vector<std::string>>& rows) {
    CellBlock block;
    block.rows = int(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        // The width is that of the longest row, and empty strings count towards it though they
        // make no item. {"a", ""} and {} give 2 rows, 2 columns and one item.
        block.cols = std::max(block.cols, int(rows[r].size()));
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].empty()) continue;
            Item item;
            item.row = int16_t(r);
            item.col = int16_t(c);
            item.entry = rows[r][c];
            item.display = rows[r][c];
            block.items.push_back(std::move(item));
        }
    }
    // Without any column there are no cells, so the row count drops to 0 as well.
    if (block.cols == 0) block.rows = 0;
    return block;
}

std::string CellBlock::serialize() const {
    std::string out(kMagic);
    out += std::to_string(rows) + '\t' + std::to_string(cols) + '\t' + std::to_string(origin.row) +
           '\t' + std::to_string(origin.col) + '\t' + (cut ? "1" : "0") + '\n';
    char size[32];
    for (const Item& item : items) {
        const Style& s = item.style;
        // 17 significant digits are enough to read the same double back.
        std::snprintf(size, sizeof size, "%.17g", s.font.size);
        out += std::to_string(item.row) + '\t' + std::to_string(item.col) + '\t' +
               (item.hasStyle ? "1" : "0") + '\t';
        // Free text must not put a raw tab or newline into the line, because deserialize cuts at
        // every '\n' before it looks at fields.
        records::appendEscaped(out, s.font.face);
        out += '\t' + std::string(size) + '\t' + std::to_string(flagsOf(s)) + '\t' +
               std::to_string(s.font.color);
        appendLine(out, s.borders.left);
        appendLine(out, s.borders.top);
        appendLine(out, s.borders.right);
        appendLine(out, s.borders.bottom);
        out += '\t' + std::to_string(s.background) + '\t' + std::to_string(int(s.hAlign)) + '\t' +
               std::to_string(int(s.vAlign));
        for (const std::string* text : {&s.numberFormat, &item.entry, &item.display}) {
            out += '\t';
            records::appendEscaped(out, *text);
        }
        out += '\n';
    }
    return out;
}

bool CellBlock::deserialize(std::string_view bytes, CellBlock& block) {
    if (bytes.substr(0, kMagic.size()) != kMagic) return false;
    bytes.remove_prefix(kMagic.size());
    std::vector<std::string_view> lines = split(bytes, '\n');
    // The part after the last '\n' must be empty; text cut off in the middle of a line fails here.
    if (lines.empty() || !lines.back().empty()) return false;  // every line ends with \n
    lines.pop_back();
    if (lines.empty()) return false;
    // Filled instead of `block`, so a failure further down leaves the caller's block as it was.
    CellBlock out;
    auto head = split(lines[0], '\t');
    int originRow = 0, originCol = 0;
    // The field count is tested first, since the tests after it index `head`. The origin is
    // counted from 1, unlike item positions, and a block without rows or columns is refused.
    if (head.size() != 5 || (head[4] != "0" && head[4] != "1") || !number(head[0], out.rows) ||
        !number(head[1], out.cols) || !number(head[2], originRow) || !number(head[3], originCol) ||
        out.rows < 1 || out.cols < 1 || out.rows > 16384 || out.cols > 256 || originRow < 1 ||
        originRow > 16384 || originCol < 1 || originCol > 256)
        return false;
    out.origin.row = int16_t(originRow);
    out.origin.col = int16_t(originCol);
    out.cut = head[4] == "1";
    std::vector<std::string> f;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!records::split(lines[i], f) || f.size() != kFieldCount) return false;
        Item item;
        // Read as int and narrowed only after the range checks, so that a large number is refused
        // instead of wrapping into a valid one.
        int row = 0, col = 0, hAlign = 0, vAlign = 0;
        unsigned flags = 0;
        Style& s = item.style;
        // Positions are checked against the header's size, which displayRows relies on when it
        // indexes by them.
        if (!number(f[0], row) || !number(f[1], col) || row < 0 || col < 0 || row >= out.rows ||
            col >= out.cols || (f[2] != "0" && f[2] != "1") || !parseFontSize(f[4], s.font.size) ||
            !number(f[5], flags) || !number(f[6], s.font.color) ||
            !readLine(f, 7, s.borders.left) || !readLine(f, 9, s.borders.top) ||
            !readLine(f, 11, s.borders.right) || !readLine(f, 13, s.borders.bottom) ||
            !number(f[15], s.background) || !number(f[16], hAlign) || !number(f[17], vAlign) ||
            hAlign < 0 || hAlign > 4 || vAlign < 0 || vAlign > 2)
            return false;
        s.font.face = f[3];
        s.numberFormat = f[18];
        item.entry = f[19];
        item.display = f[20];
        item.row = int16_t(row);
        item.col = int16_t(col);
        item.hasStyle = f[2] == "1";
        setFlags(s, flags);
        s.hAlign = HAlign(hAlign);
        s.vAlign = VAlign(vAlign);
        out.items.push_back(std::move(item));
    }
    block = std::move(out);
    return true;
}

}  // namespace engine
