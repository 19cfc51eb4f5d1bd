#include "ledger/core/tally.h"

#include <charconv>

#include "ledger/core/codes.h"

std::optional<std::string> VELMAdjustedDebitTail(TallyClass c, const TallyRates& rates) {
    auto percent = [](const std::optional<std::string>& value) -> std::optional<std::string> {
        if (!value) return std::nullopt;
        return "*" + *value + "/100)";
    };
    switch (c) {
        case TallyClass::Vehicle:
            return percent(rates.vehicle);
        case TallyClass::Office:
            return percent(rates.office);
        case TallyClass::Telephone:
            if (rates.percentMethod) return percent(rates.telePercent);
            if (!rates.teleSubtract) return std::nullopt;
            return "-" + *rates.teleSubtract + ")";
        case TallyClass::Utilities:
            return percent(rates.utilities);
        case TallyClass::AllOther:
            break;
    }
    return percent(rates.allOthers);
}

std::optional<std::string> VELMAdjustedDebitFormula(int row, std::string_view code,
                                                    const TallyRates& rates) {
    const std::optional<std::string> tail = VELMAdjustedDebitTail(VELMTallyClassOf(code), rates);
    if (!tail) return std::nullopt;
    return "=(D" + std::to_string(row) + *tail;
}

std::optional<double> VELMAdjustedDebitValue(std::string_view code, double debit, int rows,
                                             const TallyRates& rates) {
    // Plain decimals, read without the locale.
    auto number = [](const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    auto percent = [&](const std::optional<std::string>& value) -> std::optional<double> {
        if (!value) return std::nullopt;
        return debit * number(*value) / 100;
    };
    switch (VELMTallyClassOf(code)) {
        case TallyClass::Vehicle:
            return percent(rates.vehicle);
        case TallyClass::Office:
            return percent(rates.office);
        case TallyClass::Telephone:
            if (rates.percentMethod) return percent(rates.telePercent);
            if (!rates.teleSubtract) return std::nullopt;
            return debit - number(*rates.teleSubtract) * rows;
        case TallyClass::Utilities:
            return percent(rates.utilities);
        case TallyClass::AllOther:
            break;
    }
    return percent(rates.allOthers);
}

bool VELMIsTotalRow(std::string_view a, std::string_view b, std::string_view c) {
    return a == "note" && b.substr(0, 12) == "TOTAL (last:" && c == "void";
}

bool VELMIsSumOfRowsAbove(std::string_view entry, char col, int row) {
    const char lower = static_cast<char>(col - 'A' + 'a');
    if (entry.size() < 7 || entry.substr(0, 5) != "=SUM(" || entry.back() != ')') return false;
    std::string_view ranges = entry.substr(5, entry.size() - 6);
    auto number = [](std::string_view& text) {
        int value = 0;
        std::size_t i = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000)
            value = value * 10 + (text[i++] - '0');
        text.remove_prefix(i);
        return i ? value : 0;
    };
    auto cell = [&](std::string_view& text) {
        if (text.empty() || (text[0] != col && text[0] != lower)) return 0;
        text.remove_prefix(1);
        return number(text);
    };
    while (true) {
        const int from = cell(ranges);
        if (!ranges.starts_with(':')) return false;
        ranges.remove_prefix(1);
        const int to = cell(ranges);
        if (from < 1 || to < from || to >= row) return false;
        if (ranges.empty()) return true;
        if (!ranges.starts_with(',')) return false;
        ranges.remove_prefix(1);
    }
}

std::string VELMTotalFormula(char col, int last, const std::vector<int>& skip) {
    std::string ranges;
    int from = 1;
    auto add = [&](int to) {
        if (to < from) return;
        if (!ranges.empty()) ranges += ",";
        ranges += col + std::to_string(from) + ":" + col + std::to_string(to);
    };
    for (int row : skip) {
        if (row > last) break;
        add(row - 1);
        from = row + 1;
    }
    add(last);
    if (ranges.empty()) ranges = std::string(1, col) + "1:" + col + "1";
    return "=SUM(" + ranges + ")";
}
