#include "app/jss_dlg.h"

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/view/sheet_controls.h"
#include "engine/view/view_calls.h"
#include "platform/core/edit.h"

using namespace platform;
namespace ev = engine::view;

namespace {

constexpr int kView = 101, kEditLine = 102, kCancelMarquee = 103, kAcceptMarquee = 104,
              kEditBar = 106;

// Keys that type into a cell; the keypad's do not count.
bool isTypingKey(int key) {
    return key == vk::Space || key == vk::Delete || (key >= '0' && key <= '9') ||
           (key >= 'A' && key <= 'Z') || (key >= 186 && key <= 192) || (key >= 219 && key <= 222);
}

}  // namespace

JssDlg::JssDlg(TWindow* parent, int resourceId) : TDialog(parent, resourceId) {
    editBarFont.height = -12;
    editBarFont.weight = 400;
    editBarFont.quality = 2;
    editBarFont.pitchAndFamily = 0x22;
    editBarFont.faceName = "MS Sans Serif";

    pSSedit = new TVbxControl(this, kEditLine);
    pSSview = new TVbxControl(this, kView);
    pSSnew = pSSview;  // the second object on the view asks only for its handle
    pEDbar = new TEdit(this, kEditBar, 255);
    pBNx = new TVbxControl(this, kCancelMarquee);
    pBNcheck = new TVbxControl(this, kAcceptMarquee);

    onVbxEvent(kView, ev::EvClick, [](const VbxEvent& e) {
        if (!bControl) return;
        engine::SSHandle h = frame->JGetSSHand(pSSview);
        auto row = static_cast<std::int16_t>(e.arg(0)), col = static_cast<std::int16_t>(e.arg(1));
        sserr = engine::SSSETSELECTION(h, row, col, row, col);
    });
    onVbxEvent(kView, ev::EvKeyDown, [this](const VbxEvent& e) { viewKeyDown(e); });
    onVbxEvent(kView, ev::EvKeyUp, [](const VbxEvent& e) {
        if (e.arg(0) == vk::Control) {
            bControl = 0;
            LastKeyPress = 0;
        }
    });
    onVbxEvent(kView, ev::EvCancelEdit, [this](const VbxEvent&) { endOfCellEdit(); });
    onVbxEvent(kView, ev::EvStartEdit, [](const VbxEvent&) {
        bInCellEdit = 1;
        if (bEditBarEdit) frame->JEditCellToBar();
        SetMarquees(1000);
        ShowState(hint::kCellEdit);
    });
    onVbxEvent(kView, ev::EvEndEdit, [this](const VbxEvent&) {
        endOfCellEdit();
        bUpdateSS = 1;
    });

    onVbxEvent(kCancelMarquee, 0, [](const VbxEvent&) {
        if (bEditBarEdit)
            frame->JEditBarCancel();
        else
            sserr = engine::SSCANCELEDIT(frame->JGetSSHand(pSSview));
    });
    onVbxEvent(kAcceptMarquee, 0, [](const VbxEvent&) {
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
        LastKeyPress = 17;
        bControl = 1;
    }
    if (LastKeyPress == 17) {
        switch (key) {
            case vk::Shift:
                pSSview->SetProp("AllowSelections", 0L);
                break;
            case vk::Control:
                break;
            case 'B':
                frame->RunHandler(202);
                break;
            case 'C':
                frame->RunHandler(24323);
                break;
            case 'D':
                frame->RunHandler(400);
                break;
            case 'F':
                frame->RunHandler(500);
                break;
            case 'L':
                frame->RunHandler(505);
                break;
            case 'O':
                frame->RunHandler(24332);
                break;
            case 'P':
                frame->RunHandler(205);
                break;
            case 'R':
                frame->RunHandler(312);
                break;
            case 'S':
                frame->RunHandler(24333);
                break;
            case 'V':
                frame->RunHandler(24324);
                break;
            case 'X':
                frame->RunHandler(24322);
                break;
            case 'Z':
                frame->RunHandler(24321);
                break;
            default:
                LastKeyPress = 0;
                break;
        }
        if (key != vk::Control && !bControl) LastKeyPress = 0;
        if (!bInCellEdit) bKeyFlag = 1;
    } else {
        LastKeyPress = 0;
        if (isTypingKey(key)) {
            IsEditActive = 0;
            IsSSModified = 1;
        }
    }
    if (!pSSview) return;  // a handler may have ended the program
    if (key == vk::Delete) bDelete = 1;
    if (key == vk::Equal && pEDbar) {
        pEDbar->Show(false);
        if (pSSedit) pSSedit->Show(true);  // the edit line shows the formula in the bar's place
    }
    if (key == vk::F3) frame->RunHandler(24353);
    if (key == vk::F5) frame->RunHandler(350);
}
