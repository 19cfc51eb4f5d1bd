#include "platform/services/random.h"

#include <cstdlib>

namespace platform {

// The host's RAND_MAX is larger; the low 15 bits keep the program's range.
int rand() {
    return std::rand() & kRandMax;
}

void srand(unsigned seed) {
    std::srand(seed);
}

}  // namespace platform
