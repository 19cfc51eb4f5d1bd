#pragma once

// Local date and time now as a date serial (1900 system, time of day as the
// fraction), from the platform's today; a pinned date gives its midnight.
namespace engine {

double nowSerial();
int currentYear();

}  // namespace engine
