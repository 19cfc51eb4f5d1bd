/*
 * Reads the text of a native file back into a sheet. readNative first checks the file as a whole
 * (magic, version, end record, checksum, zero bytes) and touches the sheet only after that. It
 * then splits each line into fields and hands them to NativeReader::record, which picks the
 * handler by the first field. Most records change the sheet at once, while settings, active cell
 * and selection are collected and applied by finish() after the last record. Style records build a
 * list that later records index by number, so a style must come before its first use. The first
 * problem stops the reading and leaves the sheet partly filled.
 */
#include <algorithm>
#include <vector>

#include "engine/file/crc32.h"
#include "engine/file/native/native_fields.h"
#include "engine/file/native/native_format.h"
#include "engine/file/zero_byte.h"
#include "engine/model/record_text.h"
#include "engine/model/sheet.h"

namespace engine {

namespace {

using native::parseInt;
using Fields = std::vector<std::string_view>;

// Up to six digits, read at once.
std::optional<size_t> smallNumber(std::string_view text) {
    // Six digits cannot overflow `n`. Longer text is not an error yet: the callers fall back to a
    // slower parser that decides.
    if (text.empty() || text.size() > 6) return std::nullopt;
    size_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + size_t(c - '0');
    }
    return n;
}

// A reference as this program writes it, upper-case letters and the row
// ("B12"), read at once; anything else is left to parseCellRef.
std::optional<CellRef> plainCellRef(std::string_view text) {
    size_t letters = 0;
    int col = 0;
    // Letters count in base 26 with A as 1, so "AB" is 1 * 26 + 2 = 28. A third letter ends the
    // loop and is then refused by smallNumber, as it is no digit.
    while (letters < text.size() && letters < 2 && text[letters] >= 'A' && text[letters] <= 'Z')
        col = col * 26 + (text[letters++] - 'A' + 1);
    if (letters == 0 || col > kMaxCols) return std::nullopt;
    auto row = smallNumber(text.substr(letters));
    // Row and column are both bounded before they are narrowed to int16_t below.
    if (!row || *row < 1 || *row > size_t(kMaxRows)) return std::nullopt;
    return CellRef{int16_t(*row), int16_t(col)};
}

// Reads the records of one file into a sheet; the first problem ends it.
class NativeReader {
  public:
    NativeReader(Sheet& sheet) : sheet_(sheet) {}

    // `line` is the line's number in the file, kept for error messages; `f` starts with the record
    // type. False means problem() holds the reason and reading must stop.
    bool record(size_t line, const Fields& f);
    void finish();
    const std::string& problem() const { return problem_; }

  private:
    // Returns false so that a handler can record the problem and leave in one statement.
    bool fail(std::string what) {
        problem_ = "line " + std::to_string(line_) + ": " + what;
        return false;
    }
    // `count` includes the record type in f[0], which is why the message subtracts one: a "cell"
    // record is checked for 4 and reported as needing 3.
    bool fields(const Fields& f, size_t count) {
        return f.size() == count ||
               fail("\"" + std::string(f[0]) + "\" needs " + std::to_string(count - 1) +
                    " fields, has " + std::to_string(f.size() - 1));
    }
    // Turns a style number of the file into the sheet's own StyleId. Only styles read so far are
    // known, so a reference to a later one fails.
    std::optional<StyleId> style(std::string_view text) {
        if (text == "-") return kInheritStyle;
        if (auto n = smallNumber(text); n && *n < styles_.size()) return styles_[*n];
        // Reached for numbers longer than six digits and for bad ones. With no styles read yet the
        // upper limit is -1, so nothing passes.
        auto n = parseInt(text, 0, long(styles_.size()) - 1);
        // The comma runs fail() for its message and then returns the empty optional; the helpers
        // below do the same.
        if (!n) return fail("unknown style \"" + std::string(text) + "\""), std::nullopt;
        return styles_[size_t(*n)];
    }
    std::optional<int> column(std::string_view text) {
        int col = parseColumnName(text);
        if (col == 0) return fail("bad column \"" + std::string(text) + "\""), std::nullopt;
        return col;
    }
    std::optional<int> row(std::string_view text) {
        auto n = parseInt(text, 1, kMaxRows);
        if (!n) return fail("bad row \"" + std::string(text) + "\""), std::nullopt;
        return int(*n);
    }
    std::optional<CellRef> cellRef(std::string_view text) {
        if (auto ref = plainCellRef(text)) return ref;
        auto ref = parseCellRef(text);
        if (!ref) return fail("bad cell reference \"" + std::string(text) + "\""), std::nullopt;
        return ref;
    }
    // `out` is left alone when the text is refused.
    bool flag(std::string_view text, bool& out) {
        if (text != "0" && text != "1")
            return fail("expected 0 or 1, found \"" + std::string(text) + "\"");
        out = text == "1";
        return true;
    }
    // The limits are the caller's and must fit in int, as the result is narrowed to it.
    bool integer(std::string_view text, long min, long max, int& out) {
        auto n = parseInt(text, min, max);
        if (!n) return fail("number out of range: \"" + std::string(text) + "\"");
        out = int(*n);
        return true;
    }
    bool cell(const Fields& f, bool number);
    bool styleRecord(const Fields& f);
    bool setting(const Fields& f);
    bool page(const Fields& f);

    Sheet& sheet_;
    size_t line_ = 0;
    std::string problem_;
    // The index is the style's number in the file, the element the id the sheet gave it.
    std::vector<StyleId> styles_;
    // Starts with the defaults, so a setting the file leaves out, such as a palette the writer
    // found unchanged, keeps its default value.
    SheetSettings settings_;
    std::optional<CellRef> active_;
    std::vector<RangeRef> selected_;
};

// Handles both cell records. "number" carries its value in an extra field ahead of the entry: in
// number, B12, 0, 2.5, 2.5 the value is f[3] and the entry f[4]. In a "cell" record the entry is
// f[3].
bool NativeReader::cell(const Fields& f, bool number) {
    if (!fields(f, number ? 5 : 4)) return false;
    auto ref = cellRef(f[1]);
    if (!ref) return false;
    auto id = style(f[2]);
    if (!id) return false;
    const std::string_view entry = f[number ? 4 : 3];
    std::optional<double> value;
    if (number) {
        value = native::parseNumber(f[3]);
        if (!value) return fail("bad number \"" + std::string(f[3]) + "\"");
    }
    // The pointer is null for a "cell" record, which carries no value of its own.
    ResultCode code = sheet_.loadCell(ref->row, ref->col, *id, entry, value ? &*value : nullptr);
    if (code == BadEntry) return fail("the entry \"" + std::string(entry) + "\" cannot be read");
    if (code != Ok) return fail(std::string("the entry cannot be stored: ") + resultCodeText(code));
    return true;
}

// Expects the 17 fields in the order writeStyle puts them; a change to one side needs the same
// change in the other.
bool NativeReader::styleRecord(const Fields& f) {
    if (!fields(f, 18)) return false;
    // Numbers must run 0, 1, 2 and so on, since a style is later found by its position in styles_.
    // The texts are compared, so "02" is refused where "2" is expected.
    if (f[1] != std::to_string(styles_.size()))
        return fail("style " + std::string(f[1]) + " out of order, expected " +
                    std::to_string(styles_.size()));
    Style s;
    s.font.face = f[2];
    auto size = native::parseNumber(f[3]);
    if (!size || *size <= 0 || *size > 1000)
        return fail("bad font size \"" + std::string(f[3]) + "\"");
    s.font.size = *size;
    const std::string_view flags = f[4];
    // The length is settled first because the loop below indexes six characters without a further
    // check.
    if (flags.size() != 6) return fail("bad font flags \"" + std::string(flags) + "\"");
    // Each letter has a fixed place that holds either it or "-": "b-u---" means bold and
    // underlined, while "-b----" is refused. The targets follow the same order.
    const char letters[] = "biusoh";
    bool* targets[] = {&s.font.bold,      &s.font.italic,  &s.font.underline,
                       &s.font.strikeOut, &s.font.outline, &s.font.shadow};
    for (int i = 0; i < 6; ++i) {
        if (flags[i] != letters[i] && flags[i] != '-')
            return fail("bad font flags \"" + std::string(flags) + "\"");
        *targets[i] = flags[i] == letters[i];
    }
    auto color = native::parseColor(f[5]);
    if (!color) return fail("bad colour \"" + std::string(f[5]) + "\"");
    s.font.color = *color;
    BorderLine* sides[] = {&s.borders.left, &s.borders.top, &s.borders.right, &s.borders.bottom};
    for (int i = 0; i < 4; ++i) {
        const std::string_view text = f[6 + i];
        size_t colon = text.find(':');
        // "thin:FF8000" splits into style and colour. Without a colon the whole text is tried as
        // the style, but the missing colour still refuses the border.
        auto bs = native::parseBorderStyle(std::string_view(text).substr(0, colon));
        auto bc = colon == std::string::npos
                      ? std::nullopt
                      : native::parseColor(std::string_view(text).substr(colon + 1));
        if (!bs || !bc) return fail("bad border \"" + std::string(text) + "\"");
        *sides[i] = {*bs, *bc};
    }
    if (!flag(f[10], s.shaded)) return false;
    auto back = native::parseColor(f[11]);
    if (!back) return fail("bad colour \"" + std::string(f[11]) + "\"");
    s.background = *back;
    auto h = native::parseHAlign(f[12]);
    auto v = native::parseVAlign(f[13]);
    if (!h || !v)
        return fail("bad alignment \"" + std::string(f[12]) + "\" \"" + std::string(f[13]) + "\"");
    s.hAlign = *h;
    s.vAlign = *v;
    if (!flag(f[14], s.wrap)) return false;
    s.numberFormat = f[15];
    if (!flag(f[16], s.locked) || !flag(f[17], s.hidden)) return false;
    // Added only once the whole record has passed, so that the position equals the number checked
    // above.
    styles_.push_back(sheet_.styles().intern(s));
    return true;
}

// Stores into settings_, not the sheet; nothing here takes effect before finish().
bool NativeReader::setting(const Fields& f) {
    if (!fields(f, 3)) return false;
    const std::string_view name = f[1];
    const std::string_view v = f[2];
    SheetSettings& s = settings_;
    int n = 0;
    if (name == "title") return s.title = v, true;
    if (name == "protection") return flag(v, s.protectionEnabled);
    if (name == "edit-headers") return flag(v, s.allowEditHeaders);
    if (name == "show-formulas") return flag(v, s.showFormulas);
    if (name == "gridlines") return flag(v, s.showGridlines);
    if (name == "zero-values") return flag(v, s.showZeroValues);
    if (name == "col-headings") return flag(v, s.showColHeading);
    if (name == "row-headings") return flag(v, s.showRowHeading);
    // Read into an int first, as the target is a uint8_t; the limit of 255 makes the narrowing
    // exact. The ", true" keeps a stored 0 from counting as failure.
    if (name == "hscroll") return integer(v, 0, 255, n) && (s.showHScrollBar = uint8_t(n), true);
    if (name == "vscroll") return integer(v, 0, 255, n) && (s.showVScrollBar = uint8_t(n), true);
    if (name == "auto-recalc") return flag(v, s.calc.autoRecalc);
    if (name == "iterate") return flag(v, s.calc.iterate);
    if (name == "max-iterations") return integer(v, 1, 32767, s.calc.maxIterations);
    if (name == "max-change") {
        auto change = native::parseNumber(v);
        if (!change || *change < 0) return fail("bad maximum change \"" + std::string(v) + "\"");
        s.calc.maxChange = *change;
        return true;
    }
    if (name == "palette") {
        Palette palette{};
        std::size_t at = 0;
        for (uint32_t& color : palette) {
            std::size_t end = std::min(v.find(',', at), v.size());
            auto parsed = native::parseHex32(std::string_view(v).substr(at, end - at));
            // A colour here has eight digits of which the first two must be zero, as in
            // "00FF8000".
            if (!parsed || *parsed > 0xFFFFFF)
                return fail("bad palette \"" + std::string(v) + "\"");
            color = *parsed;
            at = end + 1;
        }
        if (at != v.size() + 1) return fail("bad palette \"" + std::string(v) + "\"");
        s.palette = palette;
        return true;
    }
    return fail("unknown setting \"" + std::string(name) + "\"");
}

// Fills a local PageSetup and hands it to the sheet only when all 18 fields are good.
bool NativeReader::page(const Fields& f) {
    if (!fields(f, 19)) return false;
    PageSetup p;
    auto paper = native::parsePaper(f[1]);
    if (!paper) return fail("unknown paper \"" + std::string(f[1]) + "\"");
    p.paper = *paper;
    if (f[2] != "portrait" && f[2] != "landscape")
        return fail("bad orientation \"" + std::string(f[2]) + "\"");
    p.orientation = f[2] == "landscape" ? Orientation::Landscape : Orientation::Portrait;
    // The limit comes to 28800 and is itself allowed.
    const long kMaxMargin = 20 * 1440;
    // The same order as in writePageSetup; entry i is read from f[3 + i].
    int* margins[] = {&p.marginLeft,   &p.marginRight,  &p.marginTop,
                      &p.marginBottom, &p.headerMargin, &p.footerMargin};
    for (int i = 0; i < 6; ++i)
        if (!integer(f[3 + i], 0, kMaxMargin, *margins[i])) return false;
    p.header = f[9];
    p.footer = f[10];
    // The chain stops at the first refused field, so the problem reported is that field's.
    if (!integer(f[11], 10, 400, p.scalePercent) || !integer(f[12], 0, 32767, p.fitPagesWide) ||
        !integer(f[13], 0, 32767, p.fitPagesTall))
        return false;
    if (!flag(f[14], p.centerHorizontally) || !flag(f[15], p.centerVertically) ||
        !flag(f[16], p.printGridlines) || !flag(f[17], p.printHeadings) ||
        !flag(f[18], p.leftToRight))
        return false;
    sheet_.pageSetup() = p;
    return true;
}

bool NativeReader::record(size_t line, const Fields& f) {
    line_ = line;
    const std::string_view type = f[0];
    if (type == "cell") return cell(f, false);
    if (type == "number") return cell(f, true);
    if (type == "style") return styleRecord(f);
    if (type == "set") return setting(f);
    if (type == "sheet-style") {
        if (!fields(f, 2)) return false;
        auto id = style(f[1]);
        if (!id) return false;
        // "-" is accepted for cells, columns and rows, but the sheet's own style must be a
        // numbered one.
        if (*id == kInheritStyle) return fail("the sheet style cannot be \"-\"");
        sheet_.setSheetStyle(*id);
        return true;
    }
    if (type == "col-width" || type == "col-style" || type == "col-text") {
        if (!fields(f, 3)) return false;
        auto col = column(f[1]);
        if (!col) return false;
        if (type == "col-text") return sheet_.setColText(*col, f[2]), true;
        if (type == "col-style") {
            auto id = style(f[2]);
            // A refused style has already recorded its problem, so the false from the empty
            // optional is enough.
            return id && (sheet_.setColStyle(*col, *id), true);
        }
        int width = 0;
        // The width is set only if the number was in range; 0 is a legal width, hence the ",
        // true".
        return integer(f[2], 0, kMaxColWidth, width) && (sheet_.setColWidth(*col, width), true);
    }
    if (type == "row-height" || type == "row-style") {
        if (!fields(f, 3)) return false;
        auto r = row(f[1]);
        if (!r) return false;
        if (type == "row-style") {
            auto id = style(f[2]);
            return id && (sheet_.setRowStyle(*r, *id), true);
        }
        int height = 0;
        return integer(f[2], 0, kMaxRowHeight, height) && (sheet_.setRowHeight(*r, height), true);
    }
    if (type == "row-break") {
        if (!fields(f, 2)) return false;
        auto r = row(f[1]);
        if (!r) return false;
        if (!sheet_.rowBreaks().add(*r, kMaxRows))
            return fail("row break " + std::string(f[1]) + " not allowed");
        return true;
    }
    if (type == "col-break") {
        if (!fields(f, 2)) return false;
        auto col = column(f[1]);
        if (!col) return false;
        if (!sheet_.colBreaks().add(*col, kMaxCols))
            return fail("column break " + std::string(f[1]) + " not allowed");
        return true;
    }
    if (type == "print-area") {
        if (!fields(f, 2)) return false;
        // The text is passed on as it stands, without a check of its form here.
        sheet_.setPrintArea(f[1]);
        return true;
    }
    if (type == "page") return page(f);
    if (type == "active") {
        if (!fields(f, 2)) return false;
        // A repeated "active" record replaces the earlier one, whereas "select" records add up in
        // file order.
        active_ = cellRef(f[1]);
        return active_.has_value();
    }
    if (type == "select") {
        if (!fields(f, 2)) return false;
        auto range = parseRangeRef(f[1]);
        if (!range) return fail("bad range \"" + std::string(f[1]) + "\"");
        selected_.push_back(*range);
        return true;
    }
    // An unknown type refuses the whole file instead of being skipped, so a new kind of record
    // cannot be added without readers of the present version rejecting the file.
    return fail("unknown record \"" + std::string(type) + "\"");
}

// To be called once, after the last record was accepted. With neither an active cell nor a range
// in the file, the sheet's selection stays as it was.
void NativeReader::finish() {
    sheet_.settings() = settings_;
    if (active_ || !selected_.empty()) {
        // Without an "active" record the first cell of the first range serves; the condition above
        // guarantees that there is one.
        CellRef active = active_ ? *active_ : selected_.front().first;
        std::vector<RangeRef> ranges = selected_;
        // An active cell without ranges selects just itself.
        if (ranges.empty()) ranges.push_back(RangeRef::cell(active));
        // If the selection refuses this combination, only the active cell is kept and the file
        // still loads.
        if (!sheet_.selection().assign(active, ranges))
            sheet_.selection().setActive(active.row, active.col);
    }
}

}  // namespace

ResultCode readNative(std::string_view bytes, Sheet& out, std::string* detail) {
    // `detail` may be null, so each message is stored through a check.
    auto refuse = [&](ResultCode code, std::string what) {
        if (detail) *detail = std::move(what);
        return code;
    };
    if (!looksNative(bytes)) return refuse(NotASheetFile, "not a sheet file");
    size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos) return refuse(NotASheetFile, "the file ends early");
    // looksNative has made sure of a tab after the magic. In "VELM-SHEET", tab, "1", newline, the
    // newline is at 12, so the text starts at 11 and is 12 - 10 - 1 = 1 long.
    std::string_view versionText =
        bytes.substr(kNativeMagic.size() + 1, headerEnd - kNativeMagic.size() - 1);
    auto version = native::parseInt(versionText, 1, 1000000);
    if (!version)
        return refuse(NotASheetFile, "line 1: bad version \"" + std::string(versionText) + "\"");
    // Tested ahead of the end record and checksum, so a file of a later version is reported as
    // such even if it ends differently.
    if (*version > kNativeVersion)
        return refuse(NewerVersion, "written by a newer version (file version " +
                                        std::to_string(*version) + ", this program reads " +
                                        std::to_string(kNativeVersion) + ")");

    // The last line is "end <records> <crc>"; it proves the file is whole.
    if (bytes.back() != '\n') return refuse(NotASheetFile, "the file ends early (no end record)");
    // The search starts before the final newline to find the one that precedes the last line. If
    // there is none, npos + 1 wraps to 0 and the test against headerEnd refuses the file.
    size_t lastStart = bytes.rfind('\n', bytes.size() - 2) + 1;
    std::string_view lastLine = bytes.substr(lastStart, bytes.size() - 1 - lastStart);
    std::vector<std::string> f;
    if (lastStart <= headerEnd || !records::split(lastLine, f) || f.size() != 3 || f[0] != "end")
        return refuse(NotASheetFile, "the file ends early (no end record)");
    auto count = native::parseInt(f[1], 0, 1L << 40);
    auto crc = native::parseHex32(f[2]);
    if (!count || !crc) return refuse(NotASheetFile, "bad end record");
    // Covers everything before the end record, header line included, which is what the writer's
    // finish() summed.
    if (crc32(bytes.substr(0, lastStart)) != *crc)
        return refuse(NotASheetFile, "the file is damaged (checksum mismatch)");
    if (auto zero = zeroByteProblem(bytes)) return refuse(NotASheetFile, *zero);

    NativeReader reader(out);
    Fields fields;
    std::vector<std::string> unescaped;  // the fields of a line with escapes
    // Recalculation stays held while cells load and is released only on success; after a failure
    // the sheet is still held.
    out.holdRecalc();
    size_t line = 2;
    size_t records = 0;
    bool ok = true;
    // Most files hold no escape at all: one look for the whole file then.
    const bool escapes = bytes.substr(0, lastStart).find('\\') != std::string_view::npos;
    // Stops short of the end record. lastStart follows a newline, so the search for the end of a
    // line always finds one.
    for (size_t pos = headerEnd + 1; pos < lastStart; ++line) {
        size_t end = bytes.find('\n', pos);
        std::string_view text = bytes.substr(pos, end - pos);
        pos = end + 1;
        ++records;
        if (!escapes) {
            records::splitPlain(text, fields);
        } else if (!records::split(text, fields, unescaped)) {
            if (detail) *detail = "line " + std::to_string(line) + ": bad escape";
            ok = false;
            break;
        }
        // The fields are views into the file's text or into buffers reused for the next line, so
        // record must copy whatever it keeps.
        if (!reader.record(line, fields)) {
            if (detail) *detail = reader.problem();
            ok = false;
            break;
        }
    }
    // The count covers neither the header nor the end record, just as in the writer.
    if (ok && records != size_t(*count)) {
        if (detail) *detail = "the file is damaged (record count)";
        ok = false;
    }
    if (!ok) return NotASheetFile;
    out.releaseRecalc();
    reader.finish();
    return Ok;
}

}  // namespace engine
