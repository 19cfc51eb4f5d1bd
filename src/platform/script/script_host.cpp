#include "platform/script/script_host.h"

namespace platform::script {

int runScript(const std::string&, const std::string&, int argc, char** argv, ProgramMain program) {
    return program(argc, argv);
}

}  // namespace platform::script
