// The About box's texts from a version block, and what stays when strings
// are missing.
#include <gtest/gtest.h>

#include "commands/d_about.h"
#include "commands/project_rc_version.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

namespace {

struct Texts {
    std::string version, copyright, build;
};

Texts fill(std::optional<platform::VersionInfo> block) {
    D_About about(nullptr, velm::kAboutDialog);
    about.GetDlgItem(IDC_ABOUT_VERSION)->SetText("Version");  // as the resource gives it
    about.Fill(ProjectRCVersion(std::move(block)));
    return {about.GetDlgItem(IDC_ABOUT_VERSION)->GetText(),
            about.GetDlgItem(IDC_ABOUT_COPYRIGHT)->GetText(),
            about.GetDlgItem(IDC_ABOUT_BUILD)->GetText()};
}

platform::VersionInfo block(std::map<std::string, std::string> strings) {
    platform::VersionInfo info;
    info.strings = std::move(strings);
    return info;
}

TEST(AboutTexts, NameAndVersionAroundTheResourceWord) {
    Texts t = fill(block({{"ProductName", "VELM"},
                          {"ProductVersion", "1.0"},
                          {"LegalCopyright", "(c) Dorvan Ink"},
                          {"SpecialBuild", "Linux build"}}));
    EXPECT_EQ(t.version, "VELM Version 1.0");
    EXPECT_EQ(t.copyright, "(c) Dorvan Ink");
    EXPECT_EQ(t.build, "Linux build");
}

TEST(AboutTexts, MissingStringsLeaveTheResourceTexts) {
    Texts t = fill(block({{"ProductName", "VELM"}, {"LegalCopyright", "(c)"}}));
    EXPECT_EQ(t.version, "Version");
    EXPECT_EQ(t.build, "");
    t = fill(std::nullopt);
    EXPECT_EQ(t.version, "Version");
    EXPECT_EQ(t.copyright, "");
    EXPECT_EQ(t.build, "");
}

TEST(AboutTexts, LongTextsAreCutToTheFieldsNotOverrun) {
    const std::string name(400, 'N');
    Texts t = fill(block({{"ProductName", name}, {"ProductVersion", "2"}, {"SpecialBuild", name}}));
    EXPECT_EQ(t.version, name.substr(0, 254));
    EXPECT_EQ(t.build.size(), 254u);
}

TEST(AboutTexts, AProgramFileWithoutABlockGivesNoStrings) {
    ProjectRCVersion none("/nonexistent/velm");
    std::string value = "kept";
    EXPECT_FALSE(none.GetProductName(value));
    EXPECT_FALSE(none.GetDebug(value));
    EXPECT_EQ(value, "kept");
}

}  // namespace
