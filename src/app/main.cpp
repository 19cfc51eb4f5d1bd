// velm: picks the host (desktop or script) and runs the program under it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/owl_main.h"
#include "app/module_printing.h"
#include "app/tax_schedule_run.h"
#include "platform/qt/desktop_module.h"
#include "platform/script/script_host.h"
#include "platform/services/atomic_file.h"
#include "platform/services/program_module.h"

namespace {

// Also the text of the manual page, which the build makes from this output.
void printUsage() {
    std::puts(
        "Usage: velm [FILE]\n"
        "       velm --script SCRIPT [--transcript FILE] [FILE]\n"
        "       velm --tax-schedule OUT [--account DIR]\n"
        "       velm --help | --version\n"
        "\n"
        "Without --script VELM opens its main window on the desktop, with FILE\n"
        "(a sheet file) loaded when given. With --script it runs headless, driven\n"
        "by the actions in SCRIPT, and writes what a user would have seen to the\n"
        "transcript (standard output unless --transcript names a file).\n"
        "\n"
        "With --tax-schedule it works out the tax schedule of the current account\n"
        "(or of the account folder DIR) without windows, only reading the account,\n"
        "writes OUT as CSV, TXF, PDF or a sheet by its extension (.csv, .txf, .pdf,\n"
        ".vts) and prints the net profit line.\n"
        "\n"
        "Environment:\n"
        "  VELM_INI        the settings file (else $XDG_CONFIG_HOME/velm/VELM.ini)\n"
        "  VELM_TODAY      YYYY-MM-DD: the date VELM takes for today\n"
        "  VELM_PRINT_DIR  a folder: printed pages go there as PDF files");
}

}  // namespace

int main(int argc, char** argv) {
    std::string script;
    std::string transcript;
    std::string taxSchedule, account;
    bool taxScheduleAsked = false;
    std::vector<char*> programArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            printUsage();
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::puts(velmVersionText().c_str());
            return 0;
        }
        if (!std::strcmp(argv[i], "--script") || !std::strcmp(argv[i], "--transcript")) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velm: %s needs a file name\n", argv[i]);
                return 2;
            }
            (argv[i][2] == 's' ? script : transcript) = argv[i + 1];
            ++i;
            continue;
        }
        if (!std::strcmp(argv[i], "--tax-schedule") || !std::strcmp(argv[i], "--account")) {
            if (i + 1 >= argc || !argv[i + 1][0]) {
                std::fprintf(stderr, "velm: %s needs %s\n", argv[i],
                             argv[i][2] == 't' ? "a file name" : "an account folder");
                return 2;
            }
            if (argv[i][2] == 't') taxScheduleAsked = true;
            (argv[i][2] == 't' ? taxSchedule : account) = argv[i + 1];
            ++i;
            continue;
        }
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "velm: unknown option %s (see velm --help)\n", argv[i]);
            return 2;
        }
        programArgs.push_back(argv[i]);
    }
    programArgs.push_back(nullptr);
    platform::prepareFileSaves();
    if (!account.empty() && !taxScheduleAsked) {
        std::fprintf(stderr, "velm: --account goes with --tax-schedule (see velm --help)\n");
        return 2;
    }
    if (taxScheduleAsked) return runTaxScheduleCommand(taxSchedule, account);
    int programArgc = static_cast<int>(programArgs.size()) - 1;
    if (!script.empty()) {
        // Printed pages become PDF files under the script host too; the
        // desktop module is loaded for the first print job.
        ModulePrinting printing;
        return platform::script::runScript(script, transcript, programArgc, programArgs.data(),
                                           &OwlMain);
    }
    platform::ProgramModule desktop(platform::qt::kDesktopModuleFile);
    auto run = desktop.function<platform::qt::DesktopRun>("velmDesktopRun");
    if (!run) {
        std::fprintf(stderr, "velm: the desktop cannot start: %s\n", desktop.error().c_str());
        return 1;
    }
    return run(programArgc, programArgs.data(), &OwlMain);
}
