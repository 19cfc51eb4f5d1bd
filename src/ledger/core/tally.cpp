#include "ledger/core/tally.h"

#include <charconv>

#include "ledger/core/codes.h"

namespace {

// The setting a class's adjusted debit is worked out by: a percentage, or
// for the telephone by subtraction an amount taken off each row.
struct ClassRate {
    const std::optional<std::string>& value;
    bool subtract = false;
};

ClassRate rateOf(TallyClass c, const TallyRates& rates) {
    switch (c) {
        case TallyClass::Vehicle:
            return {rates.vehicle};
        case TallyClass::Office:
            return {rates.office};
        case TallyClass::Telephone:
            if (rates.percentMethod) return {rates.telePercent};
            return {rates.teleSubtract, true};
        case TallyClass::Utilities:
            return {rates.utilities};
        case TallyClass::AllOther:
            break;
    }
    return {rates.allOthers};
}

}  // namespace

std::optional<std::string> VELMAdjustedDebitTail(TallyClass c, const TallyRates& rates) {
    const ClassRate rate = rateOf(c, rates);
    if (!rate.value) return std::nullopt;
    if (rate.subtract) return "-" + *rate.value + ")";
    return "*" + *rate.value + "/100)";
}

std::optional<std::string> VELMAdjustedDebitFormula(int row, std::string_view code,
                                                    const TallyRates& rates) {
    const std::optional<std::string> tail = VELMAdjustedDebitTail(VELMTallyClassOf(code), rates);
    if (!tail) return std::nullopt;
    return "=(D" + std::to_string(row) + *tail;
}

std::optional<double> VELMAdjustedDebitValue(std::string_view code, double debit, int rows,
                                             const TallyRates& rates) {
    const ClassRate rate = rateOf(VELMTallyClassOf(code), rates);
    if (!rate.value) return std::nullopt;
    // Plain decimals, read without the locale.
    double value = 0;
    std::from_chars(rate.value->data(), rate.value->data() + rate.value->size(), value);
    if (rate.subtract) return debit - value * rows;
    return debit * value / 100;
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
