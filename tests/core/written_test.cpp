// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using core::ChildWork;
using core::ColumnItem;
using core::Mistake;

// Digits, units first, of a number written as text; ' ' is an empty square.
std::vector<int> row(const std::string &text)
{
    // Read from the back, so index 0 is the units: "1 7" gives {7, -1, 1}. The text's length is
    // kept, leading blanks and zeros included.
    std::vector<int> digits;
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        digits.push_back(*c == ' ' ? -1 : *c - '0');
    return digits;
}

ColumnItem item(const std::string &text)
{
    // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
    // returns one. A text that does not parse therefore marks the test as failed and goes on with
    // a default item.
    const core::ParsedItem parsed = core::parseItem(text);
    EXPECT_TRUE(parsed.item) << text << ": " << parsed.error;
    return parsed.item.value_or(ColumnItem{});
}

// The procedure as it should be written: the result, and what is written
// above (carries over the columns; the minuend's changed digits, -1 for none).
struct Procedure
{
    const char *exercise;
    const char *result;
    // Units first, like the result: {12, 6} for 72-45 is 12 above the units and 6 above the tens.
    std::vector<int> above;
};

class WrittenOut : public testing::TestWithParam<Procedure>
{
};

// Vectors are compared whole, so a superfluous leading 0 in the result fails as much as a wrong
// digit.
TEST_P(WrittenOut, ColumnsAsOnPaper)
{
    const Procedure &p = GetParam();
    const core::ColumnWork work = core::writeOut(item(p.exercise));
    EXPECT_EQ(work.result, row(p.result));
    EXPECT_EQ(work.above, p.above);
}

// In 403-158 the 3 borrows through the 0: the squares above read 13, 9, 3 from the units, and 13 -
// 8, 9 - 5, 3 - 1 give 245. In 1000-1 the thousands become 0, which stands above but is not
// written in the result. In 99+1 the last carry has a column of its own, hence three entries for
// two-digit numbers.
INSTANTIATE_TEST_SUITE_P(Cases, WrittenOut,
    testing::Values(Procedure{"47+38", "85", {0, 1}}, Procedure{"99+1", "100", {0, 1, 1}},
        Procedure{"0+0", "0", {0}}, Procedure{"9999999+9999999", "19999998", {0, 1, 1, 1, 1, 1, 1, 1}},
        Procedure{"72-45", "27", {12, 6}}, Procedure{"403-158", "245", {13, 9, 3}},
        Procedure{"1000-1", "999", {10, 9, 9, 0}}, Procedure{"312-47", "265", {12, 10, 2}},
        Procedure{"45-45", "0", {-1, -1}}, Procedure{"7-0", "7", {-1}},
        Procedure{"9999999-1", "9999998", {-1, -1, -1, -1, -1, -1, -1}}));

// The model's result is the arithmetic one, over every size.
TEST(WrittenOut, ResultIsTheArithmeticOne)
{
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // The + 1 lets the largest operand itself be drawn.
        const std::uint32_t a = random() % (core::kLargestColumnOperand + 1);
        const std::uint32_t b = random() % (core::kLargestColumnOperand + 1);
        // The larger number goes first because writeOut refuses a difference below zero.
        const ColumnItem sum{'+', a, b}, difference{'-', std::max(a, b), std::min(a, b)};
        EXPECT_EQ(core::writeOut(sum).result, row(std::to_string(std::uint64_t(a) + b)));
        EXPECT_EQ(core::writeOut(difference).result, row(std::to_string(std::max(a, b) - std::min(a, b))));
    }
}

// One case for each refusal: an operand of eight digits, a difference below zero, a sign other
// than + and -.
TEST(WrittenOut, RefusesWhatTheGridCannotHold)
{
    EXPECT_THROW(core::writeOut({'+', 10'000'000, 1}), std::invalid_argument);
    EXPECT_THROW(core::writeOut({'-', 4, 5}), std::invalid_argument);
    EXPECT_THROW(core::writeOut({'x', 4, 5}), std::invalid_argument);
}

// The worked examples of children's mistakes, and the ones the catalogue adds.
struct Fixture
{
    const char *exercise;
    const char *wrote;
    // Counted from 0 at the units, so 1 is the tens.
    int column; // the first wrong column from the right
    // Compared as a vector: the order in which diagnose lists the mistakes counts too.
    std::vector<Mistake> candidates;
};

class Diagnosed : public testing::TestWithParam<Fixture>
{
};

TEST_P(Diagnosed, MistakeFound)
{
    const Fixture &f = GetParam();
    const core::ColumnWork work = core::writeOut(item(f.exercise));
    // The second list is what the child wrote above the digits. Left empty, it rules out no
    // mistake, and the result alone decides.
    const core::Diagnosis d = core::diagnose(work, {row(f.wrote), {}});
    EXPECT_FALSE(d.right);
    EXPECT_EQ(d.column, f.column);
    EXPECT_EQ(d.candidates, f.candidates);
    // Each candidate's own procedure writes what the child wrote.
    for (const Mistake m : d.candidates)
        EXPECT_EQ(core::simulate(m, work).result, row(f.wrote));
}

// For 47+38, 75 is 4 + 3 without the carry, and 715 is the 15 written whole with the 7 beside it.
// For 52-17 two ways lead to 45: 7 - 2 and 5 - 1, or 12 - 7 and then 5 - 1 with the 5 not lowered.
// Both are expected there. In "1 7" the tens are empty, which counts as wrong in column 1.
INSTANTIATE_TEST_SUITE_P(Fixtures, Diagnosed,
    testing::Values(Fixture{"47+38", "75", 1, {Mistake::CarryForgotten}},
        Fixture{"47+38", "715", 1, {Mistake::WholeColumnSum}},
        Fixture{"47+38", "175", 1, {Mistake::CarryTooFarLeft}},
        Fixture{"72-45", "33", 0, {Mistake::SmallerFromLarger}},
        Fixture{"72-45", "37", 1, {Mistake::BorrowNotTaken}},
        Fixture{"52-17", "45", 1, {Mistake::SmallerFromLarger, Mistake::BorrowNotTaken}},
        Fixture{"403-158", "345", 2, {Mistake::ZeroNotPassedOn}},
        Fixture{"403-158", "155", 1, {Mistake::ZeroLeftAsItIs}},
        Fixture{"50-23", "33", 0, {Mistake::SmallerFromLarger, Mistake::ZeroMinusDigit}},
        Fixture{"57-20", "30", 0, {Mistake::DigitMinusZero}},
        // A wrong answer no mistake of the catalogue writes: only the column.
        Fixture{"47+38", "86", 0, {}}, Fixture{"72-45", "2", 0, {}}, Fixture{"72-45", "1 7", 1, {}}));

// What the child wrote above the digits tells mistakes apart too: 12 above
// the 2 says the child borrowed, which the smaller-from-larger child never does.
TEST(Diagnosed, SquaresAboveCount)
{
    // The same wrong answer, 45, is diagnosed twice here; only the squares above differ.
    const core::ColumnWork work = core::writeOut(item("52-17"));
    std::vector<int> above{12, -1};
    EXPECT_EQ(
        core::diagnose(work, {row("45"), above}).candidates, std::vector<Mistake>{Mistake::BorrowNotTaken});
    // With 4 above the tens the borrow was taken, and 4 - 1 = 3 would follow. Neither mistake
    // writes both this 4 and the answer's 4, so no candidate is left.
    above = {12, 4};
    EXPECT_TRUE(core::diagnose(work, {row("45"), above}).candidates.empty());
}

TEST(Diagnosed, RightAnswerNamesNothing)
{
    const core::ColumnWork work = core::writeOut(item("403-158"));
    // Zeros and empty squares to the left of the number do not make it wrong, even mixed: "0 245"
    // has an empty square between them.
    for (const char *wrote : {"245", "0245", " 245", "0 245"}) {
        const core::Diagnosis d = core::diagnose(work, {row(wrote), {}});
        EXPECT_TRUE(d.right) << wrote;
        // -1 stands for no wrong column, since 0 is already the units.
        EXPECT_EQ(d.column, -1);
        EXPECT_TRUE(d.candidates.empty());
        EXPECT_EQ(core::hint(d, false), "");
    }
}

// The sentence: where to look, the mistake with "forse" once and without on
// a second item, and never a digit of the answer.
TEST(Hint, SaysWhereAndWhat)
{
    // A single candidate, so the sentence may name the mistake; the second argument of hint turns
    // the question into a statement.
    const core::Diagnosis carry = core::diagnose(core::writeOut(item("47+38")), {row("75"), {}});
    EXPECT_EQ(core::hint(carry, false), "Guarda le decine: forse hai dimenticato il riporto?");
    EXPECT_EQ(core::hint(carry, true), "Guarda le decine: hai dimenticato il riporto.");
    // Two candidates fit 45, so the sentence gives the column and names neither.
    const core::Diagnosis both = core::diagnose(core::writeOut(item("52-17")), {row("45"), {}});
    EXPECT_EQ(core::hint(both, false), "Guarda le decine: ricontrolla questa colonna.");
    // Column 6, with no candidate behind it, and a masculine place name: the article must follow
    // the place.
    const core::Diagnosis millions = core::diagnose(core::writeOut(item("1000000+1")), {row("2000001"), {}});
    EXPECT_EQ(core::hint(millions, false), "Guarda i milioni: ricontrolla questa colonna.");
}

TEST(Hint, NeverGivesADigitOfTheAnswer)
{
    std::mt19937 random(11);
    for (int i = 0; i < 3000; ++i) {
        // Signs repeat every 2 rounds and classes every 5, so all ten pairs come up, 300 times
        // each.
        const char sign = i % 2 ? '+' : '-';
        const core::ColumnWork work = core::writeOut(core::makeItem(1 + i % 5, sign, random));
        for (const Mistake m : core::mistakesOf(sign)) {
            // The simulated work is passed on whole, with what the mistake writes above the digits
            // as well as its result.
            const core::Diagnosis d = core::diagnose(work, core::simulate(m, work));
            for (const bool sure : {false, true}) {
                const std::string sentence = core::hint(d, sure);
                for (const int digit : work.result) {
                    if (digit != 0 && digit != 1 && digit != 9) { // the procedure's own words: "0", "1", "9"
                        EXPECT_EQ(sentence.find(char('0' + digit)), std::string::npos) << sentence;
                    }
                }
            }
        }
    }
}

// Each class's items keep to the table in docs/quaderno.md, checked here by
// plain arithmetic on the numbers.
bool carries(std::uint32_t a, std::uint32_t b)
{
    // Carries coming in need no tracking: the first carry of a sum has none before it, so its two
    // digits alone reach 10. In 95+17 that is 5 + 7; a sum like 45+54, with 9 in each column, has
    // none.
    for (; a || b; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10)
            return true;
    return false;
}

bool borrows(std::uint32_t a, std::uint32_t b)
{
    // As with carries, the first borrow shows in the digits alone. Once b has run out nothing is
    // left to take away, so the loop can stop there; it expects b to be no larger than a.
    for (; b; a /= 10, b /= 10)
        if (a % 10 < b % 10)
            return true;
    return false;
}

// A borrow that finds a 0 in the next column of the minuend.
bool borrowsAcrossZero(std::uint32_t a, std::uint32_t b)
{
    // 1 when the column to the right has borrowed from this one.
    int owed = 0;
    // Runs over a, not b, because a borrow can travel past b's last digit: 1000-1 borrows in the
    // units and meets the 0 in the tens when b is already 0.
    for (; a; a /= 10, b /= 10) {
        // The digit after lending, which can start a new borrow: in 312-47 the tens are 1 - 1 = 0,
        // less than 4, so the hundreds lend too. No 0 is met there, as the minuend's own digits
        // are 3, 1, 2.
        const int top = int(a % 10) - owed, under = int(b % 10);
        if (owed && a % 10 == 0)
            return true;
        owed = top < under ? 1 : 0;
    }
    return false;
}

struct ClassTable
{
    int schoolClass;
    // All bounds are inclusive. The second number has no upper bound of its own: the largest sum
    // limits it in additions, the first number in subtractions.
    std::uint32_t firstLow, firstHigh, secondLow, largestSum;
};

class ClassItems : public testing::TestWithParam<ClassTable>
{
};

TEST_P(ClassItems, KeepToTheTable)
{
    const ClassTable t = GetParam();
    // Seeded with the class, so each class has its own repeatable run of items.
    std::mt19937 random(std::uint32_t(t.schoolClass));
    bool sawZeroBorrow = false;
    for (int i = 0; i < 2000; ++i) {
        const ColumnItem sum = core::makeItem(t.schoolClass, '+', random);
        EXPECT_EQ(sum.sign, '+');
        EXPECT_GE(sum.first, t.firstLow);
        EXPECT_LE(sum.first, t.firstHigh);
        EXPECT_GE(sum.second, t.secondLow);
        EXPECT_LE(std::uint64_t(sum.first) + sum.second, t.largestSum);
        // An equality, so it binds both ways: in class 1 no sum may carry, from class 2 on every
        // sum must.
        EXPECT_EQ(carries(sum.first, sum.second), t.schoolClass > 1) << core::itemText(sum);

        const ColumnItem difference = core::makeItem(t.schoolClass, '-', random);
        EXPECT_GE(difference.first, t.firstLow);
        EXPECT_LE(difference.first, t.firstHigh);
        EXPECT_GE(difference.second, t.secondLow);
        EXPECT_LE(difference.second, difference.first);
        EXPECT_EQ(borrows(difference.first, difference.second), t.schoolClass > 1)
            << core::itemText(difference);
        const bool acrossZero = borrowsAcrossZero(difference.first, difference.second);
        if (t.schoolClass <= 2) {
            EXPECT_FALSE(acrossZero) << core::itemText(difference);
        }
        sawZeroBorrow = sawZeroBorrow || acrossZero;
    }
    // From class 3 on, one such borrow among the 2000 differences is enough; in classes 1 and 2 a
    // single one fails.
    EXPECT_EQ(sawZeroBorrow, t.schoolClass >= 3);
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassItems,
    testing::Values(ClassTable{1, 10, 99, 1, 99}, ClassTable{2, 10, 999, 1, 999},
        ClassTable{3, 100, 9'999, 10, 9'999}, ClassTable{4, 1'000, 99'999, 100, 99'999},
        ClassTable{5, 100'000, 9'999'999, 10'000, 99'999'999}));

// After 45 for 52 - 17, an item on which the two mistakes write different
// wrong answers.
TEST(TellApart, GivesAnItemThatSeparatesTheCandidates)
{
    std::mt19937 random(3);
    const std::vector<Mistake> both{Mistake::SmallerFromLarger, Mistake::BorrowNotTaken};
    const std::optional<ColumnItem> next = core::tellApart(both, 2, '-', random);
    // Stops the test here, as the next lines read the item.
    ASSERT_TRUE(next);
    const core::ColumnWork work = core::writeOut(*next);
    const auto a = core::simulate(both[0], work).result, b = core::simulate(both[1], work).result;
    // All three results must differ. If one mistake wrote the right answer on this item, making it
    // would go unseen.
    EXPECT_NE(a, b);
    EXPECT_NE(a, work.result);
    EXPECT_NE(b, work.result);
    // In class 1 neither mistake can show: nothing to offer.
    EXPECT_FALSE(core::tellApart(both, 1, '-', random));
}

// The proof undoes the operation with the second number: 85 - 38 leads back to 47, and 27 + 45 to
// 72.
TEST(Proof, ChecksTheResult)
{
    EXPECT_EQ(core::proof(item("47+38")), (ColumnItem{'-', 85, 38}));
    EXPECT_EQ(core::proof(item("72-45")), (ColumnItem{'+', 27, 45}));
}

struct Parse
{
    const char *text;
    bool ok;
    // Only a part of the message, looked for anywhere in it, so the rest of the wording can change
    // freely.
    const char *error;
};

class Parsed : public testing::TestWithParam<Parse>
{
};

TEST_P(Parsed, ItemOrOneLine)
{
    const Parse &p = GetParam();
    const core::ParsedItem parsed = core::parseItem(p.text);
    EXPECT_EQ(bool(parsed.item), p.ok);
    EXPECT_NE(parsed.error.find(p.error), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(Texts, Parsed,
    testing::Values(Parse{"47+38", true, ""}, Parse{"72-45", true, ""}, Parse{"0007+1", true, ""},
        Parse{"9999999+9999999", true, ""}, Parse{"", false, "non si legge"},
        Parse{"47+", false, "non si legge"}, Parse{"+38", false, "non si legge"},
        Parse{"4a+38", false, "non si legge"}, Parse{"47%38", false, "non si legge"},
        Parse{"47+-38", false, "non si legge"}, Parse{"10000000+1", false, "al massimo 7 cifre"},
        Parse{"45-72", false, "pi\u00f9 piccolo"}));

} // namespace
