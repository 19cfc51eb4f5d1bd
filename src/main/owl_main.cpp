// The program put together: the resources, the sheet controls and the
// application with every commands file's table for its frame.
#include "main/owl_main.h"

#include "app/jss_app.h"
#include "commands/command_tables.h"
#include "commands/d_seek.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/library_control.h"
#include "resources/velm_resources.h"

namespace {

// Every commands file's table.
constexpr CommandTable (*kCommandTables[])() = {
    aboutCommands,
    accountCommands,
    accountPrintingCommands,
    assetCommands,
    breakManCommands,
    calculationCommands,
    chartCommands,
    dictionaryCommands,
    editClipboardCommands,
    editFillCommands,
    editInsertCommands,
    editRemoveCommands,
    formatCommands,
    importCommands,
    ledgerCodeCommands,
    monthCommands,
    numberConversionCommands,
    pageBreakCommands,
    printCommands,
    seekFindCommands,
    seekGotoSortCommands,
    statementCommands,
    styleCommands,
    tallyCommands,
    taxScheduleCommands,
    titleRowCommands,
    viewCommands,
};

}  // namespace

// Joins the tables in the order of kCommandTables, so a new commands file reaches the frame only
// once its table is listed there.
CommandTable velmCommands() {
    CommandTable all;
    for (CommandTable (*table)() : kCommandTables) {
        // Kept in a local because begin() and end() must come from the same table; two calls of
        // table() would return two separate vectors.
        CommandTable lines = table();
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

// Resources, control library and sheet controls are set up before the application is made, and the
// application goes before the library, so its windows never outlive it.
int OwlMain(int argc, char* argv[]) {
    RegisterVelmResources();
    auto* vbx = new platform::TBIVbxLibrary;
    engine::view::RegisterSheetControls();
    startSeekOptions();
    // Only the first argument is used as the file to load; null means none was given.
    auto* app = new JssApp(argc > 1 ? argv[1] : nullptr, velmCommands());
    int result = app->Run();
    delete app;
    delete vbx;
    return result;
}
