// Where the dictionary is read and written: the program's folder, or the
// user's own copy once there is one or the program's folder may not be
// written.
#include "dictionary/dictionary_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace dictionary;

namespace {

const std::string kShipped =
    "Shipped dictionary: keywords under their codes.   "
    "\r\n[e=tele]\r\nphone\r\n[e=oe]\r\npostage\r\n";

struct DictionaryStore : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("velm-dict-store-" + std::to_string(::getpid()));
    fs::path program = dir / "program";
    fs::path own = dir / "data" / "velm" / "VELM.DIC";

    void SetUp() override {
        fs::create_directories(program);
        std::ofstream(program / "VELM.DIC", std::ios::binary) << kShipped;
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    }
    void TearDown() override {
        fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
        unsetenv("XDG_DATA_HOME");
    }
    static std::string text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void makeOwn(const std::string& content) {
        fs::create_directories(own.parent_path());
        std::ofstream(own, std::ios::binary) << content;
    }
};

TEST_F(DictionaryStore, TheUsersOwnPathFollowsXdgDataHomeElseHome) {
    EXPECT_EQ(userDictionaryPath(), own.string());
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string saved = home ? home : "";
    setenv("HOME", "/home/Ann Lee", 1);
    EXPECT_EQ(userDictionaryPath(), "/home/Ann Lee/.local/share/velm/VELM.DIC");
    if (home)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(DictionaryStore, LookUpsReadTheUsersOwnWhenItExists) {
    EXPECT_EQ(dictionaryPath(program.string()), (program / "VELM.DIC").string());
    makeOwn(kShipped);
    EXPECT_EQ(dictionaryPath(program.string()), own.string());
}

TEST_F(DictionaryStore, AddWritesTheProgramsFolderWhileItMayBeWritten) {
    SaveResult r = addToDictionary(program.string(), "e=oe", "stapler");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.path, (program / "VELM.DIC").string());
    EXPECT_NE(text(program / "VELM.DIC").find("[e=oe]\r\nstapler\r\npostage"), std::string::npos);
    EXPECT_FALSE(fs::exists(own));
}

TEST_F(DictionaryStore, AddWritesTheUsersOwnOnceThereIsOne) {
    makeOwn(kShipped + "[e=s/m]\r\nglue\r\n");
    SaveResult r = addToDictionary(program.string(), "e=oe", "stapler");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.path, own.string());
    EXPECT_EQ(text(own),
              "Shipped dictionary: keywords under their codes.   \r\n[e=tele]\r\nphone\r\n"
              "[e=oe]\r\nstapler\r\npostage\r\n[e=s/m]\r\nglue\r\n");
    EXPECT_EQ(text(program / "VELM.DIC"), kShipped);
}

TEST_F(DictionaryStore, AReadOnlyProgramFolderSendsAddToTheUsersOwn) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any folder (tests/install checks this as another user)";
    fs::permissions(program,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    SaveResult r = addToDictionary(program.string(), "e=oe", "stapler");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.path, own.string());
    EXPECT_EQ(text(program / "VELM.DIC"), kShipped);
    EXPECT_EQ(text(own),
              "Shipped dictionary: keywords under their codes.   \r\n[e=tele]\r\nphone\r\n"
              "[e=oe]\r\nstapler\r\npostage\r\n");
    // From now on the user's own is read and written.
    EXPECT_EQ(dictionaryPath(program.string()), own.string());
    ASSERT_TRUE(addToDictionary(program.string(), "e=tele", "cellular").ok);
    EXPECT_NE(text(own).find("stapler"), std::string::npos);
    EXPECT_NE(text(own).find("[e=tele]\r\ncellular\r\nphone"), std::string::npos);
}

TEST_F(DictionaryStore, AddRefusesWhatWouldBreakTheFile) {
    struct Case {
        const char* code;
        const char* keyword;
        const char* message;
    };
    const Case cases[] = {
        {"", "stapler", "Code has not been selected.  "},
        {"e=oe", "", "Keyword is absent.  "},
        {"", "", "Code has not been selected.  Keyword is absent.  "},
        {"e=oe", "sta[pler", "A keyword may not hold \"[\", \"]\" or a line break.  "},
    };
    for (const Case& c : cases) {
        std::string dictionaryText = kShipped;
        SaveResult r = addToDictionary(program.string(), dictionaryText, c.code, c.keyword);
        EXPECT_FALSE(r.ok) << c.keyword;
        EXPECT_TRUE(r.refused) << c.keyword;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(dictionaryText, kShipped);
    }
    EXPECT_EQ(text(program / "VELM.DIC"), kShipped);
}

TEST_F(DictionaryStore, AMissingDictionaryIsNamed) {
    fs::remove(program / "VELM.DIC");
    SaveResult r = addToDictionary(program.string(), "e=oe", "stapler");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.message, "Unable to open file, " + (program / "VELM.DIC").string());
}

}  // namespace
