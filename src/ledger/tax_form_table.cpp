#include "ledger/tax_form_table.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "ledger/velm_codes.h"
#include "ledger/velm_settings.h"
#include "platform/services/program_module.h"
#include "platform/services/regular_file.h"

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> fields(std::string_view s) {
    std::vector<std::string> out;
    for (;;) {
        std::size_t bar = s.find('|');
        out.emplace_back(trimmed(s.substr(0, bar)));
        if (bar == std::string_view::npos) return out;
        s.remove_prefix(bar + 1);
    }
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

std::optional<double> number(std::string_view s) {
    s = trimmed(s);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

bool isExpenseCode(std::string_view code) {
    if (code.substr(0, 2) != "e=") return false;
    for (const LedgerCode& c : VELMLedgerCodes())
        if (code == c.code) return true;
    return false;
}

struct Parser {
    TaxTables tables;
    std::set<std::string> codesOfYear;
    std::string part, partText;
    std::string error;

    TaxYearTable* year() { return tables.years.empty() ? nullptr : &tables.years.back(); }

    bool fail(std::string text) {
        error = std::move(text);
        return false;
    }

    std::optional<std::size_t> lineIndex(const TaxYearTable& t, std::string_view line) {
        for (std::size_t i = 0; i < t.lines.size(); ++i)
            if (t.lines[i].line == line) return i;
        return std::nullopt;
    }

    bool codes(TaxFormLine& l, std::string_view text) {
        l.codes = words(text);
        if (l.codes.empty()) return fail("the line names no codes");
        for (const std::string& c : l.codes) {
            if (!isExpenseCode(c)) return fail("'" + c + "' is not an expense code");
            if (!codesOfYear.insert(c).second) return fail("'" + c + "' is on two lines");
        }
        return true;
    }

    bool sum(TaxYearTable& t, TaxFormLine& l, std::string_view text) {
        l.rule = TaxLineRule::Sum;
        int sign = 1;
        bool wantTerm = true;
        std::vector<std::string> w = words(text);
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (!wantTerm) {
                if (w[i] != "+" && w[i] != "-") return fail("'" + w[i] + "' where + or - belongs");
                sign = w[i] == "+" ? 1 : -1;
                wantTerm = true;
                continue;
            }
            auto from = lineIndex(t, w[i]);
            if (!from) return fail("line " + w[i] + " is not an earlier line");
            std::size_t to = *from;
            if (i + 2 < w.size() && w[i + 1] == "..") {
                auto end = lineIndex(t, w[i + 2]);
                if (!end || *end < *from) return fail("line " + w[i + 2] + " does not end a range");
                to = *end;
                i += 2;
            }
            for (std::size_t k = *from; k <= to; ++k) l.terms.push_back({sign, k});
            wantTerm = false;
        }
        if (wantTerm) return fail("the sum is incomplete");
        return true;
    }

    bool line(const std::vector<std::string>& f) {
        TaxYearTable* t = year();
        if (!t) return fail("a line before the first year");
        if (f.size() != 4) return fail("a line has four fields: line N | text | what | TXF");
        TaxFormLine l;
        l.line = f[0];
        l.text = f[1];
        l.txf = f[3];
        if (l.line.empty() || l.text.empty()) return fail("a line needs its number and text");
        if (lineIndex(*t, l.line)) return fail("line " + l.line + " twice");
        if (!l.txf.empty() && (l.txf.size() < 2 || l.txf[0] != 'N' ||
                               l.txf.find_first_not_of("0123456789", 1) != std::string::npos))
            return fail("'" + l.txf + "' is not a TXF number such as N304");
        const std::string& what = f[2];
        struct Kind {
            const char* prefix;
            TaxLineRule rule;
        };
        static const Kind kinds[] = {{"vehicle:", TaxLineRule::Vehicle},
                                     {"depreciation:", TaxLineRule::Depreciation},
                                     {"meals:", TaxLineRule::Meals},
                                     {"other:", TaxLineRule::Other}};
        bool ok = false;
        if (what == "credits") {
            l.rule = TaxLineRule::Credits;
            ok = true;
        } else if (what == "none") {
            l.rule = TaxLineRule::None;
            ok = true;
        } else if (!what.empty() && what[0] == '=') {
            ok = sum(*t, l, std::string_view(what).substr(1));
        } else {
            l.rule = TaxLineRule::Codes;
            std::string_view rest = what;
            for (const Kind& k : kinds)
                if (what.rfind(k.prefix, 0) == 0) {
                    l.rule = k.rule;
                    rest.remove_prefix(std::string_view(k.prefix).size());
                }
            ok = codes(l, rest);
        }
        if (!ok) return false;
        if (!part.empty()) {
            l.part = part;
            l.partText = partText;
            part.clear();
        }
        t->lines.push_back(std::move(l));
        return true;
    }

    bool item(std::string_view rest) {
        TaxYearTable* t = year();
        if (!t) return fail("an item before the first year");
        std::vector<std::string> f = fields(rest);
        if (f.size() != 2) return fail("an item has two fields: item CODE | TXF");
        const auto other =
            std::find_if(t->lines.begin(), t->lines.end(), [&](const TaxFormLine& l) {
                return l.rule == TaxLineRule::Other &&
                       std::find(l.codes.begin(), l.codes.end(), f[0]) != l.codes.end();
            });
        if (other == t->lines.end()) return fail("'" + f[0] + "' is on no other: line");
        t->items.push_back({f[0], f[1]});
        return true;
    }

    bool yearLine(std::string_view rest) {
        if (TaxYearTable* t = year(); t && !finishYear(*t)) return false;
        int y = 0;
        rest = trimmed(rest);
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), y);
        if (ec != std::errc() || end != rest.data() + rest.size() || y < 1900 || y > 9999)
            return fail("'" + std::string(rest) + "' is not a tax year");
        if (TaxYearTable* t = year(); t && t->year >= y) return fail("the years must ascend");
        tables.years.push_back({});
        tables.years.back().year = y;
        codesOfYear.clear();
        part.clear();
        return true;
    }

    bool finishYear(const TaxYearTable& t) {
        if (t.lines.empty()) return fail("the year " + std::to_string(t.year) + " has no lines");
        if (t.wageBase <= 0)
            return fail("the year " + std::to_string(t.year) + " has no wage-base");
        return true;
    }

    bool rate(std::string_view key, std::string_view rest) {
        TaxYearTable* t = year();
        if (!t) return fail("'" + std::string(key) + "' before the first year");
        if (key == "source") {
            t->source = std::string(trimmed(rest));
            return true;
        }
        auto value = number(rest);
        if (!value) return fail("'" + std::string(trimmed(rest)) + "' is not a number");
        if (key != "wage-base" && *value > 100) return fail(std::string(key) + " is a percent");
        if (key == "wage-base")
            t->wageBase = *value;
        else if (key == "se-share")
            t->seShare = *value;
        else if (key == "social-security")
            t->socialSecurity = *value;
        else if (key == "medicare")
            t->medicare = *value;
        else if (key == "meals")
            t->meals = *value;
        else
            return fail("unknown key '" + std::string(key) + "'");
        return true;
    }

    bool parseLine(std::string_view text) {
        text = trimmed(text);
        if (text.empty() || text[0] == '#') return true;
        std::size_t space = text.find_first_of(" \t");
        std::string_view key = text.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? "" : text.substr(space + 1);
        if (key == "year") return yearLine(rest);
        if (key == "line") return line(fields(rest));
        if (key == "item") return item(rest);
        if (key == "part") {
            if (!year()) return fail("a part before the first year");
            std::vector<std::string> f = fields(rest);
            if (f.size() != 2) return fail("a part has two fields: part NAME | TEXT");
            part = f[0];
            partText = f[1];
            return true;
        }
        return rate(key, rest);
    }
};

}  // namespace

TaxTables VELMParseTaxTables(std::string_view text) {
    Parser p;
    int number = 0;
    bool ok = true;
    while (ok && !text.empty()) {
        ++number;
        std::size_t end = text.find('\n');
        ok = p.parseLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (ok && p.year()) ok = p.finishYear(*p.year());
    if (ok && p.tables.years.empty()) {
        ok = false;
        p.error = "it holds no year";
        number = 0;
    }
    if (!ok) {
        TaxTables refused;
        refused.error = number ? "line " + std::to_string(number) + ": " + p.error : p.error;
        return refused;
    }
    return std::move(p.tables);
}

const TaxYearTable* VELMTaxYearTable(const TaxTables& tables, int year, bool& exact) {
    exact = false;
    if (tables.years.empty()) return nullptr;
    for (const TaxYearTable& t : tables.years)
        if (t.year == year) {
            exact = true;
            return &t;
        }
    return &tables.years.back();
}

std::string VELMTaxTablePath() {
    const std::string appDir = VELMReadSetting("Setup", "AppDir", "(blank)");
    if (appDir != "(blank)") {
        std::string path = appDir + "/VELM.TAX";
        if (::access(path.c_str(), R_OK) == 0) return path;
    }
    return platform::programFolder() + "/VELM.TAX";
}

TaxTables VELMReadTaxTables() {
    return VELMReadTaxTablesFrom(VELMTaxTablePath());
}

TaxTables VELMReadTaxTablesFrom(const std::string& path) {
    std::string why;
    int fd = platform::openRegularFileForReading(path, &why);
    TaxTables failed;
    if (fd < 0) {
        failed.error = path + " cannot be read: " + why;
        return failed;
    }
    std::string text;
    char buffer[8192];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < (1 << 20))
        text.append(buffer, n);
    ::close(fd);
    if (n < 0 || text.size() >= (1 << 20)) {
        failed.error = path + " cannot be read" + (n < 0 ? "" : ": it is over 1 MB");
        return failed;
    }
    TaxTables tables = VELMParseTaxTables(text);
    if (!tables.error.empty()) tables.error = path + ", " + tables.error;
    return tables;
}
