// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/integer_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

struct Case
{
    const char *name;
    std::string text;
    std::optional<std::int32_t> value;
};

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

class IntegerText : public testing::TestWithParam<Case>
{
};

TEST_P(IntegerText, ValidityAndValue)
{
    const Case &c = GetParam();
    EXPECT_EQ(core::parseInteger(c.text), c.value);
    if (c.value)
        EXPECT_EQ(core::toInteger(c.text), *c.value);
    else
        EXPECT_THROW(core::toInteger(c.text), core::InvalidInteger);
}

const Case kCases[] = {
    {"Plain", "42", 42},
    {"Zero", "0", 0},
    {"LeadingSpaces", "  12", 12},
    {"TrailingSpace", "12 ", std::nullopt},
    {"InnerSpace", "1 2", std::nullopt},
    {"SpaceAfterSign", "- 5", std::nullopt},
    {"TabIsNotASpace", "\t5", std::nullopt},
    {"Empty", "", std::nullopt},
    {"OnlySpaces", "   ", std::nullopt},
    {"LoneMinus", "-", std::nullopt},
    {"LonePlus", "+", std::nullopt},
    {"PlusSign", "+5", 5},
    {"MinusSign", "-17", -17},
    {"DoubleSign", "+-1", std::nullopt},
    {"LeadingZeros", "007", 7},
    {"MinusZero", "-0", 0},
    {"ManyLeadingZeros", "00000000000000002147483647", kMax},
    {"Max", "2147483647", kMax},
    {"PastMax", "2147483648", std::nullopt},
    {"Min", "-2147483648", kMin},
    {"PastMin", "-2147483649", std::nullopt},
    {"HugeNumber", "99999999999999999999999", std::nullopt},
    {"DollarHex", "$A", 10},
    {"LowerXHex", "x0a", 10},
    {"UpperXHex", "XA", 10},
    {"ZeroXHex", "0XA", 10},
    {"ZeroxHex", "0xff", 255},
    {"HexAfterSpaces", "  $10", 16},
    {"LoneDollar", "$", std::nullopt},
    {"LoneX", "x", std::nullopt},
    {"LoneZeroX", "0x", std::nullopt},
    {"NineHexDigits", "$100000000", std::nullopt},
    {"NineDigitsLeadingZero", "$000000001", 1},
    {"HexMax", "$7FFFFFFF", kMax},
    {"HexMinusOne", "$FFFFFFFF", -1},
    {"HexMin", "$80000000", kMin},
    {"SignedHex", "-$1", std::nullopt},
    {"HexWithSign", "0x-1", std::nullopt},
    {"NotHexDigit", "$G", std::nullopt},
    {"LowerNotHexDigit", "$z", std::nullopt},
    {"MixedCaseHex", "$aB", 171},
    {"Letters", "12a", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"EmbeddedNul", std::string("1\0", 2), std::nullopt},
    {"Accented", "\xc3\xa8", std::nullopt},
    {"ArabicIndicDigit", "\xd9\xa3", std::nullopt},
    {"CarriageReturn", "7\r", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rule, IntegerText, testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IntegerTextError, QuotesTheTextAsItStood)
{
    try {
        core::toInteger(" 12a");
        FAIL() << "no error raised";
    } catch (const core::InvalidInteger &e) {
        EXPECT_STREQ(e.what(), "' 12a' is not a valid integer value");
    }
}

} // namespace
