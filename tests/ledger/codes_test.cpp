#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "ledger/velm_codes.h"

namespace {

// The code the menu command inserts, or nullptr.
const LedgerCode* codeOfCommand(int command) {
    for (const LedgerCode& c : VELMLedgerCodes())
        if (c.command == command) return &c;
    return nullptr;
}

TEST(LedgerCodes, MenuCommandsInsertTheirCodes) {
    EXPECT_EQ(VELMLedgerCodes().size(), 44u);
    std::set<std::string> codes;
    std::set<int> commands;
    for (const LedgerCode& c : VELMLedgerCodes()) {
        codes.insert(c.code);
        commands.insert(c.command);
        EXPECT_EQ(codeOfCommand(c.command), &c);
        EXPECT_TRUE(VELMIsAcceptedCode(c.code));
        EXPECT_EQ(std::string(c.label).rfind(c.code, 0), 0u) << c.label;
    }
    EXPECT_EQ(codes.size(), 44u);
    EXPECT_EQ(commands.size(), 44u);
    EXPECT_EQ(codeOfCommand(3850)->code, std::string("a=3yr"));
    EXPECT_EQ(codeOfCommand(3984)->code, std::string("e=misc"));
    EXPECT_EQ(codeOfCommand(3972), nullptr);
}

TEST(LedgerCodes, AcceptedAndObsoleteTextsAreExact) {
    struct Case {
        const char* text;
        bool accepted, obsolete;
    };
    const Case cases[] = {
        {"void", true, false},     {"a=40yr", true, true},  {"e=trav-v", true, true},
        {"e=trav-o", true, true},  {"e=trav", true, false}, {"E=tele", false, false},
        {"e=tele ", false, false}, {"Void", false, false},  {"", false, false},
        {"a=5yr", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VELMIsAcceptedCode(c.text), c.accepted) << c.text;
        EXPECT_EQ(VELMIsObsoleteCode(c.text), c.obsolete) << c.text;
    }
}

TEST(LedgerCodes, TallyClassFollowsTheLastLetterAndTheTwoNamedCodes) {
    const std::pair<const char*, TallyClass> cases[] = {
        {"e=ins-v", TallyClass::Vehicle},  {"e=v", TallyClass::Vehicle},
        {"e=trav-v", TallyClass::Vehicle}, {"e=trav", TallyClass::AllOther},
        {"e=ins-V", TallyClass::AllOther}, {"e=rt-f", TallyClass::Office},
        {"e=tele", TallyClass::Telephone}, {"E=TELE", TallyClass::Telephone},
        {"e=Util", TallyClass::Utilities}, {"a=5yr", TallyClass::AllOther},
        {"void", TallyClass::AllOther},    {"anything", TallyClass::AllOther},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(VELMTallyClassOf(code), expected) << code;
    // Every menu code's class as the code table gives it.
    int vehicle = 0, office = 0;
    for (const LedgerCode& c : VELMLedgerCodes()) {
        vehicle += VELMTallyClassOf(c.code) == TallyClass::Vehicle;
        office += VELMTallyClassOf(c.code) == TallyClass::Office;
    }
    EXPECT_EQ(vehicle, 4);
    EXPECT_EQ(office, 5);
}

// The code table of docs/ledger.md gives each code the class the tally uses.
TEST(LedgerCodes, TheLedgerPageGivesEachCodeItsTallyClass) {
    std::ifstream page(std::string(VELM_SOURCE_DIR) + "/docs/ledger.md");
    ASSERT_TRUE(page) << "docs/ledger.md";
    const char* names[] = {"vehicle", "office", "telephone", "utilities", "all other"};
    std::string line;
    int rows = 0;
    while (std::getline(page, line)) {
        // | `e=trav` | Travel | all other |
        if (line.rfind("| `", 0) != 0) continue;
        const auto end = line.find('`', 3);
        const std::string code = line.substr(3, end - 3);
        if (!VELMIsAcceptedCode(code) || VELMIsObsoleteCode(code) || code == "void") continue;
        const auto last = line.rfind('|', line.size() - 2);
        std::string shown = line.substr(last + 1);
        shown = shown.substr(shown.find_first_not_of(' '));
        shown = shown.substr(0, shown.find_last_not_of(" |") + 1);
        EXPECT_EQ(shown, names[static_cast<int>(VELMTallyClassOf(code))]) << code;
        ++rows;
    }
    EXPECT_EQ(rows, 44);
}

}  // namespace
