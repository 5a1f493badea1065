// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>

namespace {

using core::ColumnItem;
using core::DivisionForm;
using core::Sheet;
using core::Slip;

ColumnItem item(const std::string &text)
{
    const core::ParsedItem parsed = core::parseItem(text);
    EXPECT_TRUE(parsed.item) << text << ": " << parsed.error;
    return parsed.item.value_or(ColumnItem{});
}

// A row's squares from the left.
std::vector<int> squaresOf(const Sheet &sheet, const std::string &row)
{
    std::vector<int> squares;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == row)
            squares.push_back(int(i));
    std::sort(squares.begin(), squares.end(), [&](int a, int b) {
        return sheet.squares[std::size_t(a)].column < sheet.squares[std::size_t(b)].column;
    });
    return squares;
}

// A row as text, as it stands on the sheet from the left; ' ' is an empty
// square; a value of 10 or more (a borrow) in brackets.
std::string rowText(const Sheet &sheet, const std::string &row, const core::Writing &w)
{
    std::string text;
    for (const int i : squaresOf(sheet, row)) {
        const int v = w[std::size_t(i)];
        text += v < 0 ? std::string(" ") : v < 10 ? std::to_string(v) : "[" + std::to_string(v) + "]";
    }
    return text;
}

// What the child wrote, row by row, each text right-aligned in its row.
core::Writing writing(const Sheet &sheet, const std::map<std::string, std::string> &rows)
{
    core::Writing w(sheet.squares.size(), -1);
    for (const auto &[row, text] : rows) {
        const std::vector<int> squares = squaresOf(sheet, row);
        EXPECT_LE(text.size(), squares.size()) << row;
        for (std::size_t k = 0; k < text.size() && k < squares.size(); ++k) {
            const char c = text[text.size() - 1 - k];
            w[std::size_t(squares[squares.size() - 1 - k])] = c == ' ' ? -1 : c - '0';
        }
    }
    return w;
}

// A case's name in a failure's report: its index and its exercise.
std::string caseName(std::size_t index, const std::string &exercise)
{
    std::string name = std::to_string(index) + "_";
    for (const char c : exercise)
        name += c == '+' ? "plus" : c == '-' ? "minus" : c == ':' ? "div" : std::string(1, c);
    return name;
}

struct Layout
{
    const char *exercise;
    DivisionForm form;
    std::map<std::string, std::string> rows; // what each row holds when right
};

void PrintTo(const Layout &l, std::ostream *os)
{
    *os << l.exercise;
}

class LaidOut : public testing::TestWithParam<Layout>
{
};

TEST_P(LaidOut, AsOnPaper)
{
    const Layout &l = GetParam();
    const Sheet sheet = core::sheetOf(item(l.exercise), l.form);
    for (const auto &[row, text] : l.rows)
        EXPECT_EQ(rowText(sheet, row, core::rightWritingOf(sheet)), text) << l.exercise << " " << row;
    EXPECT_TRUE(core::judge(sheet, core::rightWritingOf(sheet)).right) << l.exercise;
}

INSTANTIATE_TEST_SUITE_P(Cases, LaidOut,
    testing::Values(
        // The carries of 3 x 5 and 3 x 4, the second partial product a
        // place to the left, the dash's square left empty.
        Layout{"23x45", DivisionForm::Short,
            {{"carries1", "1"}, {"carries2", "1"}, {"partial1", "115"}, {"partial2", " 92 "},
                {"sumCarries", "1  "}, {"result", "1035"}}},
        Layout{"27x3", DivisionForm::Short, {{"above", "2"}, {"result", " 81"}}},
        Layout{"23x405", DivisionForm::Short,
            {{"partial1", "115"}, {"partial2", " 00 "}, {"partial3", " 92  "}, {"result", " 9315"}}},
        Layout{"412:4", DivisionForm::Short,
            {{"quotient", "103"}, {"remainder1", "01"}, {"remainder2", "12"}, {"remainder", "0"}}},
        Layout{"17:5", DivisionForm::Short, {{"quotient", "3"}, {"remainder", "2"}}},
        Layout{"3:5", DivisionForm::Short, {{"quotient", "0"}, {"remainder", "3"}}},
        Layout{
            "987:23", DivisionForm::Short, {{"quotient", "42"}, {"remainder1", " 67"}, {"remainder", "21"}}},
        Layout{"412:4", DivisionForm::Long,
            {{"product1", "4"}, {"remainder1", "01"}, {"product2", "0"}, {"remainder2", "12"},
                {"product3", "12"}, {"remainder", "0"}}}),
    [](const testing::TestParamInfo<Layout> &info) { return caseName(info.index, info.param.exercise); });

TEST(Sheet, DivisionLayout)
{
    const Sheet sheet = core::sheetOf(item("412:4"));
    // The dividend left of the line, the divisor and the quotient right of
    // it, the arc over the 4 taken first.
    const core::Square &four = sheet.squares[std::size_t(sheet.find("dividend", 2))];
    const core::Square &divisor = sheet.squares[std::size_t(sheet.find("divisor", 0))];
    const core::Square &hundreds = sheet.squares[std::size_t(sheet.find("quotient", 2))];
    EXPECT_LT(four.column, divisor.column);
    EXPECT_EQ(hundreds.column, divisor.column);
    EXPECT_EQ(hundreds.line, divisor.line + 1);
    EXPECT_EQ(sheet.arcFirst, four.column);
    EXPECT_EQ(sheet.arcLast, four.column);
    EXPECT_EQ(hundreds.name, "quoziente, centinaia");
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("remainder1", 1))].name, "resto parziale 1, decine");
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("remainder", 0))].name, "resto, unit\u00e0");
    const Sheet product = core::sheetOf(item("234x45"));
    EXPECT_EQ(product.squares[std::size_t(product.find("partial1", 1))].name, "prodotto parziale 1, decine");
    EXPECT_EQ(product.squares[std::size_t(product.find("carries2", 2))].name,
        "riporto del prodotto parziale 2, centinaia");
    EXPECT_TRUE(product.squares[std::size_t(product.find("partial2", 0))].dash);
}

// The result rows read the arithmetic result over many random items.
TEST(Sheet, ResultIsTheArithmeticOne)
{
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        const std::uint32_t d = 1 + random() % 99, a = random() % 10'000'000;
        const ColumnItem division{':', a, d};
        const Sheet sheet = core::sheetOf(division, n % 2 ? DivisionForm::Long : DivisionForm::Short);
        const core::Writing w = core::rightWritingOf(sheet);
        std::string q = rowText(sheet, "quotient", w), r = rowText(sheet, "remainder", w);
        ASSERT_EQ(std::stoul(q), a / d) << a << ":" << d;
        ASSERT_EQ(std::stoul(r), a % d) << a << ":" << d;
        const std::uint32_t b = 1 + random() % 999, x = random() % (9'999'999 / b + 1);
        const Sheet product = core::sheetOf({'x', x, b});
        ASSERT_EQ(
            std::stoull(rowText(product, "result", core::rightWritingOf(product))), std::uint64_t(x) * b)
            << x << "x" << b;
    }
}

TEST(Sheet, OutOfRange)
{
    for (const ColumnItem &bad :
        {ColumnItem{'x', 5000, 5000}, ColumnItem{'x', 1, 1000}, ColumnItem{':', 7, 0},
            ColumnItem{':', 7, 100}, ColumnItem{':', 10'000'000, 7}, ColumnItem{'?', 1, 1}})
        EXPECT_THROW(core::sheetOf(bad), std::invalid_argument) << core::itemText(bad);
}

struct Parse
{
    const char *text;
    const char *item; // as itemText writes it, or empty
    const char *error;
};

class ParsedAny : public testing::TestWithParam<Parse>
{
};

TEST_P(ParsedAny, FromALink)
{
    const core::ParsedItem p = core::parseItem(GetParam().text);
    EXPECT_EQ(p.item ? core::itemText(*p.item) : std::string(), GetParam().item);
    EXPECT_EQ(p.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParsedAny,
    testing::Values(Parse{"23x45", "23x45", ""}, Parse{"23*45", "23x45", ""}, Parse{"23X45", "23x45", ""},
        Parse{"412:4", "412:4", ""}, Parse{"412/4", "412:4", ""},
        Parse{"23x4567", "", "nel quaderno si moltiplica per un numero di al massimo 3 cifre"},
        Parse{"99999x999", "", "nel quaderno il risultato di una moltiplicazione ha al massimo 7 cifre"},
        Parse{"7:0", "", "non si pu\u00f2 dividere per 0"},
        Parse{"7:100", "", "nel quaderno si divide per un numero di al massimo 2 cifre"},
        Parse{"4:", "",
            "l'esercizio \u00ab4:\u00bb non si legge: si scrive per esempio 47+38, 72-45, 23x45 oppure "
            "412:4"}));

// The worked examples, and a case for each mistake: what the child wrote,
// where it first goes wrong, what probably happened, the sentence.
struct Work
{
    const char *exercise;
    DivisionForm form;
    std::map<std::string, std::string> wrote;
    const char *firstWrong; // the square's name
    std::vector<Slip> candidates;
    const char *hint;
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
    EXPECT_EQ(sheet.squares[std::size_t(j.square)].name, w.firstWrong);
    std::vector<Slip> slips;
    for (const core::Finding &f : j.candidates)
        if (std::find(slips.begin(), slips.end(), f.slip) == slips.end())
            slips.push_back(f.slip);
    EXPECT_EQ(slips, w.candidates);
    EXPECT_EQ(core::hintOf(sheet, j, false), w.hint);
    // Never a digit of the answer in the sentence, but the fact to check.
    const std::string hint = core::hintOf(sheet, j, true);
    EXPECT_EQ(hint.find("forse"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Judged,
    testing::Values(Work{"27x3", DivisionForm::Short, {{"result", "61"}}, "risultato, decine",
                        {Slip::ProductCarryForgotten}, "Guarda le decine: forse hai dimenticato il riporto?"},
        Work{"27x3", DivisionForm::Short, {{"result", "121"}}, "risultato, decine", {Slip::CarryAddedFirst},
            "Guarda le decine: forse hai aggiunto il riporto prima di moltiplicare? Prima si moltiplica, poi "
            "si aggiunge il riporto."},
        // 23 x 45 = 207: the partial products left out, or written unshifted.
        Work{"23x45", DivisionForm::Short, {{"result", "207"}}, "risultato, unit\u00e0", {Slip::NotShifted},
            "Guarda le unit\u00e0 del risultato: forse non hai spostato un prodotto parziale? Ogni prodotto "
            "parziale comincia una colonna pi\u00f9 a sinistra."},
        Work{"23x45", DivisionForm::Short, {{"partial1", "115"}, {"partial2", "92"}, {"result", "207"}},
            "prodotto parziale 2, unit\u00e0", {Slip::NotShifted},
            "Guarda le unit\u00e0 del secondo prodotto parziale: forse non hai spostato un prodotto "
            "parziale? "
            "Ogni prodotto parziale comincia una colonna pi\u00f9 a sinistra."},
        Work{"23x405", DivisionForm::Short, {{"result", "9545"}}, "risultato, decine", {Slip::ZeroAsOne},
            "Guarda le decine del risultato: forse hai moltiplicato per 0 come se fosse 1?"},
        Work{"23x0", DivisionForm::Short, {{"result", "23"}}, "risultato, unit\u00e0", {Slip::ZeroAsOne},
            "Guarda le unit\u00e0: forse hai moltiplicato per 0 come se fosse 1?"},
        Work{"27x8", DivisionForm::Short, {{"result", "214"}}, "risultato, unit\u00e0", {Slip::TableFact},
            "Guarda le unit\u00e0: forse hai sbagliato una tabellina? Controlla 7 x 8."},
        Work{"56x78", DivisionForm::Short, {{"partial1", "448"}, {"partial2", "392 "}, {"result", "3368"}},
            "risultato, migliaia", {Slip::SumCarryForgotten},
            "Guarda le migliaia del risultato: forse nella somma dei prodotti parziali hai dimenticato il "
            "riporto?"},
        Work{"412:4", DivisionForm::Short, {{"quotient", "13 "}}, "quoziente, decine", {Slip::ZeroLeftOut},
            "Guarda le decine del quoziente: forse il divisore non ci stava e nel quoziente non hai scritto "
            "niente? Anche allora si scrive una cifra."},
        Work{"17:5", DivisionForm::Short, {{"quotient", "2"}, {"remainder", "7"}}, "quoziente, unit\u00e0",
            {Slip::DigitTooSmall},
            "Guarda le unit\u00e0 del quoziente: forse questa cifra \u00e8 troppo piccola? Il resto deve "
            "essere pi\u00f9 piccolo del divisore."},
        Work{"17:5", DivisionForm::Short, {{"quotient", "4"}}, "quoziente, unit\u00e0", {Slip::DigitTooLarge},
            "Guarda le unit\u00e0 del quoziente: forse questa cifra \u00e8 troppo grande? Prova con un "
            "numero "
            "in meno."},
        Work{"412:4", DivisionForm::Short, {{"quotient", "1  "}, {"remainder1", "0 "}},
            "resto parziale 1, decine", {Slip::NotBroughtDown},
            "Guarda il primo resto parziale: forse non hai abbassato la cifra che segue?"},
        Work{"412:4", DivisionForm::Short,
            {{"quotient", "103"}, {"remainder1", "01"}, {"remainder2", "12"}, {"remainder", "1"}},
            "resto, unit\u00e0", {Slip::DivisionFact},
            "Guarda il resto: forse hai sbagliato una tabellina? Controlla 3 x 4."},
        // The long form: the product written, and taken away wrong.
        Work{"17:5", DivisionForm::Long, {{"quotient", "2"}, {"product1", "10"}, {"remainder", "7"}},
            "quoziente, unit\u00e0", {Slip::DigitTooSmall},
            "Guarda le unit\u00e0 del quoziente: forse questa cifra \u00e8 troppo piccola? Il resto deve "
            "essere pi\u00f9 piccolo del divisore."},
        // Nothing any mistake writes: only where to look.
        Work{"23x45", DivisionForm::Short, {{"partial1", "115"}, {"partial2", "92 "}, {"result", "1036"}},
            "risultato, unit\u00e0", {}, "Guarda le unit\u00e0 del risultato: ricontrolla questa cifra."}),
    [](const testing::TestParamInfo<Work> &info) { return caseName(info.index, info.param.exercise); });

TEST(Sheet, RightWorkNamesNoMistake)
{
    std::mt19937 random(11);
    for (int n = 0; n < 300; ++n) {
        const ColumnItem i = core::makeAnyItem(1 + n % 5, n % 2 ? 'x' : ':', random);
        const Sheet sheet = core::sheetOf(i);
        const core::Judgement j = core::judge(sheet, core::rightWritingOf(sheet));
        ASSERT_TRUE(j.right) << core::itemText(i);
        EXPECT_TRUE(j.candidates.empty());
        EXPECT_EQ(core::hintOf(sheet, j, false), "");
    }
}

// A child who makes one mistake and does the rest as it should be done:
// the mistake is among the candidates.
TEST(Sheet, SimulatedMistakesAreFound)
{
    std::mt19937 random(5);
    std::map<Slip, int> named;
    for (int n = 0; n < 400; ++n) {
        const ColumnItem i = core::makeAnyItem(2 + n % 4, n % 2 ? 'x' : ':', random);
        const Sheet sheet = core::sheetOf(i, n % 4 == 1 ? DivisionForm::Long : DivisionForm::Short);
        const core::Writing right = core::rightWritingOf(sheet);
        for (const Slip slip :
            {Slip::ProductCarryForgotten, Slip::CarryAddedFirst, Slip::NotShifted, Slip::SumCarryForgotten,
                Slip::ZeroLeftOut, Slip::DigitTooSmall, Slip::DigitTooLarge, Slip::NotBroughtDown}) {
            core::Finding f{std::nullopt, slip};
            f.step = 0;
            core::Writing w = core::simulateOn(sheet, f);
            for (std::size_t k = 0; k < w.size(); ++k)
                if (w[k] == -2)
                    w[k] = right[k];
            const core::Judgement j = core::judge(sheet, w);
            if (j.right)
                continue; // the mistake changes nothing on this item
            const bool found = std::any_of(j.candidates.begin(), j.candidates.end(),
                [&](const core::Finding &c) { return c.slip == slip; });
            EXPECT_TRUE(found) << core::itemText(i) << " slip " << int(slip);
            named[slip] += found;
        }
    }
    EXPECT_EQ(named.size(), 8u);
}

TEST(Sheet, ItemsKeepToTheirClass)
{
    std::mt19937 random(3);
    for (const char sign : {'x', ':'})
        for (int c = 1; c <= 5; ++c) {
            bool zeroInside = false;
            for (int n = 0; n < 300; ++n) {
                const ColumnItem i = core::makeAnyItem(c, sign, random);
                ASSERT_TRUE(core::keepsToClass(i, c)) << c << ": " << core::itemText(i);
                ASSERT_NO_THROW(core::sheetOf(i));
                if (sign == ':') {
                    const std::string q = std::to_string(i.first / i.second);
                    zeroInside = zeroInside || q.find('0') != std::string::npos;
                }
            }
            // Quotients with a zero inside come from class 3 on.
            if (sign == ':') {
                EXPECT_EQ(zeroInside, c >= 3) << "class " << c;
            }
        }
    EXPECT_FALSE(core::keepsToClass(item("23x45"), 2));
    EXPECT_TRUE(core::keepsToClass(item("23x45"), 3));
    EXPECT_FALSE(core::keepsToClass(item("987:23"), 3));
    EXPECT_TRUE(core::keepsToClass(item("987:23"), 4));
}

TEST(Sheet, Proofs)
{
    const std::vector<core::ProofStep> product = core::proofsOf(item("23x45"));
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(core::itemText(product[0].item), "45x23");
    EXPECT_TRUE(product[1].nines);
    const std::vector<core::ProofStep> division = core::proofsOf(item("17:5"));
    ASSERT_EQ(division.size(), 2u);
    EXPECT_EQ(core::itemText(division[0].item), "3x5");
    EXPECT_EQ(core::itemText(division[1].item), "15+2");
    EXPECT_EQ(core::proofsOf(item("412:4")).size(), 1u);
    // 23 gives 5, 45 gives 0, 5 x 0 gives 0, 1035 gives 0: the cross agrees.
    const core::NineCross cross = core::nineCross(item("23x45"));
    EXPECT_EQ(
        (std::vector<int>{cross.left, cross.right, cross.top, cross.bottom}), (std::vector<int>{5, 0, 0, 0}));
    const Sheet nines = core::nineSheetOf(item("23x45"));
    core::Writing w = core::rightWritingOf(nines);
    EXPECT_TRUE(core::judge(nines, w).right);
    w[1] = 9;
    const core::Judgement wrong = core::judge(nines, w);
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(core::hintOf(nines, wrong, false),
        "Guarda la croce della prova del nove: ricontrolla questo numero.");
    EXPECT_FALSE(nines.note.empty());
}

TEST(Sheet, TellsMistakesApart)
{
    std::mt19937 random(9);
    std::vector<core::Finding> two{
        {std::nullopt, Slip::ProductCarryForgotten}, {std::nullopt, Slip::CarryAddedFirst}};
    const std::optional<ColumnItem> next = core::tellApartAny(two, 3, 'x', random);
    ASSERT_TRUE(next);
    const Sheet sheet = core::sheetOf(*next);
    EXPECT_NE(core::simulateOn(sheet, two[0]), core::simulateOn(sheet, two[1]));
}

TEST(Sheet, Remainder)
{
    EXPECT_EQ(core::remainderOf(item("17:5")), 2);
    EXPECT_EQ(core::remainderOf(item("23x45")), -1);
}

} // namespace
