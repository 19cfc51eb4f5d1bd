/*
 * Runs texts through parsePrintAreas and compares the ranges as toString writes them, in capitals
 * and with the corners put in order, so "d3:a2" comes back as "A2:D3". Blank text is a valid list
 * with no areas, while a trailing comma or a row 0 gives no list at all.
 */
#include "engine/print/print_areas.h"

#include <gtest/gtest.h>

namespace engine::print {
namespace {

TEST(PrintAreas, ParsesListsAndRefusesJunk) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::string> areas;
    };
    const Case cases[] = {
        {"", true, {}},
        {"   ", true, {}},
        {"a2:d3, b7:b52", true, {"A2:D3", "B7:B52"}},
        {"b5", true, {"B5"}},
        {"d3:a2", true, {"A2:D3"}},
        {" a1:iv16384 ", true, {"A1:IV16384"}},
        {"a2:d3,", false, {}},
        {"a2:d3; b7", false, {}},
        {"a0", false, {}},
        {"hello", false, {}},
    };
    for (const Case& c : cases) {
        auto areas = parsePrintAreas(c.text);
        ASSERT_EQ(areas.has_value(), c.ok) << c.text;
        if (!areas) continue;
        std::vector<std::string> texts;
        for (const RangeRef& r : *areas) texts.push_back(toString(r));
        EXPECT_EQ(texts, c.areas) << c.text;
    }
}

}  // namespace
}  // namespace engine::print
