/*
 * Gathers a workbook's cell formats while the library reads them. The setters fill one pending
 * record for each kind (font, fill, border, protection, number format, cell format), and the
 * tables at the end of the class hold the records of a whole workbook. A cell format keeps no
 * values of its own beyond alignment and wrapping; it points at the other tables by index, and at
 * a parent format. Looking up a style is const and works from what has been gathered, so it
 * belongs after the import and, for xlsx, after the amending step.
 */
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <orcus/spreadsheet/import_interface.hpp>
#include <string>
#include <vector>

#include "engine/model/style.h"

// A workbook's cell formats as the workbook library hands them over, kept
// until the cells ask for them by number and then turned into this
// program's styles.
namespace engine {

// A length the library gives in points.
double lengthInPoints(double value, orcus::length_unit_t unit);

class WorkbookStyles : public orcus::spreadsheet::iface::import_styles {
  public:
    // `builtinNumberFormats`: format numbers without a code of their own are
    // the Office Open XML built-in ones.
    explicit WorkbookStyles(bool builtinNumberFormats) : builtins_(builtinNumberFormats) {}

    // The style of a cell format; nothing for a number that names no format.
    std::optional<Style> styleOf(size_t xf) const;

    // Takes from an Office Open XML styles part (xl/styles.xml) what the
    // library does not hand over: underlined, struck out, outlined and
    // shadowed fonts, and wrapped cells.
    void amendFromXlsx(std::string_view stylesXml);

    // ---- the library's calls ----
    void set_font_count(size_t) override {}
    // The font setters carry no index: a value belongs to whichever font is pending in font_ when
    // the call comes, so the order of the library's calls matters.
    void set_font_bold(bool b) override { font_.bold = b; }
    void set_font_italic(bool b) override { font_.italic = b; }
    void set_font_name(std::string_view s) override { font_.face = std::string(s); }
    void set_font_size(double point) override { font_.size = point; }
    void set_font_underline(orcus::spreadsheet::underline_t e) override;
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t) override {}
    void set_font_color(orcus::spreadsheet::color_elem_t alpha,
                        orcus::spreadsheet::color_elem_t red,
                        orcus::spreadsheet::color_elem_t green,
                        orcus::spreadsheet::color_elem_t blue) override;
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t s) override;
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t s) override;
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    size_t commit_font() override;

    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t fp) override {
        fill_.pattern = fp;
    }
    void set_fill_fg_color(orcus::spreadsheet::color_elem_t alpha,
                           orcus::spreadsheet::color_elem_t red,
                           orcus::spreadsheet::color_elem_t green,
                           orcus::spreadsheet::color_elem_t blue) override;
    void set_fill_bg_color(orcus::spreadsheet::color_elem_t alpha,
                           orcus::spreadsheet::color_elem_t red,
                           orcus::spreadsheet::color_elem_t green,
                           orcus::spreadsheet::color_elem_t blue) override;
    size_t commit_fill() override;

    void set_border_count(size_t) override {}
    // The direction picks one BorderSide of the pending border, so style, colour and width for one
    // side may arrive in separate calls.
    void set_border_style(orcus::spreadsheet::border_direction_t dir,
                          orcus::spreadsheet::border_style_t style) override;
    void set_border_color(orcus::spreadsheet::border_direction_t dir,
                          orcus::spreadsheet::color_elem_t alpha,
                          orcus::spreadsheet::color_elem_t red,
                          orcus::spreadsheet::color_elem_t green,
                          orcus::spreadsheet::color_elem_t blue) override;
    // The width comes with its unit, while BorderSide keeps points.
    void set_border_width(orcus::spreadsheet::border_direction_t dir, double width,
                          orcus::length_unit_t unit) override;
    size_t commit_border() override;

    // Two calls feed the one hidden flag, so each adds to it instead of overwriting:
    // set_cell_hidden(true) followed by set_cell_formula_hidden(false) leaves it true. Neither
    // setter can clear it again; that takes a fresh ProtectionEntry.
    void set_cell_hidden(bool b) override { protection_.hidden = protection_.hidden || b; }
    // Unlike hidden, the last call wins here; without a call the entry's default, locked, stands.
    void set_cell_locked(bool b) override { protection_.locked = b; }
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool b) override { protection_.hidden = protection_.hidden || b; }
    size_t commit_cell_protection() override;

    void set_number_format_count(size_t) override {}
    // Kept as an optional because 0 is itself a possible format number and must differ from "no
    // number given".
    void set_number_format_identifier(size_t id) override { numberFormatId_ = id; }
    void set_number_format_code(std::string_view s) override { numberFormatCode_ = std::string(s); }
    size_t commit_number_format() override;

    void set_cell_xf_count(size_t) override {}
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    // These setters take positions in the tables of fonts, fills and so on. A setter that is not
    // called leaves kUnset, which is different from index 0, a real entry.
    void set_xf_font(size_t index) override { xf_.font = index; }
    void set_xf_fill(size_t index) override { xf_.fill = index; }
    void set_xf_border(size_t index) override { xf_.border = index; }
    void set_xf_protection(size_t index) override { xf_.protection = index; }
    void set_xf_number_format(size_t index) override { xf_.numberFormat = index; }
    void set_xf_style_xf(size_t index) override { xf_.parent = index; }
    // The flag is dropped, so it cannot switch off an alignment given by the two calls below.
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t align) override;
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t align) override;
    size_t commit_cell_xf() override;
    size_t commit_cell_style_xf() override;
    size_t commit_dxf() override;

    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    // Named styles are not kept, so each commit answers with the same index 0.
    size_t commit_cell_style() override { return 0; }

  private:
    // The largest size_t, so it can be no real index and fails any "index < size()" test without a
    // check of its own.
    static constexpr size_t kUnset = size_t(-1);
    // Face and size are optional so that a font which names neither can be told from one that
    // does; the flags simply start as off.
    struct FontEntry {
        std::optional<std::string> face;
        std::optional<double> size;
        bool bold = false, italic = false, underline = false, strikeOut = false;
        bool outline = false, shadow = false;
        Color color = kBlack;
    };
    struct FillEntry {
        orcus::spreadsheet::fill_pattern_t pattern = orcus::spreadsheet::fill_pattern_t::none;
        Color foreground = kNoColor, background = kNoColor;
    };
    // The width starts at -1, below any real width, so that "no width given" differs from a width
    // of 0.
    struct BorderSide {
        orcus::spreadsheet::border_style_t style = orcus::spreadsheet::border_style_t::none;
        double widthPoints = -1;
        Color color = kBlack;
    };
    struct BorderEntry {
        BorderSide left, top, right, bottom;
    };
    // A cell is locked unless its format says otherwise, as in Office Open XML, so the default is
    // true and not false.
    struct ProtectionEntry {
        bool locked = true, hidden = false;
    };
    // Holds indexes, not values, so entries already in the tables must keep their positions. An
    // empty alignment means the format named none. There is no library setter for wrap among the
    // calls above; wrapped cells come from amendFromXlsx.
    struct Xf {
        size_t font = kUnset, fill = kUnset, border = kUnset, protection = kUnset,
               numberFormat = kUnset, parent = kUnset;
        std::optional<HAlign> hAlign;
        std::optional<VAlign> vAlign;
        bool wrap = false;
    };
    // BorderEntry has a field for left, top, right and bottom alone, while the library's
    // directions also include diagonals, which have no side here.
    BorderSide* side(orcus::spreadsheet::border_direction_t dir);
    // Takes the format by const reference and returns a new one, so the stored entry stays as it
    // was read.
    Xf resolved(const Xf& xf) const;
    std::string numberFormatCode(size_t index) const;

    bool builtins_;
    FontEntry font_;
    FillEntry fill_;
    BorderEntry border_;
    ProtectionEntry protection_;
    std::optional<size_t> numberFormatId_;
    std::string numberFormatCode_;
    Xf xf_;

    std::vector<FontEntry> fonts_;
    std::vector<FillEntry> fills_;
    std::vector<BorderEntry> borders_;
    std::vector<ProtectionEntry> protections_;
    // A map rather than a vector, so its keys may have gaps.
    std::map<size_t, std::string> numberFormats_;
    size_t numberFormatCount_ = 0;
    // Two tables with separate numbering: index 3 in one has nothing to do with index 3 in the
    // other.
    std::vector<Xf> cellXfs_, styleXfs_;
    // Differential formats have a counter but no table, so their contents cannot be looked up
    // later.
    size_t dxfCount_ = 0;
};

}  // namespace engine
