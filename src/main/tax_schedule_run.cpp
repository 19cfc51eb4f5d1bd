/*
 * Runs the tax schedule from the command line with no window and no user. The output's extension
 * is checked first, then a host that answers prompts by itself is installed, and with an account
 * folder a temporary settings file takes the place of the user's. The month ledgers are test-read
 * before the schedule is worked out, so a bad one is named with its path. The schedule is then
 * exported directly, or laid out in a sheet in memory that is written or printed. Local objects
 * undo the host, the settings and the sheet on every return.
 */
#include "main/tax_schedule_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/version_text.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/printing/print_job.h"
#include "ledger/sheet_shell.h"
#include "ledger/tax_schedule_export.h"
#include "ledger/velm_api.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_tax_schedule.h"
#include "main/module_printing.h"
#include "platform/core/host.h"
#include "platform/core/prompts.h"
#include "platform/services/file_system.h"
#include "platform/services/profile.h"
#include "platform/services/regular_file.h"
#include "platform/services/text_case.h"

namespace {

// No windows and no one to ask: every message goes to standard error and a
// question gets its cautious answer (No, Cancel).
class BatchHost : public platform::Host {
  public:
    // False tells a message loop that no input will ever come, so it ends instead of waiting.
    bool waitForInput(Wait) override { return false; }
    int messageBox(const platform::MessageBoxRequest& r) override {
        std::fprintf(stderr, "velm: %s: %s\n", r.caption.c_str(), r.text.c_str());
        const std::vector<int> answers = platform::MessageBoxAnswers(r.buttons);
        // Cancel is looked for among all the answers before No is. Yes/No/Cancel gives Cancel, and
        // Yes/No gives No.
        for (int cautious : {platform::IDCANCEL, platform::IDNO})
            for (int a : answers)
                if (a == cautious) return a;
        // With neither offered, as in a box with only OK, the first answer is given.
        return answers.front();
    }
    std::optional<std::string> inputDialog(const platform::InputDialogRequest&) override {
        // No value means the dialog was cancelled.
        return std::nullopt;
    }
    std::optional<std::string> fileDialog(const platform::FileDialogRequest&) override {
        return std::nullopt;
    }
};

// The shell's steps over a sheet in memory; nothing is ever saved.
class BatchShell : public WindowlessShell {
  public:
    explicit BatchShell(engine::SSHandle h) : h_(h) {}
    // Empties the one sheet of the run instead of making another, so the handle held by the caller
    // stays good.
    bool newSheet() override {
        engine::SSINITTABLE(h_);
        return true;
    }
    void showWelcome() override { newSheet(); }
    void nameSheet(const std::string& path) override { path_ = path; }
    void forgetSheetName() override { path_.clear(); }
    std::string sheetPath() override { return path_; }
    void reportEngineError(std::int16_t code) override {
        // Code 0 is no failure, and 4, 7 and 23 are passed over in silence. The run can still end
        // on one of them, since the caller tests the code itself.
        if (code == 0 || code == 4 || code == 7 || code == 23) return;
        char text[256] = "";
        engine::SSERRORNUMBERTOTEXT(code, text, sizeof text);
        std::fprintf(stderr, "velm: %s #%d\n", text, code);
    }

  private:
    engine::SSHandle h_;
    std::string path_;
};

// The extension in small letters, or an empty text when there is none: "out/Tax.PDF" gives "pdf".
// A dot before the last slash belongs to a folder, so "out.d/tax" gives nothing.
std::string extensionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot + 1);
    // Only A to Z are changed, whatever the locale.
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// Returns the exit code 1, so a caller can report and leave in one statement.
int fail(const std::string& text) {
    std::fprintf(stderr, "velm: %s\n", text.c_str());
    return 1;
}

// A settings file of this run only, naming the account folder as the
// current account with the business use of its sheet; the user's other
// settings (the program's folder, the meals share) are carried over.
class RunSettings {
  public:
    // An empty path_ means the environment was never changed, so there is nothing to undo. A
    // VELM_INI that was not set before is removed rather than left empty.
    ~RunSettings() {
        if (!path_.empty()) {
            std::remove(path_.c_str());
            if (previous_)
                ::setenv("VELM_INI", previous_->c_str(), 1);
            else
                ::unsetenv("VELM_INI");
        }
    }
    // An empty text when done, else why not.
    std::string openAccount(const std::string& folder) {
        // The path is made absolute because it is stored as YearDir, and one closing slash is
        // dropped: "books/" under /home becomes "/home/books". The root "/" keeps its slash.
        std::error_code ec;
        const std::string dir = std::filesystem::absolute(folder, ec).lexically_normal().string();
        std::string sheetPath =
            (dir.size() > 1 && dir.back() == '/' ? dir.substr(0, dir.size() - 1) : dir);
        const std::string usePath = sheetPath + "/use.vts";
        std::string why;
        // Opening the file first gives a reason in words for the message; the descriptor itself is
        // not used.
        int fd = platform::openRegularFileForReading(usePath, &why);
        if (fd < 0) return folder + " is not an account folder: " + usePath + ": " + why;
        ::close(fd);
        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        const std::int16_t read = engine::SSREAD(h, usePath.c_str(), &type);
        // Taken before the handle is released. After a failed read the result is thrown away by
        // the check below.
        const BusinessUseSheet sheet = VELMReadBusinessUseSheet(h);
        engine::releaseSheet(h);
        // A read that returns 0 but leaves the type at 0 has recognised no sheet, and counts as a
        // failure too.
        if (read != 0 || type == 0) return usePath + " cannot be read";
        if (!VELMIsUsableYear(sheet.year)) return usePath + " names no usable tax year";

        // Both values must be read before VELM_INI is changed, since after that the settings come
        // from the new file. "(blank)" marks a setting that is absent, and such a one is not
        // written, so it stays absent in the run.
        const std::string appDir = VELMReadSetting("Setup", "AppDir", "(blank)");
        const std::string meals = VELMReadSetting("TaxSchedule", "MealsPercent", "(blank)");
        char pattern[] = "/tmp/velm-tax-schedule-XXXXXX";
        // mkstemp creates the file and puts its real name into pattern, which is why pattern is a
        // writable array.
        int tmp = ::mkstemp(pattern);
        if (tmp < 0) return "no settings file can be made in /tmp";
        ::close(tmp);
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("VELM_INI")) previous_ = old;
        path_ = pattern;
        ::setenv("VELM_INI", path_.c_str(), 1);
        SettingsWriter w;
        if (appDir != "(blank)") w.write("Setup", "AppDir", appDir);
        if (meals != "(blank)") w.write("TaxSchedule", "MealsPercent", meals);
        w.write("Setup", "YearDir", sheetPath);
        w.write("Setup", "Year", sheet.year);
        w.write("Setup", "AccName", sheet.accountName);
        VELMWriteBusinessUseSettings(sheet.use, w);
        if (w.failed()) return "the settings of the run cannot be written to " + path_;
        return "";
    }

  private:
    std::string path_;
    std::optional<std::string> previous_;
};

// Every month ledger of the current account read once: the first that
// cannot be read is named with the reason.
std::string unreadableMonth() {
    // Reads the settings in force now, so with an account folder it must run after openAccount.
    const std::string dir = VELMReadSetting("Setup", "YearDir", "(blank)");
    const std::string year = VELMReadSetting("Setup", "Year", "(blank)");
    if (dir == "(blank)" || year == "(blank)")
        return "no current account: use File | New Account or Open Account, or give --account DIR";
    engine::SSHandle h = engine::createSheet();
    std::string problem;
    // One sheet handle serves all twelve reads. The loop ends at the first problem, and each way
    // out of it reaches the release below.
    for (int month = 1; month <= 12 && problem.empty(); ++month) {
        auto path = VELMBuildFileName(dir, VELMConvertMonthNumber(month).stem, year);
        const std::string name = VELMMonthName(month);
        if (!path) {
            problem = name + ": " + VELMPathTooLongText(dir);
            break;
        }
        std::string why;
        int fd = platform::openRegularFileForReading(*path, &why);
        if (fd < 0) {
            problem = name + " cannot be read: " + *path + ": " + why;
            break;
        }
        ::close(fd);
        std::int16_t type = 0;
        const std::int16_t read = engine::SSREAD(h, path->c_str(), &type);
        if (read != 0 || type == 0) {
            char text[256] = "";
            // A read that returned 0 with no type has no error code of its own, so the text of
            // error 11 stands in.
            engine::SSERRORNUMBERTOTEXT(read ? read : 11, text, sizeof text);
            problem = name + " cannot be read: " + *path + ": " + text;
        }
    }
    engine::releaseSheet(h);
    return problem;
}

// The schedule's sheet, as Generate writes it, in `h`.
std::int16_t laySheet(engine::SSHandle h, BatchShell& shell, const TaxSchedule& schedule,
                      const std::string& accountName) {
    engine::SSINITTABLE(h);
    std::int16_t r = VELMNewTaxScheduleSheet(h, accountName);
    if (r == 0) r = VELMWriteTaxScheduleSheet(h, schedule);
    if (r == 0) r = VELMDateStamp(h, shell, "Generated: ");
    return r;
}

}  // namespace

// Nothing is written until the schedule is worked out, so each earlier return leaves the output
// untouched.
int runTaxScheduleCommand(const std::string& out, const std::string& accountDir) {
    const std::string ext = extensionOf(out);
    if (ext != "csv" && ext != "txf" && ext != "pdf" && ext != "vts") {
        std::fprintf(stderr, "velm: --tax-schedule writes .csv, .txf, .pdf or .vts, not %s\n",
                     out.c_str());
        return 2;
    }
    BatchHost host;
    platform::installHost(&host);
    // Declared after the host and so destroyed before it: the platform never holds a pointer to a
    // host that is gone. The settings and the sheet, declared later still, are undone while the
    // host is installed.
    struct Uninstall {
        ~Uninstall() { platform::installHost(nullptr); }
    } uninstall;

    RunSettings settings;
    if (!accountDir.empty())
        if (std::string why = settings.openAccount(accountDir); !why.empty()) return fail(why);
    if (std::string month = unreadableMonth(); !month.empty()) return fail(month);

    engine::SSHandle h = engine::createSheet();
    struct Release {
        engine::SSHandle h;
        ~Release() { engine::releaseSheet(h); }
    } release{h};
    BatchShell shell(h);
    TaxSchedule schedule;
    std::string accountName;
    // The false is the save argument: the ledgers are tallied in memory and their files stay as
    // they were.
    if (!VELMWorkOutTaxSchedule(h, shell, false, schedule, accountName))
        return fail("the tax schedule was not worked out (see above); nothing was written");

    // These two forms are made from the schedule itself and need no sheet. PDF and .vts go through
    // the laid-out sheet.
    if (ext == "csv" || ext == "txf") {
        if (std::string why = VELMExportTaxSchedule(schedule, out, velmVersionText()); !why.empty())
            return fail(why);
    } else {
        if (std::int16_t r = laySheet(h, shell, schedule, accountName); r != 0) {
            shell.reportEngineError(r);
            return fail("the tax schedule's sheet could not be laid out; nothing was written");
        }
        std::int16_t written = 0;
        if (ext == "vts") {
            written = engine::SSWRITE(h, out.c_str(), 1);
        } else {
            // Has to exist before printSheet, as its constructor installs the print backend that
            // makes the PDF. It ends with this block, after the job.
            ModulePrinting printing;
            engine::printing::PrintRequest request;
            request.pdfPath = out;
            written = engine::printing::printSheet(*engine::sheetOf(h), request);
        }
        if (written != 0) {
            char text[256] = "";
            engine::SSERRORNUMBERTOTEXT(written, text, sizeof text);
            return fail(out + " was not written: " + text);
        }
    }
    // Notes go to standard error and the result to standard output, so a caller can capture the
    // result line alone.
    for (const std::string& note : schedule.notes)
        std::fprintf(stderr, "velm: note: %s\n", note.c_str());
    // The net profit is the last line of the schedule. The guard is needed because back() on an
    // empty list is undefined.
    if (!schedule.lines.empty()) {
        const TaxScheduleLine& net = schedule.lines.back();
        std::printf("%s %s: %s\n", net.form.line.c_str(), net.form.text.c_str(),
                    VELMPlainAmount(net.amount).c_str());
    }
    return 0;
}
