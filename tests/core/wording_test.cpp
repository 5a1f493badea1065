// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sentence points, for every kind of square a child writes in, and
// the titles of the prova: the quaderno's Italian as the child reads it.
#include "core/judge.h"
#include "core/notebook.h"
#include "core/wording.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

namespace {

using sheettext::item;

struct Pointed
{
    const char *exercise;
    const char *row;
    int place; // -1: the row's first square from the left
    const char *said;
    core::DivisionForm form = core::DivisionForm::Short;
};

class PointsAt : public testing::TestWithParam<Pointed>
{
};

// A wrong digit written in the square, the rest right: the sentence names
// the square as a child would.
TEST_P(PointsAt, TheSquareWritten)
{
    const Pointed &p = GetParam();
    const core::Sheet sheet = core::sheetOf(item(p.exercise), p.form);
    const int square = p.place >= 0 ? sheet.find(p.row, p.place) : sheet.nth(p.row, 0);
    ASSERT_GE(square, 0) << p.row;
    core::Writing w = core::rightWritingOf(sheet);
    w[std::size_t(square)] = w[std::size_t(square)] == 7 ? 8 : 7;
    const core::Judgement j = core::judge(sheet, w);
    ASSERT_FALSE(j.right);
    EXPECT_EQ(j.square, square);
    EXPECT_EQ(core::hintOf(sheet, j, false), std::string("Guarda ") + p.said + ": ricontrolla questa cifra.");
}

INSTANTIATE_TEST_SUITE_P(Rows, PointsAt,
    testing::Values(Pointed{"47+38", "above", 1, "il riporto sopra le decine"},
        Pointed{"72-45", "above", 1, "il cambio sopra le decine"},
        Pointed{"234x45", "carries2", 2, "il riporto del secondo prodotto parziale sopra le centinaia"},
        Pointed{"234x45", "sumCarries", 3, "il riporto della somma sopra le migliaia"},
        Pointed{"234x45", "partial1", 1, "le decine del primo prodotto parziale"},
        Pointed{"1000000+1", "result", 6, "i milioni"},
        Pointed{"412:4", "remainder2", 1, "il secondo resto parziale"},
        Pointed{"412:4", "product1", 2, "il primo prodotto", core::DivisionForm::Long}),
    [](const testing::TestParamInfo<Pointed> &info) {
        return sheettext::caseName(info.index, info.param.exercise);
    });

// "l'errore nasce" takes each article's "in".
TEST(Wording, Within)
{
    EXPECT_EQ(core::within({"le", "decine"}), "nelle decine");
    EXPECT_EQ(core::within({"i", "milioni"}), "nei milioni");
    EXPECT_EQ(core::within({"il", "resto"}), "nel resto");
    EXPECT_EQ(core::within({"la", "seconda cifra del quoziente"}), "nella seconda cifra del quoziente");
    EXPECT_EQ(core::sentenceStart("forse"), "Forse");
    EXPECT_EQ(core::sentenceStart("Guarda"), "Guarda");
}

TEST(Wording, ProofTitles)
{
    const struct
    {
        const char *exercise;
        const char *title;
    } cases[]
        = {{"47+38", "La prova dell'addizione: 85 - 38"}, {"72-45", "La prova della sottrazione: 27 + 45"}};
    for (const auto &c : cases) {
        core::Notebook n(1);
        n.start(item(c.exercise));
        n.check(core::rightWritingOf(n.sheet()));
        ASSERT_TRUE(n.startProof());
        EXPECT_EQ(n.title(), c.title);
    }
    EXPECT_EQ(core::lineOf(item("412:4")), "412 : 4");
}

TEST(Wording, HeadsAndPlaces)
{
    EXPECT_EQ(core::placeHead(0), "u");
    EXPECT_EQ(core::placeHead(7), "da M");
    EXPECT_EQ(core::placeHead(8), "");
    EXPECT_EQ(core::placeHead(-1), "d");
    EXPECT_EQ(core::placeHead(-3), "m");
    EXPECT_EQ(core::placeHead(-4), "");
    EXPECT_EQ(core::placeName(7), "decine di milioni");
    EXPECT_EQ(core::placeName(-2), "centesimi");
    EXPECT_EQ(core::placePhrase(6), "i milioni");
    EXPECT_EQ(core::placePhrase(-1), "i decimi");
    EXPECT_EQ(core::placePhrase(1), "le decine");
}

// A mistake is a way of doing its own operation: another's writes nothing.
TEST(Wording, MistakesKeepToTheirOperation)
{
    for (const char *exercise : {"47+38", "72-45", "27x3", "17:5"}) {
        const core::Sheet sheet = core::sheetOf(item(exercise));
        for (const core::MistakeRow &row : core::catalogue())
            if (row.sign != sheet.item.sign && row.sign != ' ') {
                core::Finding f{row.mistake, 0};
                EXPECT_FALSE(core::workWith(sheet, f)) << exercise << " " << row.name;
            }
    }
    EXPECT_FALSE(core::workWith(core::nineSheetOf(item("23x45")), {core::Mistake::ProductFact}));
    // Where a mistake cannot happen, it writes nothing: a step the division
    // does not have, a digit brought down after the last, a quotient digit
    // below 0, a product larger than what it is taken from.
    const core::Sheet division = core::sheetOf(item("17:5"));
    EXPECT_FALSE(core::workWith(division, {core::Mistake::DigitTooSmall, 5}));
    EXPECT_FALSE(core::workWith(division, {core::Mistake::NotBroughtDown, 0}));
    EXPECT_FALSE(core::workWith(core::sheetOf(item("3:5")), {core::Mistake::DigitTooSmall, 0}));
    EXPECT_FALSE(core::workWith(division, {core::Mistake::DivisionFact, 0, -1, 18, 3, 5}));
    EXPECT_FALSE(core::workWith(core::sheetOf(item("9:1")), {core::Mistake::DigitTooLarge, 0}));
}

} // namespace
