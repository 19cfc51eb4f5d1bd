#include "platform/services/version_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_dir.h"

using namespace platform;

namespace {

TEST(VersionInfo, ReadsTheBlockOfThisVeryBinary) {
    const std::string self = currentExecutablePath();
    ASSERT_FALSE(self.empty());
    std::optional<VersionInfo> info = readVersionInfo(self);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->productName(), "VELM");
    EXPECT_EQ(info->productVersion(), "1.0");
    EXPECT_EQ(info->legalCopyright(), "Copyright \"Dorvan Ink\" C:\\VELM");
    EXPECT_EQ(info->specialBuild(), "test build");
    EXPECT_EQ(info->get("FileDescription"), std::nullopt);
}

// Bytes this process has read so far (from /proc/self/io), or -1.
long long bytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

TEST(VersionInfo, ReadsOnlyTheHeadersAndTheBlock) {
    const std::string self = currentExecutablePath();
    const auto size = static_cast<long long>(std::filesystem::file_size(self));
    ASSERT_GT(size, 1024 * 1024) << "this binary is too small to tell";
    const long long before = bytesReadByThisProcess();
    if (before < 0) GTEST_SKIP() << "no /proc/self/io";
    ASSERT_TRUE(readVersionInfo(self).has_value());
    const long long read = bytesReadByThisProcess() - before;
    EXPECT_LT(read, 64 * 1024) << "of " << size << " bytes";
}

TEST(VersionInfo, FilesWithoutAUsableBlock) {
    TempDir dir;
    const std::string self = readWholeFile(currentExecutablePath());
    writeWholeFile(dir / "text", "just text, no ELF");
    writeWholeFile(dir / "head", self.substr(0, 64));               // header only
    writeWholeFile(dir / "half", self.substr(0, self.size() / 2));  // section table cut off
    for (const std::string& path :
         {dir / "missing", dir / "text", dir / "head", dir / "half", std::string("/bin/sh")})
        EXPECT_FALSE(readVersionInfo(path).has_value()) << path;
}

TEST(VersionInfo, BlockParsing) {
    using namespace std::string_literals;
    EXPECT_EQ(parseVersionBlock("VELMVER1\0ProductName\0VELM\0\0"s)->productName(), "VELM");
    EXPECT_EQ(parseVersionBlock("VELMVER1\0ProductName\0VELM\0\0"s)->productVersion(),
              std::nullopt);
    EXPECT_TRUE(parseVersionBlock("VELMVER1\0\0"s).has_value());
    EXPECT_FALSE(parseVersionBlock("VELMVER1\0ProductName\0VELM"s).has_value());  // no ending
    EXPECT_FALSE(parseVersionBlock("VELMVER2\0\0"s).has_value());
    EXPECT_FALSE(parseVersionBlock(""s).has_value());
}

}  // namespace
