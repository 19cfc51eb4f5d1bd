#include "app/jss_dlg.h"

#include <cctype>
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/view/sheet_controls.h"
#include "engine/view/view_calls.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "platform/services/text_case.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

using namespace platform;
namespace ev = engine::view;

namespace {

// Keys that type into a cell; the keypad's do not count.
bool isTypingKey(int key) {
    return key == vk::Space || key == vk::Delete || (key >= '0' && key <= '9') ||
           (key >= 'A' && key <= 'Z') || (key >= vk::Semicolon && key <= vk::Backquote) ||
           (key >= vk::OpenBracket && key <= vk::Quote);
}

}  // namespace

JssDlg::JssDlg(TWindow* parent, int resourceId) : TDialog(parent, resourceId) {
    editBarFont.height = -12;
    editBarFont.weight = 400;
    editBarFont.quality = 2;
    editBarFont.pitchAndFamily = 0x22;
    editBarFont.faceName = "MS Sans Serif";

    pSSedit = new TVbxControl(this, IDC_EDIT_LINE);
    pSSview = new TVbxControl(this, IDC_SHEET_VIEW);
    pSSnew = pSSview;  // the second object on the view asks only for its handle
    pEDbar = new TEdit(this, IDC_EDIT_BAR, 255);
    pBNx = new TVbxControl(this, IDC_CANCEL_MARQUEE);
    pBNcheck = new TVbxControl(this, IDC_ACCEPT_MARQUEE);

    onVbxEvent(IDC_SHEET_VIEW, ev::EvClick, [](const VbxEvent& e) {
        if (!bControl) return;
        engine::SSHandle h = frame->JGetSSHand(pSSview);
        auto row = static_cast<std::int16_t>(e.arg(0)), col = static_cast<std::int16_t>(e.arg(1));
        sserr = engine::SSSETSELECTION(h, row, col, row, col);
    });
    onVbxEvent(IDC_SHEET_VIEW, ev::EvKeyDown, [this](const VbxEvent& e) { viewKeyDown(e); });
    onVbxEvent(IDC_SHEET_VIEW, ev::EvKeyUp, [](const VbxEvent& e) {
        if (e.arg(0) == vk::Control) {
            bControl = 0;
            LastKeyPress = 0;
        }
    });
    onVbxEvent(IDC_SHEET_VIEW, ev::EvCancelEdit, [this](const VbxEvent&) {
        endOfCellEdit();
        frame->JUndoCancelTyping();
    });
    onVbxEvent(IDC_SHEET_VIEW, ev::EvStartEdit, [](const VbxEvent&) {
        if (!bInCellEdit) frame->JEditMark(SDIDecFrame::kTyping);
        bInCellEdit = 1;
        if (bEditBarEdit) frame->JEditCellToBar();
        SetMarquees(1000);
        ShowState(hint::kCellEdit);
    });
    onVbxEvent(IDC_SHEET_VIEW, ev::EvEndEdit, [this](const VbxEvent&) {
        endOfCellEdit();
        bUpdateSS = 1;
    });

    onVbxEvent(IDC_CANCEL_MARQUEE, 0, [](const VbxEvent&) {
        if (bEditBarEdit)
            frame->JEditBarCancel();
        else
            sserr = engine::SSCANCELEDIT(frame->JGetSSHand(pSSview));
    });
    onVbxEvent(IDC_ACCEPT_MARQUEE, 0, [](const VbxEvent&) {
        if (bEditBarEdit)
            frame->JEditBarOK();
        else
            sserr = engine::SSENDEDIT(frame->JGetSSHand(pSSview));
    });
}

JssDlg::~JssDlg() {
    pSSedit = pSSview = pSSnew = pBNx = pBNcheck = nullptr;
    pEDbar = nullptr;
}

void JssDlg::EvInitDialog() {
    TDialog::EvInitDialog();
    workingFont = editBarFont;
    hEditBarFont = CreateFontIndirect(workingFont);
    if (pEDbar) pEDbar->SetFont(hEditBarFont, true);
    // The marquees stand left of the edit bar to be clicked; the edit line
    // shows in the bar's place only while the bar is hidden.
    if (pBNx) pBNx->Show(true);
    if (pBNcheck) pBNcheck->Show(true);
}

bool JssDlg::activeCellLocked() {
    const engine::SSHandle h = frame->JGetSSHand(pSSview);
    std::int16_t row = 1, col = 1, locked = 0;
    engine::SSGETACTIVECELL(h, &row, &col);
    return engine::SSGETCELLLOCKED(h, row, col, &locked) == engine::Ok && locked;
}

void JRefuseLockedEntry(platform::TWindow* owner) {
    // Why: the sheet's own command makes it (the account's sheets are
    // locked between operations), or the user's own Lock Enable.
    struct Maker {
        const char* file;
        const char* text;
    };
    static const Maker makers[] = {
        {"yr.vts", "the yearly statement is made by Tools | Yearly Statement | Generate"},
        {"per.vts", "the periodic statement is made by Tools | Periodic Statement | Generate"},
        {"bal.vts", "the balance review is made by Tools | Balance Review | Generate"},
        {"grp.vts", "the miscellaneous itemization is made by Tools | Group Misc | Generate"},
        {"use.vts", "the business-use sheet is made by Tools | Business Use"},
    };
    std::string why = "the cell is locked: switch Style | Lock Enable off to change it";
    const std::string name = platform::lowerCase(SheetName);
    for (const Maker& m : makers)
        if (name == m.file) why = std::string("the sheet is locked: ") + m.text;
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    MessageBox(owner, why + ".  Nothing was entered.", "Sheet Locked", MessageBoxButtons::Ok,
               MessageBoxIcon::Information);
}

void JssDlg::endOfCellEdit() {
    if (pEDbar) pEDbar->Show(true);
    if (pSSedit) pSSedit->Show(false);
    bInCellEdit = 0;
    SetMarquees(11000);
    ShowState(hint::kCellEnd);
}

void JssDlg::viewKeyDown(const VbxEvent& e) {
    const int key = static_cast<int>(e.arg(0));
    const long shift = e.arg(1);
    pSSview->SetProp("AllowSelections", 1L);
    if (key == vk::Control && shift == (ShiftDown | CtrlDown))
        pSSview->SetProp("AllowSelections", 0L);
    if (key == vk::Control) {
        LastKeyPress = vk::Control;
        bControl = 1;
    }
    if (LastKeyPress == vk::Control) {
        switch (key) {
            case vk::Shift:
                pSSview->SetProp("AllowSelections", 0L);
                break;
            case vk::Control:
                break;
            case 'B':
                frame->RunHandler(CM_FILE_BREAK_MAN);
                break;
            case 'C':
                frame->RunHandler(CM_EDIT_COPY);
                break;
            case 'D':
                frame->RunHandler(CM_FORMAT_DEFAULT);
                break;
            case 'E':
                frame->RunHandler(CM_TOOLS_DAY_TO_DATE);
                break;
            case 'F':
                frame->RunHandler(CM_STYLE_FONT);
                break;
            case 'K':
                frame->RunHandler(CM_LOOK_UP_CODE);
                break;
            case 'L':
                frame->RunHandler(CM_STYLE_ALIGN);
                break;
            case 'O':
                frame->RunHandler(CM_FILE_OPEN);
                break;
            case 'P':
                frame->RunHandler(CM_FILE_PRINT_SS);
                break;
            case 'R':
                frame->RunHandler(CM_EDIT_INSERT_ROW);
                break;
            case 'S':
                frame->RunHandler(CM_FILE_SAVE_SS);
                break;
            case 'V':
                frame->RunHandler(CM_EDIT_PASTE);
                break;
            case 'X':
                frame->RunHandler(CM_EDIT_CUT);
                break;
            case 'Y':
                frame->RunHandler(CM_EDIT_REDO);
                break;
            case 'Z':
                frame->RunHandler(CM_EDIT_UNDO);
                break;
            default:
                LastKeyPress = 0;
                break;
        }
        if (key != vk::Control && !bControl) LastKeyPress = 0;
        if (!bInCellEdit) bKeyFlag = 1;
    } else {
        LastKeyPress = 0;
        if (isTypingKey(key) && !bInCellEdit && activeCellLocked()) {
            JRefuseLockedEntry(this);
            return;
        }
        if (isTypingKey(key)) {
            // What the key types or clears is a step of its own.
            if (!bInCellEdit) frame->JEditMark(SDIDecFrame::kTyping);
            IsSSModified = 1;
        }
    }
    if (!pSSview) return;  // a handler may have ended the program
    if (key == vk::Delete) bDelete = 1;
    if (key == vk::Equal && pEDbar) {
        pEDbar->Show(false);
        if (pSSedit) pSSedit->Show(true);  // the edit line shows the formula in the bar's place
    }
    if (key == vk::F3) frame->RunHandler(CM_SEEK_FIND_NEXT);
    if (key == vk::F5) frame->RunHandler(CM_SEEK_GOTO);
}
