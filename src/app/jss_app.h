#pragma once

#include "app/command_registry.h"
#include "app/shell_state.h"
#include "platform/core/application.h"
#include "platform/core/cursor.h"

// The application object: the main window, the message filter and Help.
class JssApp : public platform::TApplication {
  public:
    // `commands`: the sheet commands, bound on the main frame beside its own.
    explicit JssApp(const char* startupFile, CommandTable commands = {});
    ~JssApp() override;

    bool CanClose() override;
    bool ProcessAppMsg(platform::Message& msg) override;
    void InitMainWindow() override;
    bool IdleAction(long idleCount) override { return TApplication::IdleAction(idleCount); }

    void SetupSpeedBar(SDIDecFrame* frame);
    void CmHelpContents();
    void CmHelpFormulas();
    void CmHelpUsing();

    Flag bHelpOpened = 0;
    Flag bContextHelp = 0;
    bool hHelpCursor = false;  // the help cursor is loaded
    platform::Cursor helpCursor;

  private:
    void endContextHelp();
    CommandTable commands_;
};
