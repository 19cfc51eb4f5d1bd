// The platform's demo frame under the script host, for the scenarios in
// demo/: demo_host --script SCRIPT [--transcript FILE] [ARG...].
#include "platform/demo/demo_program.h"
#include "platform/script/script_host.h"

int main(int argc, char** argv) {
    return platform::script::runScriptCommandLine(argc, argv, &platform::demo::runDemoProgram);
}
