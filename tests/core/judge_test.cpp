// SPDX-License-Identifier: GPL-3.0-or-later
// The one judge on the four operations: the worked examples and a case for
// each mistake of the catalogue (what the child wrote, the first wrong
// square, the mistakes that fit, the sentence the first time and again),
// right work however much of it was done in the head, and work not done.
#include "core/judge.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

using core::DivisionForm;
using core::Mistake;
using core::Sheet;
using sheettext::item;
using sheettext::writing;

struct Work
{
    const char *exercise;
    std::map<std::string, std::string> wrote;
    const char *firstWrong; // the square's name
    std::vector<Mistake> candidates;
    std::string maybe; // the sentence the first time
    std::string surely; // on a second item
    DivisionForm form = DivisionForm::Short;
};

void PrintTo(const Work &w, std::ostream *os)
{
    *os << w.exercise;
}

class Judged : public testing::TestWithParam<Work>
{
};

TEST_P(Judged, MistakeFoundAndNamed)
{
    const Work &w = GetParam();
    const Sheet sheet = core::sheetOf(item(w.exercise), w.form);
    const core::Judgement j = core::judge(sheet, writing(sheet, w.wrote));
    ASSERT_FALSE(j.right);
    ASSERT_GE(j.square, 0);
    EXPECT_EQ(sheet.squares[std::size_t(j.square)].name, w.firstWrong);
    std::vector<Mistake> kinds;
    for (const core::Finding &f : j.candidates)
        if (std::find(kinds.begin(), kinds.end(), f.mistake) == kinds.end())
            kinds.push_back(f.mistake);
    EXPECT_EQ(kinds, w.candidates);
    EXPECT_EQ(core::hintOf(sheet, j, false), w.maybe);
    EXPECT_EQ(core::hintOf(sheet, j, true), w.surely);
}

const char *const kSmallerFromLarger
    = "forse hai tolto la cifra pi\u00f9 piccola dalla pi\u00f9 grande? Sopra c'\u00e8 "
      "la pi\u00f9 piccola, allora serve il cambio.";
const char *const kNotShifted
    = "forse non hai spostato un prodotto parziale? Ogni prodotto parziale comincia una "
      "colonna pi\u00f9 a sinistra.";
const char *const kNotShiftedSurely
    = "ogni prodotto parziale comincia una colonna pi\u00f9 a sinistra del precedente.";
const char *const kZeroLeftOut
    = "forse il divisore non ci stava e nel quoziente non hai scritto niente? Anche allora si "
      "scrive una cifra.";
const char *const kZeroLeftOutSurely
    = "quando il divisore non ci sta, nel quoziente si scrive comunque una cifra.";
const char *const kTooSmall
    = "forse questa cifra \u00e8 troppo piccola? Il resto deve essere pi\u00f9 piccolo del divisore.";

const char *const kTwoWays
    = "qui pu\u00f2 essere successa pi\u00f9 di una cosa. Con un nuovo esercizio capiamo quale.";

std::string look(const std::string &where, const std::string &said)
{
    return "Guarda " + where + ": " + said;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Judged,
    testing::Values(
        // Addition
        Work{"47+38", {{"result", "75"}}, "risultato, decine", {Mistake::CarryForgotten},
            "Guarda le decine: forse hai dimenticato il riporto?",
            "Guarda le decine: hai dimenticato il riporto."},
        Work{"47+38", {{"result", "715"}}, "risultato, decine", {Mistake::WholeColumnSum},
            "Guarda le decine: forse hai scritto tutta la somma in un quadretto? Ci va una cifra sola.",
            "Guarda le decine: in un quadretto va una cifra sola, l'altra \u00e8 il riporto."},
        Work{"47+38", {{"result", "175"}}, "risultato, decine", {Mistake::CarryTooFarLeft},
            "Guarda le decine: forse hai messo il riporto una colonna troppo a sinistra?",
            "Guarda le decine: il riporto va nella colonna subito a sinistra."},
        // Subtraction
        Work{"72-45", {{"result", "33"}}, "risultato, unit\u00e0", {Mistake::SmallerFromLarger},
            "Guarda le unit\u00e0: " + std::string(kSmallerFromLarger),
            "Guarda le unit\u00e0: sopra c'\u00e8 la cifra pi\u00f9 piccola, allora serve il cambio."},
        Work{"72-45", {{"result", "37"}}, "risultato, decine", {Mistake::BorrowNotTaken},
            "Guarda le decine: forse hai fatto il cambio senza togliere 1 dalla cifra accanto?",
            "Guarda le decine: col cambio la cifra accanto diventa pi\u00f9 piccola di 1."},
        Work{"403-158", {{"result", "345"}}, "risultato, centinaia", {Mistake::ZeroNotPassedOn},
            "Guarda le centinaia: forse lo 0 \u00e8 diventato 9, ma la cifra a sinistra dello 0 \u00e8 "
            "rimasta uguale?",
            "Guarda le centinaia: quando lo 0 diventa 9, la cifra a sinistra dello 0 diventa pi\u00f9 "
            "piccola "
            "di 1."},
        // With three digits the leftmost digit is the one past the 0: 4403
        // tells the 0 skipped from the borrow always from the leftmost.
        Work{"4403-1158", {{"result", "3155"}}, "risultato, decine", {Mistake::ZeroLeftAsItIs},
            "Guarda le decine: forse nel cambio hai saltato lo 0? Lo 0 diventa 9.",
            "Guarda le decine: nel cambio lo 0 diventa 9."},
        // The 0 the first to borrow, a borrow after it done right: neither
        // the smaller from the larger nor a borrow done once only.
        Work{"4160-1238", {{"result", "2938"}}, "risultato, unit\u00e0", {Mistake::ZeroMinusDigit},
            "Guarda le unit\u00e0: forse hai scritto la cifra di sotto perch\u00e9 sopra c'era 0? Da 0 non "
            "si "
            "toglie, serve il cambio.",
            "Guarda le unit\u00e0: da 0 non si pu\u00f2 togliere niente, serve il cambio."},
        Work{"57-20", {{"result", "30"}}, "risultato, unit\u00e0", {Mistake::DigitMinusZero},
            "Guarda le unit\u00e0: forse hai scritto 0 togliendo 0? Togliere 0 non cambia la cifra.",
            "Guarda le unit\u00e0: togliere 0 non cambia la cifra."},
        // Two fit: only where to look.
        Work{"52-17", {{"result", "45"}}, "risultato, decine",
            {Mistake::SmallerFromLarger, Mistake::BorrowNotTaken},
            "Guarda le decine: " + std::string(kTwoWays), "Guarda le decine: " + std::string(kTwoWays)},
        // 12 above the 2 says the child borrowed: one fits.
        Work{"52-17", {{"result", "45"}, {"above", " [12]"}}, "risultato, decine", {Mistake::BorrowNotTaken},
            "Guarda le decine: forse hai fatto il cambio senza togliere 1 dalla cifra accanto?",
            "Guarda le decine: col cambio la cifra accanto diventa pi\u00f9 piccola di 1."},
        // The units right by chance (2 - 7 read as 7 - 2): the sentence says
        // where the mistake was made.
        Work{"612-347", {{"result", "335"}}, "risultato, decine", {Mistake::SmallerFromLarger},
            "Guarda le decine: l'errore nasce nelle unit\u00e0. Forse hai tolto la cifra pi\u00f9 piccola "
            "dalla pi\u00f9 grande? Sopra c'\u00e8 la pi\u00f9 piccola, allora serve il cambio.",
            "Guarda le decine: l'errore nasce nelle unit\u00e0. Sopra c'\u00e8 la cifra pi\u00f9 piccola, "
            "allora serve il cambio."},
        // Multiplication
        Work{"27x3", {{"result", "61"}}, "risultato, decine", {Mistake::ProductCarryForgotten},
            "Guarda le decine: forse hai dimenticato il riporto del prodotto?",
            "Guarda le decine: nel prodotto hai dimenticato il riporto."},
        Work{"27x3", {{"result", "121"}}, "risultato, decine", {Mistake::CarryAddedFirst},
            "Guarda le decine: forse hai aggiunto il riporto prima di moltiplicare? Prima si moltiplica, poi "
            "si "
            "aggiunge il riporto.",
            "Guarda le decine: prima si moltiplica, poi si aggiunge il riporto."},
        // 23 x 45 = 207: the partial products done in the head, or written
        // unshifted.
        Work{"23x45", {{"result", "207"}}, "risultato, unit\u00e0", {Mistake::NotShifted},
            look("le unit\u00e0 del risultato", kNotShifted),
            look("le unit\u00e0 del risultato", kNotShiftedSurely)},
        Work{"23x45", {{"partial1", "115"}, {"partial2", "92"}, {"result", "207"}},
            "prodotto parziale 2, unit\u00e0", {Mistake::NotShifted},
            look("le unit\u00e0 del secondo prodotto parziale", kNotShifted),
            look("le unit\u00e0 del secondo prodotto parziale", kNotShiftedSurely)},
        Work{"23x405", {{"result", "9545"}}, "risultato, decine", {Mistake::ZeroAsOne},
            "Guarda le decine del risultato: forse hai moltiplicato per 0 come se fosse 1?",
            "Guarda le decine del risultato: moltiplicare per 0 non \u00e8 come moltiplicare per 1."},
        Work{"23x0", {{"result", "23"}}, "risultato, unit\u00e0", {Mistake::ZeroAsOne},
            "Guarda le unit\u00e0: forse hai moltiplicato per 0 come se fosse 1?",
            "Guarda le unit\u00e0: moltiplicare per 0 non \u00e8 come moltiplicare per 1."},
        Work{"27x8", {{"result", "214"}}, "risultato, unit\u00e0", {Mistake::ProductFact},
            "Guarda le unit\u00e0: forse hai sbagliato una tabellina? Controlla 7 x 8.",
            "Guarda le unit\u00e0: ricontrolla quanto fa 7 x 8."},
        // 9 x 1 taken for 0: the number ends early, at the 0 before it.
        Work{"9090861x1", {{"result", "90861"}}, "risultato, centinaia di migliaia", {Mistake::ProductFact},
            "Guarda le centinaia di migliaia: forse hai sbagliato una tabellina? Controlla 9 x 1.",
            "Guarda le centinaia di migliaia: ricontrolla quanto fa 9 x 1."},
        Work{"56x78", {{"partial1", "448"}, {"partial2", "392 "}, {"result", "3368"}}, "risultato, migliaia",
            {Mistake::SumCarryForgotten},
            "Guarda le migliaia del risultato: forse nella somma dei prodotti parziali hai dimenticato il "
            "riporto?",
            "Guarda le migliaia del risultato: nella somma dei prodotti parziali hai dimenticato il "
            "riporto."},
        // Nothing any mistake writes: only where to look.
        Work{"23x45", {{"partial1", "115"}, {"partial2", "92 "}, {"result", "1036"}}, "risultato, unit\u00e0",
            {}, "Guarda le unit\u00e0 del risultato: ricontrolla questa cifra.",
            "Guarda le unit\u00e0 del risultato: ricontrolla questa cifra."},
        // Division
        Work{"412:4", {{"quotient", "13"}}, "quoziente, seconda cifra", {Mistake::ZeroLeftOut},
            look("la seconda cifra del quoziente", kZeroLeftOut),
            look("la seconda cifra del quoziente", kZeroLeftOutSurely)},
        // The last 0 left out: the empty square where it goes.
        Work{"120:4", {{"quotient", "3"}, {"remainder", "0"}}, "quoziente, seconda cifra",
            {Mistake::ZeroLeftOut}, look("la seconda cifra del quoziente", kZeroLeftOut),
            look("la seconda cifra del quoziente", kZeroLeftOutSurely)},
        Work{"17:5", {{"quotient", "2"}, {"remainder", "7"}}, "quoziente, prima cifra",
            {Mistake::DigitTooSmall}, look("la prima cifra del quoziente", kTooSmall),
            "Guarda la prima cifra del quoziente: il resto deve essere pi\u00f9 piccolo del divisore."},
        // A remainder of 10 or more has its squares.
        Work{"19:9", {{"quotient", "1"}, {"remainder", "10"}}, "quoziente, prima cifra",
            {Mistake::DigitTooSmall}, look("la prima cifra del quoziente", kTooSmall),
            "Guarda la prima cifra del quoziente: il resto deve essere pi\u00f9 piccolo del divisore."},
        Work{"17:5", {{"quotient", "4"}}, "quoziente, prima cifra", {Mistake::DigitTooLarge},
            "Guarda la prima cifra del quoziente: forse questa cifra \u00e8 troppo grande? Il divisore per "
            "questa cifra fa pi\u00f9 del numero da dividere.",
            "Guarda la prima cifra del quoziente: il divisore per questa cifra fa pi\u00f9 del numero che "
            "stai dividendo."},
        Work{"412:4", {{"quotient", "1"}, {"remainder1", "0 "}}, "resto parziale 1, decine",
            {Mistake::NotBroughtDown},
            "Guarda il primo resto parziale: forse non hai abbassato la cifra che segue?",
            "Guarda il primo resto parziale: accanto al resto si abbassa la cifra che segue."},
        Work{"412:4", {{"quotient", "103"}, {"remainder1", "01"}, {"remainder2", "12"}, {"remainder", "1"}},
            "resto, unit\u00e0", {Mistake::DivisionFact},
            "Guarda il resto: forse hai sbagliato una tabellina? Controlla 3 x 4, poi togli di nuovo.",
            "Guarda il resto: ricontrolla quanto fa 3 x 4, poi togli di nuovo."},
        Work{"17:5", {{"quotient", "2"}, {"product1", "10"}, {"remainder", "7"}}, "quoziente, prima cifra",
            {Mistake::DigitTooSmall}, look("la prima cifra del quoziente", kTooSmall),
            "Guarda la prima cifra del quoziente: il resto deve essere pi\u00f9 piccolo del divisore.",
            DivisionForm::Long},
        // Unfinished: the empty square where the next digit goes.
        Work{"47+38", {{"result", "5"}}, "risultato, decine", {}, "Guarda le decine: qui manca una cifra.",
            "Guarda le decine: qui manca una cifra."},
        Work{"412:4", {{"quotient", "10"}, {"remainder", "0"}}, "quoziente, terza cifra", {},
            "Guarda la terza cifra del quoziente: qui manca una cifra.",
            "Guarda la terza cifra del quoziente: qui manca una cifra."},
        // The working written, the answer not begun: its own sentence.
        Work{"23x45", {{"partial1", "115"}, {"partial2", "92 "}}, "risultato, unit\u00e0", {},
            "Guarda le unit\u00e0 del risultato: qui non hai ancora scritto il numero.",
            "Guarda le unit\u00e0 del risultato: qui non hai ancora scritto il numero."},
        // A wrong digit in the working is found first, even under a right result.
        Work{"47+38", {{"result", "85"}, {"above", " 2"}}, "riporto, decine", {},
            "Guarda il riporto sopra le decine: ricontrolla questa cifra.",
            "Guarda il riporto sopra le decine: ricontrolla questa cifra."},
        Work{"23x45", {{"partial1", "116"}, {"result", "1035"}}, "prodotto parziale 1, unit\u00e0", {},
            "Guarda le unit\u00e0 del primo prodotto parziale: ricontrolla questa cifra.",
            "Guarda le unit\u00e0 del primo prodotto parziale: ricontrolla questa cifra."},
        // "0 _ 0" for 23 x 0: the stray 0, not the right one.
        Work{"23x0", {{"result", "0 0"}}, "risultato, centinaia", {},
            "Guarda le centinaia: ricontrolla questa cifra.",
            "Guarda le centinaia: ricontrolla questa cifra."},
        // Decimals: the digits first, by the columns' places; then the comma.
        Work{"12,5+3,75", {{"result", "16,24"}}, "risultato, centesimi", {},
            "Guarda i centesimi: ricontrolla questa cifra.", "Guarda i centesimi: ricontrolla questa cifra."},
        Work{"12,5+3,75", {{"result", "162,5"}}, "virgola", {},
            "Guarda il risultato: la virgola non \u00e8 al posto giusto.",
            "Guarda il risultato: la virgola non \u00e8 al posto giusto."},
        Work{"12,5+3,5", {{"result", "160"}}, "virgola", {Mistake::CommaForgotten},
            "Guarda il risultato: forse hai dimenticato la virgola?",
            "Guarda il risultato: con i numeri decimali anche il risultato ha la virgola."},
        Work{"17:4@2", {{"quotient", "425"}, {"remainder", "0"}}, "virgola", {Mistake::CommaForgotten},
            "Guarda il quoziente: forse hai dimenticato la virgola?",
            "Guarda il quoziente: con i numeri decimali anche il risultato ha la virgola."},
        // The digits right but begun a square early: the comma follows them.
        Work{"3:4@2", {{"quotient", "7,5"}, {"remainder", "0"}}, "virgola", {},
            "Guarda il quoziente: la virgola non \u00e8 al posto giusto.",
            "Guarda il quoziente: la virgola non \u00e8 al posto giusto."},
        Work{"3:4@2", {{"quotient", "75"}, {"remainder", "0"}}, "virgola", {Mistake::CommaForgotten},
            "Guarda il quoziente: forse hai dimenticato la virgola?",
            "Guarda il quoziente: con i numeri decimali anche il risultato ha la virgola."},
        Work{"17:4@2", {{"quotient", "42,5"}, {"remainder", "0"}}, "virgola", {},
            "Guarda il quoziente: la virgola non \u00e8 al posto giusto.",
            "Guarda il quoziente: la virgola non \u00e8 al posto giusto."},
        // The digits wrong and no comma: the digit is marked.
        Work{"12,5+3,75", {{"result", "1525"}}, "risultato, unit\u00e0", {Mistake::CarryForgotten},
            "Guarda le unit\u00e0: forse hai dimenticato il riporto?",
            "Guarda le unit\u00e0: hai dimenticato il riporto."}),
    [](const testing::TestParamInfo<Work> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

struct Right
{
    const char *exercise;
    std::map<std::string, std::string> wrote;
    DivisionForm form = DivisionForm::Short;
};

class RightWork : public testing::TestWithParam<Right>
{
};

// Right work is right, whatever was done in the head and however it is
// written: leading zeros, a 0 for no carry, a dash written 0.
TEST_P(RightWork, IsBravissimo)
{
    const Right &r = GetParam();
    const Sheet sheet = core::sheetOf(item(r.exercise), r.form);
    const core::Judgement j = core::judge(sheet, writing(sheet, r.wrote));
    EXPECT_TRUE(j.right) << r.exercise << " marks "
                         << (j.square >= 0 ? sheet.squares[std::size_t(j.square)].name : "");
    EXPECT_TRUE(j.candidates.empty());
    EXPECT_EQ(core::hintOf(sheet, j, false), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RightWork,
    testing::Values(Right{"23x45", {{"result", "1035"}}},
        // Decimals: 16,0 as 16, 0,75 with or without its 0, the zeros of 5,00.
        Right{"12,5+3,75", {{"result", "16,25"}}}, Right{"12,5+3,5", {{"result", "16 "}}},
        Right{"12,5+3,5", {{"result", "16,0"}}}, Right{"12,5+3,5", {{"result", "16, "}}},
        Right{"0,5+0,25", {{"result", "0,75"}}}, Right{"0,5+0,25", {{"result", " ,75"}}},
        Right{"5-2,35", {{"result", "2,65"}}}, Right{"2,65+2,35", {{"result", "5,00"}}},
        Right{"2,65+2,35", {{"result", "5  "}}}, Right{"2,5x1,5", {{"result", "3,75"}}},
        Right{"0,5x0,3", {{"result", "0,15"}}}, Right{"3,25x1,4", {{"result", "4,55 "}}},
        Right{"3,25x1,4", {{"partial1", "1300"}, {"partial2", "325 "}, {"result", "4,550"}}},
        // A decimal quotient: the comma when the units are divided, a 0
        // added to each remainder; 3 : 4 begins 0,.
        Right{"17:4@2", {{"quotient", "4,25"}, {"remainder", "0"}}},
        Right{
            "17:4@2", {{"quotient", "4,25"}, {"remainder1", "10"}, {"remainder2", "20"}, {"remainder", "0"}}},
        Right{"3:4@2", {{"quotient", "0,75"}, {"remainder", "0"}}},
        Right{"10:3@2", {{"quotient", "3,33"}, {"remainder", "1"}}},
        Right{"10:3@2", {{"quotient", "3,33"}, {"remainder", "1"}}, DivisionForm::Long},
        Right{"12,6:4", {{"quotient", "3,1"}, {"remainder", "2"}}},
        Right{"0,5:5", {{"quotient", "0,1"}, {"remainder", "0"}}},
        // A decimal divisor made whole first, or in the head.
        Right{"7,5:2,5", {{"dividend", "75"}, {"divisor", "25"}, {"quotient", "3"}, {"remainder", "0"}}},
        Right{"7,5:2,5", {{"quotient", "3"}, {"remainder", "0"}}},
        Right{"7,25:2,5", {{"dividend", "72,5"}, {"divisor", "25"}, {"quotient", "2,9"}, {"remainder", "0"}}},
        Right{"7:0,25", {{"dividend", "700"}, {"quotient", "28"}, {"remainder", "0"}}},
        Right{"23x45", {{"partial2", "92 "}, {"result", "1035"}}},
        Right{"23x45", {{"partial1", "115"}, {"partial2", "920"}, {"result", "1035"}}},
        Right{"412:4", {{"quotient", "103"}, {"remainder", "0"}}},
        Right{"412:4", {{"quotient", "103"}, {"remainder2", "12"}, {"remainder", "0"}}},
        Right{"412:4", {{"quotient", "103"}, {"remainder1", "1"}, {"remainder", "0"}}},
        Right{"412:4", {{"quotient", "103"}, {"remainder", "0"}}, DivisionForm::Long},
        Right{"987:23", {{"quotient", "42"}, {"remainder", "21"}}}, Right{"1000-1", {{"result", "0999"}}},
        Right{"403-158", {{"result", "245"}, {"above", " 9[13]"}}}, Right{"47+38", {{"result", "085"}}},
        Right{"47+38", {{"result", "85"}, {"above", "01"}}}, Right{"45-45", {{"result", "0"}}},
        Right{"23x0", {{"result", "0"}}}, Right{"7:9", {{"quotient", "0"}, {"remainder", "7"}}}),
    [](const testing::TestParamInfo<Right> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

// VAI with nothing written: where to begin, not a wrong column.
TEST(Judge, NothingWritten)
{
    for (const auto &[exercise, sentence, first] :
        {std::tuple{"47+38", "Scrivi il risultato, cominciando dalle unit\u00e0.", "risultato, unit\u00e0"},
            std::tuple{"23x45", "Scrivi il risultato, cominciando dalle unit\u00e0.",
                "prodotto parziale 1, unit\u00e0"},
            std::tuple{"412:4", "Scrivi la prima cifra del quoziente.", "quoziente, prima cifra"}}) {
        const Sheet sheet = core::sheetOf(item(exercise));
        const core::Judgement j = core::judge(sheet, core::Writing(sheet.squares.size()));
        EXPECT_FALSE(j.right);
        EXPECT_TRUE(j.nothingWritten);
        EXPECT_EQ(sheet.squares[std::size_t(j.square)].name, first);
        EXPECT_EQ(core::hintOf(sheet, j, false), sentence);
    }
    const Sheet nines = core::nineSheetOf(item("23x45"));
    const core::Judgement cross = core::judge(nines, core::Writing(nines.squares.size()));
    EXPECT_EQ(
        core::hintOf(nines, cross, false), "Scrivi i numeri della croce, cominciando dal primo fattore.");
}

TEST(Judge, ProvaDelNove)
{
    const Sheet nines = core::nineSheetOf(item("23x45"));
    core::Writing w = core::rightWritingOf(nines);
    EXPECT_TRUE(core::judge(nines, w).right);
    // 23 gives 5, 45 gives 0, 5 x 0 gives 0, 1035 gives 0: the cross agrees.
    EXPECT_EQ(sheettext::rowText(nines, "nines", w), "5000");
    w[1] = 9;
    const core::Judgement wrong = core::judge(nines, w);
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.square, 1);
    EXPECT_EQ(
        core::hintOf(nines, wrong, false), "Guarda la croce della prova del nove: ricontrolla questa cifra.");
    EXPECT_FALSE(nines.note.empty());
}

TEST(Judge, RefusesAnotherSheetsWriting)
{
    const Sheet sheet = core::sheetOf(item("47+38"));
    EXPECT_THROW(core::judge(sheet, core::Writing(2)), std::invalid_argument);
}

} // namespace
