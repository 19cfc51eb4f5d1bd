#include "import/import_command_line.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_store.h"
#include "import/import_session.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_tally.h"
#include "platform/services/lock_file.h"
#include "platform/services/program_module.h"

namespace bank {

namespace {
int fail(std::FILE* err, const std::string& text) {
    std::fprintf(err, "velm: %s\n", text.c_str());
    return 1;
}

std::string orderList(const std::vector<DateOrder>& orders) {
    std::string out;
    for (size_t i = 0; i < orders.size(); ++i)
        out += (i == 0 ? "" : i + 1 == orders.size() ? " and " : ", ") + orderName(orders[i]);
    return out;
}
// Reads, plans and writes, and prints what it met.
int importInto(ImportSession& session, const ImportOptions& options,
               const std::string& dictionaryText, std::FILE* out, std::FILE* err) {
    const PrepareResult prepared =
        prepareImport(session, options.file, options.layout, std::nullopt, dictionaryText);
    if (!prepared.error.empty())
        return fail(err, "cannot import " + options.file + ": " + prepared.error);
    if (!prepared.openDateOrders.empty())
        return fail(err, "cannot import " + options.file + ": its dates can be read as " +
                             orderList(prepared.openDateOrders) +
                             "; give a saved layout that names the order with --layout NAME");
    if (options.includePossible)
        for (PlannedRow& p : session.plan.rows)
            if (p.state == RowState::PossibleDuplicate) p.ticked = true;
    const ApplyResult applied = applyImport(session, VELMCurrentTallyRates());

    const ImportPlan& plan = session.plan;
    std::fprintf(out, "imported %d\n", applied.imported);
    std::fprintf(out, "duplicates %d\n", plan.count(RowState::Duplicate));
    std::fprintf(out, "possible duplicates %d\n", plan.count(RowState::PossibleDuplicate));
    std::fprintf(out, "transfers %d\n", plan.count(RowState::Transfer));
    std::fprintf(out, "outside the year %d\n", plan.count(RowState::OutsideYear));
    std::fprintf(out, "unreadable %d\n", plan.count(RowState::Unreadable));
    for (const PlannedRow& p : plan.rows)
        if (p.state == RowState::Unreadable)
            std::fprintf(out, "line %d: %s\n", p.transaction.line, p.note.c_str());
    for (const PlannedRow& p : plan.rows)
        if (p.cut && p.ticked)
            std::fprintf(out, "line %d: description cut to %zu characters\n", p.transaction.line,
                         kMaxDescription);
    std::fflush(out);
    int status = 0;
    for (const MonthFailure& f : applied.failed)
        status = fail(err, f.month == 0 ? "the months were written, but " + f.reason
                                        : "could not write " + f.path + ": " + f.reason +
                                              " (its rows were not imported)");
    if (!applied.recordError.empty())
        status = fail(err, "the import record could not be written: " + applied.recordError +
                               " (importing the file again would bring its rows in twice)");
    return status;
}
}  // namespace

int runImportCommand(const ImportOptions& options, std::FILE* out, std::FILE* err) {
    ImportSession session;
    if (!options.account.empty()) {
        session.account.dir = VELMAbsoluteDirectory(options.account);
        std::string why;
        session.account.year = accountYear(session.account.dir, &why);
        if (session.account.year.empty())
            return fail(err, "cannot import into " + session.account.dir + ": " + why);
    } else {
        session.account.dir = VELMReadSetting("Setup", "YearDir", "(blank)");
        session.account.year = VELMReadSetting("Setup", "Year", "(blank)");
        if (session.account.dir == "(blank)" || session.account.year == "(blank)")
            return fail(err,
                        "there is no current account: open one in VELM, or name its folder "
                        "with --account DIR");
    }
    // The program's folder, as the program records it at its first start.
    std::string appDir = VELMReadSetting("Setup", "AppDir", "");
    if (appDir.empty()) appDir = platform::programFolder();
    std::string dictionaryText;
    if (!appDir.empty()) {
        dictionary::ReadResult dictionary =
            dictionary::readDictionary(dictionary::dictionaryPath(appDir));
        if (dictionary.status == dictionary::ReadStatus::Ok) dictionaryText = dictionary.text;
    }
    // Another VELM that has the account open keeps it; the import holds the
    // account's lock while it runs.
    const std::string lockPath = BookLocks::accountLockPath(session.account.dir);
    const platform::LockInspection lock = platform::inspectLock(lockPath);
    if (lock.state == platform::LockState::Held)
        return fail(err, "cannot import into " + session.account.dir +
                             ": the account is in use by " + platform::lockHolderText(lock.holder));
    const bool locked =
        platform::writeLock(lockPath, lock.state == platform::LockState::Stale) == 0;
    const int status = importInto(session, options, dictionaryText, out, err);
    if (locked) platform::removeLock(lockPath);
    return status;
}

}  // namespace bank
