#pragma once

#include <string>

// The message for a chart program that could not be started, from the
// start call's code (below 32).
std::string ChartStartErrorText(int code);
