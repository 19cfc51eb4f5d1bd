#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/core/menu.h"
#include "platform/core/resources.h"
#include "platform/services/help_document.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

const std::string kSourceHelp = std::string(VELM_SOURCE_DIR) + "/src/resources/help/";
const std::string kInstalledHelp = std::string(VELM_BIN_DIR) + "/";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HelpDocument load(const std::string& path) {
    HelpLoadResult loaded = loadHelpDocument(path);
    EXPECT_TRUE(loaded.document) << path << ": " << loaded.error;
    return loaded.document ? *loaded.document : HelpDocument{};
}

TEST(HelpDocuments, BothLoadWithAContentsTopicAndLandNextToTheProgram) {
    for (const char* name : {"VELMmain.hlp", "VELMform.hlp"}) {
        HelpDocument doc = load(kSourceHelp + name);
        ASSERT_FALSE(doc.topics.empty()) << name;
        EXPECT_EQ(doc.contents().context, 0u) << name;
        EXPECT_FALSE(doc.contents().paragraphs.empty()) << name;
        for (const HelpTopic& topic : doc.topics) {
            EXPECT_FALSE(topic.title.empty()) << name << " " << topic.context;
            EXPECT_FALSE(topic.paragraphs.empty())
                << name << " topic " << topic.context << " is empty";
        }
        EXPECT_EQ(readAll(kInstalledHelp + name), readAll(kSourceHelp + name))
            << name << " was not copied";
    }
}

// Context help opens the main help at the command's number.
TEST(HelpDocuments, EveryCommandHasATopicInTheMainHelp) {
    resources().clear();
    RegisterVelmResources();
    HelpDocument doc = load(kSourceHelp + "VELMmain.hlp");
    Menu menu(*resources().menu(velm::kMainMenu));
    std::vector<int> commands = menu.Commands();
    for (int recent : velm::kRecentFileCommands) commands.push_back(recent);
    for (int other : {610, 615, 620, 625, 3750, 3754}) commands.push_back(other);
    for (int command : commands) {
        const HelpTopic* topic = doc.topic(static_cast<unsigned long>(command));
        EXPECT_NE(topic, nullptr) << "no topic for command " << command << " "
                                  << menu.GetMenuItemText(command);
    }
}

TEST(HelpDocuments, UsingHelpExplainsTheHelpWindow) {
    HelpDocument doc = load(kSourceHelp + "VELMmain.hlp");
    const HelpTopic* topic = doc.topic(2002);
    ASSERT_NE(topic, nullptr);
    std::string text;
    for (const std::string& p : topic->paragraphs) text += p + "\n";
    for (const char* part : {"Contents", "Back", "Shift+F1", "Esc", "F1"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// Every function the formula guide describes has its own topic, titled by
// its name, in the formulas help.
TEST(HelpDocuments, FormulasHelpHasATopicPerFunctionOfTheGuide) {
    HelpDocument doc = load(kSourceHelp + "VELMform.hlp");
    std::string guide = readAll(std::string(VELM_SOURCE_DIR) + "/docs/formulas.md");
    ASSERT_FALSE(guide.empty());
    std::regex name(R"(\*\*([A-Z][A-Z0-9]*)(\(|\*\*))");
    int functions = 0;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), name);
         it != std::sregex_iterator(); ++it) {
        std::string function = (*it)[1];
        ++functions;
        bool found = false;
        for (const HelpTopic& topic : doc.topics)
            if (topic.title.rfind(function, 0) == 0 &&
                (topic.title.size() == function.size() || topic.title[function.size()] == ' '))
                found = true;
        EXPECT_TRUE(found) << "no topic for " << function;
    }
    EXPECT_GT(functions, 50);
}

}  // namespace
