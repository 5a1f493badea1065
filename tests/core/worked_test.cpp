// SPDX-License-Identifier: GPL-3.0-or-later
// "Guarda come si fa": an item's work a step at a time, its squares in the
// order a child writes them; the fading's items with their first steps
// written.
#include "core/classes.h"
#include "core/digitcheck.h"
#include "core/judge.h"
#include "core/worked.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks core::workedExample and core::fadedWriting in two ways: five chosen items against their
// exact sentences and squares, and 1500 random items against rules that must hold for all of them.
// The chosen cases turn each step's square indices into names before comparing, so a failure can
// be read without the sheet's layout. The random test lays the steps' digits over each other for
// the judge, then replays the work with 0, 1, 2 and more steps written, up to all of them.
struct Shown
{
    const char *exercise;
    // Order counts at both levels: the steps as they are shown, and within a step the squares as
    // they are written.
    std::vector<std::pair<std::string, std::vector<std::string>>> steps; // sentence, squares' names
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Shown's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Shown &s, std::ostream *os)
{
    *os << s.exercise;
}

class Worked : public testing::TestWithParam<Shown>
{
};

TEST_P(Worked, StepBySquare)
{
    const core::Sheet sheet = sheettext::sheetFor(GetParam().exercise);
    std::vector<std::pair<std::string, std::vector<std::string>>> got;
    for (const core::HelpStep &step : core::workedExample(sheet)) {
        std::vector<std::string> names;
        // A step holds indices into sheet.squares.
        for (const int i : step.squares)
            names.push_back(sheet.squares[std::size_t(i)].name);
        got.push_back({step.text, names});
    }
    EXPECT_EQ(got, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Items, Worked,
    testing::Values(Shown{"47+38",
                        {{"7 + 8 = 15: scrivo 5 e riporto 1.", {"risultato, unit\u00e0", "riporto, decine"}},
                            {"4 + 3 + 1 = 8: scrivo 8.", {"risultato, decine"}}}},
        Shown{"72-45",
            {{"2 - 5 non si pu\u00f2: prendo una decina dal 7, che diventa 6. 12 - 5 = 7: scrivo 7.",
                 {"cambio, decine", "cambio, unit\u00e0", "risultato, unit\u00e0"}},
                {"Il 7 \u00e8 diventato 6. 6 - 4 = 2: scrivo 2.", {"risultato, decine"}}}},
        Shown{"17:4@2",
            {{"Il 4 nel 17 ci sta 4 volte: 4 x 4 = 16 e 17 - 16 = 1. Scrivo 4 nel quoziente e il resto 1, "
              "poi "
              "abbasso lo 0.",
                 {"quoziente, prima cifra", "resto parziale 1, unit\u00e0", "resto parziale 1, decimi"}},
                {"Ho diviso le unit\u00e0: scrivo la virgola nel quoziente, poi vado avanti con i decimi.",
                    {"virgola"}},
                {"Il 4 nel 10 ci sta 2 volte: 2 x 4 = 8 e 10 - 8 = 2. Scrivo 2 nel quoziente e il resto 2, "
                 "poi "
                 "abbasso lo 0.",
                    {"quoziente, seconda cifra", "resto parziale 2, decimi", "resto parziale 2, centesimi"}},
                {"Il 4 nel 20 ci sta 5 volte: 5 x 4 = 20 e 20 - 20 = 0. Scrivo 5 nel quoziente e il resto 0.",
                    {"quoziente, terza cifra", "resto, centesimi"}}}},
        Shown{"|12,5+3,75",
            {{"Scrivo 12,5: il 2 sotto le unit\u00e0 e la virgola sotto la virgola.",
                 {"primo numero, decine", "primo numero, unit\u00e0", "virgola", "primo numero, decimi"}},
                {"Scrivo 3,75: il 3 sotto le unit\u00e0 e la virgola sotto la virgola.",
                    {"secondo numero, unit\u00e0", "virgola", "secondo numero, decimi",
                        "secondo numero, centesimi"}},
                {"C'\u00e8 solo il 5: scrivo 5.", {"risultato, centesimi"}},
                {"5 + 7 = 12: scrivo 2 e riporto 1.", {"risultato, decimi", "riporto, unit\u00e0"}},
                {"La virgola va sotto la virgola: la scrivo dopo le unit\u00e0.", {"virgola"}},
                {"2 + 3 + 1 = 6: scrivo 6.", {"risultato, unit\u00e0"}},
                {"C'\u00e8 solo l'1: scrivo 1.", {"risultato, decine"}}}},
        // A product's comma is counted once its digits are written.
        Shown{"0,5x3",
            {{"5 x 3 = 15: scrivo 15.", {"risultato, unit\u00e0", "risultato, decine"}},
                {"0,5 ha 1 cifra dopo la virgola, 3 nessuna: in tutto 1. Conto 1 cifra da destra e scrivo la "
                 "virgola.",
                    {"virgola"}}}}),
    [](const testing::TestParamInfo<Shown> &info) {
        // GoogleTest allows only letters, digits and underscores in a case name and wants each one
        // distinct, so the exercise's text cannot serve as it is.
        return sheettext::caseName(info.index, info.param.exercise);
    });

// Over random items: the steps together are the right work; with the first
// k written, nothing is wrong, and the work is right only once all are, or
// all but the zeros that lead a number.
TEST(Worked, FadingWritesTheFirstStepsRight)
{
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(17);
    const char signs[] = {'+', '-', 'x', ':'};
    for (int n = 0; n < 1500; ++n) {
        // The sign changes with every n and the class with every fourth: n = 0 to 3 are the four
        // signs in class 1, n = 4 to 7 in class 2. Twenty rounds cover each pair once, 1500 rounds
        // 75 times.
        const core::ColumnItem item = core::makeItem(1 + (n / 4) % 5, signs[n % 4], random);
        const core::Sheet sheet = core::sheetOf(
            item, random() % 2 ? core::DivisionForm::Long : core::DivisionForm::Short, random() % 2 == 0);
        const std::vector<core::HelpStep> steps = core::workedExample(sheet);
        core::Writing all(sheet.squares.size());
        // step.writing is indexed by the sheet's squares, not by position in step.squares. Copying
        // only the squares a step lists means that one written but not listed stays empty here,
        // and the judge sees the gap.
        for (const core::HelpStep &step : steps)
            for (const int i : step.squares)
                all[std::size_t(i)] = step.writing[std::size_t(i)];
        EXPECT_TRUE(core::judge(sheet, all).right) << core::itemText(item);
        // Both ends count: k = 0 is the untouched sheet, k = steps.size() the whole work.
        for (int k = 0; k <= int(steps.size()); ++k) {
            const core::Writing faded = core::fadedWriting(sheet, k);
            EXPECT_EQ(core::wrongSoFar(sheet, faded), std::vector<int>()) << core::itemText(item);
            // Stays true when every square still to come holds a 0, and also when no step is left.
            bool zerosLeft = true;
            for (std::size_t later = std::size_t(k); later < steps.size(); ++later)
                for (const int i : steps[later].squares)
                    zerosLeft = zerosLeft && steps[later].writing[std::size_t(i)] == 0;
            const bool right = core::judge(sheet, faded).right;
            // With all steps written the work must be right. Before that it may be right only if
            // zeros alone are left; zeros left do not oblige it to be right.
            EXPECT_TRUE(k == int(steps.size()) ? right : !right || zerosLeft)
                << core::itemText(item) << " " << k;
        }
    }
}

} // namespace
