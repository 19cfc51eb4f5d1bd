#pragma once

#include <string>

#include "import/csv_layout.h"
#include "platform/core/dialog.h"

namespace platform {
class TComboBox;
class TEdit;
}  // namespace platform

// Asked when a CSV file's columns are not known: either a saved layout is
// chosen by name, or a new one is described and saved under the name the
// user gives (in the settings file). After OK, layoutName() names the
// layout to read the file with.
class D_CsvLayout : public platform::TDialog {
  public:
    // The dialog shows the first lines of the file `fileName`.
    D_CsvLayout(platform::TWindow* parent, std::string fileName);

    const std::string& layoutName() const { return name_; }

  protected:
    void EvInitDialog() override;
    void CmOk() override;

  private:
    void BNClickedHelp();
    // The column number typed into `id` (1 the first), 0 when empty, -1 when
    // it is no column number.
    int columnIn(int id) const;

    std::string fileName_;
    std::string text_;
    std::string name_;
    platform::TComboBox* saved_;
    platform::TComboBox* delimiter_;
    platform::TComboBox* dateOrder_;
    platform::TComboBox* moneyOut_;
};
