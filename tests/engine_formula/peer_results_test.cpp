#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_sheet.h"

// The functions checked against a peer spreadsheet program: the inputs and
// formulas of peer/peer_cases.txt, the results that program gave for them in
// peer/peer_results.tsv (see make_peer_results.py there for how it was made).
namespace engine {
namespace {

using test::displayed;
using test::TestSheet;

const std::string kPeerDir = std::string(VELM_SOURCE_DIR) + "/tests/engine_formula/peer/";

struct PeerResult {
    std::string formula;
    std::string kind;  // number, text, logical or error
    std::string value;
};

std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

// Where this engine gives what the most used spreadsheet gives and the peer
// differs (each noted in docs/formulas.md).
struct Chosen {
    const char* formula;
    const char* shown;
};
const Chosen kChosenOtherwise[] = {
    {"ATAN2(0,0)", "#DIV/0!"},                          // the peer gives 0
    {"LARGE(A1:A10,11)", "#NUM!"},                      // the peer: #VALUE!
    {"SMALL(A1:A10,0)", "#NUM!"},                       // the peer: #VALUE!
    {"MODE(1,2,3)", "#N/A"},                            // the peer: #VALUE!
    {"CODE(\"\")", "#VALUE!"},                          // the peer gives 0
    {"SYD(30000,7500,10,11)", "#NUM!"},                 // the peer gives 0 past the life
    {"ADDRESS(2,3,1,TRUE,\"Ledger\")", "Ledger!$C$2"},  // the peer writes Ledger.$C$2
    {"MROUND(5,-2)", "#NUM!"},                          // signs differ; the peer gives 6
    {"RANK(7,A1:A10)", "#N/A"},                         // 7 is not in the list; the peer gives 2
    {"MODE(A1:A10)", "3"},  // the first met of the modes; the peer: the smallest
    {"MODE({4,4,2,2,3})", "4"},
    {"WEEKNUM(DATE(2008,12,31),2)", "53"},  // week 1 holds 1 January; the peer counts ISO-like
    {"MAX({-1,-5,\"x\",TRUE})", "-1"},      // a logical value in an array is skipped
    {"COUNT({1,\"a\",TRUE,2})", "2"},
    {"DOLLAR(-1234.5)", "($1,234.50)"},      // the peer writes -$1,234.50
    {"SUMPRODUCT(D1:D5=\"apple\")", "0"},    // logical values count as 0; the peer: 2
    {"SUMPRODUCT(E1:E5*E1:E4)", "#VALUE!"},  // shapes differ; the peer pairs the overlap
};

const Chosen* chosenFor(const std::string& formula) {
    for (const Chosen& c : kChosenOtherwise)
        if (formula == c.formula) return &c;
    return nullptr;
}

// Whether a number agrees with the peer's to its 15 significant digits. The
// peer writes its results rounded to 15 digits, and its last digit is at
// times one off the exact value (IPMT(0.1,3,3,8000) is -292.44712990936556,
// which it writes as -292.447129909365): a difference of one unit in the
// 15th digit is allowed.
bool sameToFifteenDigits(double ours, const std::string& peer) {
    double p = std::stod(peer);
    if (p == 0) return std::fabs(ours) < 1e-300;
    double unit = std::pow(10.0, std::floor(std::log10(std::fabs(p))) - 14);
    return std::fabs(ours - p) <= unit * 1.000001;
}

class PeerResultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const std::string& line : lines(kPeerDir + "peer_cases.txt")) {
            if (line.rfind("cell ", 0) != 0) continue;
            std::istringstream in(line.substr(5));
            std::string ref, value;
            in >> ref;
            std::getline(in >> std::ws, value);
            if (value.size() >= 2 && value.front() == '"')
                value = "'" + value.substr(1, value.size() - 2);
            sheet.set(ref, value);
        }
        for (const std::string& line : lines(kPeerDir + "peer_results.tsv")) {
            size_t a = line.find('\t'), b = line.find('\t', a + 1);
            ASSERT_NE(b, std::string::npos) << line;
            results.push_back(
                {line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
        }
    }
    TestSheet sheet;
    std::vector<PeerResult> results;
};

TEST_F(PeerResultsTest, NewFunctionsGiveThePeersResults) {
    ASSERT_GT(results.size(), 200u);
    for (const PeerResult& r : results) {
        Value v = sheet.eval(r.formula);
        if (const Chosen* chosen = chosenFor(r.formula)) {
            EXPECT_EQ(displayed(v), chosen->shown) << r.formula;
            continue;
        }
        if (r.kind == "number") {
            if (!v.isNumber()) {
                ADD_FAILURE() << r.formula << " gave " << displayed(v);
                continue;
            }
            EXPECT_TRUE(sameToFifteenDigits(v.asNumber(), r.value))
                << r.formula << " gave " << std::setprecision(17) << v.asNumber() << ", the peer "
                << r.value;
        } else if (r.kind == "text") {
            if (!v.isText()) {
                ADD_FAILURE() << r.formula << " gave " << displayed(v);
                continue;
            }
            EXPECT_EQ(v.asText(), r.value) << r.formula;
        } else if (r.kind == "logical") {
            if (!v.isBoolean()) {
                ADD_FAILURE() << r.formula << " gave " << displayed(v);
                continue;
            }
            EXPECT_EQ(v.asBoolean() ? "TRUE" : "FALSE", r.value) << r.formula;
        } else {
            if (!v.isError()) {
                ADD_FAILURE() << r.formula << " gave " << displayed(v);
                continue;
            }
            // The peer's own codes (Err:502 "invalid argument" ...) have no
            // twin here; its standard error values must match.
            if (r.value[0] == '#') {
                EXPECT_EQ(displayed(v), r.value) << r.formula;
            }
        }
    }
}

// Each formula of the comparison is entered, printed back as written, and
// follows its cells when rows and columns are inserted and removed again.
TEST_F(PeerResultsTest, FormulasPrintBackAndFollowTheirCells) {
    for (const PeerResult& r : results) {
        ParseError error;
        auto f = Formula::parse(r.formula, &error);
        if (!f) {
            ADD_FAILURE() << r.formula << ": " << error.message;
            continue;
        }
        EXPECT_EQ(f->print(), r.formula);
        Formula moved = *f;
        bool refers = !f->references().empty();
        EXPECT_EQ(moved.insertRows(1, 2), refers) << r.formula;
        EXPECT_EQ(moved.insertCols(1, 1), refers) << r.formula;
        if (refers) {
            EXPECT_NE(moved.print(), r.formula);
        }
        moved.removeRows(1, 2);
        moved.removeCols(1, 1);
        EXPECT_EQ(moved.print(), r.formula);
    }
}

// Every difference kept on purpose is still one: the fixture holds it and
// the peer's result is another.
TEST_F(PeerResultsTest, ChosenDifferencesAreInTheFixture) {
    for (const Chosen& c : kChosenOtherwise) {
        bool found = false;
        for (const PeerResult& r : results)
            if (r.formula == c.formula) {
                found = true;
                EXPECT_NE(r.value, c.shown) << c.formula;
            }
        EXPECT_TRUE(found) << c.formula;
    }
}

}  // namespace
}  // namespace engine
