#include "ledger/velm_account_printing.h"

#include <string>
#include <vector>

#include "engine/printing/print_calls.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "platform/core/prompts.h"

using namespace engine;

namespace {

struct PrintedSheet {
    std::string stem, caption;
};

std::vector<PrintedSheet> months(int first, int step) {
    std::vector<PrintedSheet> list;
    for (int month = first; month <= 12; month += step) {
        const std::string stem = VELMConvertMonthNumber(month).stem;
        list.push_back({stem, VELMMonthName(month)});
    }
    return list;
}

std::string engineText(std::int16_t code) {
    char text[256] = "";
    SSERRORNUMBERTOTEXT(code, text, sizeof text);
    return std::string(text) + " #" + std::to_string(code);
}

bool printed(std::int16_t result) {
    return result == Ok || result == Cancelled;
}

void printSheets(SSHandle h, SheetShell& shell, const std::vector<PrintedSheet>& sheets) {
    const ledger::Account account = VELMReadAccount();
    if (!VELMOpenYearFile(h, shell, account, sheets[0].stem, sheets[0].caption)) return;
    shell.showState("Print Active!");
    SSSETPRINTAREA(h, "");
    const std::int16_t first = SSFILEPRINT(h, 0);
    shell.reportEngineError(first);
    if (!printed(first)) {
        shell.showState("Printing stopped: " + sheets[0].caption + " could not be printed.");
        return;
    }
    shell.setBusy(true);
    std::vector<std::string> missed;
    for (std::size_t i = 1; i < sheets.size(); ++i) {
        const PrintedSheet& sheet = sheets[i];
        if (!VELMOpenYearFile(h, shell, account, sheet.stem, sheet.caption)) {
            missed.push_back(sheet.caption + " (could not be loaded)");
            continue;
        }
        const std::int16_t result = SSFILEPRINT(h, 0);
        if (!printed(result)) missed.push_back(sheet.caption + " (" + engineText(result) + ")");
    }
    shell.setBusy(false);
    if (!missed.empty()) {
        std::string text = "These sheets were not printed:";
        for (const std::string& name : missed) text += "\n" + name;
        platform::MessageBox(shell.owner(), text, "Print VELM", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
    }
    shell.showState("   ");
    shell.showWelcome();
}

}  // namespace

void VELMPrintAllMonths(SSHandle h, SheetShell& shell) {
    printSheets(h, shell, months(1, 1));
}

void VELMPrintOddMonths(SSHandle h, SheetShell& shell) {
    printSheets(h, shell, months(1, 2));
}

void VELMPrintEvenMonths(SSHandle h, SheetShell& shell) {
    printSheets(h, shell, months(2, 2));
}

void VELMPrintStatements(SSHandle h, SheetShell& shell) {
    printSheets(h, shell,
                {{"use", "Business Use"},
                 {"bal", "Monthly Balance"},
                 {"yr", "Yearly Account Statement"},
                 {"grp", "Group Misc Property"}});
}
