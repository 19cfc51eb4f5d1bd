#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/command_registry.h"
#include "engine/api/engine_calls.h"
#include "platform/core/command_enabler.h"
#include "platform/core/frame.h"
#include "platform/core/library_control.h"

// The main frame: its services (the edit bar, the document, undo, the idle
// pass, error reporting, toggles) and the registry of its commands, each
// number bound to a handler and, where the program decides, an enabler.

class JssCopy;
class D_Break;
class D_Replace;

class SDIDecFrame : public platform::TDecoratedFrame {
  public:
    SDIDecFrame(platform::TWindow* parent, const std::string& title,
                platform::TWindow* client = nullptr, bool trackMenuSelection = false);
    ~SDIDecFrame() override;

    bool CanClose() override;
    bool IdleAction(long idleCount) override;

    // Frame services.
    void JSSErrorHandler();
    engine::SSHandle JGetSSHand(platform::TVbxControl* control);
    void JUpdateToggles();
    void CM_FileSave_Enable(platform::TCommandEnabler& ce);

    // Edit bar.
    void JEditBarFade();
    void JEditCellToBar();
    void JEditBarOK();
    void JEditBarToCell() { JEditBarOK(); }
    void JEditBarCancel();
    void JEditContents();

    // The ledger's layouts on the sheet in the view.
    void JLabelColHdrs();  // the ledger column headings and widths
    void JDocWelcome();    // a new untitled sheet (offering to save a changed one), laid as the
                           // welcome sheet

    // Documents and recent files.
    bool JSaveNew();
    void CmFileNew();
    void CmFileOpen();
    void CmFileSaveSS();
    void CmFileSaveAs();
    void JDissectPathName(char* path);
    void JFileListOpen(const char* name);
    void CmFileRestoreBackup();
    // Crash recovery: a changed sheet kept after a while of idle time; what a
    // program that is gone left, offered at the start.
    void JKeepRecovery(long idleCount);
    void JOfferRecoveries();

    // Undo copy and the undo history. `what` names the change in the Edit
    // menu ("Undo Replace All").
    void JEditMark(const char* what = "");
    void CmEditUndo();
    void CmEditRedo();
    void CM_EditUndo_Enable(platform::TCommandEnabler& ce);
    void CM_EditRedo_Enable(platform::TCommandEnabler& ce);
    // The change since the last undo copy becomes the history's newest step.
    // False when it changed nothing.
    bool JUndoSettle();
    // A new sheet: no history.
    void JUndoForget();
    // An in-cell edit was thrown away: the copy taken for it is not a step.
    void JUndoCancelTyping();

    // Binds each line of `table`: its handler to its command, and its enabler.
    void addCommands(const CommandTable& table);
    // Runs the handler bound to `command` directly, as the view's Ctrl keys do.
    void RunHandler(int command);

    engine::SSHandle newSheetHandle = 0;
    engine::SSHandle undoCopyHandle = 0;
    D_Break* breakMan = nullptr;
    D_Replace* replaceEditor = nullptr;
    JssCopy* undoCopy = nullptr;
    static const char* const kTyping;  // the step of an entry typed in the view
    std::uint64_t keptChanges = 0;     // the sheet's change count when last kept for recovery
    std::chrono::steady_clock::time_point lastInput = std::chrono::steady_clock::now();
    bool recoveryProblemTold = false;
    bool undoPending = false;  // the undo copy's change is not yet a step of the history
    std::string undoPendingLabel;
    platform::Rect lastLayout{0, 0, 0, 0};

  protected:
    void SetupWindow() override;

  private:
    static CommandTable ownCommands();
    void bind(int command, std::function<void()> handler);
    std::map<int, std::function<void()>> handlers_;
    void showUntitled();
    bool readIntoView(const char* name);
    void writeSheet(const char* path);
    bool writeChecked(const char* path, std::int16_t fileType);
};

// The status-bar hint texts.
namespace hint {
inline constexpr const char* kStart = "Tab=Focus F2=edit c.";
inline constexpr const char* kBarEdit = "Esc=Cancel Tab/Enter=OK bar";
inline constexpr const char* kBarEnd = "F2/Tab=edit Arrows=move  c.";
inline constexpr const char* kCellEdit = "Esc=Cancel  Tab/Enter=OK ic";
inline constexpr const char* kCellEnd = "F2/Tab=edit  Arrows=move  c";
inline constexpr const char* kExpired = "Esc=Cancel Tab/Enter=OK c.";
}  // namespace hint

// Shows `text` in the state field (no-op before the status bar exists).
void ShowState(const char* text);
// Sets the blink interval of both marquees (milliseconds).
void SetMarquees(long interval);
