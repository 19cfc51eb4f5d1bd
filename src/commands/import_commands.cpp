// File | Import Transactions: a bank or card file into the current account,
// through the preview.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/d_csv_layout.h"
#include "commands/d_import.h"
#include "commands/frame_shell.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_store.h"
#include "import/import_session.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_tally.h"
#include "platform/core/progress_dialog.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

constexpr const char* kCaption = "Import Transactions";

void warn(const TWindow* owner, const std::string& text) {
    MessageBox(owner, text, kCaption, MessageBoxButtons::Ok, MessageBoxIcon::Warning);
}

std::string monthList(const std::vector<int>& months) {
    std::string out;
    for (size_t i = 0; i < months.size(); ++i)
        out += (i == 0 ? "" : i + 1 == months.size() ? " and " : ", ") + VELMMonthName(months[i]);
    return out;
}

// Which order the dates of a file are in, when they leave it open; nothing
// when the user cancels.
std::optional<bank::DateOrder> askDateOrder(const TWindow* owner, const std::string& file) {
    const int answer = MessageBox(
        owner,
        "The dates in " + file +
            " can be read as month/day/year or as day/month/year.  Are they month/day/year (as "
            "1/31/2026)?  Choose No for day/month/year (as 31/1/2026).",
        kCaption, MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
    if (answer == IDYES) return bank::DateOrder::MonthDayYear;
    if (answer == IDNO) return bank::DateOrder::DayMonthYear;
    return std::nullopt;
}

// What a long import's progress says it is doing.
std::string stepText(bank::ImportStep step, int month, const std::string& file) {
    switch (step) {
        case bank::ImportStep::ReadingFile:
            return "Reading " + file.substr(file.find_last_of('/') + 1);
        case bank::ImportStep::ReadingLedgers:
            return month ? "Reading the ledger of " + VELMMonthName(month)
                         : "Reading the month ledgers";
        case bank::ImportStep::Matching:
            return "Matching the transactions with the record and the ledgers";
        case bank::ImportStep::Writing:
            return month ? "Writing the ledger of " + VELMMonthName(month) : "Saving the account";
    }
    return "";
}

// What Import did, for the user.
std::string summary(const bank::ImportSession& session, const bank::ApplyResult& applied) {
    std::string text = std::to_string(applied.imported) +
                       (applied.imported == 1 ? " transaction was" : " transactions were") +
                       " imported";
    if (!applied.monthsWritten.empty()) text += " into " + monthList(applied.monthsWritten);
    text += ".  ";
    const int leftOut = int(session.plan.rows.size()) - applied.imported;
    if (leftOut > 0) text += std::to_string(leftOut) + " left out.  ";
    for (const bank::MonthFailure& f : applied.failed)
        text += f.month == 0 ? "The months were written, but " + f.reason + ".  "
                             : VELMMonthName(f.month) + " could not be written (" + f.path + ": " +
                                   f.reason + "); its rows were not imported.  ";
    if (!applied.recordError.empty())
        text += "The import record could not be written: " + applied.recordError +
                ".  Importing this file again would bring its rows in twice.  ";
    return text;
}

}  // namespace

void CmFileImportTransactions(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    // The months are written on disk: a changed sheet in the view is saved
    // (or not) first, and the view is emptied so that it cannot overwrite them.
    if (!shell.newSheet()) return;
    shell.showWelcome();
    bank::ImportSession session;
    session.account.dir = VELMReadSetting("Setup", "YearDir", "(blank)");
    session.account.year = VELMReadSetting("Setup", "Year", "(blank)");
    if (session.account.dir == "(blank)" || session.account.year == "(blank)") {
        MessageBox(&frame,
                   "Directory not found, use File | New Account to generate a directory and files.",
                   "Error", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    // Another VELM that has the account open keeps it: nothing is imported then.
    if (BookLocks* locks = shell.bookLocks()) {
        if (!locks->holdAccount(&frame, session.account.dir)) return;
        if (locks->isReadOnly(bank::recordPath(session.account.dir))) {
            warn(&frame, "The account in " + session.account.dir +
                             " is in use by another VELM and open here read-only: nothing can be "
                             "imported into it now.");
            return;
        }
    }
    TOpenSaveData data;
    data.Flags = ofn::FileMustExist | ofn::HideReadOnly;
    data.Filter =
        "Bank statements (*.ofx;*.qfx;*.qif;*.csv)|*.ofx;*.qfx;*.qif;*.csv|All files (*.*)|*.*|";
    if (TFileOpenDialog(&frame, data, kCaption).Execute() != IDOK) return;

    const std::string appDir = VELMReadSetting("Setup", "AppDir", "");
    std::string dictionaryText;
    dictionary::ReadResult dictionary =
        dictionary::readDictionary(dictionary::dictionaryPath(appDir));
    if (dictionary.status == dictionary::ReadStatus::Ok) dictionaryText = dictionary.text;

    std::optional<bank::DateOrder> order;
    std::string layout;
    bank::PrepareResult prepared;
    while (true) {
        shell.setBusy(true);
        {
            // A long import shows how far it has come; Escape or Cancel stops it.
            TProgressDialog work(&frame, velm::kImportProgressDialog, velm::kImportProgressText,
                                 velm::kImportProgressBar);
            prepared = bank::prepareImport(session, data.FileName, layout, order, dictionaryText,
                                           [&](bank::ImportStep step, int month, double done) {
                                               return work.Advance(
                                                   stepText(step, month, data.FileName), done);
                                           });
        }
        shell.setBusy(false);
        if (prepared.stopped) {
            MessageBox(&frame, "Import stopped: nothing was written.", kCaption,
                       MessageBoxButtons::Ok, MessageBoxIcon::Information);
            return;
        }
        if (prepared.needsLayout) {
            D_CsvLayout ask(&frame, data.FileName);
            if (ask.Execute() != IDOK) return;
            layout = ask.layoutName();
            continue;
        }
        if (prepared.openDateOrders.empty()) break;
        order = askDateOrder(&frame, data.FileName);
        if (!order) return;
    }
    if (!prepared.error.empty()) {
        warn(&frame, "Could not import " + data.FileName + ": " + prepared.error + ".");
        return;
    }

    D_Import preview(
        &frame, session, appDir,
        data.FileName + "  into  " + session.account.dir + "  (" + session.account.year + ")");
    if (preview.Execute() != IDOK) return;

    shell.setBusy(true);
    bank::ApplyResult applied;
    {
        // Writing is not stopped half way.
        TProgressDialog work(&frame, velm::kImportProgressDialog, velm::kImportProgressText,
                             velm::kImportProgressBar);
        work.SetStoppable(false);
        applied = bank::applyImport(session, VELMCurrentTallyRates(),
                                    [&](bank::ImportStep step, int month, double done) {
                                        return work.Advance(stepText(step, month, ""), done);
                                    });
    }
    shell.setBusy(false);
    const bool failed = !applied.failed.empty() || !applied.recordError.empty();
    MessageBox(&frame, summary(session, applied), kCaption, MessageBoxButtons::Ok,
               failed ? MessageBoxIcon::Warning : MessageBoxIcon::Information);
    if (!applied.monthsWritten.empty()) {
        const MonthNames first = VELMConvertMonthNumber(applied.monthsWritten.front());
        VELMOpenYearFile(s.hview, shell, first.stem, VELMMonthName(applied.monthsWritten.front()));
    }
}

CommandTable importCommands() {
    return {
        {CM_FILE_IMPORT_TRANSACTIONS, CmFileImportTransactions},
    };
}
