#include "import/import_plan.h"

#include <map>
#include <unordered_map>

#include "import/date_text.h"
#include "import/text_encoding.h"
#include "ledger/velm_names.h"

namespace bank {

namespace {
constexpr long kNearDays = 4;

bool inYear(const Date& date, const std::string& year) {
    const std::string y = std::to_string(date.year);
    if (y == year) return true;
    return year.size() == 2 && y.size() == 4 && y.substr(2) == year;
}

std::string monthRow(int month, int row) {
    return VELMMonthName(month) + " row " + std::to_string(row);
}

// The ledger rows an import put there, by month, date, amount and description.
using RowKey = std::tuple<int, std::string, std::int64_t, std::string>;
}  // namespace

std::string stateText(RowState state) {
    switch (state) {
        case RowState::New:
            return "new";
        case RowState::Duplicate:
            return "already imported";
        case RowState::PossibleDuplicate:
            return "possible duplicate";
        case RowState::Transfer:
            return "transfer";
        case RowState::OutsideYear:
            return "outside the tax year";
        case RowState::Unreadable:
            return "not readable";
    }
    return "";
}

int ImportPlan::count(RowState state) const {
    int n = 0;
    for (const PlannedRow& r : rows) n += r.state == state;
    return n;
}

std::string ledgerDescription(const PlannedRow& row) {
    if (row.state != RowState::Transfer) return row.description;
    constexpr std::string_view kNote = " (transfer)";
    return cutUtf8(row.description, kMaxDescription - kNote.size()) + std::string(kNote);
}

std::string ledgerCode(const PlannedRow& row) {
    return row.state == RowState::Transfer ? "void" : row.code;
}

std::string statementSource(const Statement& statement, const std::string& layoutName) {
    // An account's OFX and QFX downloads carry the same ids.
    if (!statement.account.empty()) return "OFX " + statement.account;
    if (statement.kind == "CSV" && !layoutName.empty()) return "CSV " + layoutName;
    return statement.kind;
}

ImportPlan planImport(Statement& statement, const std::string& source, const std::string& year,
                      const ImportRecord& record, const std::vector<LedgerRow>& ledgerRows,
                      const CodeSuggester& codes, const std::function<bool(double)>& progress) {
    ImportPlan plan;
    plan.source = source;
    std::vector<std::string> keys = transactionKeys(statement, plan.source);

    // Hand-typed rows: the ledger's rows less those the record put there.
    std::map<RowKey, int> imported;
    for (const RecordEntry& e : record.entries())
        if (!e.transfer) ++imported[{e.month, ledgerDateText(e.date), e.cents, e.description}];
    std::unordered_map<std::int64_t, std::vector<const LedgerRow*>> handTyped;
    for (const LedgerRow& r : ledgerRows) {
        auto it = imported.find({r.month, r.dateText, r.cents, r.description});
        if (it != imported.end() && it->second > 0) {
            --it->second;
            continue;
        }
        if (r.date.year && r.cents != 0) handTyped[r.cents].push_back(&r);
    }
    // Transactions of other files, by amount, for transfer pairs.
    std::unordered_map<std::int64_t, std::vector<const RecordEntry*>> others;
    for (const RecordEntry& e : record.entries())
        if (e.source != plan.source) others[e.cents].push_back(&e);

    // Description -> suggested code; the descriptions are the plan's own.
    std::unordered_map<std::string_view, std::string> codeOf;
    std::map<const LedgerRow*, bool> taken;
    plan.rows.reserve(statement.rows.size());
    for (size_t i = 0; i < statement.rows.size(); ++i) {
        // A code suggestion is a dictionary lookup: a file of many
        // descriptions takes a while.
        if (progress && i % 256 == 0 && !progress(double(i) / double(statement.rows.size())))
            return {};
        PlannedRow p;
        p.transaction = std::move(statement.rows[i]);
        const Transaction& t = p.transaction;
        p.key = std::move(keys[i]);
        std::string description = t.payee;
        if (!t.memo.empty() && t.memo != t.payee)
            description += description.empty() ? t.memo : " - " + t.memo;
        p.description = cutUtf8(description, kMaxDescription);
        p.cut = p.description.size() < description.size();
        // The payee and memo are in the description now: not kept twice.
        std::string().swap(p.transaction.payee);
        std::string().swap(p.transaction.memo);
        if (!t.problem.empty()) {
            p.state = RowState::Unreadable;
            p.note = t.problem;
            plan.rows.push_back(std::move(p));
            continue;
        }
        const RecordEntry* before = record.find(p.key);
        if (before && !before->transfer) {
            p.state = RowState::Duplicate;
            p.month = before->month;
            plan.rows.push_back(std::move(p));
            continue;
        }
        if (!inYear(t.date, year)) {
            p.state = RowState::OutsideYear;
            p.note = "the account's tax year is " + year;
            plan.rows.push_back(std::move(p));
            continue;
        }
        p.month = t.date.month;
        const long day = dayNumber(t.date);
        if (t.markedTransfer || before) {
            p.state = RowState::Transfer;
            p.note = "the file marks it as a transfer or payment";
        } else if (auto other = others.find(-t.cents); other != others.end() && t.cents != 0) {
            for (const RecordEntry* e : other->second) {
                if (std::labs(dayNumber(e->date) - day) > kNearDays) continue;
                p.state = RowState::Transfer;
                p.note = "the other side of " + ledgerDateText(e->date) + " " + e->description +
                         " (" + e->source + ")";
                break;
            }
        }
        if (p.state == RowState::New) {
            if (auto same = handTyped.find(t.cents); same != handTyped.end()) {
                for (const LedgerRow* r : same->second) {
                    if (taken[r] || std::labs(dayNumber(r->date) - day) > kNearDays) continue;
                    taken[r] = true;
                    p.state = RowState::PossibleDuplicate;
                    p.note = "matches " + monthRow(r->month, r->row) + ": " + r->dateText + " " +
                             r->description;
                    break;
                }
            }
        }
        if (p.cut)
            p.note += (p.note.empty() ? "" : "; ") + std::string("description cut to ") +
                      std::to_string(kMaxDescription) + " characters";
        p.ticked = p.state == RowState::New;
        // Rows were reserved: the description stays where it is.
        PlannedRow& row = plan.rows.emplace_back(std::move(p));
        auto known = codeOf.find(row.description);
        if (known == codeOf.end())
            known = codeOf.emplace(row.description, codes.suggest(row.description)).first;
        row.code = known->second;
    }
    // The file's rows are the plan's now.
    std::vector<Transaction>().swap(statement.rows);
    keys = {};
    return plan;
}

}  // namespace bank
