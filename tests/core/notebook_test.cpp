// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's session without a window: "forse" until a mistake is seen
// on a second item, the prova a step at a time, the item that tells two
// candidates apart, the remainder after a right division.
#include "core/notebook.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

namespace {

using core::Notebook;
using sheettext::item;
using sheettext::writing;

core::Checked write(Notebook &n, const std::map<std::string, std::string> &rows)
{
    return n.check(writing(n.sheet(), rows));
}

TEST(Notebook, SureOnlyOnASecondItem)
{
    Notebook n(1);
    n.start(item("47+38"));
    EXPECT_EQ(write(n, {{"result", "75"}}).hint, "Guarda le decine: forse hai dimenticato il riporto?");
    // The same item again: still a question.
    EXPECT_EQ(write(n, {{"result", "75"}}).hint, "Guarda le decine: forse hai dimenticato il riporto?");
    n.start(item("58+27"));
    EXPECT_EQ(write(n, {{"result", "75"}}).hint, "Guarda le decine: hai dimenticato il riporto.");
    // Two mistakes fitting at once are not one seen.
    n.start(item("52-17"));
    write(n, {{"result", "45"}});
    n.start(item("72-45"));
    EXPECT_EQ(write(n, {{"result", "33"}}).hint,
        "Guarda le unit\u00e0: forse hai tolto la cifra pi\u00f9 piccola dalla pi\u00f9 grande? Sopra "
        "c'\u00e8 la pi\u00f9 piccola, allora serve il cambio.");
}

// A child's mistake comes and goes: seen on two items it is sure; not made
// on the next two items it would show on, it is forgotten and "forse"
// comes back. Items it cannot show on, and work not finished, do not count.
TEST(Notebook, MistakeForgottenWhenNotSeenOnTwoItems)
{
    const std::string maybe = "Guarda le decine: forse hai dimenticato il riporto?";
    const std::string surely = "Guarda le decine: hai dimenticato il riporto.";
    Notebook n(6);
    n.start(item("47+38"));
    write(n, {{"result", "75"}});
    n.start(item("58+27"));
    EXPECT_EQ(write(n, {{"result", "75"}}).hint, surely);
    EXPECT_TRUE(n.remembers(core::Mistake::CarryForgotten));
    n.start(item("36+29"));
    EXPECT_TRUE(write(n, {{"result", "65"}}).judgement.right); // right once
    n.start(item("23+14"));
    EXPECT_TRUE(write(n, {{"result", "37"}}).judgement.right); // no carry: it cannot show
    n.start(item("46+37"));
    write(n, {{"result", "3"}}); // not finished
    EXPECT_TRUE(n.remembers(core::Mistake::CarryForgotten));
    n.start(item("19+26"));
    EXPECT_EQ(write(n, {{"result", "35"}}).hint, surely);
    // Seen again: the count starts over.
    n.start(item("36+29"));
    write(n, {{"result", "65"}});
    n.start(item("48+35"));
    write(n, {{"result", "83"}});
    EXPECT_FALSE(n.remembers(core::Mistake::CarryForgotten));
    n.start(item("27+45"));
    EXPECT_EQ(write(n, {{"result", "62"}}).hint, maybe);
}

TEST(Notebook, ProvaStepByStep)
{
    Notebook n(2);
    n.start(item("17:5"));
    EXPECT_EQ(n.title(), "17 : 5");
    EXPECT_FALSE(n.startProof()); // not before a right answer
    const core::Checked right = write(n, {{"quotient", "3"}, {"remainder", "2"}});
    EXPECT_TRUE(right.judgement.right);
    EXPECT_EQ(right.hint, "ed il resto \u00e8: 2");
    EXPECT_TRUE(right.proofNext);
    ASSERT_TRUE(n.startProof());
    EXPECT_EQ(n.title(), "La prova della divisione: 3 x 5");
    EXPECT_TRUE(n.inProof());
    EXPECT_TRUE(write(n, {{"result", "15"}}).proofNext);
    ASSERT_TRUE(n.startProof());
    EXPECT_EQ(n.title(), "La prova della divisione: 15 + 2");
    EXPECT_FALSE(write(n, {{"result", "17"}}).proofNext);
    EXPECT_FALSE(n.startProof());
    EXPECT_EQ(n.exercise(), item("17:5"));
}

TEST(Notebook, ProvaDelNove)
{
    Notebook n(3);
    n.start(item("23x45"));
    write(n, {{"result", "1035"}});
    ASSERT_TRUE(n.startProof());
    EXPECT_EQ(n.title(), "La prova della moltiplicazione: 45 x 23");
    write(n, {{"result", "1035"}});
    ASSERT_TRUE(n.startProof());
    EXPECT_TRUE(n.sheet().nines);
    EXPECT_EQ(n.title(), "La prova del nove: 23 x 45 = 1035");
}

TEST(Notebook, NextItemTellsCandidatesApart)
{
    Notebook n(4);
    n.start(item("52-17"));
    const core::Checked two = write(n, {{"result", "45"}});
    ASSERT_EQ(two.judgement.candidates.size(), 2u);
    n.newItem();
    const core::Sheet &next = n.sheet();
    EXPECT_EQ(next.item.sign, '-');
    const auto a = core::workWith(next, two.judgement.candidates[0]);
    const auto b = core::workWith(next, two.judgement.candidates[1]);
    ASSERT_TRUE(a && b);
    const core::Row &result = *next.rowOf("result");
    EXPECT_NE(core::readRow(next, result, a->writing).digits, core::readRow(next, result, b->writing).digits);
}

TEST(Notebook, ClassSignAndForm)
{
    Notebook n(5, 3);
    n.chooseSign(':');
    EXPECT_EQ(n.exercise().sign, ':');
    EXPECT_TRUE(core::keepsToClass(n.exercise(), 3));
    n.setDivisionForm(core::DivisionForm::Long);
    EXPECT_NE(n.sheet().rowOf("product1"), nullptr);
    n.setSchoolClass(5);
    EXPECT_EQ(n.schoolClass(), 5);
    EXPECT_TRUE(core::keepsToClass(n.exercise(), 5));
    n.setSchoolClass(9);
    EXPECT_EQ(n.schoolClass(), 5);
    // The form is kept for the next division, and changes nothing else.
    n.start(item("47+38"));
    n.setDivisionForm(core::DivisionForm::Short);
    EXPECT_EQ(n.exercise(), item("47+38"));
    n.setDivisionForm(core::DivisionForm::Long);
    n.chooseSign(':');
    // A division by 10, 100, 1000 moves the comma: it has no long form.
    EXPECT_TRUE(core::movesTheComma(n.exercise()) || n.sheet().rowOf("product1"))
        << core::itemText(n.exercise());
    // Incolonna tu: the sum's numbers are the child's, the prova's given.
    n.start(item("47+38"));
    n.setLineUp(true);
    EXPECT_TRUE(n.linesUp());
    EXPECT_EQ(n.sheet().rowOf("first")->ink, core::Ink::Answer);
    EXPECT_EQ(n.exercise(), item("47+38"));
    n.chooseSign('-');
    EXPECT_EQ(n.sheet().rowOf("second")->ink, core::Ink::Answer);
    n.start(item("47+38"));
    write(n, {{"first", "47"}, {"second", "38"}, {"result", "85"}});
    ASSERT_TRUE(n.startProof());
    EXPECT_EQ(n.sheet().rowOf("first")->ink, core::Ink::Printed);
    n.setLineUp(false);
    n.start(item("47+38"));
    EXPECT_EQ(n.sheet().rowOf("first")->ink, core::Ink::Printed);
    // During a prova the exercise stays laid out as it is.
    n.start(item("17:5"));
    write(n, {{"quotient", "3"}, {"product1", "15"}, {"remainder", "2"}});
    ASSERT_TRUE(n.startProof());
    n.setDivisionForm(core::DivisionForm::Short);
    EXPECT_TRUE(n.inProof());
    EXPECT_EQ(n.sheet().item, item("3x5"));
}

} // namespace
