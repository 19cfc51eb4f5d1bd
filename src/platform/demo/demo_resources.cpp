/*
 * Describes the demo's resources in code and puts them into the shared registry returned by
 * resources(). The ids from demo_program.h tie everything together: a command's number is also the
 * number of its menu item, its description string and its tool-bar bitmap, and the dialog's
 * control ids are the ones DemoDialog binds its objects to. defineDemoResources must run before
 * the frame is built, since the frame and the dialog name these resources only by number.
 */
#include "platform/demo/demo_resources.h"

#include "platform/core/frame.h"
#include "platform/core/resources.h"
#include "platform/demo/demo_program.h"

namespace platform::demo {
namespace {

using C = ControlResource;
using M = MenuItemResource;
// Style bases for the dialog's controls: each entry that passes a style starts from one of these
// two, kTab being kShown plus a tab stop.
constexpr style::Bits kShown = style::Visible | style::Child;
constexpr style::Bits kTab = kShown | style::TabStop;

// 20 x 20 tool-bar glyphs on a transparent ground.
const Bitmap kDialogGlyph{
    20, 20, {"....................", "..bbbbbbbbbbbbbbbb..", "..bBBBBBBBBBBBBBBb..",
             "..bbbbbbbbbbbbbbbb..", "..bwwwwwwwwwwwwwwb..", "..bwkkkkwwwwwwwwwb..",
             "..bwwwwwwwwwwwwwwb..", "..bwSSSSSSSSSSSwwb..", "..bwSwwwwwwwwwSwwb..",
             "..bwSSSSSSSSSSSwwb..", "..bwwwwwwwwwwwwwwb..", "..bwkkkkwwwwwwwwwb..",
             "..bwwwwwwwwwwwwwwb..", "..bwwwwwwwkkkkkkwb..", "..bwwwwwwwkwwwwkwb..",
             "..bwwwwwwwkkkkkkwb..", "..bwwwwwwwwwwwwwwb..", "..bbbbbbbbbbbbbbbb..",
             "....................", "...................."}};

// Each string is one pixel row from the top, one character to a pixel. The picture ends at row 15,
// so four rows of dots fill the glyph up to its declared height of 20.
const Bitmap kSaveGlyph{
    20, 20, {"....................", "..kkkkkkkkkkkkkkkk..", "..kbbkwwwwwwwwkbbk..",
             "..kbbkwwwwwwwwkbbk..", "..kbbkwwwwwwwwkbbk..", "..kbbkwwwwwwwwkbbk..",
             "..kbbkwwwwwwwwkbbk..", "..kbbbkkkkkkkkbbbk..", "..kbbbbbbbbbbbbbbk..",
             "..kbbbbbbbbbbbbbbk..", "..kbbbsssssssssbbk..", "..kbbbsSSsssssssbk..",
             "..kbbbsSSsssssssbk..", "..kbbbsSSsssssssbk..", "..kbbbsssssssssbbk..",
             "..kkkkkkkkkkkkkkkk..", "....................", "....................",
             "....................", "...................."}};

// The drawing takes rows 1 to 13; the six rows of dots after it keep the declared size.
const Bitmap kQuestionGlyph{
    20, 20, {"....................", "......kkkkkkkk......", "....kkYYYYYYYYkk....",
             "...kYYYYkkkkYYYYk...", "..kYYYYkk..kkYYYYk..", "..kYYYYk....kYYYYk..",
             "..kYYYYYk..kYYYYYk..", "..kYYYYYYYkYYYYYYk..", "..kYYYYYYkYYYYYYYk..",
             "..kYYYYYYkYYYYYYYk..", "...kYYYYYYYYYYYYk...", "...kYYYYYkkYYYYYk...",
             "....kkYYYkkYYYkk....", "......kkkkkkkk......", "....................",
             "....................", "....................", "....................",
             "....................", "...................."}};

// The full-width rows 1, 4, 7, 10 and 13 are the horizontal rules, which leaves two pixel rows for
// each cell.
const Bitmap kGridGlyph{
    20, 20, {"....................", ".kkkkkkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwwwwwk.",
             ".kwwwwkwwwwkwwwwwwk.", ".kkkkkkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwwwwwk.",
             ".kwwwwkwwwwkwwwwwwk.", ".kkkkkkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwwwwwk.",
             ".kwwwwkwwwwkwgggwwk.", ".kkkkkkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwwwwwk.",
             ".kwwwwkwwwwkwwwwwwk.", ".kkkkkkkkkkkkkkkkkk.", "....................",
             "....................", "....................", "....................",
             "....................", "...................."}};

// Rows 1 to 11 hold the drawing and the last eight are padding.
const Bitmap kHelpGlyph{
    20, 20, {"....................", ".......bbbbbb.......", ".....bbBBBBBBbb.....",
             "....bBBBwwwwBBBb....", "...bBBBwwBBwwBBBb...", "...bBBBBBBBwwBBBb...",
             "...bBBBBBBwwBBBBb...", "...bBBBBBwwBBBBBb...", "...bBBBBBwwBBBBBb...",
             "....bBBBBBBBBBBb....", ".....bbBBwwBBbb.....", ".......bbwwbb.......",
             "....................", "....................", "....................",
             "....................", "....................", "....................",
             "....................", "...................."}};

// Arrow with a question mark, 32 x 32.
CursorResource helpCursor() {
    // Only the top left quarter is drawn by hand; the rest is filled with dots to reach the
    // declared 32 x 32.
    CursorResource c;
    // The hot spot is the tip of the arrow, the first pixel of the first row.
    c.hotSpot = {0, 0};
    c.image.width = 32;
    c.image.height = 32;
    const char* top[] = {
        "k...............", "kk..............", "kwk.............", "kwwk............",
        "kwwwk...kkkk....", "kwwwwk.kwwwwk...", "kwwwwwkwwkkwwk..", "kwwwwwwk..kwwk..",
        "kwwwwwwwk.kwwk..", "kwwwwwkkk.kwk...", "kwwkwwk...kwk...", "kwk.kwwk........",
        "kk..kwwk..kwk...", "k....kwwk.kwk...", ".....kwwk.......", "......kk........"};
    // Each of the 16 drawn rows gets 16 dots on its right, 16 + 16 = 32 characters; the loop after
    // it then adds 16 rows of dots, so rows and width agree with the size set above.
    for (const char* row : top) c.image.rows.push_back(std::string(row) + std::string(16, '.'));
    while (c.image.rows.size() < 32) c.image.rows.push_back(std::string(32, '.'));
    return c;
}

}  // namespace

// Everything goes into one shared registry, keyed by kind and number: the menu and the accelerator
// table can both be 100 because they are added through different calls.
void defineDemoResources() {
    Resources& r = resources();

    MenuResource menu;
    // The key name after the tab is only text in the menu; Ctrl+D works because of the accelerator
    // table below. Grid starts out checked, so the first CmToggleGrid clears its mark.
    menu.items = {
        M::popupOf("&File", {M::item("&Dialog...\tCtrl+D", CmOpenDialog), M::item("&Save", CmSave),
                             M::item("&Question...", CmAsk), M::separatorItem(),
                             M::item("E&xit\bAlt+F4", CM_EXIT)}),
        M::popupOf("&View", {M::item("&Grid", CmToggleGrid, true),
                             M::item("&Rulers", CmRulers, false, true)}),
        M::popupOf("\b&Help", {M::item("&About...", CmAbout)}),
    };
    r.addMenu(MenuId, menu);

    AcceleratorResource acc;
    // The entries send the same command numbers as the menu items and tool-bar buttons, so one
    // onCommand handler in the frame serves all three.
    acc.entries = {{true, 'D', CtrlDown, CmOpenDialog}, {true, 'S', CtrlDown, CmSave}};
    r.addAccelerators(AcceleratorsId, acc);

    // The number just below a popup's first command, 101 - 1 = 100 here and 201 - 1 = 200 for
    // View, carries the text for the popup as a whole. A new command must not reuse those numbers.
    r.addString(CmOpenDialog - 1, "File operations of the demo");
    r.addString(CmOpenDialog, "Opens the demo dialog");
    r.addString(CmSave, "Saves what the dialog set");
    r.addString(CmAsk, "Asks a question in a message box");
    r.addString(CmToggleGrid - 1, "View switches");
    r.addString(CmToggleGrid, "Toggles the grid");
    r.addString(CmRulers, "Not available in the demo");
    r.addString(CmAbout, "About this demo");

    // The tool bar is given nothing but command numbers, so each button added in InitMainWindow
    // has its bitmap here under the same number.
    r.addBitmap(CmOpenDialog, kDialogGlyph);
    r.addBitmap(CmSave, kSaveGlyph);
    r.addBitmap(CmAsk, kQuestionGlyph);
    r.addBitmap(CmToggleGrid, kGridGlyph);
    r.addBitmap(CmAbout, kHelpGlyph);
    r.addCursor(24000, helpCursor());

    DialogResource dlg;
    dlg.caption = "Demo Dialog";
    // Control rectangles are x, y, width, height inside the dialog and have to fit its 220 x 150:
    // the buttons reach 168 + 44 = 212 across and the month box 84 + 60 = 144 down.
    dlg.place = {20, 20, 220, 150};
    // The ids must match those DemoDialog passes to its control objects. A control with
    // style::Group starts a group that runs to the next one carrying it, so Monthly and Yearly
    // belong together and the code list begins a new group. Yearly has no tab stop of its own,
    // which leaves Monthly as the pair's only one. The ids 1 and 2 are the customary ones for OK
    // and Cancel.
    dlg.controls = {
        C::of(ControlKind::Static, -1, "&Name:", {8, 9, 30, 8}),
        C::of(ControlKind::Edit, NameEdit, "", {40, 7, 120, 12}, kTab | style::Border),
        C::of(ControlKind::CheckBox, RememberCheck, "&Remember", {40, 24, 70, 10}, kTab),
        C::of(ControlKind::GroupBox, GroupBox, "Period", {8, 38, 152, 30}),
        C::of(ControlKind::RadioButton, MonthlyRadio, "&Monthly", {16, 50, 60, 10},
              kTab | style::Group),
        C::of(ControlKind::RadioButton, YearlyRadio, "&Yearly", {84, 50, 60, 10}, kShown),
        C::of(ControlKind::Static, -1, "Codes:", {8, 74, 40, 8}),
        C::of(ControlKind::ListBox, CodeList, "", {8, 84, 72, 58},
              kTab | style::Group | style::Border | style::VScroll | style::Sorted | style::Notify),
        C::of(ControlKind::Static, -1, "Month:", {88, 74, 40, 8}),
        C::of(ControlKind::ComboBox, MonthCombo, "", {88, 84, 72, 60}, kTab | style::DropDownList),
        C::of(ControlKind::Button, 1, "&OK", {168, 7, 44, 14},
              kTab | style::Group | style::DefaultButton),
        C::of(ControlKind::Button, 2, "&Cancel", {168, 25, 44, 14}, kTab),
        C::of(ControlKind::Button, HelpButton, "&Help", {168, 43, 44, 14}, kTab),
    };
    r.addDialog(DemoDialogId, dlg);
}

}  // namespace platform::demo
