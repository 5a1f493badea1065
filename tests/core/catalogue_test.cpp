// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue against the answers the sources describe: for each mistake
// a child's answer with it (the sources' own examples where they give one,
// else operands of ours), the square marked, and the mistake named alone
// or, where another mistake writes the same, no mistake named. Never the
// wrong mistake, never the wrong column.
#include "core/judge.h"
#include "core/wording.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace {

using core::Mistake;
using sheettext::item;
using sheettext::writing;

struct Answer
{
    Mistake mistake;
    const char *exercise;
    std::map<std::string, std::string> wrote;
    const char *marked; // the square's name
    bool alone; // no other mistake writes it
};

void PrintTo(const Answer &a, std::ostream *os)
{
    *os << core::rowOf(a.mistake).name << " " << a.exercise;
}

struct Outcome
{
    bool named = false, unsure = false, wrongMistake = false, wrongColumn = false;
    std::string hint; // said the first time
};

Outcome judged(const Answer &a)
{
    const core::Sheet sheet = sheettext::sheetFor(a.exercise);
    const core::Judgement j = core::judge(sheet, writing(sheet, a.wrote));
    Outcome o;
    o.wrongColumn = j.right || sheet.squares[std::size_t(j.square)].name != a.marked;
    const std::optional<core::Finding> one = core::namedMistake(j);
    o.named = one && one->mistake == a.mistake;
    o.wrongMistake = one && one->mistake != a.mistake;
    o.unsure = !one && std::any_of(j.candidates.begin(), j.candidates.end(), [&](const core::Finding &f) {
        return f.mistake == a.mistake;
    });
    o.hint = core::hintOf(sheet, j, false);
    return o;
}

// Subtraction: Brown and Burton 1978's examples (143 - 24, 143 - 28,
// 1300 - 522, 140 - 21) and operands of ours; addition, multiplication and
// division the same, with the examples of KIRA and of the textbook
// exercise on carries (63 x 8, 29 x 38) and 408 : 4.
const Answer kAnswers[] = {
    {Mistake::SmallerFromLarger, "143-24", {{"result", "121"}}, "risultato, unit\u00e0", true},
    {Mistake::SmallerFromLarger, "5003-1248", {{"result", "4245"}}, "risultato, decine", true},
    {Mistake::BorrowNotTaken, "143-28", {{"result", "125"}}, "risultato, decine", false},
    {Mistake::BorrowNotTaken, "72-45", {{"result", "37"}}, "risultato, decine", true},
    {Mistake::ZeroNotPassedOn, "1300-522", {{"result", "878"}}, "risultato, centinaia", true},
    {Mistake::ZeroNotPassedOn, "604-37", {{"result", "667"}}, "risultato, centinaia", true},
    {Mistake::ZeroLeftAsItIs, "4403-1158", {{"result", "3155"}}, "risultato, decine", true},
    {Mistake::ZeroLeftAsItIs, "403-158", {{"result", "155"}}, "risultato, decine", false},
    {Mistake::StopsAtZero, "4403-1158", {{"result", "3255"}}, "risultato, decine", true},
    {Mistake::StopsAtZero, "604-37", {{"result", "577"}}, "risultato, decine", true},
    {Mistake::ZeroMinusDigit, "140-21", {{"result", "121"}}, "risultato, unit\u00e0", false},
    {Mistake::ZeroMinusDigit, "4160-1238", {{"result", "2938"}}, "risultato, unit\u00e0", true},
    {Mistake::ZeroMinusDigitIsZero, "4160-1238", {{"result", "2930"}}, "risultato, unit\u00e0", true},
    {Mistake::DigitMinusZero, "586-204", {{"result", "302"}}, "risultato, decine", true},
    {Mistake::BorrowOnceOnly, "8052-2763", {{"result", "6729"}}, "risultato, decine", true},
    {Mistake::BorrowFromLeftmost, "472-165", {{"result", "217"}}, "risultato, decine", true},
    {Mistake::BorrowFromLeftmost, "143-24", {{"result", "29"}}, "risultato, decine", true},
    {Mistake::BorrowSkipsEqual, "7654-2258", {{"result", "5306"}}, "risultato, decine", true},
    {Mistake::TenNotAdded, "72-45", {{"result", "25"}}, "risultato, unit\u00e0", true},
    {Mistake::ZeroInsteadOfBorrow, "472-165", {{"result", "310"}}, "risultato, unit\u00e0", true},
    {Mistake::EqualBorrows, "653-253", {{"result", "390"}}, "risultato, decine", true},
    {Mistake::QuitAtBlank, "345-21", {{"result", "24"}}, "risultato, centinaia", true},
    {Mistake::OneOffBlank, "345-21", {{"result", "224"}}, "risultato, centinaia", true},
    {Mistake::CarryForgotten, "47+38", {{"result", "75"}}, "risultato, decine", true},
    {Mistake::WholeColumnSum, "67+28", {{"result", "815"}}, "risultato, decine", true},
    {Mistake::CarryTooFarLeft, "236+148", {{"result", "474"}}, "risultato, decine", true},
    {Mistake::UnitsCarried, "67+28", {{"result", "131"}}, "risultato, unit\u00e0", true},
    {Mistake::UnitsCarried, "85+47", {{"result", "141"}}, "risultato, unit\u00e0", true},
    {Mistake::LastCarryDropped, "85+47", {{"result", "32"}}, "risultato, centinaia", true},
    {Mistake::LastCarryDropped, "736+512", {{"result", "248"}}, "risultato, migliaia", false},
    {Mistake::CarryWithoutNeed, "236+148", {{"result", "484"}}, "risultato, centinaia", true},
    {Mistake::CarryWithoutNeed, "40+23", {{"result", "73"}}, "risultato, decine", true},
    {Mistake::ZeroPlusDigitIsZero, "40+23", {{"result", "60"}}, "risultato, unit\u00e0", true},
    {Mistake::ZeroPlusDigitIsZero, "305+42", {{"result", "307"}}, "risultato, decine", true},
    {Mistake::CarryOfTwoAsOne, "58+67+79", {{"result", "194"}}, "risultato, decine", true},
    {Mistake::DigitLeftOut, "58+67+79", {{"result", "197"}}, "risultato, unit\u00e0", true},
    {Mistake::DigitLeftOut, "34+86+14", {{"result", "130"}}, "risultato, unit\u00e0", true},
    {Mistake::CarryForgotten, "58+67+79", {{"result", "84"}}, "risultato, decine", true},
    {Mistake::ProductCarryForgotten, "27x3", {{"result", "61"}}, "risultato, decine", true},
    {Mistake::CarryAddedFirst, "27x3", {{"result", "121"}}, "risultato, decine", true},
    {Mistake::CarryTimesDigit, "63x8", {{"result", "124"}}, "risultato, decine", true},
    {Mistake::CarryTimesDigit, "345x6", {{"result", "320"}}, "risultato, decine", true},
    {Mistake::PlaceByPlace, "29x38", {{"result", "132"}}, "risultato, decine", true},
    {Mistake::PlaceByPlace, "123x45", {{"result", "195"}}, "risultato, decine", true},
    {Mistake::NotShifted, "23x45", {{"result", "207"}}, "risultato, unit\u00e0", true},
    {Mistake::ZeroAsOne, "23x405", {{"result", "9545"}}, "risultato, decine", true},
    {Mistake::ZeroRowLeftOut, "23x405", {{"result", "1035"}}, "risultato, decine", true},
    {Mistake::ZeroRowLeftOut, "1234x203", {{"result", "28382"}}, "risultato, decine", true},
    {Mistake::SumCarryForgotten, "56x78", {{"partial1", "448"}, {"partial2", "392 "}, {"result", "3368"}},
        "risultato, migliaia", true},
    {Mistake::ProductFact, "27x8", {{"result", "214"}}, "risultato, unit\u00e0", true},
    {Mistake::ZeroLeftOut, "408:4", {{"quotient", "12"}}, "quoziente, seconda cifra", true},
    {Mistake::ZeroLeftOut, "1620:4", {{"quotient", "45"}}, "quoziente, seconda cifra", true},
    {Mistake::DigitTooSmall, "17:5", {{"quotient", "2"}, {"remainder", "7"}}, "quoziente, prima cifra", true},
    {Mistake::DigitTooSmall, "96:12", {{"quotient", "6"}, {"remainder", "24"}}, "quoziente, prima cifra",
        true},
    {Mistake::DigitTooLarge, "17:5", {{"quotient", "4"}}, "quoziente, prima cifra", true},
    {Mistake::DigitTooLarge, "17:5", {{"quotient", "5"}}, "quoziente, prima cifra", true},
    {Mistake::NotBroughtDown, "412:4", {{"quotient", "1"}, {"remainder1", "0 "}}, "resto parziale 1, decine",
        true},
    {Mistake::DigitByDigit, "3248:4", {{"quotient", "12"}, {"remainder", "0"}}, "quoziente, prima cifra",
        true},
    {Mistake::DivisionFact, "412:4",
        {{"quotient", "103"}, {"remainder1", "01"}, {"remainder2", "12"}, {"remainder", "1"}},
        "resto, unit\u00e0", true},
    // Decimal numbers: comma under comma, the zeros that complete the places
    // printed grey; a product's comma counted from the right.
    {Mistake::CommaForgotten, "12,5+3,75", {{"result", "1625"}}, "virgola", true},
    {Mistake::CommaForgotten, "2,5x1,5", {{"result", "375"}}, "virgola", true},
    {Mistake::DivisorOnlyWhole, "7,5:2,5", {{"dividend", "7,5"}, {"divisor", "25"}}, "virgola", true},
    {Mistake::DivisorOnlyWhole, "7:0,25", {{"dividend", "7"}, {"divisor", "25"}}, "dividendo, unit\u00e0",
        true},
    {Mistake::ZeroAfterDecimals, "3,5x10", {{"result", "350"}}, "risultato, centesimi", true},
    {Mistake::CommaMovedAnotherWay, "3,5x100", {{"result", "35   "}}, "risultato, unit\u00e0", true},
    {Mistake::CommaMovedAnotherWay, "3,5:10", {{"result", "35,  "}}, "risultato, centesimi", true},
    // The numbers lined up by the child: from the left, from the right.
    {Mistake::NotUnderUnits, "|850+107+46", {{"first", "850"}, {"second", "107"}, {"third", "46 "}},
        "terzo numero, centinaia", true},
    {Mistake::NotUnderUnits, "|1250-75", {{"first", "1250"}, {"second", "75  "}}, "secondo numero, migliaia",
        true},
    {Mistake::NotUnderComma, "|12,5+3,75", {{"first", " 12,5"}, {"second", "3,75"}}, "primo numero, decine",
        true},
    {Mistake::CommaForgotten, "3:4@2", {{"quotient", "075"}, {"remainder", "0"}}, "virgola", true},
    {Mistake::FillerCopied, "50-2,35", {{"result", "48,35"}}, "risultato, decimi", true},
    // Under a 0 that is printed grey, copying the digit is also 0 - 5 taken as 5.
    {Mistake::FillerCopied, "5-2,35", {{"result", "3,35"}}, "risultato, decimi", false},
    {Mistake::ProductCommaAsInSum, "2,5x1,5", {{"result", "37,5"}}, "virgola", true},
    {Mistake::OneFactorsDecimals, "3,25x1,4", {{"result", "45,50"}}, "virgola", true},
    {Mistake::OneFactorsDecimals, "3,25x1,4", {{"result", "455,0"}}, "virgola", true},
};

class SourcedAnswer : public testing::TestWithParam<Answer>
{
};

TEST_P(SourcedAnswer, NamedAloneOrNotAtAll)
{
    const Answer &a = GetParam();
    const Outcome o = judged(a);
    EXPECT_FALSE(o.wrongColumn);
    EXPECT_FALSE(o.wrongMistake);
    EXPECT_EQ(o.named, a.alone);
    EXPECT_EQ(o.unsure, !a.alone);
    // The sentence: the mistake's own, or that more than one thing fits.
    const std::string &hint = o.hint;
    const std::string_view said = a.alone ? core::rowOf(a.mistake).maybe : core::twoWays();
    // Past its first letter, capital after "l'errore nasce nelle unità.", and its fact.
    EXPECT_NE(hint.find(said.substr(1, said.find('{') - 1)), std::string::npos) << hint;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourcedAnswer, testing::ValuesIn(kAnswers), [](const testing::TestParamInfo<Answer> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

// Every mistake of the catalogue has an answer above, named alone.
TEST(Catalogue, EveryMistakeHasItsAnswer)
{
    for (const core::MistakeRow &row : core::catalogue()) {
        const bool alone = std::any_of(std::begin(kAnswers), std::end(kAnswers),
            [&](const Answer &a) { return a.mistake == row.mistake && a.alone; });
        EXPECT_TRUE(alone) << row.name;
        EXPECT_FALSE(row.source.empty()) << row.name;
    }
}

// The counts over the answers: the closing note reports them.
TEST(Catalogue, NeverTheWrongMistakeNorColumn)
{
    int named = 0, unsure = 0, wrongMistake = 0, wrongColumn = 0;
    for (const Answer &a : kAnswers) {
        const Outcome o = judged(a);
        named += o.named;
        unsure += o.unsure;
        wrongMistake += o.wrongMistake;
        wrongColumn += o.wrongColumn;
    }
    std::cout << std::size(kAnswers) << " answers: named " << named << ", unsure " << unsure
              << ", wrong mistake named " << wrongMistake << ", wrong column " << wrongColumn << "\n";
    EXPECT_EQ(wrongMistake, 0);
    EXPECT_EQ(wrongColumn, 0);
}

// No sentence of the catalogue has a colon of its own (it follows "Guarda
// le decine: "), says "dopo" for "a sinistra", or tells how much a digit is
// off.
TEST(Catalogue, SentencesReadAsOne)
{
    for (const core::MistakeRow &row : core::catalogue())
        for (const std::string_view said : {row.maybe, row.surely}) {
            EXPECT_EQ(said.find(':'), std::string_view::npos) << row.name << ": " << said;
            EXPECT_EQ(said.find("dopo lo"), std::string_view::npos) << row.name << ": " << said;
            EXPECT_EQ(said.find("in meno"), std::string_view::npos) << row.name << ": " << said;
        }
}

} // namespace
