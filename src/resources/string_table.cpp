#include <utility>

#include "platform/core/frame.h"
#include "platform/core/resources.h"
#include "resources/command_ids.h"
#include "resources/register_parts.h"

namespace velm::detail {
namespace {

// Status-bar hints: a command's hint has the command's number, a popup's
// the number one below its first command.
const std::pair<int, const char*> kStrings[] = {
    // File
    {CM_FILE_NEW_YEAR - 1, "File/document operations.  VELM account creation, access, printing."},
    {CM_FILE_NEW_YEAR, "Start a new account, creates directory and files"},
    {CM_FILE_OPEN_ACCOUNT, "Open an existing VELM account directory"},
    {CM_FILE_IMPORT_TRANSACTIONS, "Import a bank or card statement (OFX, QFX, QIF, CSV) into the account's months"},
    {CM_FILE_NEW - 1, "Work on any spreadsheet.  Create a spreadsheet or edit any existing one."},
    {CM_FILE_NEW, "Creates a new blank spreadsheet window"},
    {CM_FILE_OPEN, "Opens an existing spreadsheet file"},
    {CM_FILE_SAVE_SS, "Saves this document, quick file back-up"},
    {CM_FILE_SAVE_AS, "Saves this document with the same or new name"},
    {CM_FILE_EXPORT_TAX_SCHEDULE, "Generate the Tax Schedule and write it as a CSV or TXF file for a tax program"},
    {CM_BREAK_BOTH - 1, "Menu commands for controlling page breaks.  Or use Break Man, below."},
    {CM_BREAK_BOTH, "Add both a column and row break at the same time"},
    {CM_BREAK_COL, "Page break between columns"},
    {CM_BREAK_ROW, "Page break between rows"},
    {CM_BREAK_ADD, "Add (insert) page break"},
    {CM_BREAK_REMOVE, "Remove (delete) a page break"},
    {CM_BREAK_FIND, "Find a page break"},
    {CM_BREAK_CLEAR_ALL, "Remove all page breaks"},
    {CM_FILE_BREAK_MAN, "Break Man: Tag around dialog box to manage page-break editing"},
    {CM_FILE_PAGE_SETUP, "Set margins, headers, footers, page alignment"},
    {CM_FILE_PRINT_SS, "Select copy options and print the spreadsheet"},
    {CM_FILE_PRINT_SETUP, "Standard Windows Print-Setup dialog box"},
    {CM_FILE_PRINT_AREA, "Set printing areas by setting cell ranges, advanced option"},
    {CM_FILE_PRINT_ALL_MONTHS - 1, "Various VELM print options"},
    {CM_FILE_PRINT_ALL_MONTHS, "Print all month ledgers, for big accounts"},
    {CM_FILE_PRINT_ODD_MONTHS, "Print odd number months - print areas nulled"},
    {CM_FILE_PRINT_EVEN_MONTHS, "Print even number months - print areas nulled"},
    {CM_PRINT_VELM_STATEMENTS, "Print all VELM statements, current account, Periodic excluded"},
    {CM_FILE_ONE, "Open the last active file"},
    {CM_FILE_TWO, "Open the second most active file"},
    {CM_FILE_THREE, "Open the third most active file"},
    {CM_FILE_FOUR, "Open the fourth most active file"},
    {CM_FILE_FIVE, "Open the fifth most active file"},
    {platform::CM_EXIT, "Quits application and prompts to save the document"},

    // Edit ("&Insert", "&Remove" and "&Fill" have no hint)
    {CM_EDIT_UNDO - 1, "Edit operations..."},
    {CM_EDIT_UNDO, "Reverses the last edit operation"},
    {CM_EDIT_NOTES, "depart menu, use Shift+F1, click command again for notes"},
    {CM_EDIT_CUT, "Cuts the selection and puts it on the clipboard"},
    {CM_EDIT_COPY, "Copies the selection and puts it on the clipboard"},
    {CM_EDIT_PASTE, "Inserts the clipboard contents at the insertion point"},
    {CM_INSERT_MULT_ROWS, "Insert many rows at the active cell"},
    {CM_EDIT_INSERT_ROW, "Insert a blank row at the active cell"},
    {CM_EDIT_INSERT_COL, "Insert a blank column at the active cell"},
    {CM_INSERT_MULT_COLS, "Insert many columns at the active cell"},
    {CM_EDIT_REMOVE_ROW, "Remove the rows in a selection"},
    {CM_EDIT_REMOVE_COL, "Remove the columns in a selection"},
    {CM_EDIT_FILL_DOWN, "Copy the active cell and fill the column below"},
    {CM_EDIT_FILL_RIGHT, "Take the active cell and duplicate right"},
    {CM_EDIT_FILL_SELECTION, "Fill selected cells based on active cell"},
    {CM_SELECT_ALL, "Select all formated cells"},
    {CM_EDIT_CLEAR, "Clears the selected data and/or format"},

    // Seek
    {CM_SEEK_FIND - 1, "Search/replace operations..."},
    {CM_SEEK_FIND, "Finds the specified text"},
    {CM_SEEK_REPLACE, "Finds the specified text and changes it"},
    {CM_SEEK_FIND_NEXT, "Finds the next match"},
    {CM_SEEK_GOTO, "Goto a particular cell"},
    {CM_SEEK_SORT, "Sort data in selected rows/columns"},

    // Format
    {CM_FORMAT_DEFAULT - 1, "Enhance number presentation..."},
    {CM_FORMAT_DEFAULT, "Use the default format style"},
    {CM_FORMAT_CUSTOM, "Design the formatting you would like use"},
    {CM_FORMAT_CURRENCY_ZERO, "Nothing after decimal"},
    {CM_FORMAT_CURRENCY_TWO, "Normal Currency display - 2 places after decimal"},
    {CM_FORMAT_FIXED_ZERO, "Do not show decimals and round to nearest integer"},
    {CM_FORMAT_FIXED_TWO, "Show two decimal places"},
    {CM_FORMAT_PERCENT, "Based on 100"},
    {CM_FORMAT_FRACTION, "Display as fraction"},
    {CM_FORMAT_SCIENTIFIC, "Use scientific notation on numbers"},
    {CM_FORMAT_MDYY, "Month, day, year format"},
    {CM_FORMAT_12_HOUR, "Time format based on 12 hour periods (am/pm)"},

    // Style
    {CM_STYLE_FONT - 1, "Enhance cell presentation..."},
    {CM_STYLE_FONT, "Change the lettering style, size, etc."},
    {CM_STYLE_ALIGN, "Set the alignment of data in cells"},
    {CM_STYLE_BORDER, "Place a line around cells"},
    {CM_STYLE_PROTECTION, "Protect cells from unwanted changes"},
    {CM_STYLE_LOCK_ENABLE, "Enable or Disable locked (protected) cells"},
    {CM_STYLE_PATTERN, "Pattern selection options"},
    {CM_STYLE_COLOR, "Adjust the color palette for this spreadsheet"},
    {CM_STYLE_ROW, "Adjust row spacing"},
    {CM_STYLE_COL, "Adjust column spacing"},

    // View
    {CM_VIEW_FOCUS - 1, "Control the spreadsheet window display..."},
    {CM_VIEW_FOCUS, "Regain focus (keyboard users)"},
    {CM_VIEW_FORMULAS, "Display formulas verses answers in cells"},
    {CM_VIEW_GRID_LINES, "Toggle the gridlines"},
    {CM_VIEW_ZERO_VALUES, "Toggle - show values that are zero"},
    {CM_VIEW_ROW_HEADINGS, "Toggle the row heading display"},
    {CM_VIEW_COL_HEADINGS, "Toggle the column heading display"},
    {CM_VIEW_HORZ_SCROLL, "Toggle the horizontal scroll bar display"},
    {CM_VIEW_VERT_SCROLL, "Toggle the vertical scroll bar display"},

    // Tools
    {CM_TOOLS_RECALCULATE - 1, "Application Tools"},
    {CM_TOOLS_RECALCULATE, "Recalculate formulas and tally ledgers"},
    {CM_TOOLS_CALCULATION, "Set formula calculation cycles"},
    {CM_TOOLS_CHECK_ENTRIES, "Check all month entries for errors"},
    {CM_TOOLS_BUSINESS_USE - 1, "Access partial property-use information"},
    {CM_TOOLS_BUSINESS_USE, "Set the partial Business Use of property"},
    {CM_TOOLS_OPEN_BUSINESS_USE, "Open the Business Use file for printing"},
    {CM_TOOLS_YEAR_STATEMENT - 1, "The Yearly Statement (main)"},
    {CM_TOOLS_YEAR_STATEMENT, "Reviews all the monthly records and generates a Yearly Statement"},
    {CM_TOOLS_OPEN_YEAR, "Open the Yearly Statement for review"},
    {CM_TOOLS_PERIODIC_STATEMENT - 1, "The Periodic Statement"},
    {CM_TOOLS_PERIODIC_STATEMENT, "Generate a periodic &/or quarterly Statement"},
    {CM_TOOLS_OPEN_LAST_PERIOD, "Open the last generated Periodic Statement"},
    {CM_TOOLS_BALANCE_STATEMENT - 1, "The Balance Statement"},
    {CM_TOOLS_BALANCE_STATEMENT, "Summarize monthly totals for the year or partial year"},
    {CM_TOOLS_OPEN_BALANCE, "Open the Balance Review Statement"},
    {CM_TOOLS_GROUP_MISC - 1, "The Miscellaneous Statement (Itemization)"},
    {CM_TOOLS_GROUP_MISC, "Group (itemize) miscellaneous expenses and assets."},
    {CM_TOOLS_OPEN_GROUP_MISC, "Open the Miscellaneous (group) Itemization Statement."},
    {CM_TOOLS_TAX_SCHEDULE - 1, "The Tax Schedule: the year's figures by the lines of the profit-or-loss form"},
    {CM_TOOLS_TAX_SCHEDULE, "Reviews all the monthly records and generates the Tax Schedule"},
    {CM_TOOLS_OPEN_TAX_SCHEDULE, "Open the Tax Schedule for review"},
    // Tools items added at the end of the menu (3750 keeps no hint)
    {CM_TOOLS_FORCE_NUMBERS, "Turn the displayed text of the selected cells into plain numbers"},
    {CM_TOOLS_TITLES, "Show a row's texts as column headings, or the letters again"},
    {CM_LOOK_UP_CODE, "Look up a ledger code for the description of the active row"},
    {CM_TOOLS_CHART, "Chart the selected cells in the chart program"},
    {CM_TOOLS_FIND_ZOLTO, "Locate the chart program once, for Chart"},

    // Month
    {CM_MONTH_JAN - 1, "Pick a month ledger to add credits or debits to."},
    {CM_MONTH_JAN, "Access January's ledger"},
    {CM_MONTH_FEB, "Access February's ledger"},
    {CM_MONTH_MAR, "Access March's ledger"},
    {CM_MONTH_APR, "Access April's ledger"},
    {CM_MONTH_MAY, "Access May's ledger"},
    {CM_MONTH_JUN, "Access June's ledger"},
    {CM_MONTH_JUL, "Access July's ledger"},
    {CM_MONTH_AUG, "Access August's ledger"},
    {CM_MONTH_SEP, "Access September's ledger"},
    {CM_MONTH_OCT, "Access October's ledger"},
    {CM_MONTH_NOV, "Access November's ledger"},
    {CM_MONTH_DEC, "Access December's ledger"},

    // Asset
    {CM_ASSET_3YR - 1, "Insert codes for Assets"},
    {CM_ASSET_3YR, "Insert a 3 year asset code at the active row"},
    {CM_ASSET_5YR, "Insert a 5 year asset code at the active row"},
    {CM_ASSET_7YR, "Insert a 7 year asset code at the active row"},
    {CM_ASSET_10YR, "Insert a 10 year asset code at the active row"},
    {CM_ASSET_15YR, "Insert a 15 year asset code at the active row."},
    {CM_ASSET_20YR, "Insert a 20 year asset code at active row."},
    {CM_ASSET_REAL_28YR - 1, "Real property classes, i.e. rental property, etc. "},
    {CM_ASSET_REAL_28YR, "The real property is depreciated at 27.5 years."},
    {CM_ASSET_REAL_32YR, "The real property is depreciated at 31.5 years."},
    {CM_ASSET_REAL_39YR, "The real asset is depreciated at 39 years."},
    {CM_ASSET_50YR, "Insert a 50 year asset code to describe the property."},
    {CM_ASSET_LIST, "Insert a listed property code at the active row"},
    {CM_ASSET_MISC, "The asset does not match any property listed here"},

    // Expense (its submenus have no hint)
    {CM_EXPENSE_AD - 1, "Insert codes for Expenses"},
    {CM_EXPENSE_AD, "Insert an advertising code at the active row"},
    {CM_EXPENSE_BAD_DEPT, "Insert a bad debt code at the active row"},
    {CM_EXPENSE_INS_V, "Insert a vehicle insurance code at the active row"},
    {CM_EXPENSE_REPAIRS_V, "Insert a vehicle repair/maintenance code"},
    {CM_EXPENSE_TAXES_V, "Insert a vehicle tax/license code at active row"},
    {CM_EXPENSE_CARTRUCK, "Insert a general vehicle expense code"},
    {CM_EXPENSE_FEE, "Insert a commission & fee code at the active row"},
    {CM_EXPENSE_DEPLETION, "Insert a depletion code at the active row"},
    {CM_EXPENSE_DEPRECIATION, "Insert a depreciation and section 179 code"},
    {CM_EXPENSE_EBP, "Insert an employee benefit program code"},
    {CM_EXPENSE_INS_F, "Insert an office insurance code at the active row"},
    {CM_EXPENSE_INS_O, "Insert an other insurance code at the active row (non-vehicle)"},
    {CM_EXPENSE_INT_M, "Insert a mortgage interest code at the active row"},
    {CM_EXPENSE_INT_F, "Insert an office interest code at the active row"},
    {CM_EXPENSE_INT_O, "Insert an other interest code at the active row"},
    {CM_EXPENSE_LEGAL, "Insert a legal & professional code at the active row"},
    {CM_EXPENSE_OFFICE, "Insert an office expense code at the active row"},
    {CM_EXPENSE_PLAN, "Insert a pension & profit share plan code at the active row"},
    {CM_EXPENSE_RENT_M, "Insert a rent/lease machinery code at active row"},
    {CM_EXPENSE_RENT_F, "Insert an office rent code at the active row"},
    {CM_EXPENSE_RENT_O, "Insert a rent/lease code for other business property"},
    {CM_EXPENSE_REPAIRS_F, "Insert a office repair code at the active row"},
    {CM_EXPENSE_REPAIRS_O, "Insert a other repair/maintenance code (non-vehicle)"},
    {CM_EXPENSE_SUPPLIES, "Insert a supplies/materials code at the active row"},
    {CM_EXPENSE_TAXES_F, "Insert an office tax code at the active row"},
    {CM_EXPENSE_TAXES_O, "Insert an other tax/license code at active row"},
    {CM_EXPENSE_TRAVEL_O, "Insert a travel code in the active row"},
    {CM_EXPENSE_MEALS, "Insert a meals/entertainment code at the active row"},
    {CM_EXPENSE_TELE, "Insert a telephone code at the active row"},
    {CM_EXPENSE_UTILITIES, "Insert a utilities code at the active row"},
    {CM_EXPENSE_WAGE, "Insert a wage code at the active row"},
    {CM_EXPENSE_MISC, "Insert an other expense code at the active row"},

    // Help
    {CM_HELP_CONTENTS - 1, "Access on-line help..."},
    {CM_HELP_CONTENTS, "Help table of contents"},
    {CM_HELP_FORMULAS, "Get help on formulas and functions"},
    {CM_HELP_USING, "Help on using on-line Help"},
    {CM_HELP_ABOUT, "About this spreadsheet application"},
};

}  // namespace

void registerStringTable() {
    for (const auto& [id, text] : kStrings) platform::resources().addString(id, text);
}

}  // namespace velm::detail
