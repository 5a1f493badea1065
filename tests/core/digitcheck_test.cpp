// SPDX-License-Identifier: GPL-3.0-or-later
// "Controllo a ogni cifra": right work, however it is written and however
// much of it is done, marks nothing; a digit that cannot be right is
// marked as soon as it is written.
#include "core/classes.h"
#include "core/digitcheck.h"
#include "core/judge.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using core::DivisionForm;

struct Written
{
    const char *exercise; // "|850+46": the numbers lined up by the child
    std::map<std::string, std::string> wrote;
    std::vector<std::string> marked = {}; // the squares' names, in the sheet's order
    DivisionForm form = DivisionForm::Short;
};

void PrintTo(const Written &w, std::ostream *os)
{
    *os << w.exercise;
}

std::vector<std::string> namesMarked(const Written &w)
{
    const core::Sheet sheet = sheettext::sheetFor(w.exercise, w.form);
    std::vector<std::string> names;
    for (const int i : core::wrongSoFar(sheet, sheettext::writing(sheet, w.wrote)))
        names.push_back(sheet.squares[std::size_t(i)].name);
    return names;
}

class RightSoFar : public testing::TestWithParam<Written>
{
};

// Right work, finished or not, in any of the ways VAI takes it.
TEST_P(RightSoFar, MarksNothing)
{
    EXPECT_EQ(namesMarked(GetParam()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Cases, RightSoFar,
    testing::Values(Written{"23x45", {{"result", "1035"}}}, Written{"23x45", {{"result", "35"}}},
        Written{"12,5+3,5", {{"result", "16 "}}}, Written{"12,5+3,5", {{"result", "16,0"}}},
        Written{"0,5+0,25", {{"result", " ,75"}}}, Written{"0,5+0,25", {{"result", "0,75"}}},
        Written{"2,65+2,35", {{"result", "5  "}}}, Written{"3,25x1,4", {{"result", "4,55 "}}},
        Written{"3,25x1,4", {{"partial1", "1300"}, {"partial2", "325 "}, {"result", "4,550"}}},
        Written{"17:4@2", {{"quotient", "4,2"}}},
        Written{"3:4@2", {{"quotient", "0,75"}, {"remainder", "0"}}},
        Written{"7,5:2,5", {{"dividend", "75"}, {"divisor", "25"}, {"quotient", "3"}}},
        Written{"7,25:2,5", {{"dividend", "72,5"}, {"divisor", "5"}}},
        Written{"23x45", {{"partial1", "115"}, {"partial2", "920"}, {"result", "1035"}}},
        Written{"23x45", {{"partial2", "92 "}}}, Written{"412:4", {{"quotient", "10"}}},
        // A quotient read from the left may begin after a 0, as VAI reads it.
        Written{"412:4", {{"quotient", "0103"}}}, Written{"412:4", {{"remainder1", "01"}}},
        Written{"412:4", {{"remainder1", "1"}, {"remainder2", "12"}}},
        Written{"412:4", {{"quotient", "103"}, {"product1", "4"}}, {}, DivisionForm::Long},
        Written{"1000-1", {{"result", "0999"}}}, Written{"403-158", {{"above", " 9[13]"}}},
        // A 1 in a borrowed ten's square waits for its second digit.
        Written{"403-158", {{"above", " 91"}}}, Written{"47+38", {{"result", "085"}, {"above", "01"}}},
        Written{"45-45", {{"result", "00"}}}, Written{"23x0", {{"result", "00"}}},
        Written{"|850+107+46", {{"first", "850"}, {"third", " 4 "}}},
        Written{"|12,5+3,75", {{"first", "12,50"}, {"second", " 3,7 "}}},
        Written{"3,5x100", {{"result", "350   "}}}, Written{"3,5:100", {{"result", "0,035"}}}),
    [](const testing::TestParamInfo<Written> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

class WrongSoFar : public testing::TestWithParam<Written>
{
};

TEST_P(WrongSoFar, MarksTheDigitsThatCannotBeRight)
{
    EXPECT_EQ(namesMarked(GetParam()), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongSoFar,
    testing::Values(Written{"47+38", {{"result", "75"}}, {"risultato, decine"}},
        Written{"47+38", {{"result", "185"}}, {"risultato, centinaia"}},
        Written{"47+38", {{"above", " 2"}}, {"riporto, decine"}},
        Written{"72-45", {{"above", " [13]"}}, {"cambio, unit\u00e0"}},
        Written{"72-45", {{"above", "7 "}}, {"cambio, decine"}},
        // The dash's place takes a 0 or nothing.
        Written{"23x45", {{"partial2", "925"}}, {"prodotto parziale 2, unit\u00e0"}},
        Written{"23x45", {{"result", "1036"}}, {"risultato, unit\u00e0"}},
        Written{"412:4", {{"quotient", "2"}}, {"quoziente, prima cifra"}},
        Written{"412:4", {{"quotient", "1043"}}, {"quoziente, terza cifra", "quoziente, quarta cifra"}},
        Written{"412:4", {{"quotient", "1030"}}, {"quoziente, quarta cifra"}},
        Written{"412:4", {{"remainder1", "21"}}, {"resto parziale 1, centinaia"}},
        Written{"17:4@2", {{"quotient", "4,26"}}, {"quoziente, terza cifra"}},
        Written{"12,5+3,75", {{"result", "16,24"}}, {"risultato, centesimi"}},
        Written{"12,5+3,75", {{"result", "162,5"}}, {"virgola"}},
        // 3,5 x 100 is 350: a 0 after it is one too many.
        Written{"3,5x100", {{"result", "3500  "}}, {"risultato, decimi"}},
        Written{"|850+107+46", {{"third", "46 "}}, {"terzo numero, centinaia", "terzo numero, decine"}},
        Written{"|12,5+3,75", {{"second", "3,75 "}},
            {"secondo numero, decine", "secondo numero, unit\u00e0", "secondo numero, decimi", "virgola"}},
        Written{"7,5:2,5", {{"dividend", "7,5"}}, {"virgola"}}),
    [](const testing::TestParamInfo<Written> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

// Over random items of every operation: right work with any of it left
// undone or to the head marks nothing; and nothing is marked in work that
// VAI finds right.
TEST(DigitCheck, NeverMarksARightDigit)
{
    std::mt19937 random(34);
    const char signs[] = {'+', '-', 'x', ':'};
    for (int n = 0; n < 3000; ++n) {
        const core::ColumnItem item = core::makeItem(1 + (n / 4) % 5, signs[n % 4], random);
        const core::Sheet sheet
            = core::sheetOf(item, random() % 2 ? DivisionForm::Long : DivisionForm::Short, random() % 2 == 0);
        core::Writing w = core::rightWritingOf(sheet);
        for (const core::Row &row : sheet.rows)
            if (!row.required && random() % 2)
                for (const int i : row.squares)
                    w[std::size_t(i)] = std::nullopt;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (random() % 3 == 0)
                w[i] = std::nullopt;
        EXPECT_EQ(core::wrongSoFar(sheet, w), std::vector<int>()) << core::itemText(item);
        // A random digit here and there: where VAI says right, nothing is marked.
        core::Writing changed = core::rightWritingOf(sheet);
        for (std::size_t i = 0; i < changed.size(); ++i)
            if (sheet.squares[i].ink != core::Ink::Printed && !sheet.squares[i].comma && random() % 5 == 0)
                changed[i] = random() % 2 ? core::Digit() : core::Digit(int(random() % 10));
        if (core::judge(sheet, changed).right) {
            EXPECT_EQ(core::wrongSoFar(sheet, changed), std::vector<int>()) << core::itemText(item);
        }
    }
}

} // namespace
