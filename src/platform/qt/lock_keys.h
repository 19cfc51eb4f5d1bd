#pragma once

#include <optional>

namespace platform::qt {

struct LockKeyStates {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// The keyboard's lock states as the display reports them, or nothing when
// the display cannot tell (the offscreen platform, Wayland).
std::optional<LockKeyStates> displayLockKeyStates();

}  // namespace platform::qt
