/*
 * Expands a table of header texts for page 3 of 12: capital codes are replaced, && prints one
 * ampersand, and an ampersand that starts no code, as in &p, stays as typed.
 */
#include "engine/print/header_footer.h"

#include <gtest/gtest.h>

namespace engine::print {
namespace {

TEST(HeaderFooter, CodesExpand) {
    const std::pair<const char*, const char*> cases[] = {
        {"Page &P", "Page 3"},
        {"Page &P of &N", "Page 3 of 12"},
        {"&F - &D", "March 1996 - 1/15/1996"},
        {"Smith && Sons", "Smith & Sons"},
        {"Smith & Sons", "Smith & Sons"},
        {"ends with &", "ends with &"},
        {"&p lower case", "&p lower case"},
        {"", ""},
    };
    for (auto [text, printed] : cases)
        EXPECT_EQ(expandHeaderText(text, 3, 12, "March 1996", "1/15/1996"), printed) << text;
}

}  // namespace
}  // namespace engine::print
