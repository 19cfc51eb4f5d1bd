#pragma once

#include <optional>
#include <string>

#include "ledger/depreciation.h"
#include "platform/core/dialog.h"

// What the user may change of an asset in the register, as typed.
struct AssetChoice {
    std::string code;         // the recovery class
    std::string businessUse;  // percent
    std::string section179;   // amount expensed
    std::string disposed;     // m/d/y, empty while the asset is kept
};

AssetChoice VELMAssetChoiceOf(const Asset& asset);

// Nothing when the choice can be taken for `asset`; else the message.
std::optional<std::string> VELMCheckAssetChoice(const AssetChoice& choice, const Asset& asset);

// The Change Asset dialog: OK checks the fields and keeps them in `choice`.
class D_Asset : public platform::TDialog {
  public:
    D_Asset(platform::TWindow* parent, AssetChoice& choice, const Asset& asset);

  protected:
    void SetupWindow() override;
    void CmOk() override;

  private:
    AssetChoice& choice_;
    AssetChoice typed_;
    Asset asset_;
};
