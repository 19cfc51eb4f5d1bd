#pragma once

#include <cstdint>

#include "engine/result_codes.h"

// The engine's call interface. Every call but SSERRORNUMBERTOTEXT takes a
// sheet handle first and returns a signed 16-bit result code (0 = success,
// see engine/result_codes.h). Rows and columns are 1-based. Text buffers
// receive a zero-terminated text cut to `length` bytes including the zero.
// Out values are left as the caller preset them when a call fails, and when
// a cell read finds no number (NoNumber) or nothing at all (Empty).
//
// "Selection" calls act on every range of the selection (formats) or on its
// first range (editing). While protection is enabled, locked cells refuse the
// changes made on the user's behalf (SSSETENTRY, SSSETTEXT, cut, paste, clear,
// insert, delete, sort) with CellLocked; the row-and-column writes
// SSSETENTRYRC and SSSETNUMBERRC and the whole-sheet calls are not blocked.
namespace engine {

using SSHandle = uint32_t;
using SSColor = uint32_t;  // 0x00BBGGRR

// ---- cells ----------------------------------------------------------------
// Entry reads give what was typed (formulas normalised); a hidden formula
// reads as "" while protection is enabled.
int16_t SSSETENTRYRC(SSHandle hss, int16_t row, int16_t col, const char* text);
int16_t SSGETENTRYRC(SSHandle hss, int16_t row, int16_t col, char* buffer, int16_t length);
int16_t SSGETFORMATTEDTEXTRC(SSHandle hss, int16_t row, int16_t col, char* buffer, int16_t length);
int16_t SSSETNUMBERRC(SSHandle hss, int16_t row, int16_t col, double number);
int16_t SSGETNUMBERRC(SSHandle hss, int16_t row, int16_t col, double* number);
// The active cell. SSSETENTRY and SSSETTEXT write what the user is typing:
// a formula that does not parse yet is kept as text (entry "'" + text) and a
// circular one is stored without CircularReference (SSCHECKRECALC reports
// it). SSSETENTRYRC refuses the first with BadEntry, leaving the cell as it
// was, and stores the second with CircularReference.
int16_t SSGETENTRY(SSHandle hss, char* buffer, int16_t length);
int16_t SSSETENTRY(SSHandle hss, const char* text);
int16_t SSGETFORMATTEDTEXT(SSHandle hss, char* buffer, int16_t length);
// SSSETTEXT refuses a text longer than kMaxCellText (TextTooLong).
int16_t SSSETTEXT(SSHandle hss, const char* text);

// ---- extent and selection -------------------------------------------------
// Last row / column holding data; 0 on an empty sheet.
int16_t SSGETLASTROW(SSHandle hss, int16_t* row);
int16_t SSGETLASTCOL(SSHandle hss, int16_t* col);
int16_t SSGETACTIVECELL(SSHandle hss, int16_t* row, int16_t* col);
// Makes the cell active and the only selected range.
int16_t SSSETACTIVECELL(SSHandle hss, int16_t row, int16_t col);
// Range `index` of the selection (0 first): top row, left column, bottom
// row, right column.
int16_t SSGETSELECTION(SSHandle hss, int16_t index, int16_t* row1, int16_t* col1, int16_t* row2,
                       int16_t* col2);
// One range; the corners may come in any order.
int16_t SSSETSELECTION(SSHandle hss, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
// Adds a range to the selection.
int16_t SSADDSELECTION(SSHandle hss, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
int16_t SSSHOWACTIVECELL(SSHandle hss);

// ---- editing (first range of the selection) ---------------------------------
// Shift: 2 = rows (cells move down / up), 1 = columns (right / left).
int16_t SSEDITINSERT(SSHandle hss, int16_t shift);
int16_t SSEDITDELETE(SSHandle hss, int16_t shift);
// Clear type: 0 = contents, 1 = formats, 2 = both.
int16_t SSEDITCLEAR(SSHandle hss, int16_t clearType);
int16_t SSEDITCUT(SSHandle hss);
int16_t SSEDITCOPY(SSHandle hss);
// A one-cell copy fills the whole selection.
int16_t SSEDITPASTE(SSHandle hss);
// Copies everything of sheet `source` into sheet `destination`.
int16_t SSCOPYALL(SSHandle destination, SSHandle source);
// The undo history of sheet `hss`. SSUNDORECORD records how the sheet
// changed since `before` (a copy taken with SSCOPYALL) as the newest step,
// named `label`, keeping only what differs; the steps undone are dropped.
// SSUNDOSTEP undoes the newest step (redo 0) or redoes the last one undone
// (redo 1), nothing when there is none. SSGETUNDOSTATE is 1 when there is
// one; SSGETUNDOLABEL gives its label ("" when none). `recorded`, when
// given, is 1 when a step was recorded, 0 when nothing had changed.
int16_t SSUNDORECORD(SSHandle hss, SSHandle before, const char* label, int16_t* recorded = nullptr);
int16_t SSUNDOSTEP(SSHandle hss, int16_t redo);
int16_t SSGETUNDOSTATE(SSHandle hss, int16_t redo);
int16_t SSGETUNDOLABEL(SSHandle hss, int16_t redo, char* buffer, int16_t size);
int16_t SSCLEARUNDO(SSHandle hss);
// The steps kept (undo and redo) and the bytes they take.
int16_t SSGETUNDOSIZE(SSHandle hss, int32_t* steps, int32_t* bytes);
// Sorts the rows (byRows 1) or columns (0) of the first range by up to three
// keys: a column (row) number in the sheet, 0 for an unused key; ascending 1
// or descending 0.
int16_t SSSORT(SSHandle hss, int16_t byRows, int16_t key1, int16_t ascending1, int16_t key2,
               int16_t ascending2, int16_t key3, int16_t ascending3);

// ---- number formats on the selection ---------------------------------------
int16_t SSFORMATGENERAL(SSHandle hss);
int16_t SSFORMATCURRENCY0(SSHandle hss);
int16_t SSFORMATCURRENCY2(SSHandle hss);
int16_t SSFORMATFIXED(SSHandle hss);
int16_t SSFORMATFIXED2(SSHandle hss);
int16_t SSFORMATPERCENT(SSHandle hss);
int16_t SSFORMATFRACTION(SSHandle hss);
int16_t SSFORMATSCIENTIFIC(SSHandle hss);
int16_t SSFORMATMDYY(SSHandle hss);
int16_t SSFORMATHMMAMPM(SSHandle hss);
// A custom format code; BadEntry when it cannot be used.
int16_t SSFORMATCUSTOM(SSHandle hss, const char* code);

// ---- appearance ---------------------------------------------------------------
// Font of the selection; size in points.
int16_t SSSETFONT(SSHandle hss, const char* face, int16_t size, int16_t bold, int16_t italic,
                  int16_t underline, int16_t strikeOut, SSColor color, int16_t outline,
                  int16_t shadow);
// Lines round the first range (outline) and between its cells (inner
// horizontal and vertical), line styles 0 = none .. 7, and shading 0/1.
int16_t SSSETBORDER(SSHandle hss, int16_t outlineStyle, int16_t innerHorizontalStyle,
                    int16_t innerVerticalStyle, int16_t shade, SSColor outlineColor,
                    SSColor innerColor);
// Alignment of the selection: horizontal 0 general, 1 left, 2 centre, 3 right,
// 4 fill; vertical 0 bottom, 1 centre, 2 top; wrap 0/1.
int16_t SSSETALIGNMENT(SSHandle hss, int16_t horizontal, int16_t vertical, int16_t wrap);
// Background of the whole sheet.
int16_t SSSETBACKCOLOR(SSHandle hss, SSColor color);
// Background of the selection's cells.
int16_t SSSETSELBACKCOLOR(SSHandle hss, SSColor color);
int16_t SSSETCOLTEXT(SSHandle hss, int16_t col, const char* text);
// The column's heading text as set ("" when it shows its letters).
int16_t SSGETCOLTEXT(SSHandle hss, int16_t col, char* buffer, int16_t length);
// Widths of columns first..last in 1/256 of a character; autoFit non-zero
// sizes each column to its widest displayed text instead.
int16_t SSSETCOLWIDTH(SSHandle hss, int16_t firstCol, int16_t lastCol, int16_t width,
                      int16_t autoFit);
// Heights of rows first..last in twips.
int16_t SSSETROWHEIGHT(SSHandle hss, int16_t firstRow, int16_t lastRow, int16_t height);
// Locked and hidden flags of the selection's cells.
int16_t SSSETPROTECTION(SSHandle hss, int16_t locked, int16_t hidden);
int16_t SSSETENABLEPROTECTION(SSHandle hss, int16_t enable);
// *locked = 1 when the cell refuses the user's changes (protection enabled
// and the cell locked), else 0.
int16_t SSGETCELLLOCKED(SSHandle hss, int16_t row, int16_t col, int16_t* locked);
int16_t SSSETALLOWEDITHEADERS(SSHandle hss, int16_t allow);
int16_t SSSETSHOWFORMULAS(SSHandle hss, int16_t show);
int16_t SSSETSHOWGRIDLINES(SSHandle hss, int16_t show);
int16_t SSSETSHOWZEROVALUES(SSHandle hss, int16_t show);
int16_t SSSETSHOWCOLHEADING(SSHandle hss, int16_t show);
int16_t SSSETSHOWROWHEADING(SSHandle hss, int16_t show);
// Scroll bars: 2 = shown, 0 = hidden.
int16_t SSSETSHOWHSCROLLBAR(SSHandle hss, int16_t show);
int16_t SSSETSHOWVSCROLLBAR(SSHandle hss, int16_t show);
int16_t SSSETREPAINT(SSHandle hss, int16_t repaint);

// ---- recalculation ------------------------------------------------------------
// Switching automatic recalculation on computes what is waiting.
int16_t SSSETAUTORECALC(SSHandle hss, int16_t on);
int16_t SSGETAUTORECALC(SSHandle hss, int16_t* on);
// Computes what changed; CircularReference when a cycle remains (and
// iteration is off).
int16_t SSCHECKRECALC(SSHandle hss);
int16_t SSSETITERATION(SSHandle hss, int16_t on, int16_t maxCount, double maxChange);
int16_t SSGETITERATION(SSHandle hss, int16_t* on, int16_t* maxCount, double* maxChange);

// ---- files and sheets -----------------------------------------------------------
// Reads a sheet file; fileType receives 1 (native), 2 (other) or stays 0
// when nothing was read.
int16_t SSREAD(SSHandle hss, const char* path, int16_t* fileType);
// Starts reading the sheet file `path` on another thread, for an SSREAD of
// it that is to follow: that SSREAD then takes what was read, when the file
// is still the same. Files are read ahead in the order named, each on a
// thread of its own, up to kFilesReadAhead not taken yet (beyond, a file is
// read by its SSREAD); an SSREAD of one drops those named before it.
// Nothing is reported; a file that cannot be read ahead is read by the SSREAD
// as ever. An empty path (or nullptr) ends what is being read ahead and
// drops it.
inline constexpr int kFilesReadAhead = 2;
int16_t SSREADAHEAD(const char* path);
// Type 1 writes the native format, 2 the format of the name's extension.
int16_t SSWRITE(SSHandle hss, const char* path, int16_t fileType);
// What the last successful read into the sheet left out of the file (the
// other sheets of a workbook, formulas kept as their values), one sentence
// a line; "" when nothing. The text of a file code (11 to 17) for
// SSERRORNUMBERTOTEXT carries the last failed read's or write's reason.
int16_t SSGETREADNOTE(SSHandle hss, char* buffer, int16_t length);
// A count that goes up with every change of the sheet's cells, styles,
// sizes, headings or print areas (not its switches, selection, breaks or
// page setup): while it stays, a sheet read from a file still holds what
// the file holds.
int16_t SSGETREVISION(SSHandle hss, uint64_t* revision);
int16_t SSSETTITLE(SSHandle hss, const char* title);
int16_t SSGETTITLE(SSHandle hss, char* buffer, int16_t length);
// Empties the sheet: a fresh sheet in every respect.
int16_t SSINITTABLE(SSHandle hss);
// Makes `target` show the sheet of `source`: both handles then reach the
// same sheet.
int16_t SSATTACHTOSS(SSHandle source, SSHandle target);

// ---- page breaks and print areas ---------------------------------------------
// Row and column break at the active cell.
int16_t SSADDPAGEBREAK(SSHandle hss);
int16_t SSREMOVEPAGEBREAK(SSHandle hss);
int16_t SSADDROWPAGEBREAK(SSHandle hss, int16_t row);
int16_t SSREMOVEROWPAGEBREAK(SSHandle hss, int16_t row);
int16_t SSADDCOLPAGEBREAK(SSHandle hss, int16_t col);
int16_t SSREMOVECOLPAGEBREAK(SSHandle hss, int16_t col);
// The first break after `start`, 0 when none.
int16_t SSNEXTROWPAGEBREAK(SSHandle hss, int16_t start, int16_t* next);
int16_t SSNEXTCOLPAGEBREAK(SSHandle hss, int16_t start, int16_t* next);
// Print areas as typed ("a2:d3, b7:b52"; empty = none).
int16_t SSSETPRINTAREA(SSHandle hss, const char* areas);
// Ok when `areas` is a list of cell ranges (or empty), else BadPrintArea.
int16_t SSCHECKPRINTAREA(const char* areas);
// The page setup's fit: printed pages scaled down to this many pages across
// and down (0: no limit that way; both 0: the page setup's own scale).
int16_t SSSETPRINTFIT(SSHandle hss, int16_t pagesWide, int16_t pagesTall);

// ---- errors -------------------------------------------------------------------
// The text for a result code.
int16_t SSERRORNUMBERTOTEXT(int16_t code, char* buffer, int16_t length);

}  // namespace engine
