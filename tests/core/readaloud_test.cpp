// SPDX-License-Identifier: GPL-3.0-or-later
// "Leggi": the exercise, the sentences, the verdict and a square as a
// teacher reads them aloud, with no sign or comma a speech engine misreads.
#include "core/classes.h"
#include "core/help.h"
#include "core/judge.h"
#include "core/notebook.h"
#include "core/readaloud.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace {

using sheettext::item;

// Both suites below share this pair, but feed text differently: ExerciseSaid parses it into an
// item first, TextSaid hands it over as it stands.
struct Said
{
    const char *text;
    const char *spoken;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Said;
// without it a failing case shows the struct's raw bytes.
void PrintTo(const Said &s, std::ostream *os)
{
    *os << s.text;
}

class ExerciseSaid : public testing::TestWithParam<Said>
{
};

TEST_P(ExerciseSaid, AsATeacherReadsIt)
{
    // item() goes through core::parseItem, so a text that doesn't parse already fails there, and
    // the comparison then runs on a default item.
    EXPECT_EQ(core::spokenExercise(item(GetParam().text)), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(Lines, ExerciseSaid,
    testing::Values(Said{"23x45", "23 per 45"}, Said{"412:4", "412 diviso 4"},
        Said{"12,5+3,75", "12 virgola 5 pi\u00f9 3 virgola 75"}, Said{"72-45", "72 meno 45"},
        Said{"3,5x100", "3 virgola 5 per 100"}, Said{"850+107+46", "850 pi\u00f9 107 pi\u00f9 46"},
        Said{"0,5:5", "0 virgola 5 diviso 5"}),
    [](const testing::TestParamInfo<Said> &info) {
        // GoogleTest takes only letters, digits and underscores in a case name, so the signs are
        // spelled out: "12,5+3,75" at index 2 becomes 2_12_5plus3_75. The index in front keeps
        // names unique.
        return sheettext::caseName(info.index, info.param.text);
    });

class TextSaid : public testing::TestWithParam<Said>
{
};

TEST_P(TextSaid, WithoutSymbols)
{
    EXPECT_EQ(core::spokenText(GetParam().text), GetParam().spoken);
}

// The same sign is read by its surroundings: the colon of "15: scrivo" becomes a pause, that of
// "7:0" becomes "diviso"; the comma in "0,01" is "virgola", the one in "12, poi" stays.
INSTANTIATE_TEST_SUITE_P(Sentences, TextSaid,
    testing::Values(Said{"Guarda le unit\u00e0: forse hai sbagliato una tabellina? Controlla 7 x 8.",
                        "Guarda le unit\u00e0, forse hai sbagliato una tabellina? Controlla 7 per 8."},
        Said{"Guarda il resto: ricontrolla quanto fa 3 x 4, poi togli di nuovo.",
            "Guarda il resto, ricontrolla quanto fa 3 per 4, poi togli di nuovo."},
        Said{"7 + 8 = 15: scrivo 5 e riporto 1", "7 pi\u00f9 8 fa 15, scrivo 5 e riporto 1"},
        Said{"La prova del nove: 23 x 45 = 1035", "La prova del nove, 23 per 45 fa 1035"},
        Said{"La prova della divisione: 15 + 2", "La prova della divisione, 15 pi\u00f9 2"},
        Said{"ed il resto \u00e8: 0,01", "ed il resto \u00e8, 0 virgola 01"},
        Said{"Il link chiede \u00ab7:0\u00bb, ma non si pu\u00f2 dividere per 0. Ecco un altro esercizio.",
            "Il link chiede 7 diviso 0, ma non si pu\u00f2 dividere per 0. Ecco un altro esercizio."},
        // A comma that is punctuation stays a pause; 12 - 5 is a difference.
        Said{"Il 4 nel 12, poi 12 - 5.", "Il 4 nel 12, poi 12 meno 5."}),
    [](const testing::TestParamInfo<Said> &info) { return "sentence" + std::to_string(info.index); });

struct SquareSaid
{
    const char *exercise;
    // Row key to text, right-aligned by sheettext::writing except for the quotient. In 72-45 the
    // row above holds " [12]": an empty square for the tens, then one square with 12 for the
    // units.
    std::map<std::string, std::string> wrote;
    const char *row;
    int place; // -1: the row's first square from the left
    bool comma; // the comma's place on that square's right edge
    const char *spoken;
};

void PrintTo(const SquareSaid &s, std::ostream *os)
{
    *os << s.exercise << " " << s.row;
}

class SquareSpoken : public testing::TestWithParam<SquareSaid>
{
};

TEST_P(SquareSpoken, NameAndContent)
{
    const SquareSaid &c = GetParam();
    const core::Sheet sheet = sheettext::sheetFor(c.exercise);
    // Places count from the right, 0 being the last one. A quotient's squares carry no such place,
    // so they can only be reached by position from the left.
    int square = c.place >= 0 ? sheet.find(c.row, c.place) : sheet.nth(c.row, 0);
    // A square that doesn't exist comes back as -1; stop here, before it is used as an index.
    ASSERT_GE(square, 0);
    // The comma has a square of its own in the sheet, so the digit's index is swapped for it and
    // checked again.
    if (c.comma)
        square = core::commaOn(sheet, square);
    ASSERT_GE(square, 0);
    EXPECT_EQ(core::spokenSquare(sheet, sheettext::writing(sheet, c.wrote), square), c.spoken);
}

// With two decimals, place 2 is the units: 16,25 reads "6 virgola" on the digit and "virgola" on
// the comma's own square. Writing just 25 leaves that comma empty, hence "virgola, vuoto".
INSTANTIATE_TEST_SUITE_P(Squares, SquareSpoken,
    testing::Values(SquareSaid{"47+38", {{"result", "5"}}, "result", 1, false, "risultato, decine, vuoto"},
        SquareSaid{"47+38", {{"result", "5"}}, "result", 0, false, "risultato, unit\u00e0, 5"},
        SquareSaid{"47+38", {{"above", " 1"}}, "above", 1, false, "riporto 1, decine"},
        SquareSaid{"47+38", {}, "above", 2, false, "riporto, centinaia, vuoto"},
        SquareSaid{"47+38", {}, "first", 1, false, "primo numero, decine, 4"},
        SquareSaid{"72-45", {{"above", " [12]"}}, "above", 0, false, "cambio 12, unit\u00e0"},
        SquareSaid{"234x45", {{"carries2", "1 "}}, "carries2", 2, false,
            "riporto 1 del prodotto parziale 2, centinaia"},
        SquareSaid{"412:4", {{"quotient", "1"}}, "quotient", -1, false, "quoziente, prima cifra, 1"},
        SquareSaid{
            "12,5+3,75", {{"result", "16,25"}}, "result", 2, false, "risultato, unit\u00e0, 6 virgola"},
        SquareSaid{"12,5+3,75", {{"result", "16,25"}}, "result", 2, true, "virgola"},
        SquareSaid{"12,5+3,75", {{"result", "25"}}, "result", 2, true, "virgola, vuoto"},
        SquareSaid{"12,5+3,75", {}, "first", 2, false, "primo numero, unit\u00e0, 2 virgola"}),
    [](const testing::TestParamInfo<SquareSaid> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

struct VerdictSaid
{
    const char *exercise;
    // Rows left out stay empty, so a case can be judged without its carries.
    std::map<std::string, std::string> wrote;
    const char *spoken;
};

void PrintTo(const VerdictSaid &v, std::ostream *os)
{
    *os << v.exercise;
}

class CheckedSpoken : public testing::TestWithParam<VerdictSaid>
{
};

TEST_P(CheckedSpoken, HeadlineSentenceAndHint)
{
    core::Notebook n(1);
    // start() comes before the writing is built, because the writing is sized and indexed by the
    // squares of the notebook's current sheet.
    n.start(item(GetParam().exercise));
    EXPECT_EQ(
        core::spokenChecked(n.check(sheettext::writing(n.sheet(), GetParam().wrote))), GetParam().spoken);
}

// Each wrong result holds one slip: 75 is 47+38 without the carry of 7+8; 214 comes from taking
// 7x8 as 54 instead of 56; 162,5 has the digits of 16,25 with the comma one place off.
INSTANTIATE_TEST_SUITE_P(Verdicts, CheckedSpoken,
    testing::Values(
        VerdictSaid{"47+38", {{"result", "75"}},
            "ATTENZIONE, non \u00e8 corretto! Guarda le decine, forse hai dimenticato il riporto?"},
        VerdictSaid{"17:5", {{"quotient", "3"}, {"remainder", "2"}},
            "BRAVISSIMO, \u00e8 il risultato giusto ! ed il resto \u00e8, 2"},
        VerdictSaid{"27x8", {{"result", "214"}},
            "ATTENZIONE, non \u00e8 corretto! Guarda le unit\u00e0, forse hai sbagliato una tabellina? "
            "Controlla 7 per 8."},
        VerdictSaid{"12,5+3,75", {{"result", "162,5"}},
            "ATTENZIONE, non \u00e8 corretto! Guarda il risultato, la virgola non \u00e8 al posto giusto."}),
    [](const testing::TestParamInfo<VerdictSaid> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

// No sentence the judge or the help can say keeps a symbol: over random
// wrong work of every operation, nothing but words, digits and pauses is
// left.
TEST(ReadAloud, NoSymbolLeftInAnyHint)
{
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(13);
    const char signs[] = {'+', '-', 'x', ':'};
    for (int n = 0; n < 2000; ++n) {
        // The sign changes every round and the first argument every four, so 20 rounds cover each
        // pairing; lining up every third round shares no factor with 20 and meets them all too.
        const core::ColumnItem it = core::makeItem(1 + (n / 4) % 5, signs[n % 4], random);
        const core::Sheet sheet = core::sheetOf(it, core::DivisionForm::Short, n % 3 == 0);
        core::Writing w = core::rightWritingOf(sheet);
        // Starts from the right work and spoils about one unprinted square in four, a third of
        // those emptied and the others given a random digit, which may happen to be the right one.
        for (std::size_t i = 0; i < w.size(); ++i)
            if (sheet.squares[i].ink != core::Ink::Printed && random() % 4 == 0)
                w[i] = random() % 3 == 0 ? core::Digit() : core::Digit(int(random() % 10));
        for (const std::string &said :
            {core::spokenText(core::hintOf(sheet, core::judge(sheet, w), n % 2 == 0)),
                core::spokenExercise(it)}) {
            EXPECT_EQ(said.find_first_of("+=:*/"), std::string::npos) << said;
            // Searched as a string, not added to the set above: in UTF-8 the sign is two bytes,
            // and find_first_of would match either one alone, inside other characters too.
            EXPECT_EQ(said.find("\u00ab"), std::string::npos) << said;
            // k + 1 < size() also holds for an empty string, where size() - 1 would wrap around.
            for (std::size_t k = 1; k + 1 < said.size(); ++k) {
                // The cast matters: bytes of accented letters can be negative as char, which
                // std::isdigit doesn't accept.
                const bool digits = std::isdigit(static_cast<unsigned char>(said[k - 1]))
                    && std::isdigit(static_cast<unsigned char>(said[k + 1]));
                // Only between two digits is a comma a decimal one or a hyphen a minus; elsewhere
                // they are punctuation.
                EXPECT_FALSE(digits && (said[k] == ',' || said[k] == '-')) << said;
            }
            // With its spaces, so that an x inside a word doesn't count.
            EXPECT_EQ(said.find(" x "), std::string::npos) << said;
            EXPECT_EQ(said.find(" - "), std::string::npos) << said;
        }
    }
}

} // namespace
