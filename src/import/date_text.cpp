#include "import/date_text.h"

namespace bank {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

struct Parts {
    std::string field[3];
    bool apostropheYear = false;  // the third field came after a "'"
};

std::optional<Parts> split(std::string_view text) {
    Parts p;
    int k = 0;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.size();
    while (end > i && text[end - 1] == ' ') --end;
    text = text.substr(i, end - i);
    if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string_view::npos) {
        p.field[0] = std::string(text.substr(0, 4));
        p.field[1] = std::string(text.substr(4, 2));
        p.field[2] = std::string(text.substr(6, 2));
        return p;
    }
    bool inField = false;
    for (char c : text) {
        if (isDigit(c)) {
            if (!inField) {
                if (k == 3) return std::nullopt;
                inField = true;
                ++k;
            }
            p.field[k - 1] += c;
        } else if (c == '/' || c == '-' || c == '.' || c == ' ' || c == '\'') {
            if (c == '\'' && k == 2) p.apostropheYear = true;
            inField = false;
        } else {
            return std::nullopt;
        }
    }
    if (k != 3) return std::nullopt;
    return p;
}

int yearOf(const std::string& field, bool apostrophe) {
    const int y = std::stoi(field);
    if (field.size() > 2) return y;
    if (apostrophe || y < 70) return 2000 + y;
    return 1900 + y;
}
}  // namespace

bool isRealDate(const Date& d) {
    return d.year >= 1 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysInMonth(d.year, d.month);
}

std::optional<Date> parseDate(std::string_view text, DateOrder order, std::string* why) {
    std::optional<Parts> p = split(text);
    if (!p || p->field[0].size() > 4 || p->field[1].size() > 2 || p->field[2].size() > 4) {
        if (why) *why = "\"" + std::string(text) + "\" is not a date";
        return std::nullopt;
    }
    if (p->field[0].size() == 4) order = DateOrder::YearMonthDay;  // 2026-01-05 in any file
    Date d;
    if (order == DateOrder::YearMonthDay) {
        if (p->field[2].size() > 2) {
            if (why) *why = "\"" + std::string(text) + "\" is not a date";
            return std::nullopt;
        }
        d = {yearOf(p->field[0], false), std::stoi(p->field[1]), std::stoi(p->field[2])};
    } else {
        if (p->field[0].size() > 2) {
            if (why) *why = "\"" + std::string(text) + "\" is not a date";
            return std::nullopt;
        }
        const int a = std::stoi(p->field[0]), b = std::stoi(p->field[1]);
        const int y = yearOf(p->field[2], p->apostropheYear);
        d = order == DateOrder::MonthDayYear ? Date{y, a, b} : Date{y, b, a};
    }
    if (!isRealDate(d)) {
        if (why) *why = "the date " + std::string(text) + " does not exist";
        return std::nullopt;
    }
    return d;
}

constexpr DateOrder kOrders[] = {DateOrder::MonthDayYear, DateOrder::DayMonthYear,
                                 DateOrder::YearMonthDay};

void OrderFit::add(std::string_view value) {
    if (value.find_first_not_of(' ') == std::string_view::npos) return;
    std::optional<Parts> p = split(value);
    // A four-digit first field is Y-M-D whatever the order asked.
    const bool yearFirst = p && p->field[0].size() == 4;
    for (int i = 0; i < 3; ++i) {
        if (!fits_[i]) continue;
        const DateOrder order = kOrders[i];
        if (yearFirst != (order == DateOrder::YearMonthDay) || !parseDate(value, order))
            fits_[i] = false;
    }
    any_ = true;
}

std::vector<DateOrder> OrderFit::orders() const {
    std::vector<DateOrder> fit;
    if (!any_) return fit;
    for (int i = 0; i < 3; ++i)
        if (fits_[i]) fit.push_back(kOrders[i]);
    return fit;
}

std::string orderName(DateOrder order) {
    switch (order) {
        case DateOrder::MonthDayYear:
            return "M/D/Y";
        case DateOrder::DayMonthYear:
            return "D/M/Y";
        case DateOrder::YearMonthDay:
            return "Y-M-D";
    }
    return "";
}

std::optional<DateOrder> orderNamed(std::string_view name) {
    for (DateOrder order : kOrders)
        if (orderName(order) == name) return order;
    return std::nullopt;
}

std::string ledgerDateText(const Date& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

long dayNumber(const Date& date) {
    // Days from civil (H. Hinnant's algorithm).
    const int y = date.year - (date.month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy =
        unsigned((153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return long(era) * 146097 + long(doe) - 719468;
}

}  // namespace bank
