#include <gtest/gtest.h>

#include <cstdlib>

#include "ledger/velm_names.h"

TEST(AccountNames, FileNamesFollowTheStem) {
    struct Case {
        const char* dir;
        const char* stem;
        const char* year;
        const char* path;
    } cases[] = {
        {"/Books/YR1996", "03_", "1996", "/Books/YR1996/03_1996.vts"},  // the folder as given
        {"/books/yr1996", "03_", "1996AB", "/books/yr1996/03_1996ab.vts"},
        {"/books/yr1996/", "use", "1996", "/books/yr1996/use.vts"},
        {"/books/yr1996", "yr", "2001", "/books/yr1996/yr.vts"},
        {"/books/yr1996", "grp", "x", "/books/yr1996/grp.vts"},
        {"/books/yr1996", "USE", "1996", "/books/yr1996/use1996.vts"},  // stems compare exactly
        {"/Bücher/ÄB", "12_", "1996", "/Bücher/ÄB/12_1996.vts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VELMBuildFileName(c.dir, c.stem, c.year), c.path) << c.stem;
}

TEST(AccountNames, APathTooLongIsRefusedNotCut) {
    std::string dir = "/" + std::string(240, 'd');
    EXPECT_TRUE(VELMBuildFileName(dir, "use", "1996"));
    EXPECT_FALSE(VELMBuildFileName(dir, "01_", "199600"));
}

TEST(AccountNames, MonthNumbers) {
    EXPECT_EQ(VELMConvertMonthNumber(3).stem, "03_");
    EXPECT_EQ(VELMConvertMonthNumber(9).label, "9 /");
    EXPECT_EQ(VELMConvertMonthNumber(10).stem, "10_");
    EXPECT_EQ(VELMConvertMonthNumber(11).label, "11 /");
    EXPECT_EQ(VELMMonthName(1), "January");
    EXPECT_EQ(VELMMonthName(12), "December");
    EXPECT_EQ(VELMMonthName(0), "");
}

TEST(AccountNames, TodayHasNoLeadingZeros) {
    ::setenv("VELM_TODAY", "1996-01-05", 1);
    EXPECT_EQ(VELMMakeNumDate(), "1/5/1996");
    ::unsetenv("VELM_TODAY");
}

TEST(AccountNames, TypedDirectoriesBecomeAbsolute) {
    ::setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(VELMAbsoluteDirectory("~/books/yr1997"), "/home/ann/books/yr1997");
    EXPECT_EQ(VELMAbsoluteDirectory("~"), "/home/ann");
    EXPECT_EQ(VELMAbsoluteDirectory("/srv/yr1997/"), "/srv/yr1997");
    const std::string relative = VELMAbsoluteDirectory("yr1997");
    EXPECT_EQ(relative.front(), '/');
    EXPECT_TRUE(relative.ends_with("/yr1997"));
}

TEST(AccountNames, UsableTaxYears) {
    for (const char* good : {"1996", "1", "199697", "FY96"})
        EXPECT_TRUE(VELMIsUsableYear(good)) << good;
    for (const char* bad : {"", "1996967", "96/97", "96\\97"})
        EXPECT_FALSE(VELMIsUsableYear(bad)) << bad;
}
