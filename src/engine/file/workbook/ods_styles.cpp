/*
 * Recovers cell formatting from an OpenDocument spreadsheet's XML and puts it on a sheet that
 * already holds the values. Gathering comes first: Styles reads the named cell and number styles
 * of both parts, and forEachStyledCell walks the first table to note which cell uses which name.
 * Applying then resolves each used name once, through its parents and its number style, and
 * changes the cells that differ. The two steps share only OpenDocumentCellStyles, which holds
 * copies and no views of the XML.
 */
#include "engine/file/workbook/ods_styles.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/file/workbook/workbook_cells.h"
#include "engine/file/workbook/xml_tags.h"
#include "engine/format/number_format.h"
#include "engine/model/sheet.h"

namespace engine {

using xml::attr;
using xml::decoded;
using xml::nextTag;
using xml::Tag;

namespace {

// A missing, zero, negative or unreadable count gives 1, so a cell or row stands for at least
// itself; the upper bound keeps the result within an int.
int count(const Tag& tag, std::string_view name) {
    auto text = xml::rawAttr(tag, name);
    long n = text ? std::strtol(std::string(*text).c_str(), nullptr, 10) : 1;
    return int(std::clamp(n, 1L, 1L << 24));
}

// ---- number styles ------------------------------------------------------------

struct NumberStyle {
    // The format code of this style alone; Styles::code adds the colour and the mapped sections.
    std::string code;
    std::string color;                // "[Red]"
    std::vector<std::string> mapped;  // styles of the sections before this one
};

// Writes text so that a format code shows it as it is. The listed characters stand bare, a quote
// gets a backslash, and anything else is quoted one by one: "kg" comes out as "k" and "g", each in
// its own quotes, so that no letter is taken for a format symbol.
std::string quotedLiteral(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string_view(" $-+/():,").find(c) != std::string_view::npos) {
            out += c;
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out += '"';
            out += c;
            out += '"';
        }
    }
    return out;
}

// Builds the digit placeholders of a number. Two decimals, one integer digit and grouping give
// #,##0.00; no decimals and no integer digits give # without grouping, but #,##0 with it, as a
// grouped number keeps at least one zero. Both counts are held to 0 to 15, which bounds the length
// of the code.
std::string numberPart(const Tag& tag) {
    int decimals = attr(tag, "number:decimal-places")
                       ? std::atoi(attr(tag, "number:decimal-places")->c_str())
                       : 0;
    int integers = attr(tag, "number:min-integer-digits")
                       ? std::atoi(attr(tag, "number:min-integer-digits")->c_str())
                       : 1;
    decimals = std::clamp(decimals, 0, 15);
    integers = std::clamp(integers, 0, 15);
    std::string code = attr(tag, "number:grouping").value_or("") == "true"
                           ? "#,##" + std::string(size_t(std::max(integers, 1)), '0')
                           : (integers == 0 ? "#" : std::string(size_t(integers), '0'));
    if (decimals > 0) code += "." + std::string(size_t(decimals), '0');
    return code;
}

// Matches the eight colours a format code can name, in either letter case. Any other colour gives
// an empty string, and the section then carries no colour.
std::string colorName(const std::string& hex) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"#ff0000", "[Red]"},     {"#0000ff", "[Blue]"},  {"#00ff00", "[Green]"},
        {"#000000", "[Black]"},   {"#ffffff", "[White]"}, {"#ffff00", "[Yellow]"},
        {"#ff00ff", "[Magenta]"}, {"#00ffff", "[Cyan]"}};
    std::string lower = hex;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (auto [h, name] : kNames)
        if (lower == h) return name;
    return "";
}

// Reads the number style whose start tag is `start`, up to its end tag.
NumberStyle readNumberStyle(std::string_view xml, size_t& at, const Tag& start) {
    // Each child element adds its part to the code in document order. On return `at` is past the
    // end tag, so the caller goes on with the next style.
    NumberStyle style;
    bool isTime = start.name == "number:time-style";
    // Hours run past 24 when the style says not to truncate; without the attribute they wrap.
    bool elapsed = attr(start, "number:truncate-on-overflow").value_or("true") == "false";
    // An empty tag has no end tag to stop at; reading on would take in the styles after it.
    if (start.empty) return style;
    Tag tag;
    while (nextTag(xml, at, tag)) {
        if (tag.closing && tag.name == start.name) break;
        if (tag.closing) continue;
        std::string_view n = tag.name;
        bool isLong = attr(tag, "number:style").value_or("") == "long";
        auto textAfter = [&] {
            if (tag.empty) return std::string();
            // The text reaches to the next tag of any kind.
            size_t close = xml.find('<', tag.end);
            return decoded(xml.substr(tag.end, close - tag.end));
        };
        if (n == "number:number") {
            style.code += numberPart(tag);
        } else if (n == "number:scientific-number") {
            int e =
                attr(tag, "number:min-exponent-digits")
                    ? std::clamp(std::atoi(attr(tag, "number:min-exponent-digits")->c_str()), 1, 4)
                    : 2;
            // Two decimals, one integer digit and two exponent digits give 0.00E+00.
            style.code += numberPart(tag) + "E+" + std::string(size_t(e), '0');
        } else if (n == "number:fraction") {
            int num = std::clamp(
                std::atoi(attr(tag, "number:min-numerator-digits").value_or("1").c_str()), 1, 5);
            int den = std::clamp(
                std::atoi(attr(tag, "number:min-denominator-digits").value_or("1").c_str()), 1, 5);
            style.code +=
                "# " + std::string(size_t(num), '?') + "/" + std::string(size_t(den), '?');
        } else if (n == "number:text") {
            std::string text = textAfter();
            // In a percentage style the sign must stay bare: quoted it would be mere text, and
            // 0.25 would no longer show as 25%.
            style.code +=
                start.name == "number:percentage-style" && text == "%" ? "%" : quotedLiteral(text);
        } else if (n == "number:currency-symbol") {
            std::string symbol = textAfter();
            style.code += symbol.empty() || symbol == "$" ? "$" : quotedLiteral(symbol);
        } else if (n == "number:text-content") {
            style.code += "@";
        } else if (n == "number:day") {
            style.code += isLong ? "dd" : "d";
        } else if (n == "number:day-of-week") {
            style.code += isLong ? "dddd" : "ddd";
        } else if (n == "number:month") {
            bool textual = attr(tag, "number:textual").value_or("") == "true";
            style.code += textual ? (isLong ? "mmmm" : "mmm") : (isLong ? "mm" : "m");
        } else if (n == "number:year") {
            style.code += isLong ? "yyyy" : "yy";
        } else if (n == "number:hours") {
            std::string h = isLong ? "hh" : "h";
            // Brackets make the hours a running total, as in [hh]:mm, where 30 hours show as 30
            // and not as 06. They are for time styles alone; a date style's hours stay plain.
            style.code += isTime && elapsed ? "[" + h + "]" : h;
        } else if (n == "number:minutes") {
            style.code += isLong ? "mm" : "m";
        } else if (n == "number:seconds") {
            style.code += isLong ? "ss" : "s";
            int decimals = std::clamp(
                std::atoi(attr(tag, "number:decimal-places").value_or("0").c_str()), 0, 3);
            if (decimals > 0) style.code += "." + std::string(size_t(decimals), '0');
        } else if (n == "number:am-pm") {
            style.code += "AM/PM";
        } else if (n == "style:text-properties") {
            if (auto color = attr(tag, "fo:color")) style.color = colorName(*color);
        } else if (n == "style:map") {
            // The name is looked up later by Styles::code, so the mapped style may come after this
            // one in the document. The map's condition is not kept; the sections follow the order
            // of the maps.
            if (auto name = attr(tag, "style:apply-style-name")) style.mapped.push_back(*name);
        }
    }
    return style;
}

// ---- cell styles --------------------------------------------------------------

struct CellStyle {
    std::string parent, dataStyle;
    // An empty optional means that the style does not say, which leaves the answer to its parent;
    // false is an answer of its own.
    std::optional<bool> locked, hidden, wrap, outline, shadow;
};

void readCellStyle(std::string_view xml, size_t& at, const Tag& start, CellStyle& style) {
    style.parent = attr(start, "style:parent-style-name").value_or("");
    style.dataStyle = attr(start, "style:data-style-name").value_or("");
    if (start.empty) return;
    Tag tag;
    while (nextTag(xml, at, tag)) {
        if (tag.closing && tag.name == "style:style") break;
        if (tag.name == "style:table-cell-properties") {
            if (auto protect = attr(tag, "style:cell-protect")) {
                // Both words are searched for within the value: "hidden-and-protected" sets both,
                // "formula-hidden" hides without locking, and "none" makes both false rather than
                // unset.
                style.locked = protect->find("protected") != std::string::npos;
                style.hidden = protect->find("hidden") != std::string::npos;
            }
            if (auto wrap = attr(tag, "fo:wrap-option")) style.wrap = *wrap == "wrap";
        } else if (tag.name == "style:text-properties") {
            if (auto outline = attr(tag, "style:text-outline")) style.outline = *outline == "true";
            if (auto shadow = attr(tag, "fo:text-shadow")) style.shadow = *shadow != "none";
        }
    }
}

class Styles {
  public:
    void read(std::string_view xml) {
        size_t at = 0;
        Tag tag;
        while (nextTag(xml, at, tag)) {
            if (tag.closing) continue;
            // Stopping here also spares a walk over all the cells of content.xml.
            if (tag.name == "office:body") return;  // the styles come first
            auto name = attr(tag, "style:name");
            if (!name) continue;
            if (tag.name == "style:style" &&
                attr(tag, "style:family").value_or("") == "table-cell") {
                readCellStyle(xml, at, tag, cells_[*name]);
            } else if (tag.name.substr(0, 7) == "number:" && tag.name.size() > 13 &&
                       tag.name.substr(tag.name.size() - 6) == "-style") {
                // The length test asks for something between the prefix and the suffix, as in
                // number:date-style; number:number is not a style and is passed over.
                numbers_[*name] = readNumberStyle(xml, at, tag);
            }
        }
    }

    // What the named cell style (or one it is based on) says.
    CellStyle resolved(const std::string& name) const {
        // Goes from the named style up through its parents and fills in only what is still unset,
        // so the nearest style wins. The limit of 16 steps ends the walk when parents form a
        // circle.
        CellStyle out;
        std::string at = name;
        for (int depth = 0; depth < 16 && !at.empty(); ++depth) {
            auto it = cells_.find(at);
            if (it == cells_.end()) break;
            const CellStyle& s = it->second;
            if (out.dataStyle.empty()) out.dataStyle = s.dataStyle;
            if (!out.locked) out.locked = s.locked;
            if (!out.hidden) out.hidden = s.hidden;
            if (!out.wrap) out.wrap = s.wrap;
            if (!out.outline) out.outline = s.outline;
            if (!out.shadow) out.shadow = s.shadow;
            at = s.parent;
        }
        return out;
    }

    // The format code of a number style, its mapped sections first.
    std::string code(const std::string& name, int depth = 0) const {
        // A style with the code -0.00 in red that maps to one with 0.00 gives 0.00;[Red]-0.00. An
        // unknown mapped style still adds its semicolon, which keeps later sections in their
        // place. The depth limit ends maps that lead back to themselves.
        auto it = numbers_.find(name);
        if (it == numbers_.end() || depth > 3) return "";
        const NumberStyle& s = it->second;
        std::string out;
        for (const std::string& mapped : s.mapped) out += code(mapped, depth + 1) + ";";
        return out + s.color + s.code;
    }

  private:
    std::unordered_map<std::string, CellStyle> cells_;
    std::unordered_map<std::string, NumberStyle> numbers_;
};

// ---- the first table ----------------------------------------------------------

// Calls `styled(row, col, style)` for every cell of the first table that
// has a value and a style (its own or its column's), row by row.
template <typename Styled>
void forEachStyledCell(std::string_view xml, Styled styled) {
    struct StyledCell {
        int col;
        std::string style;
    };
    // One entry for each column, with repeats written out, so that the index is the column counted
    // from 0.
    std::vector<std::string> columnStyles;
    std::vector<StyledCell> rowCells;
    size_t at = 0;
    Tag tag;
    int tables = 0, row = 0, col = 0, rowRepeat = 1;
    while (nextTag(xml, at, tag)) {
        if (tag.name == "table:table") {
            if (tag.closing) return;
            if (++tables > 1) return;
            continue;
        }
        if (tables != 1) continue;
        if (tag.name == "table:table-column" && !tag.closing) {
            std::string style = attr(tag, "table:default-cell-style-name").value_or("");
            int n = count(tag, "table:number-columns-repeated");
            // The bound on the size keeps a huge repeat count from filling memory.
            for (int i = 0; i < n && int(columnStyles.size()) < kMaxCols; ++i)
                columnStyles.push_back(style);
        } else if (tag.name == "table:table-row") {
            if (!tag.closing) {
                col = 0;
                rowRepeat = count(tag, "table:number-rows-repeated");
                rowCells.clear();
            }
            // A row is complete at its end tag, or at once when it is an empty tag; then it has no
            // cells and just moves `row` on.
            if (tag.closing || tag.empty) {
                // `row` counts from 0 and the callback from 1: a row repeated three times at `row`
                // 4 reports its cells for rows 5, 6 and 7.
                for (int r = 0; r < rowRepeat && row + r < kMaxRows; ++r)
                    for (const StyledCell& c : rowCells) styled(row + r + 1, c.col, c.style);
                row += rowRepeat;
                if (row >= kMaxRows) return;
            }
        } else if ((tag.name == "table:table-cell" || tag.name == "table:covered-table-cell") &&
                   !tag.closing) {
            int n = count(tag, "table:number-columns-repeated");
            // Cells without a value are not reported, but they still take up their columns below.
            if (xml::rawAttr(tag, "office:value-type")) {
                std::string style = attr(tag, "table:style-name").value_or("");
                for (int i = 0; i < n && col + i < kMaxCols; ++i) {
                    std::string shown = style;
                    // The cell's own style goes before its column's.
                    if (shown.empty() && size_t(col + i) < columnStyles.size())
                        shown = columnStyles[size_t(col + i)];
                    if (!shown.empty()) rowCells.push_back({col + i + 1, shown});
                }
            }
            // Covered cells count too, or the cells after a merged range would slip to the left.
            col += n;
        }
    }
}

}  // namespace

struct OpenDocumentCellStyles {
    struct StyledCell {
        int row, col;
        // The index of the style's name in `names`, so that a name used by many cells is stored
        // once.
        uint32_t name;
    };
    Styles known;
    std::vector<std::string> names;
    std::vector<StyledCell> cells;
};

std::shared_ptr<const OpenDocumentCellStyles> gatherOpenDocumentStyles(std::string_view content,
                                                                       std::string_view styles) {
    auto gathered = std::make_shared<OpenDocumentCellStyles>();
    // The order matters: a number style in content.xml replaces one of the same name from
    // styles.xml.
    gathered->known.read(styles);
    gathered->known.read(content);
    std::unordered_map<std::string, uint32_t> numbers;
    forEachStyledCell(content, [&](int row, int col, const std::string& name) {
        // A new name gets the present size of `names` as its number, which is the very index it is
        // pushed to next: the first name is 0, the second 1.
        auto [it, fresh] = numbers.try_emplace(name, uint32_t(gathered->names.size()));
        if (fresh) gathered->names.push_back(name);
        gathered->cells.push_back({row, col, it->second});
    });
    return gathered;
}

void applyOpenDocumentStyles(const OpenDocumentCellStyles& gathered, Sheet& sheet) {
    // What each style says, worked out once.
    struct Said {
        CellStyle style;
        std::string code;  // a number format that compiles, or ""
    };
    // Indexed like `names`, and filled when the first cell that uses the style comes up.
    std::vector<std::optional<Said>> said(gathered.names.size());
    // Has to be matched by the release after the loop, so the loop must not return early.
    sheet.holdRecalc();
    for (const OpenDocumentCellStyles::StyledCell& c : gathered.cells) {
        const Cell* cell = sheet.cell(c.row, c.col);
        if (!cell) continue;
        if (!said[c.name]) {
            Said s{gathered.known.resolved(gathered.names[c.name]), ""};
            s.code = gathered.known.code(s.style.dataStyle);
            // A code that does not compile is dropped, and the cell keeps the number format it
            // has; the style's other settings still apply.
            if (!s.code.empty() && !NumberFormat::compile(s.code)) s.code.clear();
            said[c.name] = std::move(s);
        }
        const CellStyle& s = said[c.name]->style;
        const std::string& code = said[c.name]->code;
        const Style& current = sheet.effectiveStyle(c.row, c.col);
        // A setting the style does not give never counts as a difference.
        auto differs = [](const auto& said, const auto& now) { return said && *said != now; };
        if ((code.empty() || code == current.numberFormat) && !differs(s.locked, current.locked) &&
            !differs(s.hidden, current.hidden) && !differs(s.wrap, current.wrap) &&
            !differs(s.outline, current.font.outline) && !differs(s.shadow, current.font.shadow))
            continue;  // the cell has it all already
        // Starts from the cell's current style, so that whatever the document's style leaves
        // unsaid stays as it was.
        Style style = current;
        if (!code.empty()) style.numberFormat = code;
        if (s.locked) style.locked = *s.locked;
        if (s.hidden) style.hidden = *s.hidden;
        if (s.wrap) style.wrap = *s.wrap;
        if (s.outline) style.font.outline = *s.outline;
        if (s.shadow) style.font.shadow = *s.shadow;
        sheet.setCellStyle(c.row, c.col, sheet.styles().intern(style));
        // Numbers are entered again, and only after the new style is set, so that they go in under
        // the new number format. Other kinds of cells need just the style.
        if (cell->kind() == Cell::Kind::Number)
            enterNumber(sheet, c.row, c.col, cell->value().asNumber());
    }
    sheet.releaseRecalc();
}

void applyOpenDocumentStyles(std::string_view content, std::string_view styles, Sheet& sheet) {
    applyOpenDocumentStyles(*gatherOpenDocumentStyles(content, styles), sheet);
}

}  // namespace engine
