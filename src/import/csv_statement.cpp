#include "import/csv_statement.h"

#include <algorithm>

#include "engine/file/csv/csv.h"
#include "import/amount_text.h"
#include "import/text_encoding.h"

namespace bank {

std::string forEachCsvRow(std::string_view text, char delimiter,
                          const std::function<void(int, const std::vector<std::string>&)>& row,
                          bool windows1252) {
    std::vector<std::string> fields;
    size_t current = 0;
    auto flush = [&] {
        if (!fields.empty()) row(int(current) + 1, fields);
        fields.clear();
    };
    std::string error;
    const bool ok = engine::csv::readFields(
        text,
        [&](size_t r, size_t, std::string_view field) {
            if (r != current) {
                flush();
                current = r;
            }
            if (windows1252)
                fields.push_back(windows1252ToUtf8(field));
            else
                fields.emplace_back(field);
        },
        {}, &error, delimiter);
    if (!ok) return error;
    flush();
    return "";
}

namespace {
std::string cell(const std::vector<std::string>& fields, int column) {
    if (column < 0 || size_t(column) >= fields.size()) return "";
    return fields[size_t(column)];
}

bool blankRow(const std::vector<std::string>& fields) {
    for (const std::string& f : fields)
        if (f.find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}
}  // namespace

CsvValueHints csvValueHints(std::string_view text, const CsvLayout& layout, bool windows1252) {
    OrderFit fit;
    bool comma = false;
    forEachCsvRow(
        text, layout.delimiter,
        [&](int line, const std::vector<std::string>& fields) {
            if (line <= layout.skipRows || blankRow(fields)) return;
            fit.add(cell(fields, layout.dateColumn));
            if (!comma) {
                const std::string amounts[] = {cell(fields, layout.amountColumn),
                                               cell(fields, layout.debitColumn),
                                               cell(fields, layout.creditColumn)};
                comma = looksDecimalComma(amounts);
            }
        },
        windows1252);
    return {fit.orders(), comma};
}

std::optional<CsvLayout> findCsvLayout(std::string_view text, const std::string& name,
                                       std::string* why) {
    const std::string header = firstLine(text);
    if (!name.empty()) {
        std::optional<CsvLayout> layout = savedLayout(name);
        if (!layout && why) *why = "there is no saved layout \"" + name + "\"";
        return layout;
    }
    if (std::optional<CsvLayout> saved = savedLayoutForHeader(header)) return saved;
    const char delimiter = guessDelimiter(header);
    std::vector<std::string> names;
    forEachCsvRow(header, delimiter, [&](int line, const std::vector<std::string>& fields) {
        if (line == 1) names = fields;
    });
    std::optional<CsvLayout> layout = layoutFromHeader(names);
    if (!layout) {
        if (why)
            *why =
                "its columns are not known (no Date, Description and Amount in its first line) "
                "and no layout is named";
        return std::nullopt;
    }
    layout->delimiter = delimiter;
    layout->header = header;
    layout->skipRows = 1;
    return layout;
}

Statement readCsvStatement(std::string_view text, const CsvLayout& given,
                           const ReadProgress& progress, bool windows1252) {
    CsvLayout layout = given;
    if (!layout.dateOrder || !layout.decimalComma) {
        const CsvValueHints hints = csvValueHints(text, layout, windows1252);
        if (!layout.dateOrder)
            layout.dateOrder =
                hints.dateOrders.empty() ? DateOrder::MonthDayYear : hints.dateOrders.front();
        if (!layout.decimalComma) layout.decimalComma = hints.decimalComma;
    }
    Statement out;
    out.kind = "CSV";
    const double lines = double(std::count(text.begin(), text.end(), '\n') + 1);
    // One transaction a line at most: the rows are not copied as they grow.
    out.rows.reserve(std::min<std::size_t>(std::size_t(lines), kMaxTransactions + 1));
    const std::string error = forEachCsvRow(
        text, layout.delimiter,
        [&](int line, const std::vector<std::string>& fields) {
            if (out.stopped) return;
            if (progress && line % 1024 == 0 && !progress(line / lines)) {
                out.stopped = true;
                return;
            }
            if (line <= layout.skipRows || blankRow(fields) || out.rows.size() > kMaxTransactions)
                return;
            Transaction t;
            t.line = line;
            std::string why;
            const std::string dateText = cell(fields, layout.dateColumn);
            if (std::optional<Date> d = parseDate(dateText, *layout.dateOrder, &why))
                t.date = *d;
            else
                t.problem = dateText.empty() ? "the row has no date" : why;
            std::optional<std::int64_t> cents;
            if (layout.amountColumn >= 0) {
                cents = parseCents(cell(fields, layout.amountColumn), *layout.decimalComma, &why);
                if (cents && !layout.moneyOutNegative) *cents = -*cents;
            } else {
                const std::string out = cell(fields, layout.debitColumn);
                const std::string in = cell(fields, layout.creditColumn);
                const bool hasOut = out.find_first_not_of(" \t") != std::string::npos;
                const bool hasIn = in.find_first_not_of(" \t") != std::string::npos;
                std::optional<std::int64_t> a = hasOut ? parseCents(out, *layout.decimalComma, &why)
                                                       : std::optional<std::int64_t>(0);
                std::optional<std::int64_t> b = a && hasIn
                                                    ? parseCents(in, *layout.decimalComma, &why)
                                                    : std::optional<std::int64_t>(0);
                if (!hasOut && !hasIn)
                    why = "the row has no amount";
                else if (a && b)
                    cents = (*b < 0 ? -*b : *b) - (*a < 0 ? -*a : *a);
            }
            if (cents)
                t.cents = *cents;
            else if (t.problem.empty())
                t.problem = why;
            std::string description;
            for (int c : layout.descriptionColumns) {
                std::string part = plainText(cell(fields, c));
                if (part.empty() || description.find(part) != std::string::npos) continue;
                description += (description.empty() ? "" : " - ") + part;
            }
            t.payee = description;
            t.bankId = plainText(cell(fields, layout.idColumn));
            out.rows.push_back(std::move(t));
        },
        windows1252);
    if (out.stopped) {
        out.rows.clear();
    } else if (!error.empty()) {
        out.rows.clear();
        out.error = error;
    } else if (out.rows.size() > kMaxTransactions) {
        out.rows.clear();
        out.error = tooManyTransactions();
    }
    return out;
}

}  // namespace bank
