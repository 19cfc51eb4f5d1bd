/*
 * Fields are quoted, guarded, written and parsed here as plain strings, with no sheet involved.
 * Guarding and quoting are separate steps: the first changes the text with an apostrophe, the
 * second only wraps it so that parsing gives the same field back. Parsing is checked both through
 * whole rows and through a callback that receives one field at a time, which shows how far reading
 * got before a limit stopped it.
 */
#include "engine/file/csv/csv.h"

#include <gtest/gtest.h>

namespace engine::csv {
namespace {

TEST(Csv, QuotesFieldsThatNeedIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" padded ", "\" padded \""},
        {"12.5", "12.5"},
    };
    for (auto [field, quoted] : cases) EXPECT_EQ(quoteField(field), quoted) << field;
}

// Only the first character decides, so a=b passes unchanged. Text that already starts with an
// apostrophe gets a second one; otherwise a reader that strips one would lose the text's own.
TEST(Csv, GuardsTextThatOtherProgramsWouldRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"=SUM(A1:A3)", "'=SUM(A1:A3)"},
        {"+1", "'+1"},
        {"-5", "'-5"},
        {"@cmd", "'@cmd"},
        {"\tx", "'\tx"},
        {"\rx", "'\rx"},
        {"'quoted'", "''quoted'"},
        {"a=b", "a=b"},
        {"Total", "Total"},
        {"", ""},
    };
    for (auto [text, guarded] : cases) EXPECT_EQ(guardText(text), guarded) << text;
}

TEST(Csv, ParsesQuotingAndLineEnds) {
    struct Case {
        const char* text;
        std::vector<Row> rows;
    };
    // A line end closes a row but does not open another, so a final one adds nothing, while a
    // blank line is a row with one empty field. In a\r\rb\r\n\nc the \r\n counts once, which
    // leaves one blank row on each side of b.
    const Case cases[] = {
        {"", {}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\"a,b\",\"x\"\"y\"\n", {{"a,b", "x\"y"}}},
        {"\"two\r\nlines\",z\r\n", {{"two\r\nlines", "z"}}},
        {",,\n", {{"", "", ""}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"\"\"\n", {{""}}},
        // A carriage return alone ends a line too, outside quotes.
        {"x\ry,z\r", {{"x"}, {"y", "z"}}},
        {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"a\r\rb\r\n\nc", {{"a"}, {""}, {"b"}, {""}, {"c"}}},
        {"\"q\"\r\"r\rs\"\r", {{"q"}, {"r\rs"}}},
        {"a,", {{"a", ""}}},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows;
        ASSERT_TRUE(parse(c.text, rows)) << c.text;
        EXPECT_EQ(rows, c.rows) << c.text;
    }
}

TEST(Csv, ParsesWithAnotherDelimiter) {
    std::vector<Row> rows;
    ASSERT_TRUE(parse("a;\"b;c\";d,e\n1\t2;3\n", rows, nullptr, {}, ';'));
    EXPECT_EQ(rows, (std::vector<Row>{{"a", "b;c", "d,e"}, {"1\t2", "3"}}));
    // The rows from the parse above must be gone: the result is replaced, not added to.
    ASSERT_TRUE(parse("a\tb,c\n", rows, nullptr, {}, '\t'));
    EXPECT_EQ(rows, (std::vector<Row>{{"a", "b,c"}}));
}

TEST(Csv, RefusesBrokenQuoting) {
    const std::pair<const char*, const char*> cases[] = {
        {"a,\"open\nb,c\n", "line 1: quoted field is not closed"},
        {"a\nb,\"x\"y\n", "line 2: text after a closing quote"},
        {"a\rb\r\"x\"y\r", "line 3: text after a closing quote"},
        {"a\r\"two\rlines\r", "line 2: quoted field is not closed"},
    };
    for (auto [text, message] : cases) {
        std::vector<Row> rows;
        std::string error;
        EXPECT_FALSE(parse(text, rows, &error)) << text;
        EXPECT_EQ(error, message);
        // Rows completed before the error, such as the a in the second case, are not handed out.
        EXPECT_TRUE(rows.empty());
    }
}

// Reading stops at the first row or field past the limits, with the fields
// before it given out and nothing after it looked at.
TEST(Csv, StopsAtTheFirstRowOrColumnPastTheLimits) {
    struct Case {
        std::string text;
        size_t fieldsSeen;
        const char* error;
    };
    // Three rows of two columns allow 6 fields. In the third case a, b, c and d are given out and
    // e is refused, so the open quote behind it is never reported.
    const Limits limits{3, 2};
    const Case cases[] = {
        {"a,b\nc,d\ne,f\n", 6, nullptr},
        {"a,b\nc,d\ne,f\ng", 6, "line 4: more than 3 rows"},
        {"a,b\rc,d,e\r\"never closed", 4, "line 2: more than 2 columns"},
        {"a,b,", 2, "line 1: more than 2 columns"},
        {std::string(100000, '\n'), 3, "line 4: more than 3 rows"},
        {std::string(100000, ','), 2, "line 1: more than 2 columns"},
    };
    for (const Case& c : cases) {
        size_t seen = 0;
        std::string error;
        bool ok = readFields(
            c.text, [&](size_t, size_t, std::string_view) { ++seen; }, limits, &error);
        EXPECT_EQ(ok, c.error == nullptr) << c.text.substr(0, 20);
        EXPECT_EQ(error, c.error ? c.error : "") << c.text.substr(0, 20);
        EXPECT_EQ(seen, c.fieldsSeen) << c.text.substr(0, 20);
    }
}

TEST(Csv, AFirstFieldStartingWithAByteOrderMarkIsQuoted) {
    // Only the very first field is quoted, where a reader would take the bare bytes for the file's
    // own mark; the same bytes in later fields and rows stay as they are.
    EXPECT_EQ(write({{"\xEF\xBB\xBFx", "\xEF\xBB\xBF"}, {"\xEF\xBB\xBF"}}),
              "\"\xEF\xBB\xBFx\",\xEF\xBB\xBF\r\n\xEF\xBB\xBF\r\n");
}

TEST(Csv, WriteThenParseGivesTheSameRows) {
    std::vector<Row> rows = {{"a,b", "\"q\"", "multi\r\nline"}, {"", " x", "1.5"}, {"last"}};
    std::string text = write(rows);
    // The text starts directly with the first field's quote, with no byte-order mark before it.
    EXPECT_EQ(text.substr(0, 4), "\"a,b");
    std::vector<Row> back;
    ASSERT_TRUE(parse(text, back));
    EXPECT_EQ(back, rows);
}

}  // namespace
}  // namespace engine::csv
