#include "ledger/recovery_tables.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ledger/velm_settings.h"
#include "platform/services/file_system.h"
#include "platform/services/program_module.h"

namespace {

bool number(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end && *end == '\0';
}

bool integer(const std::string& word, int& value) {
    double d = 0;
    if (!number(word, d) || d != static_cast<int>(d)) return false;
    value = static_cast<int>(d);
    return true;
}

std::string rest(std::istringstream& in) {
    std::string text;
    std::getline(in, text);
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first);
}

}  // namespace

const std::vector<double>* RecoveryTables::table(const std::string& name) const {
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : &it->second;
}

std::string RecoveryTables::sourceOf(const std::string& name) const {
    if (auto it = sources.find(name); it != sources.end()) return it->second;
    std::string best, text;
    for (const auto& [key, value] : sources) {
        if (key.empty() || key.back() != '*') continue;
        const std::string prefix = key.substr(0, key.size() - 1);
        if (name.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= best.size()) {
            best = prefix;
            text = value;
        }
    }
    return text;
}

const Section179Limit* RecoveryTables::section179Of(int year) const {
    auto it = section179.find(year);
    return it == section179.end() ? nullptr : &it->second;
}

const MileageRate* RecoveryTables::mileageRateOn(int year, int month, int day) const {
    const MileageRate* found = nullptr;
    for (const auto& rate : mileage) {
        if (rate.year != year) continue;
        if (rate.month < month || (rate.month == month && rate.day <= day))
            found = &rate;
        else if (!found)
            found = &rate;  // a day before the first rate of the year takes it
    }
    return found;
}

std::optional<RecoveryTables> VELMParseRecoveryTables(std::string_view text, std::string& error) {
    RecoveryTables t;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number_ = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number_) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto hash = line.find('#');
        const std::string body = hash == std::string::npos ? line : line.substr(0, hash);
        std::istringstream in(body);
        std::string keyword;
        if (!(in >> keyword)) continue;
        if (keyword == "table") {
            std::string name, word;
            if (!(in >> name)) return fail("a table without a name");
            std::vector<double> values;
            while (in >> word) {
                double v = 0;
                if (!number(word, v) || v < 0 || v > 100)
                    return fail("'" + word + "' is not a percentage");
                values.push_back(v);
            }
            if (values.empty()) return fail("the table " + name + " has no percentages");
            t.tables[name] = std::move(values);
        } else if (keyword == "source") {
            std::string name;
            if (!(in >> name)) return fail("a source without a name");
            t.sources[name] = rest(in);
        } else if (keyword == "s179") {
            std::string y, l, p;
            int year = 0;
            Section179Limit s;
            if (!(in >> y >> l >> p) || !integer(y, year) || !number(l, s.limit) ||
                !number(p, s.phaseOut))
                return fail("s179 needs a year, a limit and a phase-out amount");
            s.source = rest(in);
            t.section179[year] = s;
        } else if (keyword == "mileage") {
            std::string y, d, c;
            MileageRate r;
            if (!(in >> y >> d >> c) || !integer(y, r.year) || !number(c, r.cents))
                return fail("mileage needs a year, a first day (month/day) and a rate in cents");
            const auto slash = d.find('/');
            if (slash == std::string::npos || !integer(d.substr(0, slash), r.month) ||
                !integer(d.substr(slash + 1), r.day) || r.month < 1 || r.month > 12 || r.day < 1 ||
                r.day > 31)
                return fail("'" + d + "' is not a month/day");
            r.source = rest(in);
            t.mileage.push_back(r);
        } else {
            return fail("unknown entry '" + keyword + "'");
        }
    }
    return t;
}

std::optional<RecoveryTables> VELMLoadRecoveryTablesFrom(const std::string& path,
                                                         std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "The data file '" + path + "' can not be found.";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    auto tables = VELMParseRecoveryTables(text.str(), why);
    if (!tables) error = "The data file '" + path + "' can not be read (" + why + ").";
    return tables;
}

std::optional<RecoveryTables> VELMLoadRecoveryTables(std::string& error) {
    // The application folder's copy first (a user may keep one there), then
    // the one shipped beside the program.
    const std::string appDir = VELMReadSetting("Setup", "AppDir", "error");
    if (appDir != "error" && platform::fileExists(appDir + "/VELM.DEP"))
        return VELMLoadRecoveryTablesFrom(appDir + "/VELM.DEP", error);
    const std::string programDir = platform::programFolder();
    if (programDir.empty()) {
        error = "The program's folder is not known, so VELM.DEP can not be found.";
        return std::nullopt;
    }
    return VELMLoadRecoveryTablesFrom(programDir + "/VELM.DEP", error);
}
