// SPDX-License-Identifier: GPL-3.0-or-later
// Over random items of every operation and form: right work with any of
// its working left to the head is right and names nothing; each mistake of
// the catalogue, where it shows, is found with its sentence; no sentence
// gives a digit that is not already on the sheet.
#include "core/classes.h"
#include "core/judge.h"
#include "core/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

namespace {

using core::Sheet;
using core::Writing;

core::Sheet randomSheet(std::mt19937 &random, int n)
{
    static const char signs[] = {'+', '-', 'x', ':'};
    const char sign = signs[n % 4];
    const core::ColumnItem item = core::makeItem(1 + (n / 4) % 5, sign, random);
    // A sum's or a difference's numbers lined up by the child, half the time.
    return core::sheetOf(
        item, random() % 2 ? core::DivisionForm::Long : core::DivisionForm::Short, random() % 2 == 0);
}

// The right work with some of its working rows and small squares left empty.
Writing withSomeWorkingLeftOut(const Sheet &sheet, std::mt19937 &random)
{
    Writing w = core::rightWritingOf(sheet);
    for (const core::Row &row : sheet.rows)
        if (row.ink != core::Ink::Printed && !row.required && random() % 2)
            for (const int i : row.squares)
                w[std::size_t(i)] = std::nullopt;
    return w;
}

// Every number a sentence says is a digit the child has on the sheet: a
// printed one, one the child wrote, or the procedure's own 0, 1 and 9.
void saysNoNewDigit(const Sheet &sheet, const Writing &w, const std::string &sentence)
{
    std::set<int> known{0, 1, 9};
    for (std::size_t i = 0; i < sheet.squares.size(); ++i) {
        if (sheet.squares[i].ink == core::Ink::Printed && sheet.squares[i].digit)
            known.insert(*sheet.squares[i].digit);
        if (w[i])
            known.insert(*w[i]);
    }
    for (std::size_t k = 0; k < sentence.size(); ++k)
        if (sentence[k] >= '0' && sentence[k] <= '9') {
            std::size_t end = k;
            while (end < sentence.size() && sentence[end] >= '0' && sentence[end] <= '9')
                ++end;
            const int number = std::stoi(sentence.substr(k, end - k));
            EXPECT_TRUE(end - k == 1 && known.count(number))
                << core::itemText(sheet.item) << ": " << sentence;
            k = end;
        }
}

// Whether every other mistake's work, on the numbers the work must give,
// writes a digit other than the child's somewhere it says anything of.
bool differsFromEveryOther(const Sheet &sheet, const core::Finding &f, const Writing &child)
{
    for (const core::Finding &g : core::findingsOn(sheet)) {
        if (g.mistake == f.mistake || core::rowOf(g.mistake).fact)
            continue;
        const std::optional<core::Written> other = core::workWith(sheet, g);
        if (!other)
            continue;
        bool differs = false;
        for (const core::Row &row : sheet.rows)
            if (row.required)
                for (const int i : row.squares)
                    differs = differs
                        || (!other->silent[std::size_t(i)]
                            && other->writing[std::size_t(i)] != child[std::size_t(i)]);
        if (!differs)
            return false;
    }
    return true;
}

TEST(Property, RightWorkIsRightWhateverIsDoneInTheHead)
{
    std::mt19937 random(21);
    for (int n = 0; n < 4000; ++n) {
        const Sheet sheet = randomSheet(random, n);
        const Writing w = withSomeWorkingLeftOut(sheet, random);
        const core::Judgement j = core::judge(sheet, w);
        ASSERT_TRUE(j.right) << core::itemText(sheet.item) << " marks "
                             << sheet.squares[std::size_t(std::max(j.square, 0))].name;
        EXPECT_TRUE(j.candidates.empty());
        EXPECT_EQ(core::hintOf(sheet, j, false), "");
    }
}

TEST(Property, EachMistakeIsFoundWhereItShows)
{
    std::mt19937 random(5);
    std::map<core::Mistake, int> shown, named;
    for (int n = 0; n < 3000; ++n) {
        const Sheet sheet = randomSheet(random, n);
        const Writing right = core::rightWritingOf(sheet);
        std::set<core::Mistake> tried;
        for (const core::Finding &f : core::findingsOn(sheet)) {
            // One place for each mistake where it can be written, and a few of the facts.
            if (core::rowOf(f.mistake).fact ? random() % 40 != 0 : tried.count(f.mistake) > 0)
                continue;
            const std::optional<core::Written> buggy = core::workWith(sheet, f);
            if (!buggy)
                continue;
            tried.insert(f.mistake);
            // The child does the rest as it should be done.
            Writing w = buggy->writing;
            for (std::size_t i = 0; i < w.size(); ++i)
                if (buggy->silent[i])
                    w[i] = right[i];
            const core::Judgement j = core::judge(sheet, w);
            if (j.right)
                continue; // the mistake changes nothing on this item
            ++shown[f.mistake];
            const bool found = std::any_of(j.candidates.begin(), j.candidates.end(),
                [&](const core::Finding &c) { return c.mistake == f.mistake; });
            // A fact of the tables gives way to a procedure that explains the work.
            if (!found && core::rowOf(f.mistake).fact && !j.candidates.empty()
                && !core::rowOf(j.candidates.front().mistake).fact)
                continue;
            EXPECT_TRUE(found) << core::itemText(sheet.item) << " " << core::rowOf(f.mistake).name;
            // Alone where no other mistake's work agrees with the child's in
            // the numbers the work must give: then it is named.
            if (!core::rowOf(f.mistake).fact && differsFromEveryOther(sheet, f, w)) {
                const std::optional<core::Finding> one = core::namedMistake(j);
                EXPECT_TRUE(one && one->mistake == f.mistake)
                    << core::itemText(sheet.item) << " " << core::rowOf(f.mistake).name;
            }
            for (const bool sure : {false, true}) {
                const std::string hint = core::hintOf(sheet, j, sure);
                saysNoNewDigit(sheet, w, hint);
                const std::optional<core::Finding> one = core::namedMistake(j);
                if (one && one->mistake == f.mistake) {
                    const core::MistakeRow &row = core::rowOf(f.mistake);
                    const std::string words(sure ? row.surely : row.maybe);
                    const std::string plain = words.substr(0, words.find('{'));
                    EXPECT_NE(hint.find(plain.substr(1)), std::string::npos) << hint;
                    named[f.mistake] += !sure;
                }
            }
        }
    }
    // Every mistake of the catalogue shows on some item, and is named there.
    for (const core::MistakeRow &row : core::catalogue()) {
        EXPECT_GT(shown[row.mistake], 0) << row.name;
        EXPECT_GT(named[row.mistake], 0) << row.name;
    }
}

// Random child's work: a wrong square of the child's is marked, with a
// sentence that gives no digit the child does not have.
TEST(Property, RandomWorkGetsASquareAndAFairSentence)
{
    std::mt19937 random(8);
    for (int n = 0; n < 3000; ++n) {
        const Sheet sheet = randomSheet(random, n);
        Writing w = core::rightWritingOf(sheet);
        for (std::size_t i = 0; i < w.size(); ++i)
            if (sheet.squares[i].ink != core::Ink::Printed && random() % 4 == 0)
                w[i] = random() % 3 == 0 ? core::Digit() : core::Digit(int(random() % 10));
        const core::Judgement j = core::judge(sheet, w);
        if (j.right)
            continue;
        ASSERT_GE(j.square, 0);
        EXPECT_NE(sheet.squares[std::size_t(j.square)].ink, core::Ink::Printed);
        saysNoNewDigit(sheet, w, core::hintOf(sheet, j, n % 2 == 0));
    }
}

// Two mistakes' sentences swapped would fail the fixtures; and no two
// mistakes say the same.
TEST(Property, EverySentenceIsItsOwn)
{
    std::set<std::string_view> said;
    for (const core::MistakeRow &row : core::catalogue()) {
        EXPECT_TRUE(said.insert(row.maybe).second) << row.name;
        EXPECT_TRUE(said.insert(row.surely).second) << row.name;
        EXPECT_NE(row.maybe.find("forse"), std::string_view::npos) << row.name;
        EXPECT_EQ(row.surely.find("forse"), std::string_view::npos) << row.name;
    }
}

} // namespace
