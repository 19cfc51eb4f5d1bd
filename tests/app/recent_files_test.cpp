// The recent-file list in a settings file of the test's own.
#include "app/recent_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/menu.h"
#include "platform/core/resources.h"
#include "platform/services/profile.h"
#include "resources/velm_resources.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kIni = "c:\\windows\\VELM.ini";
const char* kKeys[5] = {"File1", "File2", "File3", "File4", "File5"};

class RecentFiles : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_recent_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        RegisterVelmResources();
        menu = platform::Menu(*platform::resources().menu(velm::kMainMenu));
    }
    void TearDown() override {
        unsetenv("VELM_INI");
        fs::remove_all(dir);
    }
    void store(const std::vector<std::string>& list) {
        for (int i = 0; i < 5; ++i)
            platform::WritePrivateProfileString("FileList", kKeys[i], list[i].c_str(), kIni);
    }
    std::vector<std::string> stored() const {
        std::vector<std::string> list;
        for (const char* key : kKeys) {
            char value[255];
            platform::GetPrivateProfileString("FileList", key, "(blank)", value, sizeof value,
                                              kIni);
            list.push_back(value);
        }
        return list;
    }
    fs::path dir;
    platform::Menu menu;
};

TEST_F(RecentFiles, EntryMovesToTheTopAndANewOneDropsTheFifth) {
    const std::vector<std::string> start = {"a", "b", "c", "d", "e"};
    const struct {
        const char* path;
        std::vector<std::string> after;
    } cases[] = {
        {"e", {"e", "a", "b", "c", "d"}},
        {"d", {"d", "a", "b", "c", "e"}},
        {"c", {"c", "a", "b", "d", "e"}},
        {"b", {"b", "a", "c", "d", "e"}},
        {"a", start},
        {"startup", start},
        {"x", {"x", "a", "b", "c", "d"}},
        {"B", {"B", "a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        store(start);
        JAFileSort(menu, c.path);
        EXPECT_EQ(stored(), c.after) << c.path;
    }
}

TEST_F(RecentFiles, BlankOrEmptyPathChangesNothing) {
    JAFileSort(menu, "(blank)");
    JAFileSort(menu, "");
    EXPECT_FALSE(fs::exists(dir / "VELM.ini"));
}

// An empty slot shows "(none)" (grayed by its enabler).
TEST_F(RecentFiles, MenuItemsShowTheListLowerCased) {
    JAFileSort(menu, "/Home/Ann/Jan.vts");
    EXPECT_EQ(menu.GetMenuItemText(255), "&1 /home/ann/jan.vts");
    EXPECT_EQ(menu.GetMenuItemText(260), "&2 (none)");
    EXPECT_EQ(menu.GetMenuItemText(275), "&5 (none)");
}

}  // namespace

namespace {

// A settings line cannot hold a line break: such a name would be kept cut
// short, naming another file, so it is not entered at all.
TEST_F(RecentFiles, ANameWithALineBreakIsNotEntered) {
    store({"a", "b", "c", "d", "e"});
    for (const char* path : {"/tmp/two\nlines.vts", "/tmp/cr\rhere.vts"}) {
        JAFileSort(menu, path);
        EXPECT_EQ(stored(), (std::vector<std::string>{"a", "b", "c", "d", "e"})) << path;
    }
}

}  // namespace
