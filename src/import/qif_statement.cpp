#include "import/qif_statement.h"

#include <string>
#include <vector>

#include "import/amount_text.h"
#include "import/date_text.h"
#include "import/text_encoding.h"

namespace bank {

namespace {
// The fields of a record, as they stand in the file's text.
struct Record {
    int line = 0;
    std::string_view date, amount, payee, memo, number, category;
};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}
}  // namespace

Statement readQifStatement(std::string_view text, const ReadProgress& progress) {
    Statement out;
    out.kind = "QIF";
    std::vector<Record> records;
    Record current;
    bool open = false;        // a record has a field
    bool inAccounts = false;  // !Account blocks describe accounts, not transactions
    bool sawType = false;
    int line = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(at, end - at);
        at = end + 1;
        ++line;
        if (progress && line % 1024 == 0 && !progress(double(at) / double(text.size()))) {
            out.stopped = true;
            return out;
        }
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.empty()) continue;
        if (l.front() == '!') {
            const std::string head = lower(l);
            inAccounts = head.starts_with("!account");
            if (head.starts_with("!type:")) {
                const std::string type = head.substr(6);
                if (type.rfind("bank", 0) != 0 && type.rfind("ccard", 0) != 0 &&
                    type.rfind("cash", 0) != 0) {
                    out.error = "it is a QIF file of type " + std::string(l.substr(6)) +
                                ", not of a bank or card account";
                    return out;
                }
                sawType = true;
            }
            continue;
        }
        if (inAccounts) continue;
        if (l.front() == '^') {
            if (open) records.push_back(current);
            if (records.size() > kMaxTransactions) {
                out.error = tooManyTransactions();
                return out;
            }
            current = Record{};
            open = false;
            continue;
        }
        if (!open) current.line = line;
        open = true;
        const std::string_view value = l.substr(1);
        switch (l.front()) {
            case 'D':
                current.date = value;
                break;
            case 'T':
            case 'U':
                current.amount = value;
                break;
            case 'P':
                current.payee = value;
                break;
            case 'M':
                current.memo = value;
                break;
            case 'N':
                current.number = value;
                break;
            case 'L':
                current.category = value;
                break;
            default:
                break;  // splits, addresses, cleared marks
        }
    }
    if (open && !current.date.empty()) records.push_back(current);
    if (!sawType) {
        out.error = "it has no !Type line of a bank or card account";
        return out;
    }
    OrderFit fit;
    std::vector<std::string> amounts;
    for (const Record& r : records) {
        fit.add(r.date);
        amounts.emplace_back(r.amount);
    }
    const std::vector<DateOrder> orders = fit.orders();
    DateOrder order = DateOrder::MonthDayYear;
    if (!orders.empty()) order = orders.front();
    const bool comma = looksDecimalComma(amounts);
    out.rows.reserve(records.size());
    for (const Record& r : records) {
        Transaction t;
        t.line = r.line;
        std::string why;
        if (std::optional<Date> d = parseDate(r.date, order, &why))
            t.date = *d;
        else
            t.problem = r.date.empty() ? "the record has no date" : why;
        if (std::optional<std::int64_t> cents = parseCents(r.amount, comma, &why))
            t.cents = *cents;
        else if (t.problem.empty())
            t.problem = r.amount.empty() ? "the record has no amount" : why;
        t.payee = plainText(r.payee);
        t.memo = plainText(r.memo);
        t.bankId = plainText(r.number);
        t.markedTransfer = !r.category.empty() && r.category.front() == '[';
        out.rows.push_back(std::move(t));
    }
    return out;
}

}  // namespace bank
