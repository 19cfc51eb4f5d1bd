#include "platform/core/resources.h"
#include "resources/register_parts.h"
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
        item("&New Account", 3700),
        item("&Open Account", 3702),
        M::popupOf("S&heet", {item("&New ", 24331), item("&Open...\bCtrl+o", 24332)}),
        item("&Save\bCtrl+s", 24333),
        item("Save &As...", 24334),
        M::popupOf("Page &Breaks", {
            item("&Both", 220),
            item("&Column", 225),
            checked("&Row", 230),
            item("&Add", 235),
            item("Re&move", 240),
            item("&Find Next", 245),
            item("&Clear All", 250),
        }),
        item("Break &Man...\bCtrl+b", 202),
        item("Pa&ge Setup...", 200),
        item("&Print...\bCtrl+p", 205),
        item("Print Se&tup...", 210),
        item("Print A&rea...", 215),
        M::popupOf("Print &VELM", {
            item("&All Months", 3704),
            item("&Odd Months", 3706),
            item("&Even Months", 3708),
            item("&Statements", 3710),
        }),
        separator(),
        item("&1 (blank)", kRecentFileCommands[0]),
        item("&2 (blank)", kRecentFileCommands[1]),
        item("&3 (blank)", kRecentFileCommands[2]),
        item("&4 (blank)", kRecentFileCommands[3]),
        item("&5 (blank)", kRecentFileCommands[4]),
        separator(),
        item("E&xit\bAlt+F4", 24310),
    });
}

M editMenu() {
    return M::popupOf("&Edit", {
        item("&Undo \tCtrl+z", 24321),
        item("edit notes", 300),
        item("Cu&t  \tCtrl+x", 24322),
        item("&Copy \tCtrl+c", 24323),
        item("&Paste \tCtrl+v", 24324),
        M::popupOf("&Insert", {
            item("Ro&ws...", 316),
            item("&Row\tCtrl+r", 312),
            item("&Column", 314),
            item("Co&lumns...", 310),
        }),
        M::popupOf("&Remove", {item("&Rows", 320), item("&Columns", 322)}),
        M::popupOf("&Fill", {item("&Down", 330), item("&Right", 332), item("&Selection", 334)}),
        item("Select &All", 340),
        item("Cl&ear..\tCtrl+Del", 24326),
    });
}

M seekMenu() {
    return M::popupOf("&Seek", {
        item("&Find...", 24351),
        item("&Replace...", 24352),
        item("&Next\tF3", 24353),
        item("&Goto...\tF5", 350),
        item("&Sort...", 355),
    });
}

M formatMenu() {
    return M::popupOf("For&mat", {
        item("&Default\tCtrl+d", 400),
        item("&Custom...", 445),
        item("Currency (&0)", 405),
        item("Currency (&2)", 410),
        item("Fix&ed (0)", 415),
        item("Fi&xed (2)", 416),
        item("Percent (&%)", 420),
        item("&Fraction", 425),
        item("&Scientific", 430),
        item("&M/D/YY", 435),
        item("&12 Hour", 440),
    });
}

M styleMenu() {
    return M::popupOf("St&yle", {
        grayed("&Font...\tCtrl+f", 500),
        grayed("&Alignment...\tCtrl+L", 505),
        grayed("&Border...", 510),
        item("&Protection...", 515),
        item("Lock &Enable", 516),
        grayed("Pa&ttern...", 520),
        item("Pa&lette...", 525),
        item("&Row Height...", 530),
        item("&Column Width...", 535),
    });
}

M viewMenu() {
    return M::popupOf("&View", {
        item("Focu&s", 550),
        item("&Formulas", 560),
        checked("&Gridlines", 565),
        checked("&0 Values", 570),
        checked("&Row Headings", 575),
        checked("&Column Headings", 580),
        checked("&Horz Scroll", 585),
        checked("&Vert Scroll", 590),
    });
}

M toolsMenu() {
    return M::popupOf("&Tools", {
        item("&Recalculate\bF9", 600),
        item("C&alculation...", 605),
        item("C&heck Entries", 3752),
        M::popupOf("Business &Use", {item("&Change...", 3756), item("&Open File", 3758)}),
        M::popupOf("&Yearly Statement", {item("&Generate", 3760), item("&Open File", 3762)}),
        M::popupOf("&Periodic Statement", {item("&Generate...", 3764), item("&Open Last", 3766)}),
        M::popupOf("&Balance Review", {item("&Generate", 3768), item("&Open File", 3770)}),
        M::popupOf("&Group Misc", {item("&Generate", 3774), item("&Open File", 3772)}),
        // Tools without a place above; the title row keeps its on/off
        // state in the check mark of 615.
        separator(),
        item("&Number Conversion", 610),
        item("&Title Row...", 615),
        item("&Day Numbers to Dates", 3750),
        item("&Look Up Code...", 3754),
        separator(),
        item("&Chart", 620),
        item("Find &Zolto...", 625),
    });
}

M monthMenu() {
    return M::popupOf("Mo&nth", {
        item("&1    January", 3800),
        item("&2    February", 3802),
        item("&3    March", 3804),
        item("&4    April", 3806),
        item("&5    May", 3808),
        item("&6    June", 3810),
        item("&7    July", 3812),
        item("&8    August", 3814),
        item("&9    September", 3816),
        item("1&0  October", 3818),
        item("11  &November", 3820),
        item("12  &December", 3822),
    });
}

M assetMenu() {
    return M::popupOf("&Asset", {
        item("&3yr", 3850),
        item("&5yr", 3852),
        item("&7yr", 3854),
        item("1&0yr", 3856),
        item("&15yr", 3858),
        item("&20yr", 3860),
        M::popupOf("&Real", {
            item("27.5 years   (2&8yr)", 3862),
            item("31.5 years   (3&2yr)", 3864),
            item("39.0 years   (3&9yr)", 3866),
        }),
        item("50&yr", 3868),
        item("&list", 3870),
        item("&misc", 3872),
    });
}

M expenseMenu() {
    return M::popupOf("E&xpense", {
        item("Ad&vertising\b(ad)", 3920),
        item("&Bad Debt\b(bd)", 3922),
        M::popupOf("&Car/Truck", {
            item("&Insurance\b(ins-v)", 3924),
            item("&Repairs\b(r/m-v)", 3926),
            item("&Tax/Lisc.\b(t/l-v)", 3928),
            item("&Misc\b(v)", 3930),
        }),
        item("Commissions/&Fees\b(fee)", 3932),
        item("D&epletion\b(plet)", 3934),
        item("&Depreciation\b(prec)", 3936),
        item("Emplo&yee Benefit\b(eb)", 3938),
        M::popupOf("&Insurance", {
            item("&Vehicle\b(ins-v)", 3924),
            item("O&ffice\b(ins-f)", 3940),
            item("&Other\b(ins-o)", 3942),
        }),
        M::popupOf("I&nterest", {
            item("&Mortgage\b(int-m)", 3944),
            item("O&ffice\b(int-f)", 3946),
            item("&Other\b(int-o)", 3948),
        }),
        item("&Legal/Professional\b(l/p)", 3950),
        item("&Office Expense\b(oe)", 3952),
        item("&Pension/Plans\b(plan)", 3954),
        M::popupOf("&Rent/Lease", {
            item("&Machinery\b(rt-m)", 3956),
            item("O&ffice\b(rt-f)", 3958),
            item("&Other\b(rt-o)", 3960),
        }),
        M::popupOf("Repairs/&Maintenance", {
            item("&Vehicle\b(r/m-v)", 3926),
            item("O&ffice\b(r/m-f)", 3962),
            item("&Other\b(r/m-o)", 3964),
        }),
        item("&Supplies/Materials\b(s/m)", 3966),
        M::popupOf("Ta&xes/Licenses", {
            item("&Vehicle\b(t/l-v)", 3928),
            item("O&ffice\b(t/l-f)", 3968),
            item("&Other\b(t/l-o)", 3970),
        }),
        item("&Travel\b(trav)", 3974),
        item("Me&als/Entertainment\b(m/e)", 3976),
        M::popupOf("&Utilities", {item("&Telephone\b(tele)", 3978), item("&Other\b(util)", 3980)}),
        item("&Wage\b(wage)", 3982),
        item("Ot&her Expenses\b(misc)", 3984),
    });
}

M helpMenu() {
    // A leading "\b" in a menu-bar title puts it at the right end of the bar.
    return M::popupOf("\b&Help", {
        item("&Contents\tF1", 2001),
        item("&Formulas", 640),
        item("&Using help", 2002),
        item("&About...", 2009),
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
