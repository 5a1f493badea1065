// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations laid out on squared paper: each row as it is
// written when the work is right, the squares' names, the order of
// writing, the arithmetic result over random items, and the items a
// teacher's link gives.
#include "core/sheet.h"

#include "core/divisionsteps.h"
#include "core/judge.h"
#include "core/proof.h"
#include "core/wording.h"
#include "sheet_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>

namespace {

using core::DivisionForm;
using core::Sheet;
using sheettext::item;
using sheettext::rowText;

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
        // A sum has a square more than its longest number; the carries
        // above the columns they go to.
        Layout{"47+38", DivisionForm::Short, {{"above", " 1"}, {"result", " 85"}}},
        Layout{"99+1", DivisionForm::Short, {{"above", "11"}, {"result", "100"}}},
        Layout{"9999999+9999999", DivisionForm::Short, {{"result", "19999998"}}},
        // Many addends, one row each, with carries of 2 and 3.
        Layout{"58+67+79", DivisionForm::Short, {{"above", "22"}, {"result", "204"}}},
        Layout{"99+99+99+99", DivisionForm::Short, {{"above", "33"}, {"result", "396"}}},
        Layout{"850+107+46", DivisionForm::Short, {{"above", "111"}, {"result", "1003"}}},
        // The changed digits of a borrow above the minuend's.
        Layout{"72-45", DivisionForm::Short, {{"above", "6[12]"}, {"result", "27"}}},
        Layout{"403-158", DivisionForm::Short, {{"above", "39[13]"}, {"result", "245"}}},
        Layout{"1000-1", DivisionForm::Short, {{"above", "099[10]"}, {"result", " 999"}}},
        Layout{"45-45", DivisionForm::Short, {{"above", "  "}, {"result", " 0"}}},
        // The carries of 3 x 5 and 3 x 4, the second partial product a
        // place to the left, the dash's square left empty.
        Layout{"23x45", DivisionForm::Short,
            {{"carries1", "1"}, {"carries2", "1"}, {"partial1", "115"}, {"partial2", " 92 "},
                {"sumCarries", "1  "}, {"result", "1035"}}},
        Layout{"27x3", DivisionForm::Short, {{"above", "2"}, {"result", " 81"}}},
        Layout{"23x405", DivisionForm::Short,
            {{"partial1", "115"}, {"partial2", " 00 "}, {"partial3", " 92  "}, {"result", " 9315"}}},
        // The quotient has squares for every digit a step can give, and one
        // more: the grid never tells its length. A remainder is as wide as
        // the divisor and one more.
        Layout{"412:4", DivisionForm::Short,
            {{"quotient", "103 "}, {"remainder1", "01"}, {"remainder2", " 12"}, {"remainder", " 0"}}},
        Layout{"17:5", DivisionForm::Short, {{"quotient", "3  "}, {"remainder", " 2"}}},
        Layout{"3:5", DivisionForm::Short, {{"quotient", "0 "}, {"remainder", "3"}}},
        Layout{"987:23", DivisionForm::Short,
            {{"quotient", "42 "}, {"remainder1", " 67"}, {"remainder", " 21"}}},
        Layout{"412:4", DivisionForm::Long,
            {{"product1", "4"}, {"remainder1", "01"}, {"product2", "0"}, {"remainder2", " 12"},
                {"product3", "12"}, {"remainder", " 0"}}}),
    [](const testing::TestParamInfo<Layout> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

TEST(Sheet, NamesAndPlaces)
{
    const Sheet sheet = core::sheetOf(item("412:4"));
    // The dividend left of the line, the divisor and the quotient right of
    // it, the arc over the 4 taken first.
    const core::Square &four = sheet.squares[std::size_t(sheet.find("dividend", 2))];
    const core::Square &divisor = sheet.squares[std::size_t(sheet.find("divisor", 0))];
    const core::Square &first = sheet.squares[std::size_t(sheet.nth("quotient", 0))];
    EXPECT_LT(four.column, divisor.column);
    EXPECT_EQ(first.column, divisor.column);
    EXPECT_EQ(first.line, divisor.line + 1);
    EXPECT_EQ(sheet.arcFirst, four.column);
    EXPECT_EQ(sheet.arcLast, four.column);
    // A quotient's squares are named by their position, not by a place
    // that would tell its length.
    EXPECT_EQ(first.name, "quoziente, prima cifra");
    EXPECT_EQ(first.place, -1);
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("remainder1", 1))].name, "resto parziale 1, decine");
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("remainder", 0))].name, "resto, unit\u00e0");
    const Sheet product = core::sheetOf(item("234x45"));
    EXPECT_EQ(product.squares[std::size_t(product.find("partial1", 1))].name, "prodotto parziale 1, decine");
    EXPECT_EQ(product.squares[std::size_t(product.find("carries2", 2))].name,
        "riporto del prodotto parziale 2, centinaia");
    EXPECT_TRUE(product.squares[std::size_t(product.find("partial2", 0))].dash);
    const Sheet sum = core::sheetOf(item("47+38"));
    EXPECT_EQ(sum.squares[std::size_t(sum.find("above", 1))].name, "riporto, decine");
    EXPECT_EQ(sum.captions.front().second, "riporto");
}

// Where the cursor goes: each number from its units; a division a step at
// a time, the digit brought down after its remainder.
// A sum's third and fourth numbers on rows of their own, under the second,
// named as a screen reader says them; the sign beside the last.
TEST(Sheet, ManyAddends)
{
    const Sheet sheet = core::sheetOf(item("850+107+46+3"));
    const char *const keys[] = {"first", "second", "third", "fourth"};
    const std::uint32_t values[] = {850, 107, 46, 3};
    for (int k = 0; k < 4; ++k) {
        const core::Row &row = *sheet.rowOf(keys[k]);
        std::vector<int> digits;
        for (const int i : row.squares) {
            digits.push_back(*sheet.squares[std::size_t(i)].digit);
            EXPECT_EQ(sheet.squares[std::size_t(i)].line, 2 + k) << keys[k];
        }
        EXPECT_EQ(core::numberOf(digits), values[k]) << keys[k];
    }
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("third", 1))].name, "terzo numero, decine");
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("fourth", 0))].name, "quarto numero, unit\u00e0");
    EXPECT_EQ(sheet.squares[std::size_t(sheet.find("result", 0))].line, 6);
    ASSERT_EQ(sheet.marks.size(), 1u);
    EXPECT_EQ(sheet.marks[0].line, 5);
    EXPECT_EQ(core::lineOf(sheet.item), "850 + 107 + 46 + 3");
}

TEST(Sheet, WritingOrder)
{
    const auto names = [](const Sheet &sheet) {
        std::vector<std::vector<std::string>> runs;
        for (const std::vector<int> &run : core::writingOrder(sheet)) {
            runs.emplace_back();
            for (const int i : run)
                runs.back().push_back(sheet.squares[std::size_t(i)].name);
        }
        return runs;
    };
    EXPECT_EQ(names(core::sheetOf(item("47+38"))),
        (std::vector<std::vector<std::string>>{
            {"risultato, unit\u00e0", "risultato, decine", "risultato, centinaia"}}));
    const auto division = names(core::sheetOf(item("17:5")));
    ASSERT_GE(division.size(), 2u);
    EXPECT_EQ(division[0], std::vector<std::string>{"quoziente, prima cifra"});
    // The room for a remainder too large is the child's to go to.
    EXPECT_EQ(division[1], (std::vector<std::string>{"resto, unit\u00e0"}));
    const auto steps = names(core::sheetOf(item("412:4")));
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[1], (std::vector<std::string>{"resto parziale 1, centinaia"}));
    EXPECT_EQ(steps[2], (std::vector<std::string>{"resto parziale 1, decine"}));
    const auto product = names(core::sheetOf(item("23x45")));
    ASSERT_EQ(product.size(), 3u);
    EXPECT_EQ(product[1].front(), "prodotto parziale 2, decine"); // the dash's square left out
    // A decimal divisor made whole: the dividend written from its units,
    // then the divisor, each in one go.
    const auto madeWhole = names(core::sheetOf(item("7,5:2,5")));
    ASSERT_GE(madeWhole.size(), 3u);
    EXPECT_EQ(madeWhole[0], (std::vector<std::string>{"dividendo, unit\u00e0", "dividendo, decine"}));
    EXPECT_EQ(madeWhole[1], (std::vector<std::string>{"divisore, unit\u00e0", "divisore, decine"}));
    EXPECT_EQ(madeWhole[2], std::vector<std::string>{"quoziente, prima cifra"});
}

// The result rows read the arithmetic result over many random items.
TEST(Sheet, ResultIsTheArithmeticOne)
{
    std::mt19937 random(7);
    const auto value = [](const std::string &text) {
        std::string digits;
        for (const char c : text)
            if (c != ' ')
                digits += c;
        return std::stoull(digits);
    };
    for (int n = 0; n < 3000; ++n) {
        const std::uint32_t d = 1 + random() % 99, a = random() % 10'000'000, b = random() % 10'000'000;
        const Sheet division = core::sheetOf({':', a, d}, n % 2 ? DivisionForm::Long : DivisionForm::Short);
        const core::Writing w = core::rightWritingOf(division);
        ASSERT_EQ(value(rowText(division, "quotient", w)), a / d) << a << ":" << d;
        ASSERT_EQ(value(rowText(division, "remainder", w)), a % d) << a << ":" << d;
        const std::uint32_t m = 1 + random() % 999, x = random() % (9'999'999 / m + 1);
        const Sheet product = core::sheetOf({'x', x, m});
        ASSERT_EQ(value(rowText(product, "result", core::rightWritingOf(product))), std::uint64_t(x) * m);
        const Sheet sum = core::sheetOf({'+', a, b});
        ASSERT_EQ(value(rowText(sum, "result", core::rightWritingOf(sum))), std::uint64_t(a) + b);
        const std::uint32_t c = random() % 10'000'000, e = random() % 10'000'000;
        const Sheet four = core::sheetOf({'+', a, b, {c, e}});
        ASSERT_EQ(value(rowText(four, "result", core::rightWritingOf(four))), std::uint64_t(a) + b + c + e)
            << a << "+" << b << "+" << c << "+" << e;
        const Sheet difference = core::sheetOf({'-', std::max(a, b), std::min(a, b)});
        ASSERT_EQ(value(rowText(difference, "result", core::rightWritingOf(difference))),
            std::max(a, b) - std::min(a, b));
    }
}

TEST(Sheet, NoSuchSquare)
{
    const Sheet sheet = core::sheetOf(item("47+38"));
    EXPECT_EQ(sheet.find("result", 9), -1);
    EXPECT_EQ(sheet.find("quotient", 0), -1);
    EXPECT_EQ(sheet.nth("result", 9), -1);
    EXPECT_EQ(sheet.nth("result", -1), -1);
    EXPECT_EQ(sheet.rowOf("partial1"), nullptr);
    EXPECT_FALSE(core::remainderOf(item("47+38")));
    EXPECT_FALSE(core::remainderOf({':', 7, 0}));
    EXPECT_EQ(core::numberText(*core::remainderOf(item("17:5"))), "2");
    core::ColumnItem tenByThree = item("10:3");
    tenByThree.quotientDecimals = 2;
    EXPECT_EQ(core::numberText(*core::remainderOf(tenByThree)), "0,01");
    EXPECT_EQ(core::numberText(*core::remainderOf(item("12,6:4"))), "0,2");
    EXPECT_THROW(core::nineSheetOf(item("47+38")), std::invalid_argument);
    EXPECT_THROW(core::proofsOf({'?', 1, 1}), std::invalid_argument);
}

// A divisor's squares are named by its own places, whatever the dividend's.
TEST(Sheet, DivisorsOwnPlaces)
{
    for (const char *exercise : {"7,25:25", "7,25:2,5", "17:25@2"}) {
        const core::Sheet sheet = core::sheetOf(item(exercise));
        const std::vector<int> divisor = sheettext::squaresOf(sheet, "divisor");
        ASSERT_EQ(divisor.size(), 2u) << exercise;
        EXPECT_EQ(sheet.squares[std::size_t(divisor[0])].name, "divisore, decine") << exercise;
        EXPECT_EQ(sheet.squares[std::size_t(divisor[1])].name, "divisore, unit\u00e0") << exercise;
    }
}

TEST(Sheet, OutOfRange)
{
    for (const core::ColumnItem &bad : {core::ColumnItem{'x', 5000, 5000}, core::ColumnItem{'x', 1, 2000},
             core::ColumnItem{':', 7, 0}, core::ColumnItem{':', 7, 200}, core::ColumnItem{':', 10'000'000, 7},
             core::ColumnItem{'?', 1, 1}, core::ColumnItem{'+', 10'000'000, 1}, core::ColumnItem{'-', 4, 5},
             core::ColumnItem{'+', 1, 1, {1, 1, 1}}, core::ColumnItem{'-', 5, 1, {1}},
             core::ColumnItem{'+', 1, 1, {10'000'000}}})
        EXPECT_THROW(core::sheetOf(bad), std::invalid_argument) << core::itemText(bad);
}

struct Parse
{
    const char *text;
    const char *item; // as itemText writes it, or empty
    const char *error;
};

class Parsed : public testing::TestWithParam<Parse>
{
};

TEST_P(Parsed, FromALink)
{
    const core::ParsedItem p = core::parseItem(GetParam().text);
    EXPECT_EQ(p.item ? core::itemText(*p.item) : std::string(), GetParam().item);
    EXPECT_EQ(p.error, GetParam().error);
}

const char *const kUnreadable
    = "\u00bb non si legge: si scrive per esempio 47+38, 72-45, 23x45, 412:4 oppure 12,5+3,75";

INSTANTIATE_TEST_SUITE_P(Cases, Parsed,
    testing::Values(Parse{"23x45", "23x45", ""}, Parse{"23*45", "23x45", ""}, Parse{"23X45", "23x45", ""},
        Parse{"412:4", "412:4", ""}, Parse{"412/4", "412:4", ""}, Parse{"0007+1", "7+1", ""},
        Parse{"9999999+9999999", "9999999+9999999", ""},
        Parse{"23x4567", "", "nel quaderno si moltiplica per un numero di al massimo 3 cifre"},
        Parse{"99999x999", "", "nel quaderno il risultato di una moltiplicazione ha al massimo 7 cifre"},
        Parse{"7:0", "", "non si pu\u00f2 dividere per 0"},
        Parse{"7:200", "", "nel quaderno si divide per un numero di al massimo 2 cifre"},
        Parse{"10000000+1", "", "nel quaderno i numeri hanno al massimo 7 cifre"},
        Parse{"850+107+46", "850+107+46", ""}, Parse{"1+2+3+4", "1+2+3+4", ""},
        Parse{"1+2+3+4+5", "", "nel quaderno un'addizione ha al massimo 4 numeri"},
        Parse{"1+2+30000000", "", "nel quaderno i numeri hanno al massimo 7 cifre"},
        Parse{"12,5+3,75", "12,5+3,75", ""}, Parse{"12.5+3.75", "12,5+3,75", ""},
        Parse{"5-2,35", "5-2,35", ""}, Parse{",5+0,25", "0,5+0,25", ""}, Parse{"2,50x1,5", "2,50x1,5", ""},
        Parse{"1,5+2+0,125+3", "1,5+2+0,125+3", ""},
        Parse{"1,2345+1", "", "nel quaderno i numeri hanno al massimo 3 cifre dopo la virgola"},
        // Seven digits in all, the zeros that complete the places too.
        Parse{"99999,99+1", "99999,99+1", ""},
        Parse{"999999,9+0,01", "", "nel quaderno i numeri hanno al massimo 7 cifre"},
        // Times and divided by 10, 100, 1000: the comma moved.
        Parse{"3,5x1000", "3,5x1000", ""}, Parse{"7:100", "7:100", ""},
        Parse{"1,5:1000", "", "nel quaderno i numeri hanno al massimo 3 cifre dopo la virgola"},
        Parse{"99999x1000", "", "nel quaderno i numeri hanno al massimo 7 cifre"},
        // A decimal divisor made whole, within seven digits.
        Parse{"7,5:2,5", "7,5:2,5", ""},
        Parse{"999999:0,25", "", "nel quaderno i numeri hanno al massimo 7 cifre"},
        Parse{"3,5-3,75", "",
            "in una sottrazione del quaderno il primo numero non pu\u00f2 essere pi\u00f9 piccolo del "
            "secondo"},
        Parse{"45-72", "",
            "in una sottrazione del quaderno il primo numero non pu\u00f2 essere pi\u00f9 piccolo del "
            "secondo"}));

// A division's quotient to so many decimal places, as a link asks.
TEST(Parsed, QuotientPlaces)
{
    EXPECT_EQ(core::parseItem("17:4", 2).item->quotientDecimals, 2);
    EXPECT_EQ(core::parseItem("17+4", 2).item->quotientDecimals, 0); // of a division only
    // Seven digits with the zeros added to the dividend.
    EXPECT_EQ(core::parseItem("99999:7", 3).error, "nel quaderno i numeri hanno al massimo 7 cifre");
    EXPECT_TRUE(core::parseItem("9999:7", 3).item);
}

// A link's quotient decimal places, as typed after --decimali or decimali=.
struct LinkParse
{
    const char *exercise;
    std::optional<const char *> decimals;
    int quotientDecimals; // of the item, -1 none
    const char *error;
};

class ParsedLink : public testing::TestWithParam<LinkParse>
{
};

TEST_P(ParsedLink, WithItsDecimals)
{
    const LinkParse &l = GetParam();
    const core::ParsedItem p = core::parseLink(
        l.exercise, l.decimals ? std::optional<std::string_view>(*l.decimals) : std::nullopt);
    EXPECT_EQ(p.item ? p.item->quotientDecimals : -1, l.quotientDecimals);
    EXPECT_EQ(p.error, l.error);
}

const char *const kDecimalsRefused = "le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3";

INSTANTIATE_TEST_SUITE_P(Cases, ParsedLink,
    testing::Values(LinkParse{"17:4", "2", 2, ""}, LinkParse{"17:4", "0", 0, ""},
        LinkParse{"10:3", "3", 3, ""}, LinkParse{"17:4", std::nullopt, 0, ""},
        // Only a division's quotient has them.
        LinkParse{"47+38", "2", 0, ""},
        LinkParse{
            "17:4", "4", -1, "le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3, non \u00ab4\u00bb"},
        LinkParse{"17:4", "due", -1,
            "le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3, non \u00abdue\u00bb"},
        LinkParse{
            "17:4", "02", -1, "le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3, non \u00ab02\u00bb"},
        LinkParse{"17:4", "", -1, kDecimalsRefused},
        // The exercise's own error first.
        LinkParse{"7:0", "9", -1, "non si pu\u00f2 dividere per 0"},
        // Too many digits once the zeros are added.
        LinkParse{"9999999:7", "1", -1, "nel quaderno i numeri hanno al massimo 7 cifre"}));

TEST(Parsed, Unreadable)
{
    for (const char *text : {"", "4:", "+38", "4a+38", "47%38", "47+-38", "47+38+", "47++38", "4-3-2",
             "4+3-2", "1,+2", "1,2,3+4", ","}) {
        const core::ParsedItem p = core::parseItem(text);
        EXPECT_FALSE(p.item) << text;
        EXPECT_EQ(p.error, "l'esercizio \u00ab" + std::string(text) + kUnreadable);
    }
}

} // namespace
