#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/library_control.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"
#include "test_host.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Parent : ::testing::Test {
    TestHost host;
    TApplication app{"test"};
    TDecoratedFrame* frame = nullptr;
    std::vector<std::string> notes;

    void SetUp() override {
        frame = new TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        ASSERT_TRUE(frame->Create());
        frame->Show(true);  // on the screen, as the loop shows it
    }
    void note(int id, Notification code, const char* what) {
        frame->onNotify(id, code, [this, what] { notes.push_back(what); });
    }
};

}  // namespace

TEST_F(Parent, SortedListBoxSelectionAndNotifications) {
    auto* list = new TListBox(frame, 3060, Rect{0, 0, 50, 50}, true);
    list->Create();
    note(3060, Notification::SelChange, "sel");
    for (const char* code : {"e=tele", "a=5yr", "E=misc", "c=sales"}) list->AddString(code);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"a=5yr", "c=sales", "E=misc", "e=tele"}));
    list->SetSelIndex(1);
    EXPECT_EQ(list->AddString("b=x"), 1);
    EXPECT_EQ(list->GetSelString(), "c=sales") << "the selection follows its item";
    char buf[4];
    EXPECT_EQ(list->GetSelString(buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "c=s");
    input::post(MsgType::SelectItem, list->GetHandle(), 4);
    app.PumpWaitingMessages();
    EXPECT_EQ(list->GetSelString(), "e=tele");
    EXPECT_EQ(notes, std::vector<std::string>{"sel"});
    list->ClearList();
    EXPECT_EQ(list->GetSelIndex(), -1);
    EXPECT_EQ(list->GetSelString(buf, sizeof buf), -1);
}

TEST_F(Parent, DirectoryListingShowsDirectoriesAndRoots) {
    fs::path dir = fs::temp_directory_path() / ("velm_core_dirlist_" + std::to_string(::getpid()));
    fs::create_directories(dir / "yr1996");
    fs::create_directories(dir / "Books");
    std::ofstream(dir / "notes.txt") << "x";
    const std::string before = currentDirectory();
    ASSERT_EQ(setCurrentDirectory(dir.string()), 0);
    auto* list = new TListBox(frame, 3010, Rect{}, true);
    list->DirectoryList(dirlist::Directories | dirlist::Exclusive, "*.*");
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"[..]", "[Books]", "[yr1996]"}));
    list->ClearList();
    list->DirectoryList(dirlist::Directories, "*.*");
    EXPECT_EQ(list->GetCount(), 4) << "files too without Exclusive";
    auto* drives = new TComboBox(frame, 3012, Rect{}, TComboBox::Type::DropDownList, 25, true);
    drives->DirectoryList(dirlist::Drives | dirlist::Exclusive, "*.*");
    ASSERT_GE(drives->GetCount(), 1);
    EXPECT_EQ(drives->GetString(0), "[-/-]");
    if (drives->GetCount() > 1) {
        EXPECT_EQ(drives->GetString(1), "[-~-]");
    }
    auto* kept = new TListBox(frame, 3011, Rect{}, true);
    kept->AddString("zz");
    kept->SetSelIndex(0);
    kept->DirectoryList(dirlist::Directories | dirlist::Exclusive, "*.*");
    EXPECT_EQ(kept->GetSelString(), "zz") << "the selection follows its item";
    setCurrentDirectory(before);
    fs::remove_all(dir);
}

TEST_F(Parent, ComboBoxKindsAndCloseUp) {
    auto* drop = new TComboBox(frame, 3012, Rect{}, TComboBox::Type::DropDownList);
    auto* simple = new TComboBox(frame, 3058, Rect{}, TComboBox::Type::Simple, 31);
    drop->Create();
    simple->Create();
    note(3012, Notification::CloseUp, "closeup");
    note(3012, Notification::SelChange, "sel");
    note(3058, Notification::Change, "change");
    for (const char* d : {"[-a-]", "[-c-]"}) drop->AddString(d);
    input::click(drop);
    app.PumpWaitingMessages();
    EXPECT_TRUE(drop->IsDroppedDown());
    input::post(MsgType::SelectItem, drop->GetHandle(), 1);
    input::post(MsgType::CloseUp, drop->GetHandle());
    app.PumpWaitingMessages();
    EXPECT_EQ(drop->GetText(), "[-c-]");
    EXPECT_FALSE(drop->IsDroppedDown());
    EXPECT_EQ(notes, (std::vector<std::string>{"sel", "closeup"}));
    drop->SetText("not an item");
    EXPECT_EQ(drop->GetText(), "") << "a drop-down list shows only items";

    simple->AddString("a=5yr   Asset");
    simple->SetSelIndex(0);
    EXPECT_EQ(simple->GetText(), "a=5yr   Asset");
    input::post(MsgType::SetText, simple->GetHandle(), -1, std::string(40, 'x'));
    app.PumpWaitingMessages();
    EXPECT_EQ(simple->GetText().size(), 30u) << "limit 31 keeps 30";
    EXPECT_EQ(notes.back(), "change");

    simple->SetText("e=tele");
    simple->SetFocus();
    input::key(0, vk::Home);
    input::key(0, vk::Right, ShiftDown);
    PostTypedText(0, "a");
    input::key(0, vk::End);
    input::key(0, vk::Back);
    app.PumpWaitingMessages();
    EXPECT_EQ(simple->GetText(), "a=tel") << "the edit field types like an edit control";
}

TEST_F(Parent, RadioButtonsOfAGroupBoxExcludeEachOther) {
    auto* box = new TGroupBox(frame, 810, "", Rect{});
    auto* a = new TRadioButton(frame, 816, "Both", Rect{}, box);
    auto* b = new TRadioButton(frame, 814, "Column", Rect{}, box);
    auto* other = new TRadioButton(frame, 900, "elsewhere", Rect{});
    for (TWindow* w : std::vector<TWindow*>{box, a, b, other}) w->Create();
    other->Check();
    a->Click();
    b->Click();
    EXPECT_EQ(a->GetCheck(), BF_UNCHECKED);
    EXPECT_EQ(b->GetCheck(), BF_CHECKED);
    EXPECT_EQ(other->GetCheck(), BF_CHECKED) << "not in the group box";
    b->EnableWindow(false);
    a->Click();
    b->Click();
    EXPECT_EQ(b->GetCheck(), BF_UNCHECKED) << "a disabled button takes no click";
}

TEST_F(Parent, MarqueePropertiesByNameAndIndexAndEventsByIndex) {
    RegisterMarqueeControl();
    auto* marquee = new TVbxControl(frame, 103, "MhMarque", "", Rect{4, 4, 10, 12});
    marquee->Create();
    std::vector<long> clicks;
    frame->onVbxEvent(103, 0, [&](const VbxEvent& e) { clicks.push_back(e.eventIndex); });
    int interval = marquee->GetPropIndex("Interval");
    ASSERT_EQ(interval, 0);
    EXPECT_TRUE(marquee->SetProp("Interval", 1000L));
    long value = 0;
    EXPECT_TRUE(marquee->GetProp(interval, value));
    EXPECT_EQ(value, 1000);
    EXPECT_TRUE(marquee->SetProp(interval, PropertyValue(11000.0)));
    EXPECT_TRUE(marquee->GetProp("Interval", value));
    EXPECT_EQ(value, 11000);
    EXPECT_FALSE(marquee->SetProp("Interval", "fast")) << "a text for a number is refused";
    EXPECT_FALSE(marquee->SetProp("NoSuch", 1L));
    EXPECT_EQ(marquee->GetEventName(0), "Click");
    EXPECT_EQ(marquee->GetEventIndex("MouseUp"), 10);
    input::click(marquee);
    app.PumpWaitingMessages();
    EXPECT_EQ(clicks, std::vector<long>{0});
}

TEST_F(Parent, LibraryControlFromAResourceTakesItsClassAndText) {
    LibraryControlClass view;
    view.name = "SSView";
    view.properties = {{"SS", PropertyValue(0L)}, {"AllowSelections", PropertyValue(1L)}};
    view.events = {"Click", "DblClick", "DragDrop", "DragOver", "GotFocus", "KeyDown"};
    RegisterLibraryControl(view);
    DialogResource d;
    d.style = style::Child | style::Visible;
    d.controls = {ControlResource::of(ControlKind::Library, 101, "", {0, 21, 359, 192},
                                      style::Visible | style::TabStop, "VTSS.VBX;SSView;Sheet101")};
    resources().addDialog(105, d);
    auto* dlg = new TDialog(frame, 105);
    auto* vw = new TVbxControl(dlg, 101);
    std::vector<long> keys;
    dlg->onVbxEvent(101, 5, [&](const VbxEvent& e) { keys = e.args; });
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(vw->ClassName(), "SSView");
    EXPECT_EQ(vw->GetText(), "Sheet101");
    long allow = 0;
    EXPECT_TRUE(vw->GetProp("AllowSelections", allow));
    EXPECT_EQ(allow, 1);
    vw->SetFocus();
    PostKeyDown(0, vk::Equal, NoShift, '=');
    app.PumpWaitingMessages();
    EXPECT_EQ(keys, (std::vector<long>{vk::Equal, 0}));
    EXPECT_EQ(ParseLibraryClass("MHMQ200.VBX;MhMarque;").className, "MhMarque");
}

TEST_F(Parent, PromptsPassTheirRequestsAndAnswers) {
    host.messageBoxAnswers = {IDYES, IDOK};
    EXPECT_EQ(MessageBox(frame, "Save?", "SS Save Warning", MessageBoxButtons::YesNoCancel,
                         MessageBoxIcon::Question),
              IDYES);
    EXPECT_EQ(MessageBox(frame, "x", "y", MessageBoxButtons::YesNo), IDNO)
        << "an answer not offered: the last button";

    char buffer[6] = "12";
    host.textAnswers = {std::string("123456789"), std::nullopt};
    TInputDialog rows(frame, "Insert Rows", "How many rows?", buffer, sizeof buffer);
    EXPECT_EQ(rows.Execute(), IDOK);
    EXPECT_STREQ(buffer, "12345");
    EXPECT_EQ(host.inputDialogs[0].initialText, "12");
    EXPECT_EQ(TInputDialog(frame, "c", "p", "t", 10).Execute(), IDCANCEL);

    TOpenSaveData data;
    data.Filter = "Executables (*.exe)|*.exe|All files|*.*|";
    data.Flags = ofn::HideReadOnly | ofn::PathMustExist | ofn::FileMustExist;
    data.DefExt = "*";
    host.textAnswers = {std::string("/opt/chart/zolto.exe")};
    EXPECT_EQ(TFileOpenDialog(frame, data, "Find the chart program").Execute(), IDOK);
    EXPECT_EQ(data.FileName, "/opt/chart/zolto.exe");
    const FileDialogRequest& r = host.fileDialogs.at(0);
    EXPECT_EQ(r.title, "Find the chart program");
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].description, "Executables (*.exe)");
    EXPECT_EQ(r.filters[1].patterns, "*.*");
    EXPECT_EQ(r.options & ofn::FileMustExist, ofn::FileMustExist);
}

TEST(Fonts, CharacterWidthsComeFromTheHostOrAnEstimate) {
    struct MeasuringHost : TestHost {
        std::vector<int> characterWidths(const LogFont& font) override {
            return std::vector<int>(256, font.height == -12 ? 7 : 0);
        }
    };
    LogFont lf;
    lf.height = -12;
    lf.faceName = "MS Sans Serif";
    {
        MeasuringHost host;
        EXPECT_EQ(GetCharWidths(CreateFontIndirect(lf)).at('W'), 7);
    }
    TestHost plain;
    std::vector<int> widths = GetCharWidths(CreateFontIndirect(lf));
    ASSERT_EQ(widths.size(), 256u);
    EXPECT_GT(widths['W'], widths['i']);
    EXPECT_EQ(widths[0], 0);
    EXPECT_GT(widths[200], 0);
}
