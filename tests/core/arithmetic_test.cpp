// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/exercise.h"
#include "core/operations.h"
#include "core/verdict.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace {

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

enum class Fails { DivisionByZero, Overflow };

struct Case
{
    const char *name;
    const char *sign;
    std::int32_t a;
    std::int32_t b;
    std::variant<std::int32_t, Fails> expected;
};

class Apply : public testing::TestWithParam<Case>
{
};

TEST_P(Apply, ResultOrError)
{
    const Case &c = GetParam();
    if (const auto *value = std::get_if<std::int32_t>(&c.expected)) {
        EXPECT_EQ(core::apply(*core::findOperation(c.sign), c.a, c.b), *value);
    } else if (std::get<Fails>(c.expected) == Fails::DivisionByZero) {
        EXPECT_THROW(core::apply(*core::findOperation(c.sign), c.a, c.b), core::DivisionByZero);
    } else {
        EXPECT_THROW(core::apply(*core::findOperation(c.sign), c.a, c.b), core::IntegerOverflow);
    }
}

const Case kCases[] = {
    {"Sum", "+", 12, 30, 42},
    {"Difference", "-", 12, 30, -18},
    {"Product", "x", 12, 30, 360},
    {"Quotient", ":", 17, 5, 3},
    {"QuotientNegativeDividend", ":", -7, 2, -3},
    {"QuotientNegativeDivisor", ":", 7, -2, -3},
    {"QuotientBothNegative", ":", -7, -2, 3},
    {"QuotientSmallerDividend", ":", 3, 5, 0},
    {"SumAtMax", "+", kMax - 1, 1, kMax},
    {"SumPastMax", "+", kMax, 1, Fails::Overflow},
    {"SumPastMin", "+", kMin, -1, Fails::Overflow},
    {"DifferencePastMin", "-", kMin, 1, Fails::Overflow},
    {"DifferencePastMax", "-", 0, kMin, Fails::Overflow},
    {"DifferenceAtMin", "-", -1, kMax, kMin},
    {"ProductPastMax", "x", 65536, 32768, Fails::Overflow},
    {"ProductAtMin", "x", -65536, 32768, kMin},
    {"ProductOfExtremes", "x", kMin, kMin, Fails::Overflow},
    {"ProductByZero", "x", kMin, 0, 0},
    {"MinDividedByMinusOne", ":", kMin, -1, Fails::Overflow},
    {"MinDividedByOne", ":", kMin, 1, kMin},
    {"DivisionByZero", ":", 7, 0, Fails::DivisionByZero},
    {"ZeroByZero", ":", 0, 0, Fails::DivisionByZero},
};

INSTANTIATE_TEST_SUITE_P(Operations, Apply, testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

struct RemainderCase
{
    const char *name;
    std::int32_t a;
    std::int32_t b;
    std::int32_t remainder;
};

class Remainder : public testing::TestWithParam<RemainderCase>
{
};

TEST_P(Remainder, HasTheSignOfTheDividend)
{
    const RemainderCase &c = GetParam();
    EXPECT_EQ(core::remainder(c.a, c.b), c.remainder);
}

const RemainderCase kRemainders[] = {
    {"Positive", 17, 5, 2},
    {"NegativeDividend", -17, 5, -2},
    {"NegativeDivisor", 17, -5, 2},
    {"Exact", 8, 4, 0},
    {"NineByFour", 9, 4, 1},
    {"MinByMinusOne", kMin, -1, 0},
    {"MinByMax", kMin, kMax, -1},
    {"SmallDividend", 3, 7, 3},
};

INSTANTIATE_TEST_SUITE_P(Truncated, Remainder, testing::ValuesIn(kRemainders),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Remainder, ByZeroRaises)
{
    EXPECT_THROW(core::remainder(5, 0), core::DivisionByZero);
}

TEST(ErrorMessages, AreTheBoxTexts)
{
    EXPECT_STREQ(core::DivisionByZero().what(), "Division by zero");
    EXPECT_STREQ(core::IntegerOverflow().what(), "Integer overflow");
    EXPECT_STREQ(core::InvalidInteger("a").what(), "'a' is not a valid integer value");
}

TEST(OperationTable, SignsInOrderWithTheirTexts)
{
    const auto &ops = core::operations();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].sign, "+");
    EXPECT_EQ(ops[1].sign, "-");
    EXPECT_EQ(ops[2].sign, "x");
    EXPECT_EQ(ops[3].sign, ":");
    EXPECT_EQ(ops[3].question, "sai dirmi il risultato della seguente divisione?");
    EXPECT_EQ(ops[2].firstPrompt, "inserire il primo fattore:");
    EXPECT_EQ(ops[1].secondPrompt, "inserire il sottraendo");
    EXPECT_EQ(ops[0].heading, "ADDIZIONE");
    EXPECT_EQ(core::findOperation(""), nullptr);
    EXPECT_EQ(core::findOperation("*"), nullptr);
    EXPECT_EQ(core::findOperation(":"), &ops[3]);
}

// The exercise: correct result from the display texts, verdict, remainder.
class ExerciseTest : public testing::Test
{
protected:
    core::Exercise ex;
};

TEST_F(ExerciseTest, StartsEmptyAtZero)
{
    EXPECT_EQ(ex.sign(), "");
    EXPECT_EQ(ex.correctResult(), 0);
}

TEST_F(ExerciseTest, WithoutSignNothingIsComputed)
{
    ex.compute("12", "abc");
    EXPECT_EQ(ex.correctResult(), 0);
}

TEST_F(ExerciseTest, SumJudgedRightAndWrong)
{
    ex.choose(*core::findOperation("+"));
    ex.compute("12", "30");
    EXPECT_EQ(ex.correctResult(), 42);
    EXPECT_TRUE(ex.isRight(42));
    EXPECT_FALSE(ex.isRight(41));
    EXPECT_TRUE(core::judge(ex, "$2A").right);
    EXPECT_FALSE(ex.remainderFor(42).has_value());
    EXPECT_THROW(core::judge(ex, "4 2"), core::InvalidInteger);
}

TEST_F(ExerciseTest, ErrorsKeepThePreviousResult)
{
    ex.choose(*core::findOperation("+"));
    ex.compute("12", "30");
    EXPECT_THROW(ex.compute("2147483647", "1"), core::IntegerOverflow);
    EXPECT_THROW(ex.compute("12a", "1"), core::InvalidInteger);
    EXPECT_THROW(ex.compute("1", " "), core::InvalidInteger);
    ex.choose(*core::findOperation(":"));
    EXPECT_THROW(ex.compute("7", "0"), core::DivisionByZero);
    EXPECT_THROW(ex.compute("-2147483648", "-1"), core::IntegerOverflow);
    EXPECT_EQ(ex.correctResult(), 42);
}

TEST_F(ExerciseTest, CorrectDivisionGivesItsRemainder)
{
    ex.choose(*core::findOperation(":"));
    ex.compute("17", "5");
    EXPECT_EQ(ex.correctResult(), 3);
    EXPECT_EQ(ex.remainderFor(3), 2);
    EXPECT_EQ(ex.remainderFor(4), std::nullopt);
    ex.compute("-17", "5");
    EXPECT_EQ(ex.remainderFor(-3), -2);
    ex.compute("8", "4");
    EXPECT_EQ(ex.remainderFor(2), 0);
}

TEST_F(ExerciseTest, RemainderComesFromTheOperandsThatGaveTheQuotient)
{
    ex.choose(*core::findOperation(":"));
    ex.compute("9", "4");
    // A failed check of another division leaves the last computed one in force.
    EXPECT_THROW(ex.compute("9", "0"), core::DivisionByZero);
    EXPECT_EQ(ex.remainderFor(2), 1);
    ex.choose(*core::findOperation("+"));
    EXPECT_EQ(ex.remainderFor(2), std::nullopt);
}

TEST_F(ExerciseTest, ASumAfterADivisionHasNoRemainder)
{
    ex.choose(*core::findOperation(":"));
    ex.compute("9", "4");
    ex.choose(*core::findOperation("+"));
    ex.compute("1", "1");
    ex.choose(*core::findOperation(":"));
    EXPECT_EQ(ex.remainderFor(2), std::nullopt);
}

TEST(RemainderText, IsTheRemainderLine)
{
    EXPECT_EQ(core::remainderText(2), "ed il resto \xc3\xa8: 2");
    EXPECT_EQ(core::remainderText(-2), "ed il resto \xc3\xa8: -2");
}

} // namespace
