#pragma once

// How many processors this process may run on (the processors it is bound
// to, as by taskset, else those online); at least 1.
namespace platform {

int processorsToRunOn();

}  // namespace platform
