#include "ledger/velm_settings.h"

#include "platform/core/prompts.h"
#include "platform/services/profile.h"

namespace {

constexpr const char* kMissing = "\x01(missing)";

}  // namespace

std::string VELMReadSetting(const char* section, const char* key, const char* defaultValue) {
    char buffer[kMaxSettingLength + 1];
    platform::GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, kVelmIni);
    return buffer;
}

ledger::Account VELMReadAccount() {
    auto key = [](const char* name) -> std::optional<std::string> {
        std::string value = VELMReadSetting("Setup", name, kMissing);
        if (value == kMissing) return std::nullopt;
        return value;
    };
    return {key("YearDir"), key("Year"), key("AccName")};
}

int VELMReadCountSetting(const char* section, const char* key, int fallback) {
    const std::string text = VELMReadSetting(section, key, "");
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    return std::atoi(text.c_str());
}

bool SettingsWriter::write(const char* section, const char* key, const std::string& value) {
    if (failed_) return false;
    failed_ = platform::WritePrivateProfileString(section, key, value.c_str(), kVelmIni) == 0;
    return !failed_;
}

bool SettingsWriter::remove(const char* section, const char* key) {
    if (failed_) return false;
    failed_ = platform::WritePrivateProfileString(section, key, nullptr, kVelmIni) == 0;
    return !failed_;
}

std::string settingsWriteFailureText() {
    return "VELM could not write the settings file '" + platform::settingsFilePath() +
           "'.  Check that the file and its folder may be written and that the disk has room, "
           "then try again.";
}

bool SettingsWriter::report(platform::TWindow* owner) const {
    if (!failed_) return true;
    platform::MessageBox(owner, settingsWriteFailureText(), "VELM Error",
                         platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);
    return false;
}

AccountKeys AccountKeys::read() {
    AccountKeys k;
    const char* names[3] = {"YearDir", "Year", "AccName"};
    for (int i = 0; i < 3; ++i) {
        std::string value = VELMReadSetting("Setup", names[i], kMissing);
        k.keys_[i] = {names[i], value != kMissing, value};
    }
    return k;
}

void AccountKeys::restore(platform::TWindow* owner) const {
    SettingsWriter writer;
    for (const Key& key : keys_) {
        std::string now = VELMReadSetting("Setup", key.name, kMissing);
        if (!key.present && now != kMissing)
            writer.remove("Setup", key.name);
        else if (key.present && now != key.value)
            writer.write("Setup", key.name, key.value);
    }
    writer.report(owner);
}
