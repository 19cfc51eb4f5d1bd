#include "ledger/velm_day_to_date.h"

#include <cstdlib>
#include <string>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "platform/services/text_case.h"

using namespace engine;

namespace {

// The month stem ("03_") of the sheet at `path` when it is a month ledger
// of the current account, else "".
std::string monthStemOf(const ledger::Account& account, const std::string& path) {
    const std::string dir = account.folder.value_or("(blank)");
    const std::string year = account.year.value_or("unknown");
    if (dir == "(blank)" || year == "unknown" || path.empty()) return "";
    for (int month = 1; month <= 12; ++month) {
        const std::string stem = VELMConvertMonthNumber(month).stem;
        auto ledger = VELMBuildFileName(dir, stem, year);
        if (ledger && platform::equalsIgnoreCase(*ledger, path)) return stem;
    }
    return "";
}

bool dayNumber(const std::string& text) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int day = std::atoi(text.c_str());
    return day >= 1 && day <= 31;
}

}  // namespace

int VELMDayToDate(SSHandle h, SheetShell& shell) {
    const ledger::Account account = VELMReadAccount();
    const std::string stem = monthStemOf(account, shell.sheetPath());
    if (stem.empty()) return 0;
    const std::string year = account.year.value_or("unknown");
    ledger::FirstFailure failure;
    std::int16_t last = 0;
    failure = SSGETLASTROW(h, &last);
    int written = 0;
    for (std::int16_t row = 1; row <= last; ++row) {
        const std::string text = VELMShownText(h, row, 1, failure);
        if (!dayNumber(text)) continue;
        const std::string date = stem.substr(0, 2) + "/" + text + "/" + year;
        failure = SSSETENTRYRC(h, row, 1, date.c_str());
        ++written;
    }
    shell.reportEngineError(failure.code);
    if (written) shell.markModified();
    shell.refreshEditBar();
    return written;
}
