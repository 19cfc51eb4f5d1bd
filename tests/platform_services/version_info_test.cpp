#include "platform/services/version_info.h"

#include <gtest/gtest.h>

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

TEST(VersionInfo, FilesWithoutAUsableBlock) {
    TempDir dir;
    const std::string self = readWholeFile(currentExecutablePath());
    writeWholeFile(dir / "text", "just text, no ELF");
    writeWholeFile(dir / "head", self.substr(0, 64));           // header only
    writeWholeFile(dir / "half", self.substr(0, self.size() / 2));  // section table cut off
    for (const std::string& path : {dir / "missing", dir / "text", dir / "head", dir / "half",
                                    std::string("/bin/sh")})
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
