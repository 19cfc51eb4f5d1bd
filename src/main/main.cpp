// velm: picks the host (desktop or script) and runs the program under it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/version_text.h"
#include "import/import_command_line.h"
#include "main/module_printing.h"
#include "main/module_workbooks.h"
#include "main/owl_main.h"
#include "main/tax_schedule_run.h"
#include "platform/qt/desktop_module.h"
#include "platform/script/script_host.h"
#include "platform/services/atomic_file.h"
#include "platform/services/program_module.h"

namespace {

// Also the text of the manual page, which the build makes from this output.
void printUsage() {
    // puts adds the final newline itself, so the last line of the text carries none.
    std::puts(
        "Usage: velm [FILE]\n"
        "       velm --script SCRIPT [--transcript FILE] [FILE]\n"
        "       velm --import FILE [--layout NAME] [--account DIR] [--include-possible]\n"
        "       velm --tax-schedule OUT [--account DIR]\n"
        "       velm --help | --version\n"
        "\n"
        "Without --script VELM opens its main window on the desktop, with FILE\n"
        "(a sheet file) loaded when given. With --script it runs headless, driven\n"
        "by the actions in SCRIPT, and writes what a user would have seen to the\n"
        "transcript (standard output unless --transcript names a file).\n"
        "\n"
        "With --import it imports a bank or card file (OFX, QFX, QIF or CSV) into\n"
        "the current account, or the account folder DIR, without windows: new rows\n"
        "go into their month ledgers, duplicates are skipped, possible duplicates\n"
        "only with --include-possible; a CSV file is read with the saved layout\n"
        "NAME, else the one its header finds. It prints how many rows of each kind\n"
        "it met.\n"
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

// The arguments are read once from left to right, and a run is chosen only after all of them are
// known. --help and --version answer on the spot, so whatever follows them is never looked at. A
// bad command line returns 2, a desktop that cannot be loaded returns 1, and otherwise the chosen
// run's own result is returned.
int main(int argc, char** argv) {
    std::string script;
    std::string transcript;
    bank::ImportOptions import;
    bool importing = false;
    std::string taxSchedule;
    bool taxScheduleAsked = false;
    // Collects the program name and the arguments that are not options, so OwlMain finds FILE as
    // argv[1] wherever it stood among the options.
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
        // The character after the two dashes tells the options apart below: 's' for --script, 't'
        // for --transcript.
        if (!std::strcmp(argv[i], "--script") || !std::strcmp(argv[i], "--transcript")) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velm: %s needs a file name\n", argv[i]);
                return 2;
            }
            (argv[i][2] == 's' ? script : transcript) = argv[i + 1];
            // Steps over the value, which would otherwise be read as an argument of its own on the
            // next turn.
            ++i;
            continue;
        }
        if (!std::strcmp(argv[i], "--import") || !std::strcmp(argv[i], "--layout") ||
            !std::strcmp(argv[i], "--account")) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velm: %s needs %s\n", argv[i],
                             argv[i][2] == 'i'   ? "a file name"
                             : argv[i][2] == 'l' ? "a layout name"
                                                 : "a folder");
                return 2;
            }
            // 'i' is --import, 'l' is --layout and what is left is --account. An option given
            // twice keeps its last value.
            std::string& value = argv[i][2] == 'i'   ? import.file
                                 : argv[i][2] == 'l' ? import.layout
                                                     : import.account;
            value = argv[i + 1];
            // Only --import asks for an import. The flag is kept apart from the file name, so
            // --layout or --account alone can be told from an import and refused below.
            importing = importing || argv[i][2] == 'i';
            ++i;
            continue;
        }
        if (!std::strcmp(argv[i], "--tax-schedule")) {
            // An empty name counts as missing here, as with a script variable that expanded to
            // nothing.
            if (i + 1 >= argc || !argv[i + 1][0]) {
                std::fprintf(stderr, "velm: --tax-schedule needs a file name\n");
                return 2;
            }
            taxSchedule = argv[++i];
            taxScheduleAsked = true;
            continue;
        }
        if (!std::strcmp(argv[i], "--include-possible")) {
            import.includePossible = true;
            continue;
        }
        // A lone "-" is not taken for an option and goes on to the program as a plain argument.
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "velm: unknown option %s (see velm --help)\n", argv[i]);
            return 2;
        }
        programArgs.push_back(argv[i]);
    }
    // Ends the list with a null pointer, as argv itself ends.
    programArgs.push_back(nullptr);
    platform::prepareFileSaves();
    installWorkbookModule();
    // Checked before either run starts, so the refused pair touches no account.
    if (importing && taxScheduleAsked) {
        std::fprintf(stderr, "velm: --import and --tax-schedule are two runs (see velm --help)\n");
        return 2;
    }
    if (importing) return bank::runImportCommand(import, stdout, stderr);
    // Of the import options only --account also belongs to this run. With --layout or
    // --include-possible the condition fails and the message below is reached.
    if (taxScheduleAsked && import.layout.empty() && !import.includePossible)
        return runTaxScheduleCommand(taxSchedule, import.account);
    // Options left without a run that takes them. "velm --layout bank" gets the short message,
    // while "velm --account DIR" is also told about --tax-schedule.
    if (!import.layout.empty() || !import.account.empty() || import.includePossible) {
        std::fprintf(
            stderr, "velm: --layout, --account and --include-possible go with --import%s\n",
            taxScheduleAsked || !import.account.empty() ? " (--account also with --tax-schedule)"
                                                        : "");
        return 2;
    }
    // Leaves the closing null out of the count: "velm a.vts" makes three entries and a programArgc
    // of 2.
    int programArgc = static_cast<int>(programArgs.size()) - 1;
    if (!script.empty()) {
        // Printed pages become PDF files under the script host too; the
        // desktop module is loaded for the first print job.
        ModulePrinting printing;
        // The printing object above is destroyed after this call has returned, so it stays the
        // print backend for the whole script.
        return platform::script::runScript(script, transcript, programArgc, programArgs.data(),
                                           &OwlMain);
    }
    // Lives until main returns, so the module object outlasts the call into it below.
    platform::ProgramModule desktop(platform::qt::kDesktopModuleFile);
    auto run = desktop.function<platform::qt::DesktopRun>("velmDesktopRun");
    // A null function covers both a module that did not load and one without this entry; error()
    // tells which.
    if (!run) {
        std::fprintf(stderr, "velm: the desktop cannot start: %s\n", desktop.error().c_str());
        return 1;
    }
    return run(programArgc, programArgs.data(), &OwlMain);
}
