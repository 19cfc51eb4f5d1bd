#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/file/crc32.h"
#include "engine/file/native/native_fields.h"
#include "engine/file/native/native_format.h"
#include "engine/format/short_decimal.h"
#include "engine/model/record_text.h"
#include "engine/model/sheet.h"

namespace engine {

namespace {

class RecordWriter {
  public:
    // Starts a record of type `name`.
    RecordWriter& begin(std::string_view name) {
        out_.append(name);
        ++count_;
        return *this;
    }
    RecordWriter& field(std::string_view text) {
        out_ += '\t';
        records::appendEscaped(out_, text);
        return *this;
    }
    RecordWriter& field(long number) { return field(std::to_string(number)); }
    RecordWriter& flag(bool on) { return field(on ? "1" : "0"); }
    void end() { out_ += '\n'; }

    std::string finish() {
        uint32_t crc = crc32(out_);
        out_ += "end\t" + std::to_string(count_) + "\t" + native::hex32Text(crc) + "\n";
        return std::move(out_);
    }
    // A cell's record: "number" with the number's text when there is one,
    // else "cell"; the reference, the style and the entry, a formula's
    // printed text after its "=".
    void cell(std::string_view ref, std::string_view style, std::string_view number, bool formula,
              std::string_view entry) {
        char head[80];  // the fields before the entry, which need no escapes
        char* at = head;
        auto put = [&at](std::string_view text) {
            std::memcpy(at, text.data(), text.size());
            at += text.size();
        };
        put(number.empty() ? std::string_view("cell\t") : std::string_view("number\t"));
        put(ref);
        *at++ = '\t';
        put(style);
        *at++ = '\t';
        if (!number.empty()) {
            put(number);
            *at++ = '\t';
        }
        if (formula) *at++ = '=';
        out_.append(head, size_t(at - head));
        records::appendEscaped(out_, entry);
        out_ += '\n';
        ++count_;
    }
    std::string& text() { return out_; }
    // Puts the records of `other` ahead of these, in the room already held.
    void prepend(const RecordWriter& other) {
        out_.insert(0, other.out_);
        count_ += other.count_;
    }

  private:
    std::string out_;
    size_t count_ = 0;
};

// File-local style numbers, in order of first use.
class StyleNumbers {
  public:
    explicit StyleNumbers(const StyleTable& table) : table_(table) {}
    int numberOf(StyleId id) {
        auto [it, added] = numbers_.try_emplace(id, int(order_.size()));
        if (added) order_.push_back(id);
        return it->second;
    }
    // The style's field text, kept: most cells share a few styles.
    const std::string& field(StyleId id) {
        if (last_ && lastId_ == id) return *last_;
        auto [it, added] = texts_.try_emplace(id);
        lastId_ = id;
        last_ = &it->second;
        if (added)
            it->second = id == kInheritStyle ? std::string("-") : std::to_string(numberOf(id));
        return it->second;
    }
    const std::vector<StyleId>& order() const { return order_; }
    const Style& style(StyleId id) const { return table_.get(id); }

  private:
    const StyleTable& table_;
    std::unordered_map<StyleId, int> numbers_;
    std::unordered_map<StyleId, std::string> texts_;
    std::vector<StyleId> order_;
    StyleId lastId_ = kInheritStyle;
    const std::string* last_ = nullptr;  // the field of lastId_, once asked for
};

// Whether `entry` is the text numberText gives for `value`: digits with a
// point, neither leading nor trailing zeros, 15 at most, after a minus or
// none, that read as exactly `value`. (No shorter text reads as the same
// number, for then two texts of at most 15 digits would, and with a whole
// part the point is shorter than an exponent.)
bool isNumberText(std::string_view entry, double value) {
    const bool minus = !entry.empty() && entry[0] == '-';
    const std::string_view digits = entry.substr(minus ? 1 : 0);
    if (digits.size() < 3 || digits.front() < '1' || digits.front() > '9' || digits.back() < '1' ||
        digits.back() > '9' || digits.find('.') == std::string_view::npos)
        return false;
    auto read = readShortDecimal(digits);
    return read && (minus ? -*read : *read) == value;
}

std::string borderText(const BorderLine& line) {
    return std::string(native::borderStyleName(line.style)) + ":" + native::colorText(line.color);
}

void writeStyle(RecordWriter& w, int number, const Style& s) {
    const Font& f = s.font;
    std::string fontFlags = {f.bold ? 'b' : '-',      f.italic ? 'i' : '-',
                             f.underline ? 'u' : '-', f.strikeOut ? 's' : '-',
                             f.outline ? 'o' : '-',   f.shadow ? 'h' : '-'};
    w.begin("style")
        .field(number)
        .field(f.face)
        .field(native::numberText(f.size))
        .field(fontFlags)
        .field(native::colorText(f.color))
        .field(borderText(s.borders.left))
        .field(borderText(s.borders.top))
        .field(borderText(s.borders.right))
        .field(borderText(s.borders.bottom))
        .flag(s.shaded)
        .field(native::colorText(s.background))
        .field(native::hAlignName(s.hAlign))
        .field(native::vAlignName(s.vAlign))
        .flag(s.wrap)
        .field(s.numberFormat)
        .flag(s.locked)
        .flag(s.hidden)
        .end();
}

void writeSettings(RecordWriter& w, const SheetSettings& s) {
    auto set = [&](const char* name) -> RecordWriter& { return w.begin("set").field(name); };
    set("title").field(s.title).end();
    set("protection").flag(s.protectionEnabled).end();
    set("edit-headers").flag(s.allowEditHeaders).end();
    set("show-formulas").flag(s.showFormulas).end();
    set("gridlines").flag(s.showGridlines).end();
    set("zero-values").flag(s.showZeroValues).end();
    set("col-headings").flag(s.showColHeading).end();
    set("row-headings").flag(s.showRowHeading).end();
    set("hscroll").field(long(s.showHScrollBar)).end();
    set("vscroll").field(long(s.showVScrollBar)).end();
    set("auto-recalc").flag(s.calc.autoRecalc).end();
    set("iterate").flag(s.calc.iterate).end();
    set("max-iterations").field(long(s.calc.maxIterations)).end();
    set("max-change").field(native::numberText(s.calc.maxChange)).end();
    if (s.palette != kDefaultPalette) {
        std::string colors;
        for (uint32_t c : s.palette) colors += (colors.empty() ? "" : ",") + native::hex32Text(c);
        set("palette").field(colors).end();
    }
}

void writePageSetup(RecordWriter& w, const PageSetup& p) {
    w.begin("page")
        .field(native::paperName(p.paper))
        .field(p.orientation == Orientation::Landscape ? "landscape" : "portrait")
        .field(p.marginLeft)
        .field(p.marginRight)
        .field(p.marginTop)
        .field(p.marginBottom)
        .field(p.headerMargin)
        .field(p.footerMargin)
        .field(p.header)
        .field(p.footer)
        .field(p.scalePercent)
        .field(p.fitPagesWide)
        .field(p.fitPagesTall)
        .flag(p.centerHorizontally)
        .flag(p.centerVertically)
        .flag(p.printGridlines)
        .flag(p.printHeadings)
        .flag(p.leftToRight)
        .end();
}

}  // namespace

bool looksNative(std::string_view bytes) {
    return bytes.substr(0, kNativeMagic.size()) == kNativeMagic &&
           bytes.size() > kNativeMagic.size() && bytes[kNativeMagic.size()] == '\t';
}

std::string writeNative(const Sheet& sheet) {
    // Records that refer to styles are written into `body` first, so that the
    // style records they use can be put ahead of them.
    StyleNumbers styles(sheet.styles());
    RecordWriter body;
    body.begin("sheet-style").field(styles.field(sheet.sheetStyle())).end();
    for (int col = 1; col <= kMaxCols; ++col) {
        if (sheet.colWidth(col) != kDefaultColWidth)
            body.begin("col-width").field(columnName(col)).field(sheet.colWidth(col)).end();
        if (sheet.colStyle(col) != kInheritStyle)
            body.begin("col-style")
                .field(columnName(col))
                .field(styles.field(sheet.colStyle(col)))
                .end();
        if (!sheet.colText(col).empty())
            body.begin("col-text").field(columnName(col)).field(sheet.colText(col)).end();
    }
    for (auto [row, height] : sheet.rowHeights())
        body.begin("row-height").field(long(row)).field(long(height)).end();
    for (int row = 1; row <= kMaxRows; ++row)
        if (sheet.rowStyle(row) != kInheritStyle)
            body.begin("row-style").field(long(row)).field(styles.field(sheet.rowStyle(row))).end();

    // A cell's record is some 20-40 bytes; the room left over takes the
    // records that go ahead of the cells.
    body.text().reserve(sheet.cellCount() * 32 + 4096);
    std::array<std::string, kMaxCols + 1> columns;
    char ref[16], digits[8];
    size_t digitCount = 0;
    int digitsRow = 0;  // the row `digits` spell
    sheet.forEachCell([&](int row, int col, const Cell& cell) {
        std::string& name = columns[size_t(col)];
        if (name.empty()) name = columnName(col);
        if (row != digitsRow) {
            digitCount = size_t(std::to_chars(digits, digits + sizeof digits, row).ptr - digits);
            digitsRow = row;
        }
        std::memcpy(ref, name.data(), name.size());
        std::memcpy(ref + name.size(), digits, digitCount);
        const std::string_view at(ref, name.size() + digitCount);
        const std::string& style = styles.field(cell.style());
        if (cell.isFormula()) {
            body.cell(at, style, {}, true, cell.formula()->print());
            return;
        }
        const std::string_view entry = cell.typedEntry();
        if (cell.kind() != Cell::Kind::Number) {
            body.cell(at, style, {}, false, entry);
            return;
        }
        const double number = cell.value().asNumber();
        if (isNumberText(entry, number)) {
            body.cell(at, style, entry, false, entry);
            return;
        }
        body.cell(at, style, native::numberText(number), false, entry);
    });

    RecordWriter head;
    head.text() += std::string(kNativeMagic) + "\t" + std::to_string(kNativeVersion) + "\n";
    writeSettings(head, sheet.settings());
    for (size_t i = 0; i < styles.order().size(); ++i)
        writeStyle(head, int(i), styles.style(styles.order()[i]));
    // The body stays where it is written: a second buffer of its size would
    // cost as much again in fresh memory.
    body.prepend(head);
    for (int16_t n : sheet.rowBreaks().all()) body.begin("row-break").field(long(n)).end();
    for (int16_t n : sheet.colBreaks().all()) body.begin("col-break").field(columnName(n)).end();
    body.begin("print-area").field(sheet.printAreaText()).end();
    writePageSetup(body, sheet.pageSetup());
    const Selection& sel = sheet.selection();
    body.begin("active").field(toString(CellRef{sel.active().row, sel.active().col})).end();
    for (const RangeRef& r : sel.ranges()) {
        RangeRef plain{{r.first.row, r.first.col}, {r.last.row, r.last.col}};
        body.begin("select").field(toString(plain)).end();
    }
    return body.finish();
}

}  // namespace engine
