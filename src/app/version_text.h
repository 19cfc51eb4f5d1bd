#pragma once

#include <string>

// "VELM <version>" as embedded in the executable.
std::string velmVersionText();
