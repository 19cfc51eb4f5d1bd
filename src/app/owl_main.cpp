#include "app/owl_main.h"

#include "platform/demo/demo_program.h"

// Until the application shell exists the program is the platform's demo frame.
int OwlMain(int argc, char* argv[]) { return platform::demo::runDemoProgram(argc, argv); }

std::string velmVersionText() { return "VELM 1.0.0"; }
