/*
 * Builds and runs a small demo application: a decorated frame with a menu, a tool bar, a status
 * bar and an edit line, and a modal dialog opened from it. runDemoProgram registers the resources
 * before the application object exists, because InitMainWindow then refers to the menu,
 * accelerators and bitmaps by number. The frame owns one DemoRecord and lends it by reference to
 * each DemoDialog, whose controls are bound to its fields. After OK the frame reads the record
 * back to set its caption and status text, and two flags decide when Save is enabled.
 */
#include "platform/demo/demo_program.h"

#include <cstdint>
#include <string>

#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/frame.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "platform/core/static_text.h"
#include "platform/demo/demo_resources.h"

namespace platform::demo {
namespace {

// The dialog's controls hold the addresses of these fields, so a record must outlive, and stay in
// place under, every dialog bound to it.
struct DemoRecord {
    // Room for 30 characters and the terminating zero; the frame reads it as a C string.
    char name[31] = "Ann's Books";
    std::uint16_t remember = BF_CHECKED;
    std::uint16_t monthly = BF_CHECKED;
    std::uint16_t yearly = BF_UNCHECKED;
    std::string month = "March";
};

class DemoDialog : public TDialog {
  public:
    // Passing the dialog as parent hands it ownership of each control, so most results of new can
    // be dropped. The two lists are kept because EvInitDialog fills them.
    DemoDialog(TWindow* parent, DemoRecord& record) : TDialog(parent, DemoDialogId) {
        (new TEdit(this, NameEdit, sizeof record.name))
            ->BindTransfer(record.name, sizeof record.name);
        (new TCheckBox(this, RememberCheck))->BindTransfer(&record.remember);
        (new TRadioButton(this, MonthlyRadio))->BindTransfer(&record.monthly);
        (new TRadioButton(this, YearlyRadio))->BindTransfer(&record.yearly);
        codes_ = new TListBox(this, CodeList);
        months_ = new TComboBox(this, MonthCombo);
        months_->BindTransfer(&record.month);
        onNotify(HelpButton, Notification::Clicked, [this] {
            MessageBox(this,
                       "Fill in the name, choose a period, a code and a month, then press OK.",
                       "Quick Help", MessageBoxButtons::Ok, MessageBoxIcon::Information);
        });
    }

    void EvInitDialog() override {
        for (const char* code : {"e=tele", "a=5yr", "e=office", "c=sales", "a=3yr"})
            codes_->AddString(code);
        for (const char* m : {"January", "February", "March", "April"}) months_->AddString(m);
        TDialog::EvInitDialog();  // transfer in after the lists are filled
    }

  private:
    TListBox* codes_;
    TComboBox* months_;
};

class DemoFrame : public TDecoratedFrame {
  public:
    // The client is a plain window (not a dialog), so keys typed in its
    // edit line reach the frame's accelerators.
    DemoFrame(const std::string& title)
        : TDecoratedFrame(nullptr, title, new TWindow(nullptr), true) {
        GetClientWindow()->MoveWindow(0, 0, 560, 160, false);
        // The label has id -1 because nothing looks it up.
        new TStatic(GetClientWindow(), -1, "Type here:", Rect{6, 12, 70, 16});
        new TEdit(GetClientWindow(), ClientEdit, "", Rect{80, 8, 470, 22}, 255);
        onCommand(CmOpenDialog, [this] { openDialog(); });
        onCommand(CmSave, [this] {
            saved_ = true;
            state("Saved " + std::string(record_.name));
        });
        // Save is enabled only between an OK in the dialog and the next save. At the start
        // confirmed_ is false, so it is disabled; OK gives true/false and enables it; saving gives
        // true/true and disables it until another OK.
        onCommandEnable(CmSave, [this](TCommandEnabler& ce) { ce.Enable(confirmed_ && !saved_); });
        onCommand(CmAsk, [this] {
            int answer = MessageBox(this, "Do you want to keep the demo running?", "Demo Question",
                                    MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
            state(std::string("Answer: ") + AnswerName(answer));
        });
        onCommand(CmToggleGrid, [this] {
            // The menu item itself holds the grid state, so there is no separate flag to keep in
            // step.
            GetMenu().CheckMenuItem(CmToggleGrid, !GetMenu().IsChecked(CmToggleGrid));
        });
        onCommand(CmAbout, [this] {
            MessageBox(this, "VELM platform demo: a frame, a dialog and message boxes.", "About",
                       MessageBoxButtons::Ok, MessageBoxIcon::Information);
        });
    }

    // Set by InitMainWindow once the bar exists; until then state() does nothing. The frame, as
    // the bar's parent, deletes it.
    TStatusBar* status = nullptr;

  protected:
    void SetupWindow() override {
        TDecoratedFrame::SetupWindow();
        // By now the children have their windows. The constructor kept no pointer to the edit
        // line, so it is found by id.
        if (TWindow* edit = GetClientWindow()->ChildWithId(ClientEdit)) edit->SetFocus();
    }

  private:
    void state(const std::string& text) {
        if (status) status->SetFieldText(StateField, text);
    }
    void openDialog() {
        DemoDialog dlg(this, record_);
        // Cancelling leaves confirmed_ and saved_ alone, so an earlier OK that was not yet saved
        // can still be saved.
        if (dlg.Execute() != IDOK) {
            state("Dialog cancelled");
            return;
        }
        confirmed_ = true;
        saved_ = false;
        SetCaption(std::string("VELM demo - ") + record_.name);
        // With the initial record confirmed unchanged this shows "Monthly, March".
        state(std::string(record_.monthly == BF_CHECKED ? "Monthly" : "Yearly") + ", " +
              record_.month);
    }

    DemoRecord record_;
    bool confirmed_ = false;
    bool saved_ = false;
};

class DemoApp : public TApplication {
  public:
    DemoApp() : TApplication("VELM demo") {}

    void InitMainWindow() override {
        auto* frame = new DemoFrame("VELM demo - untitled");
        frame->SetShrinkToClient();
        frame->AssignMenu(MenuId);
        frame->SetAcceleratorTable(AcceleratorsId);
        frame->MoveWindow(2, 5, 480, 240, false);

        auto* bar = new TControlBar(frame);
        bar->AddButton(CmOpenDialog);
        bar->AddButton(CmSave);
        bar->AddSeparator(6);
        bar->AddSeparator(6);
        bar->AddSeparator(6);
        bar->AddButton(CmAsk);
        bar->AddSeparator(6);
        bar->AddButton(CmToggleGrid);
        bar->AddButton(CmAbout);
        frame->Insert(*bar, TDecoratedFrame::Place::Top);

        auto* status = new TStatusBar(frame);
        status->AddTextField(StateField, 26, "Tab=Focus F2=edit c.");
        status->AddTextField(CellField, 16, "Click/Arrow/Tab");
        frame->Insert(*status, TDecoratedFrame::Place::Bottom);
        frame->status = status;
        frame->SetMenuTracking(true);
        SetMainWindow(frame);
    }
};

}  // namespace

int runDemoProgram(int, char**) {
    defineDemoResources();
    DemoApp app;
    return app.Run();
}

}  // namespace platform::demo
