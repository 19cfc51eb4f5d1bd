#include "sheet_program.h"

#include <filesystem>
#include <functional>
#include <string>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/model/sheet.h"
#include "engine/printing/print_calls.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/application.h"
#include "platform/core/command_enabler.h"
#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/library_control.h"
#include "platform/core/prompts.h"
#include "sheet_resources.h"
#include "sheet_summaries.h"

namespace sheet_host {

using namespace platform;
namespace ev = engine::view;

namespace {

// Events a reader of a transcript follows; keys, focus and recalculation
// are left out.
bool logged(int event) {
    switch (event) {
        case ev::EvStartRecalc:
        case ev::EvEndRecalc:
        case ev::EvKeyDown:
        case ev::EvKeyPress:
        case ev::EvKeyUp:
        case ev::EvGotFocus:
        case ev::EvLostFocus:
            return false;
        default:
            return true;
    }
}

std::string eventArgs(const VbxEvent& e) {
    switch (e.eventIndex) {
        case ev::EvClick:
        case ev::EvDblClick:
        case ev::EvCancelEdit:
        case ev::EvStartEdit:
        case ev::EvEndEdit:
        case ev::EvTopLeftChanged:
            return " " + cellName(e.arg(0), e.arg(1));
        case ev::EvSelChange: {
            std::string first = cellName(e.arg(0), e.arg(1)), last = cellName(e.arg(2), e.arg(3));
            return " " + (first == last ? first : first + ":" + last);
        }
        default:
            return "";
    }
}

// The frame's client: the edit line above the view.
class SheetDialog : public TDialog {
  public:
    SheetDialog() : TDialog(nullptr, kSheetDialog) {
        line = new TVbxControl(this, kEditLine);
        view = new TVbxControl(this, kView);
    }
    TVbxControl* line;
    TVbxControl* view;
    std::function<void(const std::string&)> showEvent;

    // The view and the edit line want every key (Enter, Tab and Esc edit
    // the sheet), as a grid control in a dialog does.
    bool PreProcessMsg(const Message& msg) override {
        if (msg.target == view->GetHandle() || msg.target == line->GetHandle()) return false;
        return TDialog::PreProcessMsg(msg);
    }

    void EvVbxEvent(const VbxEvent& e) override {
        TDialog::EvVbxEvent(e);
        if (e.controlId != kView || !logged(e.eventIndex) || !showEvent) return;
        showEvent("event " + std::to_string(++count_) + ": " + view->GetEventName(e.eventIndex) +
                  eventArgs(e));
    }

  private:
    long count_ = 0;
};

class SheetFrame : public TDecoratedFrame {
  public:
    explicit SheetFrame(SheetDialog* client)
        : TDecoratedFrame(nullptr, "Sheet host", client), client_(client) {
        client->showEvent = [this](const std::string& text) { show(kEventField, text); };

        onCommand(CmOpen, [this] { openFile(); });
        onCommand(CmSaveAs, [this] { saveFile(); });
        onCommand(CmPrint, [this] { result("Print", engine::SSFILEPRINT(hss(), 1)); });
        onCommand(CmPrintNow, [this] { result("Print Now", engine::SSFILEPRINT(hss(), 0)); });
        dialogCommand(CmPrintSetup, "Print Setup", &engine::SSFILEPRINTSETUPDLG);
        dialogCommand(CmPageSetup, "Page Setup", &engine::SSFILEPAGESETUPDLG);
        dialogCommand(CmNumberFormat, "Number", &engine::SSFORMATNUMBERDLG);
        dialogCommand(CmFont, "Font", &engine::SSFORMATFONTDLG);
        dialogCommand(CmAlignment, "Alignment", &engine::SSFORMATALIGNMENTDLG);
        dialogCommand(CmBorder, "Border", &engine::SSFORMATBORDERDLG);
        dialogCommand(CmPattern, "Pattern", &engine::SSFORMATPATTERNDLG);
        dialogCommand(CmProtection, "Protection", &engine::SSPROTECTIONDLG);
        dialogCommand(CmRowHeight, "Row Height", &engine::SSROWHEIGHTDLG);
        dialogCommand(CmColWidth, "Column Width", &engine::SSCOLWIDTHDLG);
        dialogCommand(CmPalette, "Palette", &engine::SSCOLORPALETTEDLG);
        dialogCommand(CmGoto, "Goto", &engine::SSGOTODLG);
        dialogCommand(CmSort, "Sort", &engine::SSSORTDLG);
        dialogCommand(CmCalculation, "Calculation", &engine::SSCALCULATIONDLG);

        onCommand(CmPrintArea, [this] { askPrintArea(); });
        onCommand(CmPageBreak, [this] {
            int16_t row = 0, col = 0;
            int16_t code = engine::SSGETACTIVECELL(hss(), &row, &col);
            if (code == engine::Ok) code = engine::SSADDROWPAGEBREAK(hss(), row);
            result("Page Break", code);
        });
        onCommand(CmProtect, [this] {
            const engine::Sheet* sheet = engine::sheetOf(hss());
            bool on = !(sheet && sheet->settings().protectionEnabled);
            result(on ? "Protect on" : "Protect off", engine::SSSETENABLEPROTECTION(hss(), on));
        });
        onCommand(CmShowStyle, [this] {
            if (const engine::Sheet* sheet = engine::sheetOf(hss())) {
                engine::CellRef a = sheet->selection().active();
                show(kShowField, styleSummary(*sheet, a.row, a.col));
            }
        });
        switchCommand(CmAllowSelections, "AllowSelections");
        switchCommand(CmAllowEditHeaders, "AllowEditHeaders");
        onCommand(CmShowHeading, [this] {
            if (const engine::Sheet* sheet = engine::sheetOf(hss())) {
                int col = sheet->selection().active().col;
                show(kShowField, cellName(0, col) + " heading \"" + sheet->colText(col) + "\"");
            }
        });
        onCommand(CmShowPageSetup, [this] { showSheet(&pageSetupSummary); });
        onCommand(CmShowCalculation, [this] { showSheet(&calculationSummary); });
        onCommand(CmShowPalette, [this] { showSheet(&paletteSummary); });
    }

    TStatusBar* status = nullptr;

  protected:
    void SetupWindow() override {
        TDecoratedFrame::SetupWindow();
        engine::SSSETTITLE(hss(), "Ledger");
        client_->view->SetFocus();
    }

  private:
    engine::SSHandle hss() const {
        long handle = 0;
        client_->view->GetProp("SS", handle);
        return engine::SSHandle(handle);
    }
    void show(int field, const std::string& text) {
        if (status) status->SetFieldText(field, text);
    }
    void result(const std::string& what, int16_t code) {
        show(kResultField, what + ": result " + std::to_string(code));
    }
    void dialogCommand(int command, std::string name, int16_t (*call)(engine::SSHandle)) {
        onCommand(command, [this, name, call] { result(name, call(hss())); });
    }
    // A menu item switching a 0/1 property of the view, checked while 1.
    void switchCommand(int command, std::string property) {
        onCommand(command, [this, property] {
            long on = 0;
            client_->view->GetProp(property, on);
            bool set = client_->view->SetProp(property, on ? 0L : 1L);
            client_->view->GetProp(property, on);
            show(kResultField, property + (set ? " " + std::to_string(on) : " refused"));
        });
        onCommandEnable(command, [this, property](TCommandEnabler& ce) {
            long on = 0;
            client_->view->GetProp(property, on);
            ce.SetCheck(on != 0);
        });
    }
    void showSheet(std::string (*summary)(const engine::Sheet&)) {
        if (const engine::Sheet* sheet = engine::sheetOf(hss())) show(kShowField, summary(*sheet));
    }

    void openFile() {
        char path[260] = "";
        int16_t code = engine::SSOPENFILEDLG("Open Sheet", 0, path, sizeof path);
        if (code == engine::Ok) {
            int16_t type = 0;
            code = engine::SSREAD(hss(), path, &type);
            // The sheet read is titled after its file, which names its PDFs.
            if (code == engine::Ok)
                engine::SSSETTITLE(hss(), std::filesystem::path(path).stem().c_str());
        }
        result("Open", code);
    }
    void saveFile() {
        char path[260] = "ledger.vts";
        int16_t type = 0;
        int16_t code = engine::SSSAVEFILEDLG(hss(), "Save Sheet As", path, sizeof path, &type);
        if (code == engine::Ok) code = engine::SSWRITE(hss(), path, type);
        result("Save As", code);
        if (code == engine::Ok) show(kShowField, "type " + std::to_string(type));
    }
    void askPrintArea() {
        std::string areas;
        client_->view->GetProp("PrintArea", areas);
        TInputDialog box(this, "Print Area", "Print areas (such as a2:d3, b7:b52):", areas, 256);
        if (box.Execute() != IDOK) return;
        if (!client_->view->SetProp("PrintArea", box.GetText().c_str())) {
            show(kResultField, "Print Area: refused");
            return;
        }
        client_->view->GetProp("PrintArea", areas);
        show(kResultField, "Print Area: \"" + areas + "\"");
    }

    SheetDialog* client_;
};

class SheetApp : public TApplication {
  public:
    SheetApp() : TApplication("Sheet host") {}

    void InitMainWindow() override {
        auto* frame = new SheetFrame(new SheetDialog);
        frame->SetShrinkToClient();
        frame->AssignMenu(kMenu);
        auto* status = new TStatusBar(frame, {});
        status->AddTextField(kEventField, 30);
        status->AddTextField(kResultField, 24);
        status->AddTextField(kShowField, 40);
        frame->Insert(*status, TDecoratedFrame::Place::Bottom);
        frame->status = status;
        SetMainWindow(frame);
    }
};

}  // namespace

int runSheetProgram(int, char**) {
    ev::RegisterSheetControls();
    defineSheetResources();
    SheetApp app;
    return app.Run();
}

}  // namespace sheet_host
