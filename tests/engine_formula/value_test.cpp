/*
 * Checks Value, which holds a number, text, logical value, error or nothing, and the conversion of
 * error codes to text and back.
 */
#include "engine/formula/value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ValueTest, HoldsEachTypeAndCopiesShareText) {
    Value empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(Value::number(2.5).asNumber(), 2.5);
    EXPECT_TRUE(Value::boolean(true).asBoolean());
    EXPECT_EQ(Value::error(ErrorCode::NA).asError(), ErrorCode::NA);

    Value a = Value::text("Rent");
    Value b = a;
    Value c = std::move(a);
    // A moved-from Value must be empty, while the copy in b keeps the text.
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(b.asText(), "Rent");
    EXPECT_EQ(b, c);
    b = Value::number(1);
    EXPECT_EQ(c.asText(), "Rent");
    // Self-assignment must not release the text before taking it again.
    c = c;
    EXPECT_EQ(c.asText(), "Rent");
    EXPECT_NE(Value::text("a"), Value::text("A"));
    EXPECT_NE(Value::number(0), Value());
    // Pins the size, so a member that enlarges Value fails here.
    EXPECT_EQ(sizeof(Value), 16u);
}

TEST(ValueTest, ErrorTextsRoundTrip) {
    const ErrorCode codes[] = {ErrorCode::Null, ErrorCode::Div0, ErrorCode::Value, ErrorCode::Ref,
                               ErrorCode::Name, ErrorCode::Num,  ErrorCode::NA};
    for (ErrorCode code : codes) {
        EXPECT_EQ(parseErrorText(errorText(code)), code) << errorText(code);
    }
    EXPECT_EQ(parseErrorText("#div/0!"), ErrorCode::Div0);
    // The circular error has no typed form, hence its absence from the list above.
    EXPECT_FALSE(parseErrorText("#CIRCULAR!"));
    EXPECT_FALSE(parseErrorText("#DIV/0"));
}

}  // namespace
}  // namespace engine
