// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict as a value: everything the verdict window shows, says and does
// for an answer, from the exercise's state.
#include "core/errors.h"
#include "core/speech.h"
#include "core/verdict.h"

#include <gtest/gtest.h>

namespace {

// One answer to one exercise. The operands and the answer are the typed texts, and the expected
// headline, sentence, button and sound are not in the row because they follow from right alone.
struct Case
{
    const char *name;
    const char *sign;
    const char *first;
    const char *second;
    const char *answer;
    bool right;
    const char *remainder; // nullptr: no remainder line
    const char *spoken; // what a screen reader says
};

class Verdict : public testing::TestWithParam<Case>
{
};

TEST_P(Verdict, WhatTheWindowShowsAndDoes)
{
    const Case &c = GetParam();
    core::Exercise ex;
    ex.choose(*core::findOperation(c.sign));
    // judge reads the operation and the result from ex, so choose and compute have to come first,
    // in this order.
    ex.compute(c.first, c.second);
    const core::Verdict v = core::judge(ex, c.answer);
    EXPECT_EQ(v.right, c.right);
    EXPECT_EQ(v.answer, c.answer);
    EXPECT_EQ(v.headline, c.right ? "BRAVISSIMO" : "ATTENZIONE");
    EXPECT_EQ(v.sentence, c.right ? "\u00e8 il risultato giusto !" : "non \u00e8 corretto!");
    EXPECT_EQ(v.button, c.right ? "ESCI" : "RIPROVA");
    EXPECT_EQ(v.sound, c.right ? core::Sound::Right : core::Sound::Wrong);
    EXPECT_EQ(v.clearAnswer, !c.right);
    // A division answered wrongly has no remainder either, so the child is not helped by it.
    // value() throws on an empty optional, which fails the row. The shown text has a colon before
    // the number, while the spoken one has none.
    if (c.remainder)
        EXPECT_EQ(
            core::remainderText(v.remainder.value()), std::string("ed il resto \u00e8: ") + c.remainder);
    else
        EXPECT_EQ(v.remainder, std::nullopt);
    EXPECT_EQ(core::spokenVerdict(v), c.spoken);
}

// Division truncates towards zero and the remainder takes the dividend's sign: -17 : 5 is -3 with
// -17 - (-15) = -2 left, and 17 : -5 is -3 with 2 left. "$2A" is 2 * 16 + 10 = 42 and counts as
// right, but it is shown and spoken as typed, as are the leading spaces of "  42".
INSTANTIATE_TEST_SUITE_P(Answers, Verdict,
    testing::Values(Case{"right_sum", "+", "12", "30", "42", true, nullptr,
                        "BRAVISSIMO, 42 \u00e8 il risultato giusto !"},
        Case{"wrong_sum", "+", "12", "30", "41", false, nullptr, "ATTENZIONE, 41 non \u00e8 corretto!"},
        Case{"right_division_has_remainder", ":", "17", "5", "3", true, "2",
            "BRAVISSIMO, 3 \u00e8 il risultato giusto ! ed il resto \u00e8 2"},
        Case{"wrong_division_has_none", ":", "17", "5", "4", false, nullptr,
            "ATTENZIONE, 4 non \u00e8 corretto!"},
        Case{"exact_division_remainder_zero", ":", "8", "4", "2", true, "0",
            "BRAVISSIMO, 2 \u00e8 il risultato giusto ! ed il resto \u00e8 0"},
        Case{"negative_dividend", ":", "-17", "5", "-3", true, "-2",
            "BRAVISSIMO, -3 \u00e8 il risultato giusto ! ed il resto \u00e8 -2"},
        Case{"negative_divisor", ":", "17", "-5", "-3", true, "2",
            "BRAVISSIMO, -3 \u00e8 il risultato giusto ! ed il resto \u00e8 2"},
        Case{"hexadecimal_answer", "+", "12", "30", "$2A", true, nullptr,
            "BRAVISSIMO, $2A \u00e8 il risultato giusto !"},
        Case{"answer_with_leading_spaces", "x", "6", "7", "  42", true, nullptr,
            "BRAVISSIMO,   42 \u00e8 il risultato giusto !"},
        Case{"product_zero", "x", "0", "0", "0", true, nullptr, "BRAVISSIMO, 0 \u00e8 il risultato giusto !"},
        Case{"minimum_divided_by_one", ":", "-2147483648", "1", "-2147483648", true, "0",
            "BRAVISSIMO, -2147483648 \u00e8 il risultato giusto ! ed il resto \u00e8 0"}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// 1 + 1 is 2 and "2a" begins with the right digit, yet it must throw: the text is not cut down to
// its leading number, and no verdict comes out of it.
TEST(Verdict, AnAnswerThatIsNoNumberIsAnError)
{
    core::Exercise ex;
    ex.choose(*core::findOperation("+"));
    ex.compute("1", "1");
    EXPECT_THROW(core::judge(ex, "2a"), core::InvalidInteger);
}

} // namespace
