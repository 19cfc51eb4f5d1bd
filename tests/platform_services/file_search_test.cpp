#include "platform/services/file_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_dir.h"

using namespace platform;

namespace {

std::vector<std::string> names(const std::vector<FoundFile>& found) {
    std::vector<std::string> out;
    for (const FoundFile& f : found) out.push_back(f.name);
    return out;
}

TEST(FileSearch, WildcardTable) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.vts", "03_1996.vts", true},
        {"*.vts", "03_1996.VTS", true},
        {"*.vts", "03_1996.vts.bak", false},
        {"VELM???.EXE", "velm100.exe", true},
        {"VELM???.EXE", "velm10.exe", false},
        {"VELM???.EXE", "velm1000.exe", false},
        {"*.*", "velm", true},
        {"*", "", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"??_*", "03_1996.vts", true},
        {"use.vts", "USE.vts", true},
        {"*1996*", "03_1996.vts", true},
        {"x", "xy", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileSearch, FindsInADirectoryCaseBlind) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Books/Sub.vts");  // a directory, not a file
    writeWholeFile(dir / "Books/02_1996.vts", "");
    writeWholeFile(dir / "Books/01_1996.VTS", "abc");
    writeWholeFile(dir / "Books/notes.txt", "");
    std::filesystem::create_symlink(dir / "gone", dir / "Books/dead.vts");

    std::vector<FoundFile> found = findFiles(dir / "books\\*.vts");
    EXPECT_EQ(names(found), (std::vector<std::string>{"01_1996.VTS", "02_1996.vts"}));
    EXPECT_EQ(found[0].size, 3u);
    EXPECT_EQ(found[0].path, dir / "Books/01_1996.VTS");

    EXPECT_EQ(names(findFiles(dir / "Books/*.vts", SearchKind::FilesAndFolders)),
              (std::vector<std::string>{"01_1996.VTS", "02_1996.vts", "Sub.vts"}));
    EXPECT_EQ(names(findFiles(dir / "Books/*.*", SearchKind::Folders)),
              (std::vector<std::string>{"..", "Sub.vts"}));
    EXPECT_TRUE(findFiles(dir / "missing/*.vts").empty());
    EXPECT_EQ(names(findFiles("/*", SearchKind::Folders)).front() != "..", true);

    FileSearch search;
    ASSERT_TRUE(search.first(dir / "BOOKS/0?_1996.vts"));
    EXPECT_EQ(search.found().name, "01_1996.VTS");
    ASSERT_TRUE(search.next());
    EXPECT_EQ(search.found().name, "02_1996.vts");
    EXPECT_FALSE(search.next());
    EXPECT_FALSE(search.first(dir / "Books/*.xls"));
    EXPECT_EQ(search.found().name, "");
}

}  // namespace
