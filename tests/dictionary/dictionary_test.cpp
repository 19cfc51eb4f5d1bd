#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_text.h"
#include "ledger/velm_codes.h"
#include "platform_core/test_host.h"

namespace fs = std::filesystem;
using namespace dictionary;

namespace {

// Records message boxes and answers each with OK.
struct BoxHost : TestHost {
    BoxHost() { defaultAnswer = platform::IDOK; }
};

const std::string kHeader = "Test dictionary, fifty characters of header text\r\n";

std::string shipped() {
    ReadResult r = readDictionary(std::string(VELM_BIN_DIR) + "/VELM.DIC");
    EXPECT_EQ(r.status, ReadStatus::Ok) << r.message;
    return r.text;
}

TEST(ShippedDictionary, EverydayDescriptionsFindTheirCodes) {
    const std::string text = shipped();
    const std::pair<const char*, const char*> cases[] = {
        {"cellular bill March", "e=tele"},
        {"Phone bill March", "e=tele"},
        {"Internet service", "e=tele"},
        {"Fuel for van", "e=v"},
        {"gas station", "e=v"},
        {"new tires", "e=r/m-v"},
        {"Office rent", "e=oe"},
        {"rent for May", "e=rt-f"},
        {"postage stamps", "e=oe"},
        {"printer toner", "e=oe"},
        {"newspaper advertising", "e=ad"},
        {"bank charges", "e=misc"},
        {"lunch with client", "e=m/e"},
        {"hotel in Denver", "e=trav"},
        {"electric bill", "e=util"},
        {"attorney retainer", "e=l/p"},
        {"new laptop", "a=5yr"},
        {"desk and chair", "a=7yr"},
        {"payroll June", "e=wage"},
        {"business license renewal", "e=t/l-o"},
        {"lumber and nails", "e=s/m"},
        {"liability insurance", "e=ins-o"},
    };
    for (const auto& [description, code] : cases) {
        BoxHost host;
        Lookup found = lookUpDescription(text, description);
        ASSERT_FALSE(found.codes.empty()) << description;
        EXPECT_EQ(found.codes.front(), code) << description << " by " << found.keyword;
    }
}

TEST(ShippedDictionary, HasASectionForEveryCodeAndAHeaderOfFiftyCharacters) {
    const std::string text = shipped();
    EXPECT_EQ(text.find('['), text.find("\r\n[") + 2);
    EXPECT_GE(text.find('['), kHeaderLength);
    for (const LedgerCode& code : VELMLedgerCodes()) {
        std::string header = std::string("\r\n[") + code.code + "]\r\n";
        std::size_t at = text.find(header);
        ASSERT_NE(at, std::string::npos) << code.code;
        // At least three keywords before the next section.
        std::size_t next = text.find("\r\n[", at + header.size() - 2);
        std::string section = text.substr(at + header.size(), next + 2 - at - header.size());
        EXPECT_GE(std::count(section.begin(), section.end(), '\n'), 3) << code.code;
    }
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // CR LF line ends
}

TEST(DictionaryText, MatchesWholeWordsCaseBlindOutsideTheHeader) {
    const std::string text =
        kHeader + "[e=tele]\r\nphone\r\ncell\r\n[e=oe]\r\nphone\r\nphone,x\r\n";
    EXPECT_EQ(findWord(text, "PHONE", 0), static_cast<std::ptrdiff_t>(kHeader.size() + 10));
    EXPECT_EQ(findWord(text, "pho", 0), kNotFound);
    EXPECT_EQ(findWord(text, "dictionary", 0), kNotFound);  // header only
    EXPECT_EQ(findWord(text, "", 0), kNotFound);
    EXPECT_EQ(codeAt(text, findWord(text, "tele", 0)), "e=tele");  // a word inside a header
    EXPECT_EQ(matchCodes(text, "phone"), (std::vector<std::string>{"e=tele", "e=oe", "e=oe"}));
    EXPECT_EQ(matchCodes(text, "x"), (std::vector<std::string>{"e=oe"}));
    BoxHost host;
    EXPECT_EQ(lookUpDescription(text, "phone, cell").keyword, "cell");  // punctuation stays
    EXPECT_EQ(lookUpDescription(text, "a b c").keyword, "");
    EXPECT_EQ(lookUpDescription(text, " cell").keyword, "cell");
    EXPECT_EQ(host.messageBoxes.size(), 1u);  // the leading blank, reported once
}

TEST(DictionaryText, MatchesInEitherCaseComeInFileOrder) {
    const std::string text = kHeader + "[e=ad]\r\nAds\r\n[e=x]\r\naDS\r\nads\r\n1099\r\n";
    EXPECT_EQ(findWord(text, "ads", 0), static_cast<std::ptrdiff_t>(kHeader.size() + 8));
    EXPECT_EQ(findWord(text, "ADS", kHeader.size() + 9),
              static_cast<std::ptrdiff_t>(kHeader.size() + 20));
    EXPECT_EQ(matchCodes(text, "aDs"), (std::vector<std::string>{"e=ad", "e=x", "e=x"}));
    EXPECT_EQ(matchCodes(text, "1099"), (std::vector<std::string>{"e=x"}));
    EXPECT_EQ(findWord(text, "\xc3\x89t\xc3\xa9", 0), kNotFound);
}

TEST(DictionaryText, AMatchAboveTheFirstSectionHasNoCode) {
    const std::string text = kHeader + "stray\r\n[e=oe]\r\nink\r\n";
    EXPECT_NE(findWord(text, "stray", 0), kNotFound);
    EXPECT_TRUE(matchCodes(text, "stray").empty());
    EXPECT_EQ(codeAt(kHeader + "[e=o\r\ne]\r\nink\r\n", kHeader.size() + 10), "");
}

TEST(DictionaryText, AddPutsTheKeywordUnderItsOwnHeaderLine) {
    const std::string base = kHeader + "[e=ins-v]\r\ncollision\r\n[e=tele]\r\nphone\r\n";
    struct Case {
        const char* code;
        const char* keyword;
        std::string expected;
    };
    const Case cases[] = {
        {"e=tele", "fax", kHeader + "[e=ins-v]\r\ncollision\r\n[e=tele]\r\nfax\r\nphone\r\n"},
        {"E=TELE", "fax", kHeader + "[e=ins-v]\r\ncollision\r\n[e=tele]\r\nfax\r\nphone\r\n"},
        // A part of another code never takes the keyword.
        {"e=ins", "dent", base + "[e=ins]\r\ndent\r\n"},
        {"e", "dent", base + "[e]\r\ndent\r\n"},
        {"e=oe", "ink", base + "[e=oe]\r\nink\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = base;
        addKeyword(text, c.code, c.keyword);
        EXPECT_EQ(text, c.expected) << c.code;
    }
    std::string noEnd = kHeader + "[e=tele]\r\nphone";
    addKeyword(noEnd, "e=oe", "ink");
    EXPECT_EQ(noEnd, kHeader + "[e=tele]\r\nphone\r\n[e=oe]\r\nink\r\n");
    // A keyword of thirty characters is found after it was added.
    std::string text = base;
    const std::string longWord(30, 'k');
    addKeyword(text, "e=tele", longWord);
    EXPECT_EQ(matchCodes(text, longWord), (std::vector<std::string>{"e=tele"}));
}

TEST(DictionaryText, KeywordsWithBracketsOrLineBreaksAreRefused) {
    for (const char* bad : {"[x", "x]", "a\r\nb", "a\nb"})
        EXPECT_NE(keywordProblem(bad), "") << bad;
    EXPECT_EQ(keywordProblem("fax"), "");
}

class DictionaryFile : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("velm-dict-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
};

TEST_F(DictionaryFile, RefusesWhatIsNoDictionary) {
    struct Case {
        std::string path;
        ReadStatus status;
    };
    ::mkfifo((dir / "fifo").c_str(), 0600);
    const Case cases[] = {
        {(dir / "missing.dic").string(), ReadStatus::Missing},
        {write("short.dic", "[e=tele]\r\nphone\r\n"), ReadStatus::NotADictionary},
        {write("nul.dic", kHeader + std::string("[e=tele]\r\nph\0one\r\n", 19)),
         ReadStatus::NotADictionary},
        {(dir / "fifo").string(), ReadStatus::Unreadable},
        {dir.string(), ReadStatus::Unreadable},
    };
    for (const Case& c : cases) {
        ReadResult r = readDictionary(c.path);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_NE(r.message.find(c.path), std::string::npos) << r.message;
    }
}

TEST_F(DictionaryFile, ReadsLargeFilesByteForByte) {
    std::string text = kHeader;
    while (text.size() < (1u << 20)) text += "[e=oe]\r\nink\r\n";
    ReadResult r = readDictionary(write("big.dic", text));
    EXPECT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.text, text);
}

}  // namespace
