#include "platform/services/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/services/atomic_file.h"
#include "test_dir.h"

using namespace platform;

namespace {

mode_t modeOf(const std::string& path) {
    struct stat st;
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(FileSystem, MakesOneLevelOfDirectory) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Books");
    EXPECT_EQ(makeDirectory(dir / "books\\YR1996"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Books/YR1996"));
    EXPECT_EQ(makeDirectory(dir / "Books/YR1996"), EEXIST);
    EXPECT_EQ(makeDirectory(dir / "no/such/parent"), ENOENT);
    EXPECT_TRUE(isDirectory(dir / "BOOKS/yr1996"));
}

TEST(FileSystem, CurrentDirectory) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Sub");
    const std::string old = currentDirectory();
    ASSERT_EQ(setCurrentDirectory(dir / "sub"), 0);
    EXPECT_EQ(std::filesystem::path(currentDirectory()), std::filesystem::canonical(dir / "Sub"));
    EXPECT_EQ(setCurrentDirectory(".."), 0);
    EXPECT_EQ(std::filesystem::path(currentDirectory()), std::filesystem::canonical(dir.path()));
    EXPECT_EQ(setCurrentDirectory(dir / "missing"), ENOENT);
    ASSERT_EQ(setCurrentDirectory(old), 0);
}

TEST(FileSystem, ReadOnlyAttributeIsTheWritePermission) {
    TempDir dir;
    const std::string f = dir / "Use.vts";
    writeWholeFile(f, "sheet");
    chmod(f.c_str(), 0664);
    EXPECT_FALSE(isReadOnly(f));

    EXPECT_EQ(setFileAttributes(dir / "use.VTS", kAttributeReadOnly), 0);
    EXPECT_EQ(modeOf(f), 0444u);
    EXPECT_TRUE(isReadOnly(f));
    // A read-only file stops the ordinary save, even for root.
    EXPECT_EQ(writeFileAtomically(f, "changed").status, WriteStatus::ReadOnly);
    EXPECT_EQ(readWholeFile(f), "sheet");

    EXPECT_EQ(setFileAttributes(f, kAttributeNormal), 0);
    EXPECT_EQ(modeOf(f), 0644u);  // the owner may write again
    EXPECT_TRUE(writeFileAtomically(f, "changed").ok());

    EXPECT_EQ(setFileAttributes(dir / "missing", kAttributeReadOnly), ENOENT);
    EXPECT_FALSE(isReadOnly(dir / "missing"));
}

TEST(FileSystem, UserRoots) {
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/ann/", 1);
    EXPECT_EQ(userRoots(), (std::vector<std::string>{"/", "/home/ann"}));
    setenv("HOME", "/", 1);
    EXPECT_EQ(userRoots(), (std::vector<std::string>{"/"}));
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
