// The engine's sheet controls, dialogs and printing under the script host,
// for the scenarios here: scenario_sheet_host --script SCRIPT [--transcript FILE].
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pdf_printing.h"
#include "platform/script/script_host.h"
#include "sheet_program.h"

int main(int argc, char** argv) {
    std::string script, transcript;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && !std::strcmp(argv[i], "--script")) {
            script = argv[++i];
            continue;
        }
        if (i + 1 < argc && !std::strcmp(argv[i], "--transcript")) {
            transcript = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: %s --script SCRIPT [--transcript FILE] [ARG...]\n", argv[0]);
        return 2;
    }
    sheet_host::installPdfPrinting();
    args.push_back(nullptr);
    return platform::script::runScript(script, transcript, static_cast<int>(args.size()) - 1, args.data(),
                                       &sheet_host::runSheetProgram);
}
