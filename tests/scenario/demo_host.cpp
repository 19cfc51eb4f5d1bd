// The platform's demo frame under the script host, for the scenarios in
// demo/: demo_host --script SCRIPT [--transcript FILE] [ARG...].
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/demo/demo_program.h"
#include "platform/script/script_host.h"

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
    args.push_back(nullptr);
    return platform::script::runScript(script, transcript, static_cast<int>(args.size()) - 1,
                                       args.data(), &platform::demo::runDemoProgram);
}
