/*
 * Collects the styles the orcus library reports while it reads a workbook and turns them into this
 * program's Style. Setters fill one pending entry of each sort; the matching commit appends it to
 * its table, clears it and returns its index, and a cell format (an Xf) refers to the other tables
 * by such indexes. styleOf then joins a cell format with its parent format and looks the pieces
 * up. amendFromXlsx corrects committed fonts and cell formats from the styles XML by their
 * position, so it has to run after the commits and before styleOf is asked.
 */
#include "engine/file/workbook/workbook_styles.h"

#include <array>
#include <string_view>

#include "engine/file/workbook/xml_tags.h"
#include "engine/format/number_format.h"

namespace engine {

namespace ss = orcus::spreadsheet;

namespace {

Color colorOf(ss::color_elem_t red, ss::color_elem_t green, ss::color_elem_t blue) {
    return rgb(red, green, blue);
}

// The Office Open XML built-in number formats (those a workbook names by
// number only), in the codes of the English locale.
std::string builtinNumberFormat(size_t id) {
    // The position in the table is the format's number, so the empty entries must stay to keep 37
    // and later in place; they come out as General, as do numbers from 50 on. The backslashes in
    // "?\?/" keep the compiler from reading a trigraph.
    static const std::array<std::string_view, 50> kCodes = {
        "",  // 0: General
        "0",
        "0.00",
        "#,##0",
        "#,##0.00",
        "$#,##0_);($#,##0)",
        "$#,##0_);[Red]($#,##0)",
        "$#,##0.00_);($#,##0.00)",
        "$#,##0.00_);[Red]($#,##0.00)",
        "0%",
        "0.00%",  // 10
        "0.00E+00",
        "# ?/?",
        "# ?\?/?\?",
        "m/d/yyyy",
        "d-mmm-yy",
        "d-mmm",
        "mmm-yy",
        "h:mm AM/PM",
        "h:mm:ss AM/PM",
        "h:mm",  // 20
        "h:mm:ss",
        "m/d/yyyy h:mm",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",  // 23..36: other locales
        "#,##0_);(#,##0)",
        "#,##0_);[Red](#,##0)",
        "#,##0.00_);(#,##0.00)",
        "#,##0.00_);[Red](#,##0.00)",  // 40
        "",
        "",
        "",
        "",
        "mm:ss",
        "[h]:mm:ss",
        "mm:ss.0",
        "##0.0E+0",
        "@",
    };
    return id < kCodes.size() ? std::string(kCodes[id]) : std::string();
}

// A code this program's formats can show, or "" (General) when it cannot:
// locale tags such as [$-409] are dropped and a currency tag [$€-407]
// keeps its symbol.
std::string usableFormatCode(const std::string& code) {
    if (code.empty() || code == "General") return "";
    std::string cleaned;
    for (size_t i = 0; i < code.size(); ++i) {
        // Quoted text is copied whole, quotes included, so that a "[$" inside it is not taken for
        // a tag. Without a closing quote the rest of the code is copied.
        if (code[i] == '"') {
            size_t close = code.find('"', i + 1);
            if (close == std::string::npos) close = code.size() - 1;
            cleaned.append(code, i, close - i + 1);
            i = close;
        } else if (code.compare(i, 2, "[$") == 0) {
            size_t close = code.find(']', i);
            if (close == std::string::npos) break;
            std::string tag = code.substr(i + 2, close - i - 2);
            // The symbol is what stands before the first "-": "€-407" gives "€", which goes out
            // quoted as literal text, and "-409" gives nothing.
            std::string symbol = tag.substr(0, tag.find('-'));
            if (!symbol.empty()) cleaned += "\"" + symbol + "\"";
            i = close;
        } else {
            cleaned += code[i];
        }
    }
    // The cleaned code is kept only if the program's own compiler accepts it, so callers never get
    // a code it would refuse.
    if (NumberFormat::compile(cleaned)) return cleaned;
    return "";
}

// Many library styles fall onto few of ours: each mix of dashes and dots becomes Dashed, and a
// value outside the cases becomes None.
BorderStyle borderStyleOf(ss::border_style_t style, double widthPoints) {
    using B = ss::border_style_t;
    switch (style) {
        case B::none:
        case B::unknown:
            return BorderStyle::None;
        case B::thin:
            return BorderStyle::Thin;
        case B::medium:
            return BorderStyle::Medium;
        case B::thick:
            return BorderStyle::Thick;
        case B::dashed:
        case B::dash_dot:
        case B::dash_dot_dot:
        case B::medium_dashed:
        case B::medium_dash_dot:
        case B::medium_dash_dot_dot:
        case B::slant_dash_dot:
        case B::fine_dashed:
            return BorderStyle::Dashed;
        case B::dotted:
            return BorderStyle::Dotted;
        case B::double_border:
        case B::double_thin:
            return BorderStyle::Double;
        case B::hair:
            return BorderStyle::Hair;
        // A width below zero also counts as thin. A solid line of 0.5 mm is 1.42 points and so
        // Medium; one of 1 mm is 2.83 points and so Thick.
        case B::solid:
            // OpenDocument says how wide a solid line is instead.
            if (widthPoints < 0 || widthPoints <= 1.1) return BorderStyle::Thin;
            if (widthPoints <= 2.1) return BorderStyle::Medium;
            return BorderStyle::Thick;
    }
    return BorderStyle::None;
}

}  // namespace

// An inch is 72 points, a twip a twentieth of a point, and a pixel is taken at 96 to the inch, so
// 96 pixels give 72 points. Units without a case pass unchanged, as if they were points.
double lengthInPoints(double value, orcus::length_unit_t unit) {
    switch (unit) {
        case orcus::length_unit_t::inch:
            return value * 72;
        case orcus::length_unit_t::centimeter:
            return value * 72 / 2.54;
        case orcus::length_unit_t::millimeter:
            return value * 72 / 25.4;
        case orcus::length_unit_t::twip:
            return value / 20;
        case orcus::length_unit_t::pixel:
            return value * 0.75;
        default:
            return value;
    }
}

void WorkbookStyles::set_font_underline(ss::underline_t e) {
    font_.underline = e != ss::underline_t::none;
}

void WorkbookStyles::set_font_color(ss::color_elem_t, ss::color_elem_t red, ss::color_elem_t green,
                                    ss::color_elem_t blue) {
    font_.color = colorOf(red, green, blue);
}

void WorkbookStyles::set_strikethrough_style(ss::strikethrough_style_t s) {
    font_.strikeOut = s != ss::strikethrough_style_t::none;
}

// Writes the same flag as set_strikethrough_style, so the later call wins. Types other than none,
// single and double leave the flag as it was.
void WorkbookStyles::set_strikethrough_type(ss::strikethrough_type_t s) {
    if (s == ss::strikethrough_type_t::none) font_.strikeOut = false;
    if (s == ss::strikethrough_type_t::single || s == ss::strikethrough_type_t::double_type)
        font_.strikeOut = true;
}

// The reset matters: setters are called only for what the workbook states, so without it a bold
// font would make the next one bold too. The other commits clear their entries for the same
// reason.
size_t WorkbookStyles::commit_font() {
    fonts_.push_back(font_);
    font_ = FontEntry{};
    return fonts_.size() - 1;
}

void WorkbookStyles::set_fill_fg_color(ss::color_elem_t, ss::color_elem_t red,
                                       ss::color_elem_t green, ss::color_elem_t blue) {
    fill_.foreground = colorOf(red, green, blue);
}

void WorkbookStyles::set_fill_bg_color(ss::color_elem_t, ss::color_elem_t red,
                                       ss::color_elem_t green, ss::color_elem_t blue) {
    fill_.background = colorOf(red, green, blue);
}

size_t WorkbookStyles::commit_fill() {
    fills_.push_back(fill_);
    fill_ = FillEntry{};
    return fills_.size() - 1;
}

// The pending border's side for a direction. The setters skip a null result, so diagonal lines are
// dropped without an error.
WorkbookStyles::BorderSide* WorkbookStyles::side(ss::border_direction_t dir) {
    switch (dir) {
        case ss::border_direction_t::left:
            return &border_.left;
        case ss::border_direction_t::top:
            return &border_.top;
        case ss::border_direction_t::right:
            return &border_.right;
        case ss::border_direction_t::bottom:
            return &border_.bottom;
        default:
            return nullptr;  // diagonals: not held
    }
}

void WorkbookStyles::set_border_style(ss::border_direction_t dir, ss::border_style_t style) {
    if (BorderSide* s = side(dir)) s->style = style;
}

void WorkbookStyles::set_border_color(ss::border_direction_t dir, ss::color_elem_t,
                                      ss::color_elem_t red, ss::color_elem_t green,
                                      ss::color_elem_t blue) {
    if (BorderSide* s = side(dir)) s->color = colorOf(red, green, blue);
}

void WorkbookStyles::set_border_width(ss::border_direction_t dir, double width,
                                      orcus::length_unit_t unit) {
    if (BorderSide* s = side(dir)) s->widthPoints = lengthInPoints(width, unit);
}

size_t WorkbookStyles::commit_border() {
    borders_.push_back(border_);
    border_ = BorderEntry{};
    return borders_.size() - 1;
}

size_t WorkbookStyles::commit_cell_protection() {
    protections_.push_back(protection_);
    protection_ = ProtectionEntry{};
    return protections_.size() - 1;
}

// Two numbers are in play: the code is stored under the id the workbook gave, or under its
// position when it gave none, while the position is what is returned. A first format with id 164
// is stored under 164 and returns 0. A repeated id replaces the earlier code.
size_t WorkbookStyles::commit_number_format() {
    size_t index = numberFormatCount_++;
    numberFormats_[numberFormatId_.value_or(index)] = numberFormatCode_;
    numberFormatId_.reset();
    numberFormatCode_.clear();
    return index;
}

// Distributed and justified text have no counterpart here and become centred and left. Unknown
// leaves the alignment unset, so that resolved() can still take the parent's.
void WorkbookStyles::set_xf_horizontal_alignment(ss::hor_alignment_t align) {
    using H = ss::hor_alignment_t;
    switch (align) {
        case H::left:
            xf_.hAlign = HAlign::Left;
            break;
        case H::center:
        case H::distributed:
            xf_.hAlign = HAlign::Center;
            break;
        case H::right:
            xf_.hAlign = HAlign::Right;
            break;
        case H::filled:
            xf_.hAlign = HAlign::Fill;
            break;
        case H::justified:
            xf_.hAlign = HAlign::Left;
            break;
        case H::unknown:
            break;
    }
}

void WorkbookStyles::set_xf_vertical_alignment(ss::ver_alignment_t align) {
    using V = ss::ver_alignment_t;
    switch (align) {
        case V::top:
            xf_.vAlign = VAlign::Top;
            break;
        case V::middle:
        case V::justified:
        case V::distributed:
            xf_.vAlign = VAlign::Center;
            break;
        case V::bottom:
            xf_.vAlign = VAlign::Bottom;
            break;
        case V::unknown:
            break;
    }
}

// Cell formats, named style formats and conditional formats are all built in the one pending xf_;
// which commit follows decides the table it goes to.
size_t WorkbookStyles::commit_cell_xf() {
    cellXfs_.push_back(xf_);
    xf_ = Xf{};
    return cellXfs_.size() - 1;
}

size_t WorkbookStyles::commit_cell_style_xf() {
    styleXfs_.push_back(xf_);
    xf_ = Xf{};
    return styleXfs_.size() - 1;
}

// Only the count is kept, so that each format still gets an index of its own. The pending format
// must be cleared even so, or its settings would leak into the next cell format.
size_t WorkbookStyles::commit_dxf() {
    xf_ = Xf{};  // conditional formats are not held
    return dxfCount_++;
}

// Fills what a cell format leaves unset from its parent style: font 3 with no border, under a
// parent with font 0 and border 2, gives font 3 and border 2. Only one level is followed, and wrap
// is not inherited. A missing or out-of-range parent changes nothing.
WorkbookStyles::Xf WorkbookStyles::resolved(const Xf& xf) const {
    Xf out = xf;
    if (xf.parent == kUnset || xf.parent >= styleXfs_.size()) return out;
    const Xf& parent = styleXfs_[xf.parent];
    auto take = [](size_t& mine, size_t theirs) {
        if (mine == kUnset) mine = theirs;
    };
    take(out.font, parent.font);
    take(out.fill, parent.fill);
    take(out.border, parent.border);
    take(out.protection, parent.protection);
    take(out.numberFormat, parent.numberFormat);
    if (!out.hAlign) out.hAlign = parent.hAlign;
    if (!out.vAlign) out.vAlign = parent.vAlign;
    return out;
}

// The workbook's own definition comes before the built-in one of the same number. With neither, or
// with a code that cannot be shown, the result is "", which is General.
std::string WorkbookStyles::numberFormatCode(size_t index) const {
    auto it = numberFormats_.find(index);
    if (it != numberFormats_.end()) return usableFormatCode(it->second);
    return builtins_ ? builtinNumberFormat(index) : std::string();
}

// Gives nothing for an index no cell format was committed under. An index inside the format that
// lies beyond its table is no error: that part of the Style keeps its defaults.
std::optional<Style> WorkbookStyles::styleOf(size_t index) const {
    if (index >= cellXfs_.size()) return std::nullopt;
    Xf xf = resolved(cellXfs_[index]);
    Style style;
    if (xf.font < fonts_.size()) {
        const FontEntry& f = fonts_[xf.font];
        if (f.face && !f.face->empty()) style.font.face = *f.face;
        // Sizes outside 1 to 409 are ignored and the default size stays.
        if (f.size && *f.size >= 1 && *f.size <= 409) style.font.size = *f.size;
        style.font.bold = f.bold;
        style.font.italic = f.italic;
        style.font.underline = f.underline;
        style.font.strikeOut = f.strikeOut;
        style.font.outline = f.outline;
        style.font.shadow = f.shadow;
        style.font.color = f.color;
    }
    if (xf.fill < fills_.size()) {
        const FillEntry& f = fills_[xf.fill];
        using P = ss::fill_pattern_t;
        // A solid fill is painted in the foreground colour, with the background as fallback when
        // no foreground was set. Other patterns only mark the cell as shaded, without their
        // colours.
        if (f.pattern == P::solid) {
            Color c = f.foreground != kNoColor ? f.foreground : f.background;
            style.background = c;
        } else if (f.pattern != P::none) {
            style.shaded = true;
        }
    }
    if (xf.border < borders_.size()) {
        const BorderEntry& b = borders_[xf.border];
        auto line = [](const BorderSide& s) {
            return BorderLine{borderStyleOf(s.style, s.widthPoints), s.color};
        };
        style.borders = {line(b.left), line(b.top), line(b.right), line(b.bottom)};
        // A side without a line loses the colour it came with, so that styles do not differ by a
        // colour that is never drawn.
        for (BorderLine* l :
             {&style.borders.left, &style.borders.top, &style.borders.right, &style.borders.bottom})
            if (l->style == BorderStyle::None) l->color = kBlack;
    }
    if (xf.protection < protections_.size()) {
        style.locked = protections_[xf.protection].locked;
        style.hidden = protections_[xf.protection].hidden;
    }
    if (xf.numberFormat != kUnset) style.numberFormat = numberFormatCode(xf.numberFormat);
    style.wrap = xf.wrap;
    if (xf.hAlign) style.hAlign = *xf.hAlign;
    if (xf.vAlign) style.vAlign = *xf.vAlign;
    return style;
}

// Matches elements to table entries by counting, so the fonts and cell formats must have been
// committed in the order the XML lists them. Only elements inside "fonts" and "cellXfs" count; a
// font within a conditional format or an xf under "cellStyleXfs" would otherwise shift the
// numbers.
void WorkbookStyles::amendFromXlsx(std::string_view stylesXml) {
    size_t at = 0, font = 0, xf = 0;
    xml::Tag tag;
    std::string_view within;  // "fonts" or "cellXfs"
    while (xml::nextTag(stylesXml, at, tag)) {
        if (tag.name == "fonts" || tag.name == "cellXfs") {
            within = tag.closing || tag.empty ? std::string_view() : tag.name;
            continue;
        }
        if (within == "fonts") {
            // The count moves on at the closing tag, so tags between the first pair of font tags
            // change fonts_[0] and those in the second fonts_[1]. Past the end of the table
            // nothing is written.
            if (tag.name == "font" && tag.closing) ++font;
            if (tag.closing || font >= fonts_.size()) continue;
            // <u/> alone is a single line; val="none" is none.
            bool on = xml::attr(tag, "val").value_or("1") != "none" &&
                      xml::attr(tag, "val").value_or("1") != "0" &&
                      xml::attr(tag, "val").value_or("1") != "false";
            if (tag.name == "u") fonts_[font].underline = on;
            if (tag.name == "strike") fonts_[font].strikeOut = on;
            if (tag.name == "outline") fonts_[font].outline = on;
            if (tag.name == "shadow") fonts_[font].shadow = on;
        } else if (within == "cellXfs") {
            // A format may be a single empty tag or enclose an alignment, and either form ends one
            // entry: after one empty xf, an alignment in the next xf goes to cellXfs_[1].
            if (tag.name == "xf" && (tag.closing || tag.empty)) {
                ++xf;
                continue;
            }
            if (!tag.closing && tag.name == "alignment" && xf < cellXfs_.size()) {
                // An alignment without wrapText turns wrapping off; a format with no alignment
                // element keeps the wrap it was committed with.
                std::string wrap = xml::attr(tag, "wrapText").value_or("0");
                cellXfs_[xf].wrap = wrap == "1" || wrap == "true";
            }
        }
    }
}

}  // namespace engine
