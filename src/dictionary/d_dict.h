#pragma once

#include <cstdint>
#include <string>

#include "engine/api/engine_calls.h"
#include "platform/core/dialog.h"

namespace platform {
class TEdit;
class TComboBox;
class TListBox;
}  // namespace platform

// The code dictionary dialog: suggests a ledger code for the active row from
// the words of its description (column B), writes the chosen code into
// column C, and adds keywords to the dictionary (VELM.DIC in `appDir`, or
// the user's own, see dictionary_store.h).
//
// Engine failures are not reported here: the first one is kept in `sserr`
// for the caller's error report.
class D_Dict : public platform::TDialog {
  public:
    D_Dict(platform::TWindow* parent, engine::SSHandle hview, std::string appDir);

    std::int16_t sserr = 0;
    bool codeWritten = false;  // OK wrote a code into column C

  protected:
    void EvInitDialog() override;
    bool IdleAction(long idleCount) override;
    void CmOk() override { OK_BNClicked(); }
    void CmCancel() override { Cancel_BNClicked(); }

  private:
    void OK_BNClicked();
    void Cancel_BNClicked();
    void Add_BNClicked();
    void Help_BNClicked();
    void BNClickedFindMatch();
    void LBNSelchangeMatch();

    void ListMatches(const std::string& word);
    int GetCellText(char* description, int size);  // 1 with a description, else 0
    std::string GetDictCode(int offset);
    bool JEdReadFile(const std::string& path, platform::TEdit& edit);

    std::string comboCode();  // the first word of the combo box's text
    void keep(std::int16_t result);

    engine::SSHandle hview_;
    std::string appDir_;
    platform::TEdit* cellEdit;
    platform::TEdit* keywordEdit;
    platform::TEdit* dictEdit;
    platform::TComboBox* codeCombo;
    platform::TListBox* matchList;
    std::uint16_t initOk = 1;
    std::string dictPath;
};
