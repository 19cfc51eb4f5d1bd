#include "platform/services/clipboard.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Rows = std::vector<std::vector<std::string>>;

class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override { clipboard::setBackend(nullptr); }
    void TearDown() override { clipboard::setBackend(nullptr); }
};

TEST_F(ClipboardTest, SetReplacesTextAndPrivateFormatsTogether) {
    EXPECT_TRUE(clipboard::get().empty());
    ClipboardContent cells;
    cells.text = "1\t2\r\n";
    cells.formats["velm-cells"] = std::string("\x01\x00\x02", 3);
    clipboard::set(cells);
    EXPECT_EQ(clipboard::text(), "1\t2\r\n");
    EXPECT_EQ(clipboard::data("velm-cells"), std::string("\x01\x00\x02", 3));
    EXPECT_EQ(clipboard::data("other"), std::nullopt);

    clipboard::setText("plain");  // a text copy drops the stale private cells
    EXPECT_EQ(clipboard::text(), "plain");
    EXPECT_EQ(clipboard::data("velm-cells"), std::nullopt);

    clipboard::clear();
    EXPECT_TRUE(clipboard::get().empty());
}

TEST_F(ClipboardTest, BackendReceivesWritesAndAnswersReads) {
    struct FakeSystem : ClipboardBackend {
        ClipboardContent held;
        int writes = 0;
        void write(const ClipboardContent& c) override {
            held = c;
            ++writes;
        }
        ClipboardContent read() override { return held; }
    } system;

    clipboard::setText("before");
    clipboard::setBackend(&system);
    EXPECT_EQ(clipboard::text(), std::nullopt);  // the system clipboard is what counts now
    clipboard::setText("copied");
    EXPECT_EQ(system.writes, 1);
    EXPECT_EQ(system.held.text, "copied");

    system.held = ClipboardContent{};  // another program copies something
    system.held.text = "from elsewhere";
    EXPECT_EQ(clipboard::text(), "from elsewhere");

    clipboard::setBackend(nullptr);
    EXPECT_TRUE(clipboard::get().empty());
}

TEST(ClipboardText, CellsRoundTrip) {
    const Rows cases[] = {
        {{"a"}},
        {{"Rent", "1,200.00"}, {"Wages", "300"}},
        {{"", "x", ""}},
        {{"tab\there", "line\nbreak", "\"quoted\" start", "in \"middle\""}},
        {{"a", "b"}, {"c"}},
        {{"only"}, {""}, {"after empty row"}},
    };
    for (const Rows& rows : cases) {
        std::string text = cellsToClipboardText(rows);
        EXPECT_EQ(clipboardTextToCells(text), rows) << text;
    }
    EXPECT_EQ(cellsToClipboardText({{"Rent", "12"}, {"Tax", "3"}}), "Rent\t12\r\nTax\t3\r\n");
}

TEST(ClipboardText, TextFromOtherPrograms) {
    struct Case {
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"", {}},
        {"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"1\r2\r", {{"1"}, {"2"}}},
        {"\"open quote\t5", {{"\"open quote", "5"}}},
        {"x\t\n", {{"x", ""}}},
        {"say \"hi\"\t1", {{"say \"hi\"", "1"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(clipboardTextToCells(c.text), c.rows) << c.text;
}

}  // namespace
