// The commands the program hands its frame: every item of the main menu and
// every accelerator reaches a handler, so a commands file's table left out of
// the program's list shows here.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../platform_core/test_host.h"
#include "app/sdi_frame.h"
#include "main/owl_main.h"
#include "platform/core/frame.h"
#include "platform/core/resources.h"
#include "resources/command_ids.h"
#include "resources/velm_resources.h"

namespace {

void collect(const std::vector<platform::MenuItemResource>& items, std::set<int>& out) {
    for (const platform::MenuItemResource& item : items) {
        if (item.isPopup())
            collect(item.popup, out);
        else if (!item.separator)
            out.insert(item.command);
    }
}

TEST(ProgramCommands, EveryMenuItemAndAcceleratorHasAHandlerOnTheFrame) {
    TestHost host;
    RegisterVelmResources();
    SDIDecFrame frame(nullptr, "VELM - untitled", new platform::TWindow(nullptr));
    frame.addCommands(velmCommands());

    std::set<int> commands;
    const platform::MenuResource* menu = platform::resources().menu(velm::kMainMenu);
    ASSERT_NE(menu, nullptr);
    collect(menu->items, commands);
    const platform::AcceleratorResource* keys =
        platform::resources().accelerators(velm::kMainAccelerators);
    ASSERT_NE(keys, nullptr);
    for (const platform::Accelerator& key : keys->entries) commands.insert(key.command);
    ASSERT_GT(commands.size(), 100u);

    // Help's Contents, Formulas and Using are the application's own, Exit the
    // platform frame's.
    const std::set<int> elsewhere = {CM_HELP_CONTENTS, CM_HELP_FORMULAS, CM_HELP_USING,
                                     platform::CM_EXIT};
    for (int command : commands)
        EXPECT_EQ(frame.hasCommandHandler(command), elsewhere.count(command) == 0) << command;
}

TEST(ProgramCommands, NoCommandIsInTwoTables) {
    std::set<int> seen;
    for (const Command& line : velmCommands()) {
        EXPECT_TRUE(seen.insert(line.id).second) << line.id;
        EXPECT_TRUE(line.handler) << line.id;
    }
}

}  // namespace
