#include "platform/services/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "test_dir.h"

using namespace platform;

namespace {

TEST(Paths, SplitAtBothSeparators) {
    using V = std::vector<std::string>;
    struct Case {
        const char* path;
        V parts;
    };
    const Case cases[] = {
        {"c:\\velm\\yr1996\\03_1996.vts", {"c:", "velm", "yr1996", "03_1996.vts"}},
        {"/home/ann/books/use.vts", {"home", "ann", "books", "use.vts"}},
        {"/home/ann\\books//x", {"home", "ann", "books", "x"}},
        {"name", {"name"}},
        {"", {}},
        {"\\", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitPath(c.path), c.parts) << c.path;
    EXPECT_EQ(hostPath("/home/ann\\books\\03_1996.vts"), "/home/ann/books/03_1996.vts");
    EXPECT_EQ(parentDirectory("/a/b\\c.vts"), "/a/b");
    EXPECT_EQ(parentDirectory("/c.vts"), "/");
    EXPECT_EQ(parentDirectory("c.vts"), ".");
    EXPECT_EQ(lastComponent("/a/b\\c.vts"), "c.vts");
}

TEST(Paths, ResolvesCaseBlind) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Books/YR1996");
    writeWholeFile(dir / "Books/YR1996/03_1996.vts", "x");
    writeWholeFile(dir / "Books/YR1996/Use.VTS", "x");
    struct Case {
        std::string given;
        std::string expected;
    };
    const Case cases[] = {
        {dir / "books/yr1996/03_1996.vts", dir / "Books/YR1996/03_1996.vts"},
        {dir / "BOOKS\\Yr1996\\use.vts", dir / "Books/YR1996/Use.VTS"},
        {dir / "Books/YR1996/Use.VTS", dir / "Books/YR1996/Use.VTS"},  // exact spelling
        {dir / "books/yr1996/new.vts", dir / "Books/YR1996/new.vts"},  // file to be made
        {dir / "books/Missing/03_1996.vts", dir / "Books/Missing/03_1996.vts"},
        {dir / "books/yr1996/", dir / "Books/YR1996/"},
    };
    for (const Case& c : cases) EXPECT_EQ(resolvePath(c.given), c.expected) << c.given;
}

TEST(Paths, ExactSpellingWinsOverOtherCases) {
    TempDir dir;
    writeWholeFile(dir / "a.vts", "lower");
    writeWholeFile(dir / "A.vts", "upper");
    EXPECT_EQ(resolvePath(dir / "A.vts"), dir / "A.vts");
    EXPECT_EQ(resolvePath(dir / "a.VTS"), dir / "A.vts");  // first in byte order
}

// A folder's entries found before are used again only while they are there.
TEST(Paths, ResolvesAfterTheFolderChanges) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Books");
    writeWholeFile(dir / "Books/Jan.vts", "x");
    EXPECT_EQ(resolvePath(dir / "books/jan.vts"), dir / "Books/Jan.vts");
    std::filesystem::rename(dir / "Books", dir / "BOOKS");
    std::filesystem::rename(dir / "BOOKS/Jan.vts", dir / "BOOKS/JAN.vts");
    EXPECT_EQ(resolvePath(dir / "books/jan.vts"), dir / "BOOKS/JAN.vts");
    std::filesystem::remove(dir / "BOOKS/JAN.vts");
    EXPECT_EQ(resolvePath(dir / "books/jan.vts"), dir / "BOOKS/jan.vts");  // to be made
    writeWholeFile(dir / "BOOKS/jAn.vts", "x");
    EXPECT_EQ(resolvePath(dir / "books/jan.vts"), dir / "BOOKS/jAn.vts");
}

TEST(Paths, RelativePathsResolveFromTheCurrentDirectory) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Sub");
    writeWholeFile(dir / "Sub/File.txt", "x");
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(resolvePath("sub\\file.TXT"), "Sub/File.txt");
    std::filesystem::current_path(old);
}

TEST(Paths, AbsolutePathsFromTheCurrentDirectory) {
    TempDir dir;
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string here = std::filesystem::current_path().string();
    const std::string parent = std::filesystem::current_path().parent_path().string();
    const std::pair<std::string, std::string> cases[] = {
        {"work/jan.vts", here + "/work/jan.vts"},
        {"work\\Jan.VTS", here + "/work/Jan.VTS"},  // the spelling is kept
        {"./work//./jan.vts", here + "/work/jan.vts"},
        {"../jan.vts", parent + "/jan.vts"},
        {"/books/../jan.vts", "/books/../jan.vts"},  // a full path stays as given
        {"", ""},
    };
    for (const auto& [given, wanted] : cases) EXPECT_EQ(absolutePath(given), wanted) << given;
    std::filesystem::current_path(old);
}

}  // namespace
