#pragma once

#include <string>

#include "ledger/core/account.h"

namespace platform {
class TWindow;
}

// The settings file as the program names it; the platform maps it to the
// real file (platform::settingsFilePath).
inline constexpr const char* kVelmIni = "c:\\windows\\VELM.ini";

// A setting read at the moment of use, `defaultValue` when it is missing.
std::string VELMReadSetting(const char* section, const char* key, const char* defaultValue);
// The account the Setup keys name now (YearDir, Year, AccName; a missing
// key gives nothing): an operation reads it once, at its start.
ledger::Account VELMReadAccount();

// A setting that holds a count (0 to 999999); `fallback` when it is missing
// or holds anything else.
int VELMReadCountSetting(const char* section, const char* key, int fallback);

// Settings written one after another. After the first write that fails no
// further write is tried; report() then tells the user once, naming the file.
class SettingsWriter {
  public:
    bool write(const char* section, const char* key, const std::string& value);
    // Removes the key.
    bool remove(const char* section, const char* key);
    bool failed() const { return failed_; }
    // Shows the failure (if any) owned by `owner`; true when all went well.
    bool report(platform::TWindow* owner) const;

  private:
    bool failed_ = false;
};

// The message for a settings file that could not be written.
std::string settingsWriteFailureText();

// The three Setup keys that name the current account, as they were, so that
// a cancelled action can put them back.
class AccountKeys {
  public:
    static AccountKeys read();
    // Writes back what differs from now (a key that was missing is removed);
    // a failure is reported.
    void restore(platform::TWindow* owner) const;

  private:
    struct Key {
        const char* name;
        bool present;
        std::string value;
    };
    Key keys_[3];
};
