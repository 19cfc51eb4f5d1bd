// The application object: the main window, the message filter and Help.
#include "app/jss_app.h"

#include <cstring>
#include <utility>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/key_state.h"
#include "platform/services/help_engine.h"
#include "resources/command_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {
constexpr const char* kMainHelp = "VELMmain.hlp";
constexpr const char* kFormHelp = "VELMform.hlp";
constexpr const char* kBarFormulaHint = "Bar formula: Delete then =";

bool held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}
}  // namespace

JssApp::JssApp(const char* startupFile, CommandTable commands)
    : TApplication("a Dorvan Ink window..."), commands_(std::move(commands)) {
    startShellState();
    // A name cut to fit could open another file: a name too long is refused.
    if (startupFile && std::strlen(startupFile) < sizeof afile)
        std::strcpy(afile, startupFile);
    else if (startupFile)
        bAfileTooLong = 1;
    onCommand(CM_HELP_CONTENTS, [this] { CmHelpContents(); });
    onCommand(CM_HELP_FORMULAS, [this] { CmHelpFormulas(); });
    onCommand(CM_HELP_USING, [this] { CmHelpUsing(); });
}

JssApp::~JssApp() = default;

void JssApp::InitMainWindow() {
    if (nCmdShow != 0 && nCmdShow != 7) nCmdShow = 1;
    frame = new SDIDecFrame(nullptr, GetName(), nullptr, true);
    frame->addCommands(commands_);
    frame->SetShrinkToClient();
    frame->SetIcon(velm::kMainIcon);
    frame->AssignMenu(velm::kMainMenu);
    frame->SetAcceleratorTable(velm::kMainAccelerators);
    frame->SetCaption("VELM - untitled");
    const Rect r = frame->GetRect();
    frame->MoveWindow(2, 5, r.width, r.height, false);

    SetupSpeedBar(frame);

    auto* status = new TStatusBar(frame);
    status->SetFont(FontOfPoints("MS Sans Serif", 10), false);
    pSBstate = &status->AddTextField(180, 26, hint::kStart);
    pSBcell = &status->AddTextField(175, 16, "Click/Arrow/Tab");
    frame->Insert(*status, TDecoratedFrame::Place::Bottom);
    pSBstate->SetTextsToFit({hint::kStart, hint::kBarEdit, hint::kBarEnd, hint::kCellEdit,
                             hint::kCellEnd, hint::kExpired, kBarFormulaHint});

    SetMainWindow(frame);
}

void JssApp::SetupSpeedBar(SDIDecFrame* f) {
    auto* bar = new TControlBar(f);
    bar->SetGadgetFont(FontOfPoints("MS Sans Serif", 10));
    bar->SetHintMode(true);
    auto gap = [bar] {
        for (int i = 0; i < 3; ++i) bar->AddSeparator(6);
    };
    bar->AddButton(CM_FILE_OPEN);
    bar->AddButton(CM_FILE_SAVE_SS);
    gap();
    bar->AddButton(CM_EDIT_UNDO);
    bar->AddSeparator(6);
    for (int c : {CM_EDIT_CUT, CM_EDIT_COPY, CM_EDIT_PASTE}) bar->AddButton(c);
    gap();
    bar->AddButton(CM_SEEK_FIND);
    bar->AddButton(CM_SEEK_FIND_NEXT);
    gap();
    for (int c : {CM_STYLE_FONT, CM_STYLE_ALIGN, CM_FORMAT_CURRENCY_TWO}) bar->AddButton(c);
    gap();
    bar->AddButton(CM_TOOLS_RECALCULATE);
    bar->AddButton(CM_TOOLS_CHECK_ENTRIES);
    gap();
    bar->AddButton(CM_FILE_BREAK_MAN);
    bar->AddButton(CM_FILE_PRINT_SS);
    gap();
    bar->AddButton(CM_HELP_CONTENTS);
    f->Insert(*bar, TDecoratedFrame::Place::Top);
}

void JssApp::endContextHelp() {
    bContextHelp = 0;
    hHelpCursor = false;
    if (TFrameWindow* main = GetMainWindow()) main->SetCursor(Cursor::arrow());
}

bool JssApp::ProcessAppMsg(Message& msg) {
    TFrameWindow* main = GetMainWindow();
    if (msg.type == MsgType::KeyDown) {
        if (msg.key == vk::Return) {
            if (bEditBarEdit && frame) frame->JEditBarOK();
            return false;
        }
        if (msg.key == vk::Escape) {
            if (bEditBarEdit && frame) frame->JEditBarCancel();
            if (bContextHelp || held(vk::F1)) {
                // Also an F1 whose release went astray: it no longer asks for help.
                keyState().messageUp(vk::F1);
                keyState().physicalUp(vk::F1);
                endContextHelp();
                return true;
            }
            return false;
        }
        if (msg.key == vk::Tab && bEditBarEdit && frame) frame->JEditBarOK();
        if (msg.key == vk::Equal && !(msg.shift & ShiftDown)) {
            // The '=' posted on to the view below is not typed in the bar.
            const bool posted = pSSview && msg.target == pSSview->GetHandle();
            TWindow* focus = GetFocus();
            const bool inBar = !posted && focus && pEDbar && focus == pEDbar && frame;
            char entry[255] = "";
            engine::SSHandle h = inBar ? frame->JGetSSHand(pSSview) : 0;
            if (inBar) engine::SSGETENTRY(h, entry, sizeof entry);
            // Once the bar holds text of the user's own ("e" of "e=tele"), an
            // '=' is an ordinary character of that text.
            if (inBar && pEDbar->GetText() == entry) {
                ++equalctr;
                if (!entry[0] && equalctr == 1) {
                    if (pSSview) {
                        PostMessage(KeyDownMessage(pSSview->GetHandle(), vk::Equal, NoShift, '='));
                        pSSview->SetFocus();  // the formula is typed on in the cell
                    }
                    std::int16_t on = 0;
                    engine::SSGETAUTORECALC(h, &on);
                    bAutoCalc = on;
                    engine::SSSETAUTORECALC(h, 0);
                } else {
                    bKeyNote = 1;
                    ShowState(kBarFormulaHint);
                }
            }
            if (equalctr > 1) equalctr = 0;
            if (bAutoCalc) engine::SSSETAUTORECALC(hview, 1);
        }
    }
    if (msg.type == MsgType::Command) {
        if (bContextHelp || held(vk::F1)) {
            bContextHelp = 0;
            WinHelp(kMainHelp, HELP_CONTEXT, static_cast<unsigned long>(msg.id));
            if (main) main->SetCursor(Cursor::arrow());
            hHelpCursor = false;
            return true;
        }
        return TApplication::ProcessAppMsg(msg);
    }
    if (msg.type == MsgType::MouseMove || msg.type == MsgType::NcMouseMove ||
        msg.type == MsgType::InitMenu) {
        if (bContextHelp) {
            if (main) main->SetCursor(helpCursor);
            return true;
        }
        return TApplication::ProcessAppMsg(msg);
    }
    if (msg.type == MsgType::KeyDown && msg.key == vk::F1) {
        if (msg.shift & ShiftDown) {
            bContextHelp = 1;
            LoadedCursor loaded = LoadCursor(velm::kHelpCursor);
            helpCursor = loaded.cursor;
            hHelpCursor = loaded.ok;
            if (main) main->SetCursor(helpCursor);
        } else {
            WinHelp(kMainHelp, HELP_CONTENTS, 0);
        }
        return true;
    }
    if (msg.type == MsgType::MenuIdle && msg.item == MenuIdleSourceMenu) {
        if (held(vk::F1)) {
            bContextHelp = 1;
            if (main) PostMessage(KeyDownMessage(main->GetHandle(), vk::Return, NoShift, 0));
            return true;
        }
    }
    return TApplication::ProcessAppMsg(msg);
}

void JssApp::CmHelpContents() {
    bHelpOpened = WinHelp(kMainHelp, HELP_CONTENTS, 0) ? 1 : 0;
}
void JssApp::CmHelpFormulas() {
    bHelpOpened = WinHelp(kFormHelp, HELP_CONTENTS, 0) ? 1 : 0;
}
void JssApp::CmHelpUsing() {
    bHelpOpened = WinHelp(kMainHelp, HELP_HELPONHELP, 0) ? 1 : 0;
}

bool JssApp::CanClose() {
    bool yes = TApplication::CanClose();
    if (yes && bHelpOpened) {
        WinHelp(kMainHelp, HELP_QUIT, 0);
        WinHelp(kFormHelp, HELP_QUIT, 0);
    }
    return yes;
}
