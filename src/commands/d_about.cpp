#include "commands/d_about.h"

#include "app/sdi_frame.h"
#include "commands/command_tables.h"
#include "commands/project_rc_version.h"
#include "platform/core/frame.h"
#include "platform/core/static_text.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

namespace {
constexpr unsigned kTextLength = 255;
constexpr size_t kVersionWordLength = 127;
}  // namespace

D_About::D_About(platform::TWindow* parent, int resourceId)
    : platform::TDialog(parent, resourceId),
      version_(new platform::TStatic(this, IDC_ABOUT_VERSION, kTextLength)),
      copyright_(new platform::TStatic(this, IDC_ABOUT_COPYRIGHT, kTextLength)),
      build_(new platform::TStatic(this, IDC_ABOUT_BUILD, kTextLength)) {}

void D_About::SetupWindow() {
    platform::TDialog::SetupWindow();
    Fill(ProjectRCVersion());
}

void D_About::Fill(const ProjectRCVersion& version) {
    std::string name, number, text;
    if (version.GetProductName(name) && version.GetProductVersion(number)) {
        const std::string word = version_->GetText().substr(0, kVersionWordLength);
        version_->SetText(name + " " + word + " " + number);
    }
    if (version.GetCopyright(text)) copyright_->SetText(text);
    if (version.GetDebug(text)) build_->SetText(text);
}

void CmHelpAbout(SDIDecFrame& frame, ShellState&) {
    D_About about(&frame, velm::kAboutDialog);
    about.Execute();
}

CommandTable aboutCommands() {
    return {{CM_HELP_ABOUT, CmHelpAbout}};
}
