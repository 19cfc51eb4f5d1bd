#include "ledger/tax_schedule_export.h"

#include <cstdio>
#include <map>

#include "platform/services/atomic_file.h"
#include "platform/services/text_case.h"
#include "platform/services/today.h"

namespace {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string extension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot + 1);
}

}  // namespace

std::string VELMTaxScheduleCsv(const TaxSchedule& s) {
    std::string out = "line,description,amount\r\n";
    for (const TaxScheduleLine& l : s.lines)
        out += csvField(l.form.line) + "," + csvField(l.form.text) + "," +
               VELMPlainAmount(l.amount) + "\r\n";
    return out;
}

std::string VELMTaxScheduleTxf(const TaxSchedule& s, const std::string& program) {
    const platform::Date today = platform::today();
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", today.month, today.day, today.year);
    const std::string name = program.substr(0, program.find('\n'));  // one line
    std::string out = "V042\r\nA" + name + "\r\nD" + date + "\r\n^\r\n";
    std::map<std::string, int> occurrences;  // the L field counts the records of a number
    auto record = [&](const std::string& number, double amount, const std::string& description) {
        out += "TS\r\n" + number + "\r\nC1\r\nL" + std::to_string(++occurrences[number]) + "\r\n$" +
               VELMPlainAmount(amount) + "\r\n";
        if (!description.empty()) out += "P" + description + "\r\n";
        out += "^\r\n";
    };
    bool income = true;
    for (const TaxScheduleLine& l : s.lines) {
        if (!l.form.part.empty()) income = l.form.part == "I";
        if (l.form.txf.empty() || VELMCents(l.amount) == 0) continue;
        record(l.form.txf, income ? l.amount : -l.amount, "");
    }
    for (const TaxScheduleItem& i : s.items) {
        if (i.txf.empty() || VELMCents(i.amount) == 0) continue;
        // Other business expenses (N302) carry their description.
        record(i.txf, -i.amount, i.txf == "N302" ? i.label : "");
    }
    return out;
}

bool VELMIsTaxScheduleExport(const std::string& path) {
    const std::string ext = extension(path);
    return platform::equalsIgnoreCase(ext, "csv") || platform::equalsIgnoreCase(ext, "txf");
}

std::string VELMExportTaxSchedule(const TaxSchedule& s, const std::string& path,
                                  const std::string& program) {
    const std::string ext = extension(path);
    std::string bytes;
    if (platform::equalsIgnoreCase(ext, "csv"))
        bytes = VELMTaxScheduleCsv(s);
    else if (platform::equalsIgnoreCase(ext, "txf"))
        bytes = VELMTaxScheduleTxf(s, program);
    else
        return "The tax schedule is written as .csv or .txf; '" + path + "' is neither.";
    platform::WriteResult written = platform::writeFileAtomically(path, bytes);
    return written.ok() ? "" : written.message;
}
