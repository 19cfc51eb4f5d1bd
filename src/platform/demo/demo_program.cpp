#include "platform/demo/demo_program.h"

namespace platform::demo {

int runDemoProgram(int, char**) { return 0; }

}  // namespace platform::demo
