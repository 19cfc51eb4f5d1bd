#pragma once

#include <string>

#include "import/import_session.h"
#include "platform/core/dialog.h"

namespace platform {
class TListBox;
class TComboBox;
class TStatic;
}  // namespace platform

// The preview of File | Import Transactions: every transaction of the file
// with the month it goes to, its code and its state. The user ticks and
// unticks rows and changes codes (and may have a changed code remembered);
// nothing is written here: Import closes with OK and the caller imports
// the ticked rows, Cancel leaves everything as it was.
class D_Import : public platform::TDialog {
  public:
    D_Import(platform::TWindow* parent, bank::ImportSession& session, std::string appDir,
             std::string heading);

    // The list line of a row: "[x]  1/5/2026  Coffee Shop  -4.50  January  e=m/e  new".
    static std::string rowText(const bank::PlannedRow& row);

  protected:
    void EvInitDialog() override;
    void CmOk() override;

  private:
    void BNClickedTick();
    void BNClickedSetCode();
    void BNClickedHelp();
    void LBNSelchangeRows();

    bank::PlannedRow* selectedRow();
    void showRow(int index);  // the list line and the note of row `index`
    void showCounts();
    // Offers to remember `code` for descriptions with a word of the row's.
    void offerToRemember(const bank::PlannedRow& row, const std::string& code);

    bank::ImportSession& session_;
    std::string appDir_;
    std::string heading_;
    platform::TListBox* rows_;
    platform::TComboBox* codes_;
    platform::TStatic* note_;
    platform::TStatic* counts_;
};
