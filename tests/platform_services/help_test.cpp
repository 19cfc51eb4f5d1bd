#include <gtest/gtest.h>

#include "platform/services/help_engine.h"
#include "test_dir.h"

using namespace platform;

namespace {

std::string fixtures() {
    return SERVICES_FIXTURES;
}

TEST(HelpDocument, LoadsTopicsParagraphsAndContents) {
    HelpLoadResult r = loadHelpDocument(fixtures() + "/Sample.HLP");
    ASSERT_TRUE(r.document) << r.error;
    const HelpDocument& doc = *r.document;
    EXPECT_EQ(doc.title, "Sample Help");
    ASSERT_EQ(doc.topics.size(), 2u);
    EXPECT_EQ(doc.contents().title, "Contents");
    EXPECT_EQ(doc.contents().paragraphs, (std::vector<std::string>{"Topics:", "Saving a sheet"}));
    const HelpTopic* save = doc.topic(24333);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->title, "Saving a sheet");
    EXPECT_EQ(save->paragraphs,
              (std::vector<std::string>{"File | Save writes the sheet to its file. The old file "
                                        "is kept until the new one is complete.",
                                        "Use Save As for a new name."}));
    EXPECT_EQ(doc.topic(5), nullptr);

    HelpLoadResult plain = parseHelpDocument("VELM HELP 1\n@topic 7 First\ntext\n", "p");
    ASSERT_TRUE(plain.document);
    EXPECT_EQ(plain.document->contents().context, 7u);  // first topic by default
}

TEST(HelpDocument, RefusesBrokenDocumentsWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "x: not a help document"},
        {"HELP\n@topic 1 A\n", "x:1: not a help document"},
        {"VELM HELP 1\n", "x: the document has no topics"},
        {"VELM HELP 1\nstray text\n@topic 1 A\n", "x:2: text before the first @topic"},
        {"VELM HELP 1\n@topic one A\n", "x:2: the topic needs a context number"},
        {"VELM HELP 1\n@topic 99999999999 A\n", "x:2: the topic needs a context number"},
        {"VELM HELP 1\n@topic 1 A\n@topic 1 B\n", "x:3: context number 1 is used twice"},
        {"VELM HELP 1\ncontents: 9\n@topic 1 A\n", "x:2: the contents topic does not exist"},
    };
    for (const Case& c : cases) {
        HelpLoadResult r = parseHelpDocument(c.text, "x");
        EXPECT_FALSE(r.document) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
    EXPECT_FALSE(loadHelpDocument("/no/such/file.hlp").document);
}

struct RecordingViewer : HelpViewer {
    std::vector<std::string> log;
    bool accept = true;
    bool show(const HelpDocument& d, const HelpTopic& t) override {
        log.push_back("show " + d.title + " / " + t.title);
        return accept;
    }
    void quit(const std::string& path) override { log.push_back("quit " + path); }
};

class HelpEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setHelpDirectory(fixtures());
        setHelpViewer(&viewer);
    }
    void TearDown() override { setHelpViewer(nullptr); }
    RecordingViewer viewer;
};

TEST_F(HelpEngineTest, CommandsReachTheViewer) {
    EXPECT_EQ(WinHelp("sample.hlp", HELP_CONTENTS, 0), 1);  // found case-blind
    EXPECT_EQ(WinHelp("SAMPLE.hlp", HELP_CONTEXT, 24333), 1);
    EXPECT_EQ(WinHelp("sample.hlp", HELP_CONTEXT, 640), 1);  // unknown: the contents
    EXPECT_NE(helpLastError().find("640"), std::string::npos);
    EXPECT_EQ(WinHelp("sample.hlp", HELP_HELPONHELP, 0), 1);
    EXPECT_EQ(WinHelp("sample.hlp", HELP_QUIT, 0), 1);
    EXPECT_EQ(viewer.log, (std::vector<std::string>{
                              "show Sample Help / Contents",
                              "show Sample Help / Saving a sheet",
                              "show Sample Help / Contents",
                              "show Using Help / Using Help",
                              "quit " + fixtures() + "/Sample.HLP",
                          }));
}

TEST_F(HelpEngineTest, FailuresReturnZero) {
    EXPECT_EQ(WinHelp("missing.hlp", HELP_CONTENTS, 0), 0);
    EXPECT_NE(helpLastError().find("missing.hlp"), std::string::npos);
    EXPECT_EQ(WinHelp("sample.hlp", 99, 0), 0);
    viewer.accept = false;
    EXPECT_EQ(WinHelp("sample.hlp", HELP_CONTENTS, 0), 0);
    setHelpViewer(nullptr);
    EXPECT_EQ(WinHelp("sample.hlp", HELP_CONTENTS, 0), 0);
    EXPECT_EQ(helpLastError(), "no help viewer is available");
}

}  // namespace
