// SPDX-License-Identifier: GPL-3.0-or-later
// The items of each class, checked by plain arithmetic on the numbers
// against the table of ranges; the item that tells mistakes apart; the
// prova.
#include "core/classes.h"

#include "core/judge.h"
#include "core/proof.h"
#include "core/wording.h"
#include "sheet_text.h"

#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

namespace {

using core::ColumnItem;
using core::Mistake;
using sheettext::item;

// Whether adding the numbers in columns carries anywhere.
bool carries(std::vector<std::uint32_t> numbers)
{
    for (std::uint32_t carry = 0;;) {
        std::uint32_t column = carry, left = 0;
        for (std::uint32_t &n : numbers) {
            column += n % 10;
            n /= 10;
            left += n;
        }
        if (column >= 10)
            return true;
        if (left == 0)
            return false;
        carry = column / 10;
    }
}

bool borrows(std::uint32_t a, std::uint32_t b)
{
    for (; b; a /= 10, b /= 10)
        if (a % 10 < b % 10)
            return true;
    return false;
}

// A borrow that finds a 0 in the next column of the minuend.
bool borrowsAcrossZero(std::uint32_t a, std::uint32_t b)
{
    int owed = 0;
    for (; a; a /= 10, b /= 10) {
        const int top = int(a % 10) - owed, under = int(b % 10);
        if (owed && a % 10 == 0)
            return true;
        owed = top < under ? 1 : 0;
    }
    return false;
}

bool zeroInsideQuotient(const ColumnItem &i)
{
    // The quotient's digits after its first: a 0 there is one inside.
    const std::string q = std::to_string(i.first / i.second);
    return q.size() > 1 && q.find('0', 1) != std::string::npos;
}

class ClassItems : public testing::TestWithParam<int>
{
};

TEST_P(ClassItems, KeepToTheTable)
{
    const int c = GetParam();
    std::mt19937 random{std::uint32_t(c)};
    bool sawZeroBorrow = false, sawZeroQuotient = false;
    std::set<std::size_t> addendCounts;
    std::set<int> sumPlaces, differencePlaces, factorPlaces, divisionPlaces;
    std::set<std::string> byTen;
    for (int i = 0; i < 1500; ++i) {
        const ColumnItem sum = core::makeItem(c, '+', random);
        const ColumnItem difference = core::makeItem(c, '-', random);
        const ColumnItem product = core::makeItem(c, 'x', random);
        const ColumnItem division = core::makeItem(c, ':', random);
        for (const ColumnItem &made : {sum, difference, product, division}) {
            ASSERT_TRUE(core::keepsToClass(made, c)) << core::itemText(made);
            ASSERT_NO_THROW(core::sheetOf(made)) << core::itemText(made);
        }
        const std::vector<std::uint32_t> addends = core::operandsOf(sum);
        EXPECT_EQ(carries(addends), c > 1) << core::itemText(sum);
        EXPECT_LE(addends.size(), c == 1 ? 2u : c <= 3 ? 3u : 4u) << core::itemText(sum);
        // Held comma under comma: the total's whole part keeps to the class.
        std::uint64_t total = 0;
        for (const std::uint32_t n : addends)
            total += n;
        const int places = *std::max_element(sum.decimals.begin(), sum.decimals.end());
        for (int p = 0; p < places; ++p)
            total /= 10;
        EXPECT_LE(total, c == 5 ? 99'999'999u : c == 4 ? 99'999u : c == 3 ? 9'999u : c == 2 ? 999u : 99u);
        sumPlaces.insert(places);
        differencePlaces.insert(*std::max_element(difference.decimals.begin(), difference.decimals.end()));
        if (!core::movesTheComma(product))
            factorPlaces.insert(product.decimals[0] * 10 + product.decimals[1]);
        for (const ColumnItem &made : {product, division})
            if (core::movesTheComma(made))
                byTen.insert(made.sign + std::to_string(made.second));
        if (!core::movesTheComma(division))
            divisionPlaces.insert(
                division.decimals[1] * 100 + division.decimals[0] * 10 + division.quotientDecimals);
        addendCounts.insert(addends.size());
        EXPECT_EQ(borrows(difference.first, difference.second), c > 1) << core::itemText(difference);
        const bool acrossZero = borrowsAcrossZero(difference.first, difference.second);
        if (c <= 2) {
            EXPECT_FALSE(acrossZero) << core::itemText(difference);
        }
        sawZeroBorrow = sawZeroBorrow || acrossZero;
        sawZeroQuotient = sawZeroQuotient || zeroInsideQuotient(division);
        // Class 1 does not multiply or divide yet: it gets class 2's.
        const int table = std::max(c, 2);
        const bool decimalProduct = product.decimals[0] > 0 || core::movesTheComma(product);
        if (!decimalProduct) {
            EXPECT_GE(product.second, table >= 5 ? 100u : table >= 3 && product.first < 100 ? 10u : 2u);
        }
        if (!core::movesTheComma(product)) {
            EXPECT_LE(std::uint64_t(product.first) * product.second, core::kLargestColumnOperand);
        }
        if (!core::movesTheComma(division)) {
            EXPECT_LE(division.second, table >= 4 ? 99u : 9u) << core::itemText(division);
            // A decimal quotient is first met with a divisor of one digit.
            const bool decimalQuotient = division.decimals[0] > 0 || division.quotientDecimals > 0;
            EXPECT_GE(division.second, table >= 4 && !decimalQuotient ? 10u : 2u) << core::itemText(division);
        }
    }
    EXPECT_EQ(sawZeroBorrow, c >= 3);
    // Three addends from class 2, four from class 4.
    EXPECT_EQ(addendCounts.count(3), c >= 2 && c <= 3 ? 1u : 0u);
    EXPECT_EQ(addendCounts.count(4), c >= 4 ? 1u : 0u);
    // Quotients with a zero inside come from class 3 on.
    EXPECT_EQ(sawZeroQuotient, c >= 3);
    // Decimals in sums and differences from class 3 with tenths, class 4 to
    // the thousandths; a decimal times a whole number in class 4, two
    // decimal factors in class 5.
    const std::set<int> columns = c < 3 ? std::set<int>{0}
        : c == 3                        ? std::set<int>{0, 1}
        : c == 4                        ? std::set<int>{0, 2, 3}
                                        : std::set<int>{0, 2, 3};
    EXPECT_EQ(sumPlaces, c == 5 ? (std::set<int>{0, 2}) : columns);
    EXPECT_EQ(differencePlaces, c == 5 ? (std::set<int>{0, 3}) : columns);
    const std::set<int> factors = c < 4 ? std::set<int>{0}
        : c == 4                        ? std::set<int>{0, 10, 20}
                                        : std::set<int>{0, 11, 12, 21, 22};
    EXPECT_EQ(factorPlaces, factors);
    // A decimal quotient, of a whole or a decimal dividend, from class 4; a
    // decimal divisor in class 5.
    const std::set<int> divisions = c < 4 ? std::set<int>{0}
        : c == 4                          ? std::set<int>{0, 2, 10}
                                          : std::set<int>{0, 3, 11, 21, 111};
    EXPECT_EQ(divisionPlaces, divisions);
    // Times and divided by 10, 100, 1000 from class 4; earlier, times 10
    // and 100 come only among the whole products.
    if (c >= 4) {
        EXPECT_EQ(byTen, (std::set<std::string>{"x10", "x100", "x1000", ":10", ":100", ":1000"}));
    } else {
        EXPECT_EQ(byTen.count("x1000") + byTen.count(":10") + byTen.count(":100"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassItems, testing::Values(1, 2, 3, 4, 5));

struct Refused
{
    const char *exercise;
    int schoolClass;
};

class NotOfTheClass : public testing::TestWithParam<Refused>
{
};

// Each bound of the table keeps an item out of its class.
TEST_P(NotOfTheClass, IsRefused)
{
    EXPECT_FALSE(core::keepsToClass(item(GetParam().exercise), GetParam().schoolClass))
        << GetParam().exercise;
}

INSTANTIATE_TEST_SUITE_P(Bounds, NotOfTheClass,
    testing::Values(Refused{"9+5", 1}, Refused{"123+5", 1}, Refused{"95+8", 1}, Refused{"980+47", 2},
        Refused{"48-5", 2}, Refused{"52-17", 1}, Refused{"403-158", 2}, Refused{"1000-999", 2},
        Refused{"9x9", 2}, Refused{"23x1", 2}, Refused{"999x999", 5}, Refused{"12:13", 4},
        Refused{"104:2", 2}, Refused{"5:3", 2}, Refused{"100:1", 3}, Refused{"5+3", 0}, Refused{"5+3", 6}),
    [](const testing::TestParamInfo<Refused> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

TEST(Classes, TableAndRefusals)
{
    EXPECT_FALSE(core::keepsToClass(item("23x45"), 2));
    EXPECT_TRUE(core::keepsToClass(item("23x45"), 3));
    EXPECT_FALSE(core::keepsToClass(item("987:23"), 3));
    EXPECT_TRUE(core::keepsToClass(item("987:23"), 4));
    EXPECT_TRUE(core::keepsToClass(item("47+38"), 2));
    EXPECT_FALSE(core::keepsToClass({'x', 99'999, 999}, 5)); // a product of 8 digits
    EXPECT_FALSE(core::keepsToClass(item("47+31"), 2)); // no carry
    std::mt19937 random(1);
    EXPECT_THROW(core::makeItem(0, '+', random), std::invalid_argument);
    EXPECT_THROW(core::makeItem(6, '+', random), std::invalid_argument);
    EXPECT_THROW(core::makeItem(3, '?', random), std::invalid_argument);
    for (const core::ClassRange &r : core::classRanges()) {
        EXPECT_LE(r.firstLow, r.firstHigh);
        EXPECT_LE(r.secondLow, r.secondHigh);
    }
}

// After 45 for 52 - 17, an item on which the two mistakes write different
// wrong answers, and no other mistake writes one of theirs.
TEST(TellApart, GivesAnItemThatSeparatesTheCandidates)
{
    std::mt19937 random(3);
    const std::vector<core::Finding> both{{Mistake::SmallerFromLarger}, {Mistake::BorrowNotTaken}};
    for (int n = 0; n < 20; ++n) {
        const std::optional<ColumnItem> next = core::tellApart(both, 2, '-', random);
        ASSERT_TRUE(next);
        const core::Sheet sheet = core::sheetOf(*next);
        const auto a = core::workWith(sheet, both[0]), b = core::workWith(sheet, both[1]);
        ASSERT_TRUE(a && b);
        const core::Writing right = core::rightWritingOf(sheet);
        const core::Row &result = *sheet.rowOf("result");
        const auto read = [&](const core::Writing &w) { return core::readRow(sheet, result, w).digits; };
        EXPECT_NE(read(a->writing), read(b->writing));
        EXPECT_NE(read(a->writing), read(right));
        EXPECT_NE(read(b->writing), read(right));
        for (const core::MistakeRow &row : core::catalogue())
            if (row.sign == '-' && row.mistake != both[0].mistake && row.mistake != both[1].mistake)
                if (const auto other = core::workWith(sheet, {row.mistake})) {
                    EXPECT_NE(read(other->writing), read(a->writing))
                        << core::itemText(*next) << " " << row.name;
                    EXPECT_NE(read(other->writing), read(b->writing))
                        << core::itemText(*next) << " " << row.name;
                }
    }
    // In class 1 no borrow: nothing to offer.
    EXPECT_FALSE(core::tellApart(both, 1, '-', random));
    EXPECT_FALSE(core::tellApart({{Mistake::CarryForgotten}}, 2, '+', random));
}

// The numbers a mistake's work gives on a sheet, read as the child reads
// them; none where it leaves one to chance or cannot be written.
std::optional<std::vector<std::vector<core::Digit>>> answerWith(const core::Sheet &sheet, Mistake m)
{
    for (const core::Finding &f : core::findingsOn(sheet))
        if (f.mistake == m)
            if (const auto w = core::workWith(sheet, f)) {
                std::vector<std::vector<core::Digit>> answer;
                for (const core::Row &row : sheet.rows)
                    if (row.required) {
                        for (const int i : row.squares)
                            if (w->silent[std::size_t(i)])
                                return std::nullopt;
                        answer.push_back(core::readRow(sheet, row, w->writing).digits);
                    }
                return answer;
            }
    return std::nullopt;
}

// Random answers that fit two mistakes or more, of every operation and
// class: the next item separates every one of them from the others and
// from every other mistake of the catalogue.
TEST(TellApart, SeparatesEveryCandidateOfRandomAmbiguousAnswers)
{
    std::mt19937 random(17);
    int ambiguous = 0, separated = 0;
    for (int n = 0; n < 20000 && ambiguous < 60; ++n) {
        const char sign = "+-x:"[n % 4];
        const int schoolClass = 2 + (n / 4) % 4;
        const core::Sheet sheet = core::sheetOf(core::makeItem(schoolClass, sign, random));
        const std::vector<core::Finding> findings = core::findingsOn(sheet);
        if (findings.empty())
            continue;
        const core::Finding f = findings[random() % findings.size()];
        const auto buggy = core::workWith(sheet, f);
        if (!buggy || core::rowOf(f.mistake).fact)
            continue;
        core::Writing w = buggy->writing;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (buggy->silent[i] || !sheet.rowOfSquare(int(i)).required)
                w[i] = std::nullopt;
        const core::Judgement j = core::judge(sheet, w);
        std::vector<Mistake> kinds;
        for (const core::Finding &c : j.candidates)
            if (!core::rowOf(c.mistake).fact
                && std::find(kinds.begin(), kinds.end(), c.mistake) == kinds.end())
                kinds.push_back(c.mistake);
        if (kinds.size() < 2)
            continue;
        ++ambiguous;
        const std::optional<ColumnItem> next = core::tellApart(j.candidates, schoolClass, sign, random);
        if (!next)
            continue; // none in this class: the notebook tries the next
        ++separated;
        const core::Sheet apart = core::sheetOf(*next);
        std::vector<std::vector<std::vector<core::Digit>>> theirs;
        for (const Mistake m : kinds) {
            const auto answer = answerWith(apart, m);
            ASSERT_TRUE(answer) << core::itemText(*next) << " " << core::rowOf(m).name;
            EXPECT_EQ(std::count(theirs.begin(), theirs.end(), *answer), 0) << core::itemText(
                sheet.item) << " then " << core::itemText(*next) << " " << core::rowOf(m).name;
            theirs.push_back(*answer);
        }
        for (const core::MistakeRow &row : core::catalogue()) {
            if (row.sign != sign || row.fact
                || std::find(kinds.begin(), kinds.end(), row.mistake) != kinds.end())
                continue;
            if (const auto other = answerWith(apart, row.mistake)) {
                EXPECT_EQ(std::count(theirs.begin(), theirs.end(), *other), 0)
                    << core::itemText(*next) << " " << row.name;
            }
        }
    }
    // The random answers did find ambiguous ones, and most have an item.
    EXPECT_GE(ambiguous, 20);
    EXPECT_GE(separated * 2, ambiguous);
}

TEST(Proof, ChecksTheResult)
{
    EXPECT_EQ(core::proofsOf(item("47+38")).front().item, (ColumnItem{'-', 85, 38}));
    EXPECT_EQ(core::proofsOf(item("72-45")).front().item, (ColumnItem{'+', 27, 45}));
    // Many addends: added again from the last, to the same sum.
    EXPECT_EQ(core::itemText(core::proofsOf(item("850+107+46")).front().item), "46+107+850");
    const std::vector<core::ProofStep> product = core::proofsOf(item("23x45"));
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(core::itemText(product[0].item), "45x23");
    EXPECT_TRUE(product[1].nines);
    EXPECT_EQ(core::proofsOf(item("2345x45")).size(), 1u); // too long to be a multiplier
    const std::vector<core::ProofStep> division = core::proofsOf(item("17:5"));
    ASSERT_EQ(division.size(), 2u);
    EXPECT_EQ(core::itemText(division[0].item), "3x5");
    EXPECT_EQ(core::itemText(division[1].item), "15+2");
    EXPECT_EQ(core::proofsOf(item("412:4")).size(), 1u);
    // Decimals: each step with its places, the numbers of the exercise again.
    const std::vector<std::pair<const char *, std::vector<std::string>>> decimals{
        {"12,5+3,75", {"16,25-3,75"}}, {"5-2,35", {"2,65+2,35"}}, {"2,5x1,5", {"1,5x2,5", "2,5x1,5"}},
        {"1,5+2+0,125", {"0,125+2+1,5"}}, {"17:4@2", {"4,25x4"}}, {"10:3@2", {"3,33x3", "9,99+0,01"}},
        {"12,6:4", {"3,1x4", "12,4+0,2"}}};
    for (const auto &[exercise, steps] : decimals) {
        std::vector<std::string> texts;
        for (const core::ProofStep &step : core::proofsOf(item(exercise)))
            texts.push_back(core::itemText(step.item));
        EXPECT_EQ(texts, steps) << exercise;
    }
    EXPECT_EQ(core::proofTitle('x', item("2,5x1,5"), true), "La prova del nove: 2,5 x 1,5 = 3,75");
    const core::NineCross cross = core::nineCross(item("23x45"));
    EXPECT_EQ(
        (std::vector<int>{cross.left, cross.right, cross.top, cross.bottom}), (std::vector<int>{5, 0, 0, 0}));
}

} // namespace
