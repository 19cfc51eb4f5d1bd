#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/menu.h"
#include "platform/core/resources.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

class MainMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        resources().clear();
        RegisterVelmResources();
        const MenuResource* res = resources().menu(velm::kMainMenu);
        ASSERT_NE(res, nullptr);
        menu = *res;
    }

    // The popup reached by following item texts from the menu bar.
    const MenuItemResource* popup(const std::vector<std::string>& path) const {
        const std::vector<MenuItemResource>* items = &menu.items;
        const MenuItemResource* found = nullptr;
        for (const std::string& text : path) {
            found = nullptr;
            for (const MenuItemResource& item : *items)
                if (item.isPopup() && item.text == text) found = &item;
            if (!found) return nullptr;
            items = &found->popup;
        }
        return found;
    }

    static void collect(const std::vector<MenuItemResource>& items,
                        std::vector<const MenuItemResource*>& out) {
        for (const MenuItemResource& item : items) {
            if (item.isPopup())
                collect(item.popup, out);
            else if (!item.separator)
                out.push_back(&item);
        }
    }
    std::vector<const MenuItemResource*> commandItems() const {
        std::vector<const MenuItemResource*> out;
        collect(menu.items, out);
        return out;
    }
    static void collectPopups(const std::vector<MenuItemResource>& items,
                              std::vector<const MenuItemResource*>& out) {
        for (const MenuItemResource& item : items)
            if (item.isPopup()) {
                out.push_back(&item);
                collectPopups(item.popup, out);
            }
    }

    MenuResource menu;
};

TEST_F(MainMenu, ElevenMenusInOrderWithSeparatorsAndHelpAtTheRightEnd) {
    std::string shape;
    for (const MenuItemResource& item : menu.items) {
        if (item.separator)
            shape += "| ";
        else
            shape += item.text + " ";
    }
    EXPECT_EQ(shape,
              "&File | &Edit &Seek | For&mat | St&yle | &View | &Tools | Mo&nth | &Asset | "
              "E&xpense | \b&Help ");
    for (const MenuItemResource& item : menu.items) {
        if (!item.separator) {
            EXPECT_TRUE(item.isPopup()) << item.text;
        }
    }
}

TEST_F(MainMenu, InitialChecksAndGrays) {
    Menu live(menu);
    const std::set<int> checked = {230, 565, 570, 575, 580, 585, 590};
    const std::set<int> grayed = {500, 505, 510, 520};
    for (int command : live.Commands()) {
        EXPECT_EQ(live.IsChecked(command), checked.count(command) == 1) << command;
        EXPECT_EQ(live.IsGrayed(command), grayed.count(command) == 1) << command;
    }
    for (int command : checked) EXPECT_TRUE(live.HasCommand(command)) << command;
}

TEST_F(MainMenu, TextsKeepMnemonicsTabsAndRightAlignedParts) {
    Menu live(menu);
    const std::pair<int, const char*> cases[] = {
        {24331, "&New "},
        {24332, "&Open...\bCtrl+o"},
        {24333, "&Save\bCtrl+s"},
        {24310, "E&xit\bAlt+F4"},
        {24321, "&Undo \tCtrl+z"},
        {24322, "Cu&t  \tCtrl+x"},
        {24326, "Cl&ear..\tCtrl+Del"},
        {505, "&Alignment...\tCtrl+L"},
        {600, "&Recalculate\bF9"},
        {3818, "1&0  October"},
        {3820, "11  &November"},
        {3862, "27.5 years   (2&8yr)"},
        {3920, "Ad&vertising\b(ad)"},
        {3984, "Ot&her Expenses\b(misc)"},
        {2001, "&Contents\tF1"},
    };
    for (const auto& [command, text] : cases)
        EXPECT_EQ(live.GetMenuItemText(command), text) << command;
}

TEST_F(MainMenu, PopupHintsAreTheStringOneBelowTheFirstCommand) {
    struct Case {
        std::vector<std::string> path;
        const char* hint;  // "" for none
    };
    const Case cases[] = {
        {{"&File"}, "File/document operations.  VELM account creation, access, printing."},
        {{"&File", "S&heet"},
         "Work on any spreadsheet.  Create a spreadsheet or edit any existing one."},
        {{"&File", "Page &Breaks"},
         "Menu commands for controlling page breaks.  Or use Break Man, below."},
        {{"&File", "Print &VELM"}, "Various VELM print options"},
        {{"&Edit"}, "Edit operations..."},
        {{"&Edit", "&Insert"}, ""},
        {{"&Edit", "&Remove"}, ""},
        {{"&Edit", "&Fill"}, ""},
        {{"&Seek"}, "Search/replace operations..."},
        {{"For&mat"}, "Enhance number presentation..."},
        {{"St&yle"}, "Enhance cell presentation..."},
        {{"&View"}, "Control the spreadsheet window display..."},
        {{"&Tools"}, "Application Tools"},
        {{"&Tools", "Business &Use"}, "Access partial property-use information"},
        {{"&Tools", "&Yearly Statement"}, "The Yearly Statement (main)"},
        {{"&Tools", "&Periodic Statement"}, "The Periodic Statement"},
        {{"&Tools", "&Balance Review"}, "The Balance Statement"},
        {{"&Tools", "&Group Misc"}, "The Miscellaneous Statement (Itemization)"},
        {{"Mo&nth"}, "Pick a month ledger to add credits or debits to."},
        {{"&Asset"}, "Insert codes for Assets"},
        {{"&Asset", "&Real"}, "Real property classes, i.e. rental property, etc. "},
        {{"E&xpense"}, "Insert codes for Expenses"},
        {{"E&xpense", "&Car/Truck"}, ""},
        {{"E&xpense", "&Insurance"}, ""},
        {{"E&xpense", "Ta&xes/Licenses"}, ""},
        {{"\b&Help"}, "Access on-line help..."},
    };
    for (const Case& c : cases) {
        const MenuItemResource* p = popup(c.path);
        ASSERT_NE(p, nullptr) << c.path.back();
        EXPECT_EQ(MenuHint(FirstCommandOf(*p), true), c.hint) << c.path.back();
    }
}

TEST_F(MainMenu, EveryCommandHasItsHintExceptDayToDate) {
    for (const MenuItemResource* item : commandItems()) {
        if (item->command == 3750) {
            EXPECT_EQ(MenuHint(3750, false), "");
            continue;
        }
        EXPECT_NE(MenuHint(item->command, false), "") << item->command << " " << item->text;
    }
    EXPECT_EQ(MenuHint(24333, false), "Saves this document, quick file back-up");
    EXPECT_EQ(MenuHint(255, false), "Open the last active file");
    EXPECT_EQ(MenuHint(275, false), "Open the fifth most active file");
}

// A popup's hint number must not be a command of its own, or highlighting
// the popup would show that command's hint.
TEST_F(MainMenu, PopupHintNumbersAreNoCommands) {
    Menu live(menu);
    std::vector<const MenuItemResource*> popups;
    collectPopups(menu.items, popups);
    for (const MenuItemResource* p : popups) {
        int first = FirstCommandOf(*p);
        ASSERT_NE(first, 0) << p->text;
        EXPECT_FALSE(live.HasCommand(first - 1)) << p->text;
    }
}

TEST_F(MainMenu, VehicleCodesAreReachedTwiceAndEveryOtherCommandOnce) {
    std::map<int, int> seen;
    for (const MenuItemResource* item : commandItems()) ++seen[item->command];
    for (const auto& [command, count] : seen) {
        bool twice = command == 3924 || command == 3926 || command == 3928;
        EXPECT_EQ(count, twice ? 2 : 1) << command;
    }
    EXPECT_EQ(popup({"E&xpense", "&Car/Truck"})->popup[0].command, 3924);
    EXPECT_EQ(popup({"E&xpense", "&Insurance"})->popup[0].command, 3924);
    EXPECT_EQ(popup({"E&xpense", "Repairs/&Maintenance"})->popup[0].command, 3926);
    EXPECT_EQ(popup({"E&xpense", "Ta&xes/Licenses"})->popup[0].command, 3928);
}

TEST_F(MainMenu, AllLedgerCodeCommandsAreInTheAssetAndExpenseMenus) {
    Menu asset(MenuResource{{*popup({"&Asset"})}});
    Menu expense(MenuResource{{*popup({"E&xpense"})}});
    for (int c = 3850; c <= 3872; c += 2) EXPECT_TRUE(asset.HasCommand(c)) << c;
    for (int c = 3920; c <= 3984; c += 2) {
        if (c == 3972) continue;  // no code has this number
        EXPECT_TRUE(expense.HasCommand(c)) << c;
    }
    EXPECT_EQ(asset.Commands().size(), 12u);
    EXPECT_EQ(expense.Commands().size(), 32u);
}

TEST_F(MainMenu, RecentFilesSitAboveExitAsEmptySlots) {
    const MenuItemResource* file = popup({"&File"});
    ASSERT_NE(file, nullptr);
    const std::vector<MenuItemResource>& items = file->popup;
    ASSERT_GE(items.size(), 8u);
    EXPECT_EQ(items.back().command, 24310);
    EXPECT_TRUE(items[items.size() - 2].separator);
    EXPECT_TRUE(items[items.size() - 8].separator);
    for (int i = 0; i < 5; ++i) {
        const MenuItemResource& item = items[items.size() - 7 + i];
        EXPECT_EQ(item.command, velm::kRecentFileCommands[i]);
        EXPECT_EQ(item.text, "&" + std::to_string(i + 1) + " (blank)");
    }
}

TEST_F(MainMenu, TitleRowHasACheckableItemForItsState) {
    Menu live(menu);
    ASSERT_TRUE(live.HasCommand(615));
    EXPECT_FALSE(live.IsChecked(615));
    EXPECT_TRUE(live.CheckMenuItem(615, true));
    EXPECT_TRUE(live.IsChecked(615));
}

TEST_F(MainMenu, ToolBarCommandsAreMenuCommandsWithHints) {
    Menu live(menu);
    for (int command : velm::kToolBarCommands) {
        EXPECT_TRUE(live.HasCommand(command)) << command;
        EXPECT_NE(MenuHint(command, false), "") << command;
    }
}

}  // namespace
