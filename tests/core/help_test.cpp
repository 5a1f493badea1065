// SPDX-License-Identifier: GPL-3.0-or-later
// "Aiuto" in three steps at each kind of place: where to look, the fact,
// the place done; over random items of every operation, steps 1 and 2 give
// no number the child cannot read on the sheet, and step 3 writes its
// place's right digits and nothing else.
#include "core/classes.h"
#include "core/help.h"
#include "core/judge.h"
#include "core/wording.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <random>
#include <set>

namespace {

using core::DivisionForm;

struct Asked
{
    const char *exercise; // "|850+46": lined up by the child; "412:4L" the long form
    std::map<std::string, std::string> wrote;
    const char *row; // the square asked at; "" the next place to write
    int place; // -1: the row's first square from the left; a quotient's square from the left
    std::array<const char *, 3> steps;
    std::map<std::string, std::string> done; // step 3's squares, as rows
};

void PrintTo(const Asked &a, std::ostream *os)
{
    *os << a.exercise;
}

core::Sheet sheetOf(const std::string &exercise)
{
    const bool longForm = exercise.back() == 'L';
    return sheettext::sheetFor(longForm ? exercise.substr(0, exercise.size() - 1) : exercise,
        longForm ? DivisionForm::Long : DivisionForm::Short);
}

class HelpAt : public testing::TestWithParam<Asked>
{
};

TEST_P(HelpAt, SaysItsThreeSteps)
{
    const Asked &a = GetParam();
    const core::Sheet sheet = sheetOf(a.exercise);
    const core::Writing w = sheettext::writing(sheet, a.wrote);
    const std::vector<core::HelpPlace> places = core::helpPlaces(sheet);
    const std::string row = a.row;
    const int square = row.empty()          ? -1
        : a.place >= 0 && row != "quotient" ? sheet.find(row, a.place)
                                            : sheet.nth(row, std::max(a.place, 0));
    const int place = square >= 0 ? core::placeOf(sheet, places, square) : core::nextPlace(sheet, places, w);
    ASSERT_GE(place, 0);
    ASSERT_LT(place, int(places.size()));
    for (int step = 1; step <= 3; ++step)
        EXPECT_EQ(
            core::helpStep(sheet, w, places[std::size_t(place)], step).text, a.steps[std::size_t(step - 1)]);
    const core::HelpStep done = core::helpStep(sheet, w, places[std::size_t(place)], 3);
    EXPECT_EQ(done.writing, sheettext::writing(sheet, a.done));
}

INSTANTIATE_TEST_SUITE_P(Places, HelpAt,
    testing::Values(Asked{"47+38", {}, "", -1,
                        {"Nelle unit\u00e0: 7 + 8.", "Quanto fa 7 + 8?", "7 + 8 = 15: scrivo 5 e riporto 1."},
                        {{"result", "5"}, {"above", " 1"}}},
        Asked{"47+38", {{"result", "5"}}, "result", 1,
            {"Nelle decine: 4 + 3, e il riporto.", "Quanto fa 4 + 3? Poi aggiungi il riporto.",
                "4 + 3 + 1 = 8: scrivo 8."},
            {{"result", "8 "}}},
        // The carry written: step 2 may say it.
        Asked{"47+38", {{"result", "5"}, {"above", " 1"}}, "", -1,
            {"Nelle decine: 4 + 3, e il riporto.", "Quanto fa 4 + 3? Poi aggiungi il riporto, 1.",
                "4 + 3 + 1 = 8: scrivo 8."},
            {{"result", "8 "}}},
        Asked{"85+47", {{"result", "32"}}, "", -1,
            {"Nelle centinaia: c'\u00e8 solo il riporto.",
                "Il riporto scende nel risultato cos\u00ec com'\u00e8.",
                "C'\u00e8 solo il riporto: scrivo 1."},
            {{"result", "1  "}}},
        Asked{"72-45", {}, "", -1,
            {"Nelle unit\u00e0: 2 - 5.",
                "Sopra c'\u00e8 la cifra pi\u00f9 piccola: serve il cambio. Quanto fa 2 pi\u00f9 una decina, "
                "meno 5?",
                "2 - 5 non si pu\u00f2: prendo una decina dal 7, che diventa 6. 12 - 5 = 7: scrivo 7."},
            {{"result", "7"}, {"above", "6[12]"}}},
        Asked{"403-158", {{"result", "5"}, {"above", "39[13]"}}, "", -1,
            {"Nelle decine: 0 - 5. Ricorda: lo 0 ha gi\u00e0 fatto il cambio.", "Quanto fa 9 - 5?",
                "Lo 0 \u00e8 diventato 9. 9 - 5 = 4: scrivo 4."},
            {{"result", "4 "}}},
        Asked{"27x3", {}, "", -1,
            {"Nelle unit\u00e0: moltiplica 7 per 3.", "Controlla la tabellina del 7: quanto fa 7 x 3?",
                "7 x 3 = 21: scrivo 1 e riporto 2."},
            {{"result", "1"}, {"above", "2"}}},
        Asked{"23x45", {{"partial1", "115"}}, "", -1,
            {"Nelle decine del secondo prodotto parziale: moltiplica 3 per la cifra delle decine, 4. Questo "
             "prodotto parziale comincia una colonna pi\u00f9 a sinistra.",
                "Controlla la tabellina del 3: quanto fa 3 x 4?", "3 x 4 = 12: scrivo 2 e riporto 1."},
            {{"partial2", "2 "}, {"carries2", "1"}}},
        // The partial products written: their sum's column by its digits.
        Asked{"23x45", {{"partial1", "115"}, {"partial2", "92 "}, {"result", "5"}}, "", -1,
            {"Nelle decine del risultato: somma le cifre dei prodotti parziali, 1 + 2.", "Quanto fa 1 + 2?",
                "1 + 2 = 3: scrivo 3."},
            {{"result", "3 "}}},
        // Done in the head: the same column in words.
        Asked{"23x45", {{"result", "5"}}, "result", 1,
            {"Nelle decine del risultato: somma le cifre dei prodotti parziali di questa colonna.",
                "Scrivi prima i prodotti parziali, o falli a mente: poi somma le loro cifre in colonna.",
                "1 + 2 = 3: scrivo 3."},
            {{"result", "3 "}}},
        Asked{"412:4", {{"quotient", "10"}, {"remainder2", "12"}}, "", -1,
            {"Nella terza cifra del quoziente: quante volte il 4 sta nel 12?",
                "Controlla la tabellina del 4: cerca il numero pi\u00f9 grande che per 4 non supera 12.",
                "Il 4 nel 12 ci sta 3 volte: 3 x 4 = 12 e 12 - 12 = 0. Scrivo 3 nel quoziente e il resto 0."},
            {{"quotient", "  3"}, {"remainder", "0"}}},
        Asked{"412:4", {{"quotient", "10"}}, "quotient", 2,
            {"Nella terza cifra del quoziente: abbassa la cifra che segue accanto al resto, e guarda quante "
             "volte il 4 ci sta.",
                "Controlla la tabellina del 4: cerca il numero pi\u00f9 grande che per 4 non supera il "
                "numero da "
                "dividere.",
                "Il 4 nel 12 ci sta 3 volte: 3 x 4 = 12 e 12 - 12 = 0. Scrivo 3 nel quoziente e il resto 0."},
            {{"quotient", "  3"}, {"remainder", "0"}}},
        Asked{"412:4L", {{"quotient", "1"}, {"product1", "4"}, {"remainder1", "01"}}, "", -1,
            {"Nella seconda cifra del quoziente: quante volte il 4 sta nell'1?",
                "Controlla la tabellina del 4: cerca il numero pi\u00f9 grande che per 4 non supera 1.",
                "Il 4 nell'1 non ci sta: scrivo 0 nel quoziente e il resto 1, poi abbasso il 2."},
            {{"quotient", " 0"}, {"product2", "0"}, {"remainder2", "12"}}},
        Asked{"987:23", {}, "", -1,
            {"Nella prima cifra del quoziente: quante volte il 23 sta nel 98?",
                "Pensa a quante volte il 2 sta nel 9, poi controlla: 23 per quel numero non deve superare "
                "98.",
                "Il 23 nel 98 ci sta 4 volte: 4 x 23 = 92 e 98 - 92 = 6. Scrivo 4 nel quoziente e il resto "
                "6, "
                "poi abbasso il 7."},
            {{"quotient", "4"}, {"remainder1", "67"}}},
        Asked{"17:4@2", {{"quotient", "4"}, {"remainder1", "10"}}, "", -1,
            {"Nel quoziente: hai diviso le unit\u00e0 del dividendo.",
                "Quando hai diviso le unit\u00e0, nel quoziente si mette la virgola.",
                "Ho diviso le unit\u00e0: scrivo la virgola nel quoziente, poi vado avanti con i decimi."},
            {{"quotient", " ,"}}},
        Asked{"12,5+3,75", {{"result", "25"}}, "", -1,
            {"Nel risultato: metti la virgola.", "La virgola del risultato va sotto la virgola dei numeri.",
                "La virgola va sotto la virgola: la scrivo dopo le unit\u00e0."},
            {{"result", " ,  "}}},
        Asked{"2,5x1,5", {{"result", "375"}}, "", -1,
            {"Nel risultato: metti la virgola.",
                "Conta le cifre dopo la virgola nei due fattori: il risultato ne ha tante quante tutti e due "
                "insieme.",
                "2,5 ha 1 cifra dopo la virgola e 1,5 ne ha 1: in tutto 2. Conto 2 cifre da destra e scrivo "
                "la "
                "virgola."},
            {{"result", " ,  "}}},
        Asked{"0,5x0,3", {{"result", "15"}}, "", -1,
            {"Nel risultato: metti la virgola.",
                "Conta le cifre dopo la virgola nei due fattori: il risultato ne ha tante quante tutti e due "
                "insieme.",
                "0,5 ha 1 cifra dopo la virgola e 0,3 ne ha 1: in tutto 2. Conto 2 cifre da destra e scrivo "
                "la "
                "virgola. Dove mancano cifre, fino alle unit\u00e0, scrivo 0."},
            {{"result", "0,  "}}},
        Asked{"7,5:2,5", {}, "", -1,
            {"Nel dividendo e nel divisore: prima di dividere togli la virgola dal divisore.",
                "Sposta la virgola del divisore fino in fondo, e quella del dividendo di altrettanti posti: "
                "\u00e8 come moltiplicarli tutti e due per lo stesso numero.",
                "Moltiplico tutti e due per 10: 7,5 diventa 75 e 2,5 diventa 25."},
            {{"dividend", "75"}, {"divisor", "25"}}},
        Asked{"|850+107+46", {{"first", "850"}, {"second", "107"}}, "", -1,
            {"Nel terzo numero: scrivi 46 in colonna, le unit\u00e0 sotto le unit\u00e0.",
                "Il 6 di 46 va sotto le unit\u00e0.", "Scrivo 46: il 6 sotto le unit\u00e0."},
            {{"third", "46"}}},
        Asked{"3,5x100", {{"result", "0   "}}, "", -1,
            {"Nelle decine del risultato: moltiplicando per 100 ogni cifra va due posti pi\u00f9 a sinistra.",
                "Quale cifra di 3,5 arriva nelle decine?", "Il 5 dei decimi va nelle decine: scrivo 5."},
            {{"result", "5    "}}}),
    [](const testing::TestParamInfo<Asked> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

// The numbers a child can read on a sheet: those of the exercise's line,
// the note and the captions, and any run of squares of a row that hold
// something side by side (printed or written), and every run of digits in
// each; and 0 where a number's decimals are completed by zeros.
std::set<std::string> readable(const core::Sheet &sheet, const core::Writing &w)
{
    std::set<std::string> numbers;
    for (const core::Square &s : sheet.squares)
        if (s.filler || (s.zeroIsBlank && sheet.rowOf(s.row)->exact))
            numbers.insert("0");
    const auto allParts = [&](const std::string &digits) {
        for (std::size_t from = 0; from < digits.size(); ++from)
            for (std::size_t n = 1; from + n <= digits.size(); ++n)
                numbers.insert(std::to_string(std::stoull(digits.substr(from, n))));
    };
    std::string text = core::lineOf(sheet.item) + " " + sheet.note;
    for (const auto &caption : sheet.captions)
        text += " " + caption.second;
    std::string run;
    for (const char c : text + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            run += c;
            continue;
        }
        allParts(run);
        run.clear();
    }
    for (const core::Row &row : sheet.rows) {
        std::vector<int> squares = sheettext::squaresOf(sheet, row.key);
        int column = -2;
        for (const int i : squares) {
            const core::Square &s = sheet.squares[std::size_t(i)];
            const core::Digit d = s.ink == core::Ink::Printed ? s.digit : w[std::size_t(i)];
            if (!d || s.column != column + 1) {
                allParts(run);
                run.clear();
            }
            if (d) {
                run += std::to_string(*d);
                numbers.insert(std::to_string(*d));
            }
            column = s.column;
        }
        allParts(run);
        run.clear();
    }
    return numbers;
}

void readsOnlyWhatIsThere(const core::Sheet &sheet, const core::Writing &w, const std::string &said)
{
    const std::set<std::string> numbers = readable(sheet, w);
    for (std::size_t k = 0; k < said.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(said[k])))
            continue;
        std::size_t end = k;
        while (end < said.size() && std::isdigit(static_cast<unsigned char>(said[end])))
            ++end;
        EXPECT_TRUE(numbers.count(std::to_string(std::stoull(said.substr(k, end - k)))))
            << core::itemText(sheet.item) << ": " << said;
        k = end;
    }
}

core::Sheet randomSheet(std::mt19937 &random, int n)
{
    const char signs[] = {'+', '-', 'x', ':'};
    const core::ColumnItem item = core::makeItem(1 + (n / 4) % 5, signs[n % 4], random);
    return core::sheetOf(item, random() % 2 ? DivisionForm::Long : DivisionForm::Short, random() % 2 == 0);
}

TEST(Help, EverySquareOfTheWorkHasOnePlace)
{
    std::mt19937 random(3);
    for (int n = 0; n < 2000; ++n) {
        const core::Sheet sheet = randomSheet(random, n);
        const core::Writing right = core::rightWritingOf(sheet);
        std::vector<int> owners(sheet.squares.size(), 0);
        for (const core::HelpPlace &place : core::helpPlaces(sheet))
            for (const int i : place.squares)
                ++owners[std::size_t(i)];
        for (std::size_t i = 0; i < sheet.squares.size(); ++i)
            EXPECT_EQ(owners[i], sheet.squares[i].ink != core::Ink::Printed && right[i] ? 1 : 0)
                << core::itemText(sheet.item) << " " << sheet.squares[i].name;
    }
}

// The child's work so far: the first places done, some of it to the head.
core::Writing workSoFar(
    const core::Sheet &sheet, const std::vector<core::HelpPlace> &places, std::mt19937 &random)
{
    const core::Writing right = core::rightWritingOf(sheet);
    core::Writing w(sheet.squares.size());
    const std::size_t done = places.empty() ? 0 : random() % (places.size() + 1);
    for (std::size_t k = 0; k < done; ++k)
        for (const int i : places[k].squares)
            if (sheet.squares[std::size_t(i)].ink == core::Ink::Answer
                    ? sheet.rowOfSquare(i).required || random() % 3 != 0
                    : random() % 2 == 0)
                w[std::size_t(i)] = right[std::size_t(i)];
    return w;
}

TEST(Help, FirstStepsGiveNoNumberNotOnTheSheet)
{
    std::mt19937 random(11);
    for (int n = 0; n < 2000; ++n) {
        const core::Sheet sheet = randomSheet(random, n);
        const std::vector<core::HelpPlace> places = core::helpPlaces(sheet);
        const core::Writing w = workSoFar(sheet, places, random);
        for (const core::HelpPlace &place : places)
            for (const int step : {1, 2}) {
                const core::HelpStep h = core::helpStep(sheet, w, place, step);
                EXPECT_FALSE(h.text.empty());
                EXPECT_TRUE(h.squares.empty());
                readsOnlyWhatIsThere(sheet, w, h.text);
            }
    }
}

TEST(Help, ThirdStepWritesItsPlaceAlone)
{
    std::mt19937 random(12);
    for (int n = 0; n < 2000; ++n) {
        const core::Sheet sheet = randomSheet(random, n);
        const core::Writing right = core::rightWritingOf(sheet);
        const std::vector<core::HelpPlace> places = core::helpPlaces(sheet);
        ASSERT_FALSE(places.empty()) << core::itemText(sheet.item);
        for (const core::HelpPlace &place : places) {
            const core::HelpStep h = core::helpStep(sheet, core::Writing(sheet.squares.size()), place, 3);
            EXPECT_EQ(h.squares, place.squares);
            for (std::size_t i = 0; i < right.size(); ++i) {
                const bool own = std::find(h.squares.begin(), h.squares.end(), int(i)) != h.squares.end();
                EXPECT_EQ(h.writing[i], own ? right[i] : core::Digit()) << core::itemText(sheet.item);
            }
        }
    }
}

TEST(Help, NextPlaceFollowsTheWork)
{
    const core::Sheet sheet = sheettext::sheetFor("23x45");
    const std::vector<core::HelpPlace> places = core::helpPlaces(sheet);
    const auto anchorOfNext = [&](const core::Writing &w) {
        const int next = core::nextPlace(sheet, places, w);
        return next >= 0 && next < int(places.size()) ? places[std::size_t(next)].anchor : -1;
    };
    // Nothing written: the first digit of the first partial product.
    EXPECT_EQ(anchorOfNext(core::Writing(sheet.squares.size())), sheet.find("partial1", 0));
    // The result begun with the partial products in the head: on in the result.
    EXPECT_EQ(anchorOfNext(sheettext::writing(sheet, {{"result", "35"}})), sheet.find("result", 2));
    // All written: nothing left.
    EXPECT_EQ(core::nextPlace(sheet, places, core::rightWritingOf(sheet)), int(places.size()));
    EXPECT_EQ(core::nothingLeft().text, "Hai scritto tutto: premi VAI.");
    // A square of no place: the nearest of its row.
    const core::Sheet sum = sheettext::sheetFor("47+38");
    const std::vector<core::HelpPlace> columns = core::helpPlaces(sum);
    EXPECT_EQ(core::placeOf(sum, columns, sum.find("result", 2)), 1);
    EXPECT_TRUE(core::helpPlaces(core::nineSheetOf(sheettext::item("23x45"))).empty());
}

} // namespace
