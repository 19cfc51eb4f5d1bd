/*
 * Writes one sheet as an xlsx file with libxlsxwriter and hands back its bytes. The library works
 * on files, so the workbook is built in a private scratch directory, closed, checked part by part
 * for truncation, and only then read into memory. WorkbookWriter transfers the contents: column
 * and row formats, cells, page setup, then sheet switches. It remembers the first error and
 * carries on, so the workbook is closed in either case before the error is reported. Rows and
 * columns count from 1 in the sheet and from 0 in the library, hence the many "- 1".
 */
#include "engine/file/workbook/xlsx_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/file/workbook/workbook_text.h"
#include "engine/model/sheet.h"

namespace engine {

namespace {

constexpr const char* kSheetName = "Sheet1";

// Packs the colour as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
lxw_color_t xlsxColor(Color c) {
    return (lxw_color_t(redOf(c)) << 16) | (lxw_color_t(greenOf(c)) << 8) | blueOf(c);
}

// Our border styles have the numbers the workbook format uses.
uint8_t xlsxBorder(BorderStyle s) {
    // The cast holds only while the enum's values match the format's numbers; a new or reordered
    // border style has to keep to them.
    return uint8_t(s);
}

// At most `room` bytes of `text`, cut at a character boundary.
std::string cutToFit(std::string text, size_t room) {
    if (text.size() <= room) return text;
    // text[cut] is the first byte to go. While it is a continuation byte, the character before it
    // would be split, so the cut moves back to the lead byte: "a\xC3\xA9" with room for 2 steps
    // from 2 to 1 and leaves "a".
    size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

// A header or footer in the workbook's notation: our codes &P, &N, &F, &D
// are also its codes; any other "&" is doubled to print as itself. The
// library takes "&G" and "&[Picture]" for pictures even after a doubled "&"
// (and fails on them), so a zero-width space keeps such a "&" apart. The
// workbook holds at most 255 characters, so a longer text is cut (at a
// character boundary, never inside a code) rather than failing the save.
std::string fitHeaderText(const std::string& raw) {
    // Made valid first, because the cut below finds character boundaries only in valid UTF-8.
    const std::string text = workbookText(raw);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] != '&') continue;
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // The code is copied as a pair and skipped, so its letter is not looked at again.
        if (next == 'P' || next == 'N' || next == 'F' || next == 'D') {
            out += next;
            ++i;
            continue;
        }
        // The "&" itself is already in the output, so this makes the pair: "A&B" becomes "A&&B".
        // An "&&" in the input is taken as one pair and stays "&&" rather than growing to four.
        out += '&';
        if (next == '&') ++i;
        // Looks at the character behind the whole pair: "&&G" comes out as "&&", a zero-width
        // space, then "G".
        char after = i + 1 < text.size() ? text[i + 1] : '\0';
        if (after == 'G' || after == '[') out += "\xE2\x80\x8B";
    }
    // Bytes are counted, not characters, so the limit errs on the short side. The caller puts "&C"
    // in front, which makes 252 at most, within the 255 allowed.
    out = cutToFit(std::move(out), 250);
    size_t ampersands = 0;
    while (ampersands < out.size() && out[out.size() - 1 - ampersands] == '&') ++ampersands;
    // Doubled ampersands end in an even run. An odd run means the cut fell between an "&" and its
    // second half, so the lone "&" is dropped: "&&&" becomes "&&".
    if (ampersands % 2) out.pop_back();
    return out;
}

// The library keeps at most this many bytes of a font name or number format.
constexpr size_t kFormatFieldRoom = LXW_FORMAT_FIELD_LEN - 1;

// A private directory for the workbook library's files, removed with them.
class ScratchDir {
  public:
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with its own
    // terminator. On failure path_ stays empty, which is what ok() tests.
    ScratchDir() {
        const char* base = getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/velm-xlsx-XXXXXX";
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) path_ = buf.data();
    }
    // rmdir takes only an empty directory, so the workbook file has to go first.
    ~ScratchDir() {
        if (path_.empty()) return;
        ::unlink(file().c_str());
        ::rmdir(path_.c_str());
    }
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The directory around the scratch one, for messages: "/tmp/velm-xlsx-abc123" gives "/tmp", a
    // folder the user can do something about.
    std::string folder() const { return path_.substr(0, path_.rfind('/')); }
    std::string file() const { return path_ + "/sheet.xlsx"; }

  private:
    std::string path_;
};

// A failed open leaves bytes as it was; a failed read leaves what had been read up to then. Use
// bytes only when the result is true.
bool slurp(const std::string& path, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bytes.clear();
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data came; that is no failure, so the read is
        // repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

// An XML part is whole when it ends with its root element's end tag.
bool wholeXml(const std::string& xml) {
    // Skips the XML declaration, comments and the like, which start with "<?" or "<!", to reach
    // the root element.
    size_t at = 0;
    while (true) {
        at = xml.find('<', at);
        if (at == std::string::npos || at + 1 >= xml.size()) return false;
        if (xml[at + 1] != '?' && xml[at + 1] != '!') break;
        ++at;
    }
    size_t nameEnd = xml.find_first_of(" \t\r\n/>", at + 1);
    if (nameEnd == std::string::npos) return false;
    // For "<worksheet xmlns=..." this is "</worksheet>".
    const std::string endTag = "</" + xml.substr(at + 1, nameEnd - at - 1) + ">";
    size_t last = xml.find_last_not_of(" \t\r\n");
    if (last == std::string::npos) return false;
    // Compares the end of the text, trailing white space aside, with the end tag. The min keeps
    // the start position from wrapping below zero when the text is shorter than the tag.
    if (xml.compare(last + 1 - std::min(last + 1, endTag.size()), endTag.size(), endTag) == 0)
        return true;
    // A root element with no content: "<name .../>" and nothing after it.
    return xml[last] == '>' && last > 0 && xml[last - 1] == '/' &&
           xml.find('<', at + 1) == std::string::npos;
}

// The name of the first part of the zip file at `path` that is cut short or
// cannot be read, "" when every part is whole.
std::string partCutShort(const std::string& path) {
    unzFile zip = unzOpen64(path.c_str());
    // Not even a zip directory can be read, so there is no part to name.
    if (!zip) return "the workbook";
    std::string bad;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK && bad.empty(); at = unzGoToNextFile(zip)) {
        char name[512];
        if (unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            bad = "the workbook";
            break;
        }
        std::string part;
        char buf[65536];
        int n;
        while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0) part.append(buf, size_t(n));
        // The read loop ends with 0 at the end of the part and with a negative number on an error.
        // Closing a part that was read to its end also checks its CRC, so its result counts too.
        bool read = unzCloseCurrentFile(zip) == UNZ_OK && n == 0;
        // Each part is taken to be XML, and an empty one is not whole. Should the writer ever add
        // pictures or other binary parts, this test would report them as cut short.
        if (!read || !wholeXml(part)) bad = name;
    }
    unzClose(zip);
    return bad;
}

// Works for one sheet and one open workbook. It keeps a reference and plain pointers, so the sheet
// must outlive it, and write() must run before the workbook is closed.
class WorkbookWriter {
  public:
    WorkbookWriter(const Sheet& sheet, lxw_workbook* wb, lxw_worksheet* ws)
        : sheet_(sheet), wb_(wb), ws_(ws) {}

    void write() {
        writeSizesAndLevels();
        sheet_.forEachCell([&](int row, int col, const Cell& cell) { writeCell(row, col, cell); });
        writePageSetup();
        writeSwitches();
    }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    // Keeps only the first error, the one nearest the cause; later ones are dropped and writing
    // goes on.
    void check(lxw_error e, const char* what) {
        if (e != LXW_NO_ERROR && error_.empty())
            error_ = std::string(what) + ": " + lxw_strerror(e);
    }

    // One workbook format per style; the default style needs none.
    lxw_format* formatFor(StyleId id) {
        if (id == kInheritStyle) return nullptr;
        // Styles are shared by many cells, so each is translated once and then found by its id.
        auto it = formats_.find(id);
        if (it != formats_.end()) return it->second;
        const Style& s = sheet_.styles().get(id);
        // Every style gets a format, the default one too: the workbook's own
        // default font is not the sheet's.
        lxw_format* f = workbook_add_format(wb_);
        {
            const Font& font = s.font;
            format_set_font_name(f, cutToFit(workbookText(font.face), kFormatFieldRoom).c_str());
            format_set_font_size(f, font.size);
            if (font.bold) format_set_bold(f);
            if (font.italic) format_set_italic(f);
            if (font.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
            if (font.strikeOut) format_set_font_strikeout(f);
            if (font.outline) format_set_font_outline(f);
            if (font.shadow) format_set_font_shadow(f);
            if (font.color != kBlack) format_set_font_color(f, xlsxColor(font.color));
            const Borders& b = s.borders;
            // A side without a line is left alone, its colour included; the same goes for the
            // other three.
            if (b.left.style != BorderStyle::None) {
                format_set_left(f, xlsxBorder(b.left.style));
                format_set_left_color(f, xlsxColor(b.left.color));
            }
            if (b.top.style != BorderStyle::None) {
                format_set_top(f, xlsxBorder(b.top.style));
                format_set_top_color(f, xlsxColor(b.top.color));
            }
            if (b.right.style != BorderStyle::None) {
                format_set_right(f, xlsxBorder(b.right.style));
                format_set_right_color(f, xlsxColor(b.right.color));
            }
            if (b.bottom.style != BorderStyle::None) {
                format_set_bottom(f, xlsxBorder(b.bottom.style));
                format_set_bottom_color(f, xlsxColor(b.bottom.color));
            }
            // A background colour wins over shading: a style with both is written as a plain solid
            // fill.
            if (s.background != kNoColor) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, xlsxColor(s.background));
            } else if (s.shaded) {
                format_set_pattern(f, LXW_PATTERN_LIGHT_GRAY);
            }
            // General, like Bottom further down, is what a workbook format has from the start, so
            // neither needs a call. The library keeps horizontal and vertical alignment apart, so
            // the second call does not undo the first.
            switch (s.hAlign) {
                case HAlign::General:
                    break;
                case HAlign::Left:
                    format_set_align(f, LXW_ALIGN_LEFT);
                    break;
                case HAlign::Center:
                    format_set_align(f, LXW_ALIGN_CENTER);
                    break;
                case HAlign::Right:
                    format_set_align(f, LXW_ALIGN_RIGHT);
                    break;
                case HAlign::Fill:
                    format_set_align(f, LXW_ALIGN_FILL);
                    break;
            }
            switch (s.vAlign) {
                case VAlign::Bottom:
                    break;
                case VAlign::Center:
                    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
                    break;
                case VAlign::Top:
                    format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
                    break;
            }
            if (s.wrap) format_set_text_wrap(f);
            if (!s.numberFormat.empty())
                format_set_num_format(
                    f, cutToFit(workbookText(s.numberFormat), kFormatFieldRoom).c_str());
            // The library's formats start out locked, so only the exception is written.
            if (!s.locked) format_set_unlocked(f);
            if (s.hidden) format_set_hidden(f);
        }
        // The workbook owns the format; the map merely remembers the pointer, which is dead once
        // the workbook is closed.
        formats_.emplace(id, f);
        return f;
    }

    // The style a cell shows: its own, else its row's, else its column's,
    // else the sheet's.
    StyleId shownStyle(int row, int col, const Cell& cell) const {
        // A cell in the workbook file does not fall back on its row's or column's format, so the
        // inherited style has to be worked out here and written with the cell.
        if (cell.style() != kInheritStyle) return cell.style();
        if (sheet_.rowStyle(row) != kInheritStyle) return sheet_.rowStyle(row);
        if (sheet_.colStyle(col) != kInheritStyle) return sheet_.colStyle(col);
        return sheet_.sheetStyle();
    }

    void writeSizesAndLevels() {
        // Row heights are kept in twentieths of a point, the library wants points: 300 becomes 15.
        const double defaultHeight = kDefaultRowHeight / 20.0;
        worksheet_set_default_row(ws_, defaultHeight, LXW_FALSE);
        // The file has no format for a sheet as a whole, so a sheet style that differs from the
        // default is carried by each column without a style of its own. For a plain sheet the
        // format stays null, and untouched columns can be skipped below.
        const bool plainSheet = sheet_.styles().get(sheet_.sheetStyle()) == Style{};
        lxw_format* sheetFormat = plainSheet ? nullptr : formatFor(sheet_.sheetStyle());
        for (int col = 1; col <= kMaxCols; ++col) {
            StyleId own = sheet_.colStyle(col);
            lxw_format* f = own != kInheritStyle ? formatFor(own) : sheetFormat;
            int width = sheet_.colWidth(col);
            // Nothing to record: the width is the default and there is no format.
            if (width == kDefaultColWidth && !f) continue;
            lxw_row_col_options hidden = {};
            // A width of 0 means hidden. Such a column is written with the default width and the
            // hidden flag, so that it has a usable width when shown again. Other widths are in
            // 1/256 of a character: 2560 becomes 10.
            hidden.hidden = width == 0;
            check(worksheet_set_column_opt(ws_, lxw_col_t(col - 1), lxw_col_t(col - 1),
                                           width == 0 ? LXW_DEF_COL_WIDTH : width / 256.0, f,
                                           &hidden),
                  "column");
        }
        // -1 stands for "no height of its own", as 0 already means hidden. Entry 0 goes unused
        // because rows count from 1.
        std::vector<int> heights(kMaxRows + 1, -1);
        for (auto [row, height] : sheet_.rowHeights()) heights[size_t(row)] = height;
        for (int row = 1; row <= kMaxRows; ++row) {
            StyleId own = sheet_.rowStyle(row);
            if (heights[size_t(row)] < 0 && own == kInheritStyle) continue;
            // A row without a height of its own keeps the default, so that the
            // other program sizes it to its fonts as this one does.
            const int twips = heights[size_t(row)];
            // Only exactly 0 hides the row. Both 0 and -1 are written with the default height, so
            // a hidden row has a height to return to, while -1 means the row is there just for its
            // style.
            lxw_row_col_options hidden = {};
            hidden.hidden = twips == 0;
            check(worksheet_set_row_opt(ws_, lxw_row_t(row - 1),
                                        twips <= 0 ? defaultHeight : twips / 20.0,
                                        own != kInheritStyle ? formatFor(own) : nullptr, &hidden),
                  "row");
        }
    }

    void writeCell(int row, int col, const Cell& cell) {
        lxw_error e = writeValue(lxw_row_t(row - 1), lxw_col_t(col - 1), cell,
                                 formatFor(shownStyle(row, col, cell)));
        // The name of the cell is put together only on failure, which spares building a string for
        // each cell of a large sheet.
        if (e != LXW_NO_ERROR) check(e, ("cell " + columnName(col) + std::to_string(row)).c_str());
    }

    lxw_error writeValue(lxw_row_t r, lxw_col_t c, const Cell& cell, lxw_format* f) {
        const Value& v = cell.value();
        // Formulas come first because such a cell also has a value. That value is written beside
        // the formula as its stored result, so a program can show it without calculating.
        if (cell.isFormula()) {
            std::string formula = workbookText(cell.entry());
            if (v.isText())
                return worksheet_write_formula_str(ws_, r, c, formula.c_str(), f,
                                                   workbookText(v.asText()).c_str());
            if (v.isError())
                return worksheet_write_formula_str(ws_, r, c, formula.c_str(), f,
                                                   errorText(v.asError()));
            // The numeric call has no form for truth values, so they are stored as 1 and 0.
            double result = v.isBoolean() ? (v.asBoolean() ? 1 : 0) : v.asNumber();
            return worksheet_write_formula_num(ws_, r, c, formula.c_str(), f, result);
        }
        switch (v.type()) {
            case Value::Type::Empty:
                // The library leaves out a blank cell that has no format, so an empty cell reaches
                // the file for its style alone.
                return worksheet_write_blank(ws_, r, c, f);
            case Value::Type::Number:
                return worksheet_write_number(ws_, r, c, v.asNumber(), f);
            case Value::Type::Text:
                // Keep is asked for only here, for a cell's plain text. Formulas and their text
                // results above use the default and lose their control characters.
                return worksheet_write_string(
                    ws_, r, c, workbookText(v.asText(), ControlChars::Keep).c_str(), f);
            case Value::Type::Boolean:
                return worksheet_write_boolean(ws_, r, c, v.asBoolean(), f);
            case Value::Type::Error: {
                // An error that was entered rather than calculated is written as a formula made of
                // the error's text after "=", with the same text as its result.
                std::string literal = std::string("=") + errorText(v.asError());
                return worksheet_write_formula_str(ws_, r, c, literal.c_str(), f,
                                                   errorText(v.asError()));
            }
        }
        return LXW_NO_ERROR;
    }

    void writePageSetup() {
        const PageSetup& p = sheet_.pageSetup();
        // Indexed by the paper's enum value, so the order must follow the enum; a new paper size
        // is added at the matching place.
        static const uint8_t kPaperCodes[] = {1, 5, 9, 11, 7};  // letter, legal, A4, A5, executive
        size_t paper = size_t(p.paper);
        // The entries are single bytes, so sizeof is also their count. A value beyond the table
        // gives 0, which leaves the choice to the printer.
        worksheet_set_paper(ws_, paper < sizeof kPaperCodes ? kPaperCodes[paper] : 0);
        if (p.orientation == Orientation::Landscape)
            worksheet_set_landscape(ws_);
        else
            worksheet_set_portrait(ws_);
        // Margins are kept in twips, 1440 to the inch: 720 becomes 0.5.
        const double inch = 1440.0;
        worksheet_set_margins(ws_, p.marginLeft / inch, p.marginRight / inch, p.marginTop / inch,
                              p.marginBottom / inch);
        lxw_header_footer_options header = {p.headerMargin / inch, nullptr, nullptr, nullptr};
        lxw_header_footer_options footer = {p.footerMargin / inch, nullptr, nullptr, nullptr};
        // "&C" puts the text in the centre section. The tests below look at the sheet's own text,
        // since this string is never empty.
        std::string headerText = "&C" + fitHeaderText(p.header);
        std::string footerText = "&C" + fitHeaderText(p.footer);
        if (!p.header.empty())
            check(worksheet_set_header_opt(ws_, headerText.c_str(), &header), "header");
        if (!p.footer.empty())
            check(worksheet_set_footer_opt(ws_, footerText.c_str(), &footer), "footer");
        // Fitting to pages and a fixed scale exclude each other, and fitting wins. A 0 in one
        // direction leaves the number of pages there open: 1 wide and 0 tall fits the width only.
        if (p.fitPagesWide > 0 || p.fitPagesTall > 0)
            worksheet_fit_to_pages(ws_, uint16_t(p.fitPagesWide), uint16_t(p.fitPagesTall));
        else if (p.scalePercent != 100)
            worksheet_set_print_scale(ws_, uint16_t(p.scalePercent));
        if (p.centerHorizontally) worksheet_center_horizontally(ws_);
        if (p.centerVertically) worksheet_center_vertically(ws_);
        // Screen and print are separate switches here but one setting in the library. Gridlines on
        // screen and not in print are its default, so that case needs no call.
        if (p.printGridlines)
            worksheet_gridlines(ws_, sheet_.settings().showGridlines ? LXW_SHOW_ALL_GRIDLINES
                                                                     : LXW_SHOW_PRINT_GRIDLINES);
        else if (!sheet_.settings().showGridlines)
            worksheet_gridlines(ws_, LXW_HIDE_ALL_GRIDLINES);
        if (p.printHeadings) worksheet_print_row_col_headers(ws_);
        if (p.leftToRight) worksheet_print_across(ws_);

        // Breaks: a break at n starts a page with n, which the workbook
        // stores as a break after n - 1; at most 1023 per direction.
        rowBreaks_.clear();
        for (int16_t n : sheet_.rowBreaks().all())
            if (rowBreaks_.size() < 1023) rowBreaks_.push_back(lxw_row_t(n - 1));
        if (!rowBreaks_.empty()) {
            // The library takes no length; it reads the list up to a 0.
            rowBreaks_.push_back(0);
            check(worksheet_set_h_pagebreaks(ws_, rowBreaks_.data()), "row breaks");
        }
        colBreaks_.clear();
        for (int16_t n : sheet_.colBreaks().all())
            if (colBreaks_.size() < 1023) colBreaks_.push_back(lxw_col_t(n - 1));
        if (!colBreaks_.empty()) {
            colBreaks_.push_back(0);
            check(worksheet_set_v_pagebreaks(ws_, colBreaks_.data()), "column breaks");
        }

        // The library's own call takes a single range, so several areas go in by hand as the
        // reserved name _xlnm.Print_Area.
        std::vector<RangeRef> areas = sheet_.printAreas();
        if (areas.size() == 1) {
            const RangeRef& a = areas[0];
            check(worksheet_print_area(ws_, lxw_row_t(a.first.row - 1), lxw_col_t(a.first.col - 1),
                                       lxw_row_t(a.last.row - 1), lxw_col_t(a.last.col - 1)),
                  "print area");
        } else if (areas.size() > 1) {
            std::string formula = "=";
            for (size_t i = 0; i < areas.size(); ++i) {
                // A copy, so that making the references absolute does not reach the sheet.
                RangeRef a = areas[i];
                a.first.rowAbsolute = a.first.colAbsolute = a.last.rowAbsolute =
                    a.last.colAbsolute = true;
                if (i) formula += ',';
                // Each area repeats the sheet's name: "=Sheet1!$A$1:$B$5,Sheet1!$D$1:$E$5".
                formula +=
                    std::string(kSheetName) + "!" + toString(a.first) + ":" + toString(a.last);
            }
            check(workbook_define_name(wb_, (std::string(kSheetName) + "!_xlnm.Print_Area").c_str(),
                                       formula.c_str()),
                  "print areas");
        }
    }

    void writeSwitches() {
        const SheetSettings& s = sheet_.settings();
        if (!s.showZeroValues) worksheet_hide_zero(ws_);
        // The first null means no password, the second the library's default set of permitted
        // actions.
        if (s.protectionEnabled) worksheet_protect(ws_, nullptr, nullptr);
        const Selection& sel = sheet_.selection();
        // Only the first range of the selection is written; further ranges are left out.
        const RangeRef& first = sel.first();
        worksheet_set_selection(ws_, lxw_row_t(first.first.row - 1), lxw_col_t(first.first.col - 1),
                                lxw_row_t(first.last.row - 1), lxw_col_t(first.last.col - 1));
    }

    const Sheet& sheet_;
    lxw_workbook* wb_;
    lxw_worksheet* ws_;
    std::unordered_map<StyleId, lxw_format*> formats_;
    std::vector<lxw_row_t> rowBreaks_;
    std::vector<lxw_col_t> colBreaks_;
    std::string error_;
};

}  // namespace

namespace {
// No room: a full disk, a quota, or the process's file-size limit.
bool isDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}
}  // namespace

ResultCode writeXlsx(const Sheet& sheet, std::string& bytes, std::string* detail) {
    // Detail may be null when the caller wants just the code. bytes is not touched before the
    // final read, so earlier failures leave the caller's string alone.
    auto failWith = [&](std::string why, ResultCode code = WriteFailed) {
        if (detail) *detail = std::move(why);
        return code;
    };
    // Declared first so that it is destroyed last: each return below, early or late, removes the
    // workbook file.
    ScratchDir scratch;
    if (!scratch.ok()) {
        // Saved at once, because building the message may itself change errno.
        int error = errno;
        return failWith(std::string("no scratch directory: ") + std::strerror(error),
                        isDiskFull(error) ? DiskFull : WriteFailed);
    }
    std::string file = scratch.file();
    std::vector<char> tmpdir(scratch.path().begin(), scratch.path().end());
    tmpdir.push_back('\0');
    lxw_workbook_options options = {};
    // The library's temporary files go to the same place as the workbook, so a message about
    // missing room can name one folder for both.
    options.tmpdir = tmpdir.data();
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    if (!wb) return failWith("the workbook could not be started");
    lxw_worksheet* ws = workbook_add_worksheet(wb, kSheetName);
    std::string title = workbookText(sheet.settings().title);
    if (!title.empty()) {
        lxw_doc_properties props = {};
        props.title = title.data();
        workbook_set_properties(wb, &props);
    }
    WorkbookWriter writer(sheet, wb, ws);
    // A failure is not acted on yet: workbook_close must still run, since it also frees the
    // workbook.
    writer.write();
    // Cleared so that a value left by an earlier call is not taken for the reason the close
    // failed.
    errno = 0;
    // Here the library writes the XML parts, zips them and frees everything; wb, ws and the
    // writer's formats must not be used afterwards.
    lxw_error closed = workbook_close(wb);
    // The library gives the system's reason only in errno.
    const int closeError = errno;
    // Comes before the close result, as an error met while writing names the cell or setting
    // concerned.
    if (writer.failed()) return failWith(writer.error());
    if (closed != LXW_NO_ERROR) {
        if (isDiskFull(closeError))
            return failWith("no room in the temporary folder " + scratch.folder() + ": " +
                                std::strerror(closeError),
                            DiskFull);
        return failWith(std::string("the workbook could not be written: ") + lxw_strerror(closed));
    }
    // The library does not check its writes to its own temporary files: when
    // the folder fills up it zips the parts cut short and reports success.
    if (std::string part = partCutShort(file); !part.empty())
        return failWith("no room in the temporary folder " + scratch.folder() + ": " + part +
                            " came out cut short",
                        DiskFull);
    if (!slurp(file, bytes)) {
        int error = errno;
        return failWith(std::string("the workbook could not be read back: ") + std::strerror(error),
                        isDiskFull(error) ? DiskFull : WriteFailed);
    }
    return Ok;
}

}  // namespace engine
