#pragma once

#include <cstdint>

namespace platform {

// The keyboard as the program sees it. Two views, both fed by the host's
// input: the state as of the message being processed (updated when a key
// message is taken from the queue) and the physical state (updated when
// the host posts the key), which long loops poll.
class KeyState {
  public:
    // Physical side: the host posts a key.
    void physicalDown(int key);
    void physicalUp(int key);
    // Message side: the loop takes a key message from the queue.
    void messageDown(int key);
    void messageUp(int key);
    // Lock keys and Insert's overtype mode as the host reports them.
    void setToggled(int key, bool on);

    // 0x8000 set while held, bit 0 set while toggled (lock keys, Insert).
    std::int16_t keyState(int key) const;
    // 0x8000 set while physically held, bit 0 when pressed since the last
    // query of this key (the query clears it).
    std::int16_t asyncKeyState(int key);
    bool isToggled(int key) const;
    bool isHeld(int key) const { return (keyState(key) & 0x8000) != 0; }

    void reset();
    // No key reads as held (the lock keys keep their toggles).
    void releaseAll();

  private:
    static constexpr int kKeys = 256;
    bool held_[kKeys] = {};
    bool physical_[kKeys] = {};
    bool pressedSincePoll_[kKeys] = {};
    bool toggled_[kKeys] = {};
};

// The run's keyboard.
KeyState& keyState();

// Key state as of the current message.
std::int16_t GetKeyState(int key);
// Physical key state; lets the host feed pending input first, so a long
// loop that polls Escape sees a press made meanwhile.
std::int16_t GetAsyncKeyState(int key);

}  // namespace platform
