#include "ledger/velm_recovery.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "ledger/velm_settings.h"
#include "platform/services/atomic_file.h"
#include "platform/services/file_search.h"
#include "platform/services/file_system.h"
#include "platform/services/lock_file.h"
#include "platform/services/paths.h"

namespace {

std::string ownStem() {
    return VELMRecoveryFolder() + "/recovery-" + std::to_string(getpid());
}

// Makes the folder and its parents; false when it cannot be made.
bool makeFolders(const std::string& folder) {
    if (platform::isDirectory(folder)) return true;
    const std::string parent = platform::parentDirectory(folder);
    if (parent != folder && !parent.empty() && !makeFolders(parent)) return false;
    return platform::makeDirectory(folder) == 0 || platform::isDirectory(folder);
}

// "March  1996" from "VELM  -  March  1996", with single blanks.
std::string shownName(const std::string& caption, const std::string& sheetPath, bool account) {
    if (!account)
        return sheetPath.empty() ? "An untitled sheet"
                                 : "'" + platform::lastComponent(sheetPath) + "'";
    std::string text = caption;
    const auto dash = text.find(" -  ");
    if (dash != std::string::npos) text = text.substr(dash + 4);
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out.empty() ? "'" + platform::lastComponent(sheetPath) + "'" : out;
}

std::string clockTime(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

}  // namespace

std::string VELMRecoveryFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::string(state) + "/velm";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/state/velm";
}

int VELMRecoverySeconds() {
    return VELMReadCountSetting("Recovery", "Seconds", 120);
}

std::vector<LeftRecovery> VELMLeftRecoveries() {
    std::vector<LeftRecovery> left;
    const std::string folder = VELMRecoveryFolder();
    for (const auto& f :
         platform::findFiles(folder + "/recovery-*.note", platform::SearchKind::Files)) {
        if (platform::inspectLock(f.path).state != platform::LockState::Stale) continue;
        LeftRecovery r;
        r.notePath = f.path;
        r.copyPath = f.path.substr(0, f.path.size() - 5) + ".vts";
        std::ifstream in(f.path);
        std::string line;
        long long time = 0;
        while (std::getline(in, line)) {
            const auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "sheet")
                r.sheetPath = value;
            else if (key == "caption")
                r.caption = value;
            else if (key == "account")
                r.account = value == "1";
            else if (key == "time")
                time = std::atoll(value.c_str());
        }
        if (!platform::fileExists(r.copyPath)) {
            ::unlink(r.notePath.c_str());  // a note without its copy keeps nothing
            continue;
        }
        r.name = shownName(r.caption, r.sheetPath, r.account);
        r.time = clockTime(time);
        left.push_back(std::move(r));
    }
    return left;
}

void VELMRemoveRecovery(const LeftRecovery& left) {
    ::unlink(left.copyPath.c_str());
    ::unlink(left.notePath.c_str());
}

SheetRecovery::~SheetRecovery() {
    drop();
}

std::string SheetRecovery::keep(engine::SSHandle hview, const std::string& sheetPath,
                                const std::string& caption, bool account) {
    const std::string folder = VELMRecoveryFolder();
    if (!makeFolders(folder)) return "the folder " + folder + " could not be made";
    const std::string copy = ownStem() + ".vts";
    if (const std::int16_t r = engine::SSWRITE(hview, copy.c_str(), 1); r != 0)
        return "the copy " + copy + " could not be written";
    const platform::LockHolder me = platform::thisProcess();
    std::ostringstream note;
    note << "host=" << me.host << "\npid=" << me.pid << "\nuser=" << me.user << "\ntime=" << me.time
         << "\nsheet=" << sheetPath << "\ncaption=" << caption << "\naccount=" << (account ? 1 : 0)
         << "\n";
    const platform::WriteResult written =
        platform::writeFileAtomically(ownStem() + ".note", note.str());
    if (!written.ok()) return written.message;
    kept_ = true;
    return "";
}

void SheetRecovery::drop() {
    if (!kept_) return;
    ::unlink((ownStem() + ".vts").c_str());
    ::unlink((ownStem() + ".note").c_str());
    kept_ = false;
}
