#include "engine/model/clock.h"

#include <cstdlib>
#include <ctime>

#include "engine/format/date_serial.h"
#include "platform/services/today.h"

namespace engine {

double nowSerial() {
    platform::Date date = platform::today();
    double serial = double(serialFromValidDate(date.year, date.month, date.day).value_or(0));
    // A pinned date stands for its midnight, so that runs repeat exactly.
    if (std::getenv("VELM_TODAY")) return serial;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return serial + timeFraction(local.tm_hour, local.tm_min, local.tm_sec);
}

int currentYear() {
    return platform::today().year;
}

}  // namespace engine
