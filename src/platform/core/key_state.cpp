#include "platform/core/key_state.h"

#include "platform/core/host.h"

namespace platform {
namespace {
bool valid(int key) {
    return key >= 0 && key < 256;
}
}  // namespace

void KeyState::physicalDown(int key) {
    if (!valid(key)) return;
    physical_[key] = true;
    pressedSincePoll_[key] = true;
}

void KeyState::physicalUp(int key) {
    if (valid(key)) physical_[key] = false;
}

void KeyState::messageDown(int key) {
    if (valid(key)) held_[key] = true;
}

void KeyState::messageUp(int key) {
    if (valid(key)) held_[key] = false;
}

void KeyState::setToggled(int key, bool on) {
    if (valid(key)) toggled_[key] = on;
}

std::int16_t KeyState::keyState(int key) const {
    if (!valid(key)) return 0;
    int state = (held_[key] ? 0x8000 : 0) | (toggled_[key] ? 1 : 0);
    return static_cast<std::int16_t>(state);
}

std::int16_t KeyState::asyncKeyState(int key) {
    if (!valid(key)) return 0;
    int state = (physical_[key] ? 0x8000 : 0) | (pressedSincePoll_[key] ? 1 : 0);
    pressedSincePoll_[key] = false;
    return static_cast<std::int16_t>(state);
}

bool KeyState::isToggled(int key) const {
    return valid(key) && toggled_[key];
}

void KeyState::reset() {
    *this = KeyState();
}

void KeyState::releaseAll() {
    for (int key = 0; key < kKeys; ++key) held_[key] = physical_[key] = false;
}

KeyState& keyState() {
    static KeyState state;
    return state;
}

std::int16_t GetKeyState(int key) {
    return keyState().keyState(key);
}

std::int16_t GetAsyncKeyState(int key) {
    currentHost().waitForInput(Host::Wait::Poll);
    return keyState().asyncKeyState(key);
}

}  // namespace platform
