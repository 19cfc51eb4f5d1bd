// The main frame: set-up, closing, the idle pass and the frame services.
#include "app/sdi_frame.h"

#include <cstdio>
#include <cstring>

#include "app/jss_copy.h"
#include "app/jss_dlg.h"
#include "app/jstr_rc.h"
#include "app/recent_files.h"
#include "app/shell_globals.h"
#include "engine/view/sheet_controls.h"
#include "engine/view/view_calls.h"
#include "ledger/velm_settings.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"
#include "platform/services/profile.h"
#include "platform/services/program_module.h"
#include "platform/services/random.h"
#include "resources/command_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

// Replaces the edit bar's line with `text`, caret at the start.
void loadEditBar(const char* text) {
    if (!pEDbar) return;
    pEDbar->DeleteLine(0);
    pEDbar->SetSelection(0, 0);
    pEDbar->Insert(text);
    pEDbar->SetSelection(0, 0);
}

}  // namespace

void ShowState(const char* text) {
    if (pSBstate) pSBstate->SetText(text);
}

void SetMarquees(long interval) {
    if (pBNx) pBNx->SetProp("Interval", interval);
    if (pBNcheck) pBNcheck->SetProp("Interval", interval);
}

SDIDecFrame::SDIDecFrame(TWindow* parent, const std::string& title, TWindow* client,
                         bool trackMenuSelection)
    : TDecoratedFrame(parent, title, client, trackMenuSelection) {
    if (!client) {
        pSSdlg = new JssDlg(nullptr, velm::kSheetDialog);
        SetClientWindow(pSSdlg);
    }
    addCommands(ownCommands());
}

SDIDecFrame::~SDIDecFrame() {
    // The window goes as the program ends normally: no changes to recover.
    shellState().sheetRecovery.drop();
    delete undoCopy;
    undoCopy = nullptr;
    if (frame == this) frame = nullptr;
}

void SDIDecFrame::SetupWindow() {
    TDecoratedFrame::SetupWindow();
    const Rect r = GetRect();
    MoveWindow(r.x, r.y, r.width, r.height + 30, true);

    sserr = 0;
    hview = JGetSSHand(pSSview);
    pSSview->SetProp("Enabled", 1L);
    pSSview->SetProp("Visible", 1L);
    pSSview->SetProp("PrintArea", "");
    pSSview->SetProp("AllowEditHeaders", 0L);
    pSSview->SetProp("AllowAppLaunch", 0L);

    jfb = 0;
    breakMan = nullptr;
    undoCopy = nullptr;
    std::strcpy(ActCellEntry, "NULL");
    // The view starts at A1: the cell field keeps "Click/Arrow/Tab" until the active cell moves.
    rOld = 1;
    cOld = 1;

    // The File menu shows the recent files kept from earlier runs.
    JShowFileList(GetMenu());

    // The welcome sheet comes first so that a start-up file stays in view.
    JLabelColHdrs();
    JDocWelcome();
    if (bAfileTooLong)
        MessageBox(this, "The file name given on the command line is too long to open.",
                   "VELM Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
    if (afile[0]) {
        JFileListOpen(afile);
        if (!jfb) JDocWelcome();
    }
    JOfferRecoveries();

    char appDir[255];
    GetPrivateProfileString("Setup", "AppDir", "(blank)", appDir, sizeof appDir, kVelmIni);
    if (!std::strcmp(appDir, "(blank)")) {
        // The executable's own folder, wherever the program was started
        // from. Written whole: a directory cut short would name another one.
        std::string folder = platform::programFolder();
        if (folder.empty()) folder = currentDirectory();
        WritePrivateProfileString("Setup", "AppDir", folder.c_str(), kVelmIni);
    }

    RunHandler(CM_VIEW_HORZ_SCROLL);
    ShowState(hint::kStart);  // the start hint, over those the set-up's steps left
}

bool SDIDecFrame::CanClose() {
    IsEditActive = 0;
    if (IsSSModified) {
        int answer =
            MessageBox(this, "The spreadsheet has changed.  Do you want to Save your work?",
                       "SS Save Warning", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) {
            // A named sheet is saved under its name, an untitled one asks for one.
            CmFileSaveSS();
            // A save that was cancelled or failed keeps the program open.
            if (IsSSModified) return false;
        }
    }
    return true;
}

bool SDIDecFrame::IdleAction(long idleCount) {
    if (TDecoratedFrame::IdleAction(idleCount)) return true;
    JKeepRecovery(idleCount);
    JSSErrorHandler();
    if (std::string notice = platform::takeProfileNotice(); !notice.empty())
        MessageBox(this, notice.c_str(), "VELM Error", MessageBoxButtons::Ok,
                   MessageBoxIcon::Warning);

    const Rect area = GetClientRect();
    if (!(area == lastLayout) && pSSdlg) {
        const int W = area.width, H = area.height;
        pSSdlg->MoveWindow(0, 30, W, H - 52, true);
        if (pSSedit) pSSedit->MoveWindow(48, 4, W - 54, 20, true);
        if (pEDbar) pEDbar->MoveWindow(48, 4, W - 54, 20, true);
        if (pSSview) pSSview->MoveWindow(0, 28, W - 2, H - 81, true);
        if (pBNx) pBNx->MoveWindow(4, 4, 10, 12, true);
        if (pBNcheck) pBNcheck->MoveWindow(25, 4, 10, 12, true);
        lastLayout = area;
    }

    if (bKeyFlag) {
        sserr = engine::SSCANCELEDIT(hview);
        bKeyFlag = 0;
    }
    if (bDelete) {
        bDelete = 0;
        JEditCellToBar();
    }
    if (bKeyNote) {
        auto digit = [] { return platform::rand() * 7 / 32768; };
        if (digit() == 5 && digit() == 4 && digit() == 1) {
            bKeyNote = 0;
            ShowState(hint::kExpired);
        }
    }

    std::int16_t row = 1, col = 1;
    engine::SSGETACTIVECELL(hview, &row, &col);
    if (row != rOld || col != cOld) bUpdateSS = 1;
    if (bUpdateSS) {
        bUpdateSS = 0;
        if (bEditBarEdit) JEditBarFade();
        char letters[8], reference[16];
        JstrRC(row, col, letters, reference);
        if (pSBcell) pSBcell->SetText(std::string("Cell - ") + reference);
        rOld = row;
        cOld = col;
        ActCellEntry[0] = '\0';
        sserr = engine::SSGETENTRY(hview, ActCellEntry, sizeof ActCellEntry);
        if (pEDbar) pEDbar->Clear();
        loadEditBar(ActCellEntry);
        engine::SSSHOWACTIVECELL(hview);
        JSSErrorHandler();
    }

    ActCellEntry[0] = '\0';
    engine::SSGETENTRY(hview, ActCellEntry, sizeof ActCellEntry);
    char line[255] = "";
    if (pEDbar) pEDbar->GetLine(line, sizeof line, 0);
    if (std::strcmp(ActCellEntry, line) != 0) {
        if (!bEditBarEdit && !bInCellEdit) {
            SetMarquees(1000);
            ShowState(hint::kBarEdit);
            std::strcpy(FirstCell, ActCellEntry);
            bEditBarEdit = 1;
        }
        if (bEditBarEdit) {
            sserr = engine::SSSETENTRY(hview, line);
            // A locked cell refuses the line at every pass: report it once
            // and give the cell's entry back to the bar.
            if (sserr == engine::CellLocked) {
                JEditBarFade();
                sserr = 0;
                JRefuseLockedEntry(this);
                sserr = engine::SSGETENTRY(hview, ActCellEntry, sizeof ActCellEntry);
                loadEditBar(ActCellEntry);
                sserr = 0;
            }
        }
    }

    sserr = engine::SSSETALLOWEDITHEADERS(hview, 0);
    JSSErrorHandler();
    return false;
}

void SDIDecFrame::JSSErrorHandler() {
    char text[255] = "";
    engine::SSERRORNUMBERTOTEXT(sserr, text, sizeof text);
    if (sserr != engine::Ok && sserr != engine::NoNumber && sserr != engine::Empty &&
        sserr != engine::Cancelled) {
        std::string message = std::string(text) + " #" + std::to_string(sserr);
        sserr = 0;
        MessageBox(this, message, "SS Error", MessageBoxButtons::Ok, MessageBoxIcon::Error);
    }
    sserr = 0;
}

engine::SSHandle SDIDecFrame::JGetSSHand(TVbxControl* control) {
    long handle = 0;
    if (control) control->GetProp("SS", handle);
    if (handle == 0 && pSSview) pSSview->GetProp(engine::view::PropSS, handle);
    if (handle == 0)
        MessageBox(this, "Could not get a handle to SS view!", "SS Command Access Error",
                   MessageBoxButtons::Ok, MessageBoxIcon::Error);
    return static_cast<engine::SSHandle>(handle);
}

void SDIDecFrame::JUpdateToggles() {
    Menu& menu = GetMenu();
    if (menu.IsChecked(CM_TOOLS_TITLES)) menu.CheckMenuItem(CM_TOOLS_TITLES, false);
    auto on = [&](int command, std::int16_t value = 1) -> std::int16_t {
        return menu.IsChecked(command) ? value : 0;
    };
    sserr = engine::SSSETENABLEPROTECTION(hview, on(CM_STYLE_LOCK_ENABLE));
    sserr = engine::SSSETSHOWZEROVALUES(hview, on(CM_VIEW_ZERO_VALUES));
    sserr = engine::SSSETSHOWCOLHEADING(hview, on(CM_VIEW_COL_HEADINGS));
    sserr = engine::SSSETSHOWFORMULAS(hview, on(CM_VIEW_FORMULAS));
    sserr = engine::SSSETSHOWGRIDLINES(hview, on(CM_VIEW_GRID_LINES));
    sserr = engine::SSSETSHOWHSCROLLBAR(hview, on(CM_VIEW_HORZ_SCROLL, 2));
    sserr = engine::SSSETSHOWROWHEADING(hview, on(CM_VIEW_ROW_HEADINGS));
    sserr = engine::SSSETSHOWVSCROLLBAR(hview, on(CM_VIEW_VERT_SCROLL, 2));
    sserr = engine::SSSETREPAINT(hview, 1);
    JSSErrorHandler();
}

void SDIDecFrame::CM_FileSave_Enable(TCommandEnabler& ce) {
    ce.Enable(IsSSModified != 0);
}

void SDIDecFrame::JEditBarFade() {
    SetMarquees(15000);
    ShowState(hint::kBarEnd);
    bEditBarEdit = 0;
    if (bAutoCalc) sserr = engine::SSSETAUTORECALC(hview, 1);
}

void SDIDecFrame::JEditCellToBar() {
    JEditBarFade();
    ActCellEntry[0] = '\0';
    sserr = engine::SSGETENTRY(hview, ActCellEntry, sizeof ActCellEntry);
    loadEditBar(ActCellEntry);
    engine::SSSHOWACTIVECELL(hview);
}

void SDIDecFrame::JEditBarOK() {
    JEditBarFade();
    ActCellEntry[0] = '\0';
    if (pEDbar) pEDbar->GetLine(ActCellEntry, sizeof ActCellEntry, 0);
    sserr = engine::SSSETENTRY(hview, ActCellEntry);
    IsSSModified = 1;
}

void SDIDecFrame::JEditBarCancel() {
    JEditBarFade();
    sserr = engine::SSSETENTRY(hview, FirstCell);
    loadEditBar(FirstCell);
    engine::SSSHOWACTIVECELL(hview);
}

void SDIDecFrame::JEditContents() {
    ActCellEntry[0] = '\0';
    engine::SSGETENTRY(hview, ActCellEntry, sizeof ActCellEntry);
    std::int16_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    engine::SSGETSELECTION(hview, 0, &r1, &c1, &r2, &c2);
    FirstCell[0] = '\0';
    sserr = engine::SSGETENTRYRC(hview, r1, c1, FirstCell, sizeof FirstCell);
    JSSErrorHandler();
}

void SDIDecFrame::addCommands(const CommandTable& table) {
    for (const Command& line : table) {
        if (line.handler) bind(line.id, [this, run = line.handler] { run(*this, shellState()); });
        if (line.enabler)
            onCommandEnable(line.id, [this, enable = line.enabler](TCommandEnabler& ce) {
                enable(*this, shellState(), ce);
            });
    }
}

void SDIDecFrame::RunHandler(int command) {
    auto it = handlers_.find(command);
    if (it != handlers_.end()) it->second();
}

void SDIDecFrame::bind(int command, std::function<void()> handler) {
    handlers_[command] = handler;
    onCommand(command, std::move(handler));
}
