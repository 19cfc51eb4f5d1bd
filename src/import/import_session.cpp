#include "import/import_session.h"

#include "engine/api/sheet_registry.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_names.h"
#include "ledger/velm_tally.h"

namespace bank {

PrepareResult prepareImport(ImportSession& session, const std::string& path,
                            const std::string& layoutName, std::optional<DateOrder> dateOrder,
                            const std::string& dictionaryText, const ImportProgress& progress) {
    PrepareResult result;
    session.path = path;
    session.plan = {};
    // Shares of the whole: the file's reading weighs most.
    constexpr double kFile = 0.4, kLedgers = 0.2, kMatching = 0.4;
    auto told = [&](ImportStep step, int month, double done) {
        return !progress || progress(step, month, done);
    };
    if (!told(ImportStep::ReadingFile, 0, 0)) {
        result.stopped = true;
        return result;
    }
    const ReadProgress reading = [&](double done) {
        return told(ImportStep::ReadingFile, 0, done * kFile);
    };
    session.file = readStatementFile(path, layoutName, dateOrder, reading);
    if (session.file.statement.stopped || !told(ImportStep::ReadingLedgers, 0, kFile)) {
        result.stopped = true;
        return result;
    }
    if (!session.file.statement.error.empty()) {
        result.error = session.file.statement.error;
        result.needsLayout =
            session.file.statement.kind == "CSV" && !session.file.layout && layoutName.empty();
        return result;
    }
    if (!session.file.openDateOrders.empty()) {
        result.openDateOrders = session.file.openDateOrders;
        return result;
    }
    std::string why;
    if (!session.record.load(session.account.dir, &why)) {
        result.error = why;
        return result;
    }
    session.ledgers = std::make_unique<MonthLedgers>(session.account);
    bool stopped = false;
    result.unreadMonths = session.ledgers->read(
        [&](int month, double done) {
            return told(ImportStep::ReadingLedgers, month, kFile + done * kLedgers);
        },
        &stopped);
    if (stopped || !told(ImportStep::Matching, 0, kFile + kLedgers)) {
        session.ledgers.reset();
        result.stopped = true;
        return result;
    }
    if (result.unreadMonths.size() == 12) {
        result.error = "none of the account's month ledgers can be read (" +
                       result.unreadMonths.front().path + ": " +
                       result.unreadMonths.front().reason + ")";
        return result;
    }
    // A CSV layout found from the header is known by that header.
    std::string layout;
    if (session.file.layout)
        layout = session.file.layout->name.empty() ? session.file.layout->header
                                                   : session.file.layout->name;
    const CodeSuggester codes(dictionaryText);
    bool going = true;
    session.plan = planImport(
        session.file.statement, statementSource(session.file.statement, layout),
        session.account.year, session.record, session.ledgers->rows(), codes, [&](double done) {
            return going = told(ImportStep::Matching, 0, kFile + kLedgers + done * kMatching);
        });
    if (!going || !told(ImportStep::Matching, 0, 1.0)) {
        session.plan = {};
        result.stopped = true;
    }
    return result;
}

ApplyResult applyImport(ImportSession& session, const TallyRates& rates,
                        const ImportProgress& progress) {
    ApplyResult result;
    if (!session.ledgers) return result;
    result.failed = session.ledgers->write(
        session.plan, rates, &result.monthsWritten, [&](int month, double done) {
            return !progress || progress(ImportStep::Writing, month, done);
        });
    std::vector<bool> written(13);
    for (int m : result.monthsWritten) written[size_t(m)] = true;
    auto imported = [&](const PlannedRow& p) {
        return p.ticked && p.month >= 1 && p.month <= 12 && written[size_t(p.month)];
    };
    auto leftOut = [&](const PlannedRow& p) {
        return !p.ticked && p.state == RowState::Transfer && !session.record.has(p.key);
    };
    std::size_t entries = session.record.entries().size();
    for (const PlannedRow& p : session.plan.rows) entries += imported(p) || leftOut(p);
    session.record.reserve(entries);
    bool changed = false;
    for (const PlannedRow& p : session.plan.rows) {
        if (!imported(p) && !leftOut(p)) continue;
        const bool in = imported(p);
        result.imported += in;
        session.record.add({p.key, !in, session.plan.source, p.month, p.transaction.date,
                            p.transaction.cents, in ? ledgerDescription(p) : p.description});
        changed = true;
    }
    if (changed) session.record.save(session.account.dir, &result.recordError);
    return result;
}

std::string accountYear(const std::string& dir, std::string* why) {
    const std::string path = (dir == "/" ? "" : dir) + "/use.vts";
    const engine::SSHandle h = engine::createSheet();
    std::int16_t fileType = 0;
    engine::SSREAD(h, path.c_str(), &fileType);
    std::string year;
    if (fileType != 0) year = VELMReadBusinessUseSheet(h).year;
    engine::releaseSheet(h);
    if (fileType == 0 || !VELMIsUsableYear(year)) {
        if (why) *why = "it is not an account folder (" + path + " cannot be read)";
        return "";
    }
    return year;
}

}  // namespace bank
