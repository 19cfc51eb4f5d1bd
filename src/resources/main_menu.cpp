#include "platform/core/frame.h"
#include "platform/core/resources.h"
#include "resources/command_ids.h"
#include "resources/resource_registrars.h"
#include "resources/velm_resources.h"

namespace velm::detail {
namespace {

using platform::MenuItemResource;
using M = MenuItemResource;

M item(const char* text, int command) {
    return M::item(text, command);
}
M checked(const char* text, int command) {
    return M::item(text, command, true, false);
}
M grayed(const char* text, int command) {
    return M::item(text, command, false, true);
}
M separator() {
    return M::separatorItem();
}

// clang-format off
M fileMenu() {
    return M::popupOf("&File", {
        item("&New Account", CM_FILE_NEW_YEAR),
        item("&Open Account", CM_FILE_OPEN_ACCOUNT),
        item("&Import Transactions...", CM_FILE_IMPORT_TRANSACTIONS),
        M::popupOf("S&heet", {item("&New ", CM_FILE_NEW), item("&Open...\bCtrl+o", CM_FILE_OPEN)}),
        item("&Save\bCtrl+s", CM_FILE_SAVE_SS),
        item("Save &As...", CM_FILE_SAVE_AS),
        item("Restore &Backup...", CM_FILE_RESTORE_BACKUP),
        item("&Export Tax Schedule...", CM_FILE_EXPORT_TAX_SCHEDULE),
        M::popupOf("Page &Breaks", {
            item("&Both", CM_BREAK_BOTH),
            item("&Column", CM_BREAK_COL),
            checked("&Row", CM_BREAK_ROW),
            item("&Add", CM_BREAK_ADD),
            item("Re&move", CM_BREAK_REMOVE),
            item("&Find Next", CM_BREAK_FIND),
            item("&Clear All", CM_BREAK_CLEAR_ALL),
        }),
        item("Break &Man...\bCtrl+b", CM_FILE_BREAK_MAN),
        item("Pa&ge Setup...", CM_FILE_PAGE_SETUP),
        item("&Print...\bCtrl+p", CM_FILE_PRINT_SS),
        item("Print Se&tup...", CM_FILE_PRINT_SETUP),
        item("Print A&rea...", CM_FILE_PRINT_AREA),
        M::popupOf("Print &VELM", {
            item("&All Months", CM_FILE_PRINT_ALL_MONTHS),
            item("&Odd Months", CM_FILE_PRINT_ODD_MONTHS),
            item("&Even Months", CM_FILE_PRINT_EVEN_MONTHS),
            item("&Statements", CM_PRINT_VELM_STATEMENTS),
        }),
        separator(),
        item("&1 (blank)", kRecentFileCommands[0]),
        item("&2 (blank)", kRecentFileCommands[1]),
        item("&3 (blank)", kRecentFileCommands[2]),
        item("&4 (blank)", kRecentFileCommands[3]),
        item("&5 (blank)", kRecentFileCommands[4]),
        separator(),
        item("E&xit\bAlt+F4", platform::CM_EXIT),
    });
}

M editMenu() {
    return M::popupOf("&Edit", {
        item("&Undo \tCtrl+z", CM_EDIT_UNDO),
        item("&Redo \tCtrl+y", CM_EDIT_REDO),
        item("edit notes", CM_EDIT_NOTES),
        item("Cu&t  \tCtrl+x", CM_EDIT_CUT),
        item("&Copy \tCtrl+c", CM_EDIT_COPY),
        item("&Paste \tCtrl+v", CM_EDIT_PASTE),
        M::popupOf("&Insert", {
            item("Ro&ws...", CM_INSERT_MULT_ROWS),
            item("&Row\tCtrl+r", CM_EDIT_INSERT_ROW),
            item("&Column", CM_EDIT_INSERT_COL),
            item("Co&lumns...", CM_INSERT_MULT_COLS),
        }),
        M::popupOf("&Remove", {item("&Rows", CM_EDIT_REMOVE_ROW), item("&Columns", CM_EDIT_REMOVE_COL)}),
        M::popupOf("&Fill", {item("&Down", CM_EDIT_FILL_DOWN), item("&Right", CM_EDIT_FILL_RIGHT), item("&Selection", CM_EDIT_FILL_SELECTION)}),
        item("Select &All", CM_SELECT_ALL),
        item("Cl&ear..\tCtrl+Del", CM_EDIT_CLEAR),
    });
}

M seekMenu() {
    return M::popupOf("&Seek", {
        item("&Find...", CM_SEEK_FIND),
        item("&Replace...", CM_SEEK_REPLACE),
        item("&Next\tF3", CM_SEEK_FIND_NEXT),
        item("&Goto...\tF5", CM_SEEK_GOTO),
        item("&Sort...", CM_SEEK_SORT),
    });
}

M formatMenu() {
    return M::popupOf("For&mat", {
        item("&Default\tCtrl+d", CM_FORMAT_DEFAULT),
        item("&Custom...", CM_FORMAT_CUSTOM),
        item("Currency (&0)", CM_FORMAT_CURRENCY_ZERO),
        item("Currency (&2)", CM_FORMAT_CURRENCY_TWO),
        item("Fix&ed (0)", CM_FORMAT_FIXED_ZERO),
        item("Fi&xed (2)", CM_FORMAT_FIXED_TWO),
        item("Percent (&%)", CM_FORMAT_PERCENT),
        item("&Fraction", CM_FORMAT_FRACTION),
        item("&Scientific", CM_FORMAT_SCIENTIFIC),
        item("&M/D/YY", CM_FORMAT_MDYY),
        item("&12 Hour", CM_FORMAT_12_HOUR),
    });
}

M styleMenu() {
    return M::popupOf("St&yle", {
        grayed("&Font...\tCtrl+f", CM_STYLE_FONT),
        grayed("&Alignment...\tCtrl+L", CM_STYLE_ALIGN),
        grayed("&Border...", CM_STYLE_BORDER),
        item("&Protection...", CM_STYLE_PROTECTION),
        item("Lock &Enable", CM_STYLE_LOCK_ENABLE),
        grayed("Pa&ttern...", CM_STYLE_PATTERN),
        item("Pa&lette...", CM_STYLE_COLOR),
        item("&Row Height...", CM_STYLE_ROW),
        item("&Column Width...", CM_STYLE_COL),
    });
}

M viewMenu() {
    return M::popupOf("&View", {
        item("Focu&s", CM_VIEW_FOCUS),
        item("&Formulas", CM_VIEW_FORMULAS),
        checked("&Gridlines", CM_VIEW_GRID_LINES),
        checked("&0 Values", CM_VIEW_ZERO_VALUES),
        checked("&Row Headings", CM_VIEW_ROW_HEADINGS),
        checked("&Column Headings", CM_VIEW_COL_HEADINGS),
        checked("&Horz Scroll", CM_VIEW_HORZ_SCROLL),
        checked("&Vert Scroll", CM_VIEW_VERT_SCROLL),
    });
}

M toolsMenu() {
    return M::popupOf("&Tools", {
        item("&Recalculate\bF9", CM_TOOLS_RECALCULATE),
        item("C&alculation...", CM_TOOLS_CALCULATION),
        item("C&heck Entries", CM_TOOLS_CHECK_ENTRIES),
        M::popupOf("Business &Use", {item("&Change...", CM_TOOLS_BUSINESS_USE), item("&Open File", CM_TOOLS_OPEN_BUSINESS_USE)}),
        M::popupOf("&Yearly Statement", {item("&Generate", CM_TOOLS_YEAR_STATEMENT), item("&Open File", CM_TOOLS_OPEN_YEAR)}),
        M::popupOf("&Periodic Statement", {item("&Generate...", CM_TOOLS_PERIODIC_STATEMENT), item("&Open Last", CM_TOOLS_OPEN_LAST_PERIOD)}),
        M::popupOf("&Balance Review", {item("&Generate", CM_TOOLS_BALANCE_STATEMENT), item("&Open File", CM_TOOLS_OPEN_BALANCE)}),
        M::popupOf("&Group Misc", {item("&Generate", CM_TOOLS_GROUP_MISC), item("&Open File", CM_TOOLS_OPEN_GROUP_MISC)}),
        M::popupOf("Ta&x Schedule", {item("&Generate", CM_TOOLS_TAX_SCHEDULE), item("&Open File", CM_TOOLS_OPEN_TAX_SCHEDULE)}),
        M::popupOf("A&ssets", {item("&Generate", CM_TOOLS_ASSET_REGISTER), item("&Open File", CM_TOOLS_OPEN_ASSET_REGISTER),
                               item("&Change Asset...", CM_TOOLS_CHANGE_ASSET)}),
        M::popupOf("&Mileage", {item("&Open Log", CM_TOOLS_OPEN_MILEAGE), item("&Summary", CM_TOOLS_MILEAGE_SUMMARY),
                                item("Standard &Rate...", CM_TOOLS_STANDARD_MILEAGE)}),
        // Tools without a place above; the title row keeps its on/off
        // state in the check mark of 615.
        separator(),
        item("&Number Conversion", CM_TOOLS_FORCE_NUMBERS),
        item("&Title Row...", CM_TOOLS_TITLES),
        item("&Day Numbers to Dates\bCtrl+E", CM_TOOLS_DAY_TO_DATE),
        item("&Look Up Code...\bCtrl+K", CM_LOOK_UP_CODE),
        separator(),
        item("&Chart", CM_TOOLS_CHART),
        item("Find &Zolto...", CM_TOOLS_FIND_ZOLTO),
    });
}

M monthMenu() {
    return M::popupOf("Mo&nth", {
        item("&1    January", CM_MONTH_JAN),
        item("&2    February", CM_MONTH_FEB),
        item("&3    March", CM_MONTH_MAR),
        item("&4    April", CM_MONTH_APR),
        item("&5    May", CM_MONTH_MAY),
        item("&6    June", CM_MONTH_JUN),
        item("&7    July", CM_MONTH_JUL),
        item("&8    August", CM_MONTH_AUG),
        item("&9    September", CM_MONTH_SEP),
        item("1&0  October", CM_MONTH_OCT),
        item("11  &November", CM_MONTH_NOV),
        item("12  &December", CM_MONTH_DEC),
    });
}

M assetMenu() {
    return M::popupOf("&Asset", {
        item("&3yr", CM_ASSET_3YR),
        item("&5yr", CM_ASSET_5YR),
        item("&7yr", CM_ASSET_7YR),
        item("1&0yr", CM_ASSET_10YR),
        item("&15yr", CM_ASSET_15YR),
        item("&20yr", CM_ASSET_20YR),
        M::popupOf("&Real", {
            item("27.5 years   (2&8yr)", CM_ASSET_REAL_28YR),
            item("31.5 years   (3&2yr)", CM_ASSET_REAL_32YR),
            item("39.0 years   (3&9yr)", CM_ASSET_REAL_39YR),
        }),
        item("50&yr", CM_ASSET_50YR),
        item("&list", CM_ASSET_LIST),
        item("&misc", CM_ASSET_MISC),
    });
}

M expenseMenu() {
    return M::popupOf("E&xpense", {
        item("Ad&vertising\b(ad)", CM_EXPENSE_AD),
        item("&Bad Debt\b(bd)", CM_EXPENSE_BAD_DEPT),
        M::popupOf("&Car/Truck", {
            item("&Insurance\b(ins-v)", CM_EXPENSE_INS_V),
            item("&Repairs\b(r/m-v)", CM_EXPENSE_REPAIRS_V),
            item("&Tax/Lisc.\b(t/l-v)", CM_EXPENSE_TAXES_V),
            item("&Misc\b(v)", CM_EXPENSE_CARTRUCK),
        }),
        item("Commissions/&Fees\b(fee)", CM_EXPENSE_FEE),
        item("D&epletion\b(plet)", CM_EXPENSE_DEPLETION),
        item("&Depreciation\b(prec)", CM_EXPENSE_DEPRECIATION),
        item("Emplo&yee Benefit\b(eb)", CM_EXPENSE_EBP),
        M::popupOf("&Insurance", {
            item("&Vehicle\b(ins-v)", CM_EXPENSE_INS_V),
            item("O&ffice\b(ins-f)", CM_EXPENSE_INS_F),
            item("&Other\b(ins-o)", CM_EXPENSE_INS_O),
        }),
        M::popupOf("I&nterest", {
            item("&Mortgage\b(int-m)", CM_EXPENSE_INT_M),
            item("O&ffice\b(int-f)", CM_EXPENSE_INT_F),
            item("&Other\b(int-o)", CM_EXPENSE_INT_O),
        }),
        item("&Legal/Professional\b(l/p)", CM_EXPENSE_LEGAL),
        item("&Office Expense\b(oe)", CM_EXPENSE_OFFICE),
        item("&Pension/Plans\b(plan)", CM_EXPENSE_PLAN),
        M::popupOf("&Rent/Lease", {
            item("&Machinery\b(rt-m)", CM_EXPENSE_RENT_M),
            item("O&ffice\b(rt-f)", CM_EXPENSE_RENT_F),
            item("&Other\b(rt-o)", CM_EXPENSE_RENT_O),
        }),
        M::popupOf("Repairs/&Maintenance", {
            item("&Vehicle\b(r/m-v)", CM_EXPENSE_REPAIRS_V),
            item("O&ffice\b(r/m-f)", CM_EXPENSE_REPAIRS_F),
            item("&Other\b(r/m-o)", CM_EXPENSE_REPAIRS_O),
        }),
        item("&Supplies/Materials\b(s/m)", CM_EXPENSE_SUPPLIES),
        M::popupOf("Ta&xes/Licenses", {
            item("&Vehicle\b(t/l-v)", CM_EXPENSE_TAXES_V),
            item("O&ffice\b(t/l-f)", CM_EXPENSE_TAXES_F),
            item("&Other\b(t/l-o)", CM_EXPENSE_TAXES_O),
        }),
        item("&Travel\b(trav)", CM_EXPENSE_TRAVEL_O),
        item("Me&als/Entertainment\b(m/e)", CM_EXPENSE_MEALS),
        M::popupOf("&Utilities", {item("&Telephone\b(tele)", CM_EXPENSE_TELE), item("&Other\b(util)", CM_EXPENSE_UTILITIES)}),
        item("&Wage\b(wage)", CM_EXPENSE_WAGE),
        item("Ot&her Expenses\b(misc)", CM_EXPENSE_MISC),
    });
}

M helpMenu() {
    // A leading "\b" in a menu-bar title puts it at the right end of the bar.
    return M::popupOf("\b&Help", {
        item("&Contents\tF1", CM_HELP_CONTENTS),
        item("&Formulas", CM_HELP_FORMULAS),
        item("&Using help", CM_HELP_USING),
        item("&About...", CM_HELP_ABOUT),
    });
}

// clang-format on

}  // namespace

void registerMainMenu() {
    platform::MenuResource menu;
    menu.items = {
        fileMenu(),   separator(), editMenu(),    seekMenu(),  separator(),
        formatMenu(), separator(), styleMenu(),   separator(), viewMenu(),
        separator(),  toolsMenu(), separator(),   monthMenu(), separator(),
        assetMenu(),  separator(), expenseMenu(), separator(), helpMenu(),
    };
    platform::resources().addMenu(kMainMenu, std::move(menu));
}

}  // namespace velm::detail
