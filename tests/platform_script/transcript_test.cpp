#include "platform/script/transcript.h"

#include <gtest/gtest.h>

#include "platform/script/script_parser.h"

using namespace platform::script;

namespace {

// A quoted transcript text reads back through the script parser unchanged,
// so a line seen in a transcript can be pasted into an expect line.
TEST(Transcript, QuotedTextsReadBackAsWritten) {
    for (const std::string& text :
         {std::string("plain"), std::string("say \"hi\""), std::string("C:\\data\\jan.vts"),
          std::string("two\nlines\tand tab"), std::string("bell\x07 and \x7f"),
          std::string("cost ${X} $5 {$}"), std::string("pay $$5 or $${X}"),
          std::string("\x01 marks"), std::string()}) {
        SCOPED_TRACE(text);
        const std::string q = quote(text);
        EXPECT_EQ(q.find('\n'), std::string::npos);
        ParseResult r = parseScript("echo " + q);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.script.steps[0].text, text);
    }
}

}  // namespace
