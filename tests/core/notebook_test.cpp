// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's session without a window: "forse" until a mistake is seen
// on a second item, the prova a step at a time, the item that tells two
// candidates apart, the remainder after a right division.
#include "core/notebook.h"
#include "core/worked.h"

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
    // No help on the cross.
    const core::HelpStep none = n.help(core::Writing(n.sheet().squares.size()));
    EXPECT_EQ(none.step, 0);
    EXPECT_EQ(none.text, "");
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

namespace {

core::Writing withStep(core::Writing w, const core::HelpStep &step)
{
    for (const int i : step.squares)
        w[std::size_t(i)] = step.writing[std::size_t(i)];
    return w;
}

// Asked again at the same place, the next step, up to the third; a new
// place starts again from the first.
TEST(Notebook, HelpStepByStepAtOnePlace)
{
    Notebook n(7);
    n.start(item("47+38"));
    core::Writing w(n.sheet().squares.size());
    const std::vector<std::string> units{
        "Nelle unit\u00e0: 7 + 8.", "Quanto fa 7 + 8?", "7 + 8 = 15: scrivo 5 e riporto 1."};
    for (int asked = 1; asked <= 4; ++asked) {
        const core::HelpStep h = n.help(w);
        EXPECT_EQ(h.text, units[std::size_t(std::min(asked, 3) - 1)]);
        EXPECT_EQ(n.helpAsked(), std::min(asked, 3));
        EXPECT_EQ(n.helped(), asked >= 3);
        EXPECT_EQ(h.square, n.sheet().find("result", 0));
    }
    w = withStep(w, n.help(w));
    EXPECT_EQ(n.help(w).text, "Nelle decine: 4 + 3, e il riporto.");
    EXPECT_EQ(n.helpAsked(), 1);
    EXPECT_TRUE(n.helped());
    // At the cursor's square, wherever the work is.
    EXPECT_EQ(n.help(w, n.sheet().find("result", 0)).text, "Nelle unit\u00e0: 7 + 8.");
    // All written: nothing to help with.
    EXPECT_EQ(n.help(core::rightWritingOf(n.sheet())).step, 0);
    // A new sheet starts with no help.
    n.start(item("47+38"));
    EXPECT_FALSE(n.helped());
    EXPECT_EQ(n.helpAsked(), 0);
}

// After VAI the help goes where the judge marked, until that place is right.
TEST(Notebook, HelpWhereTheJudgeMarked)
{
    Notebook n(8);
    n.start(item("412:4"));
    const core::Checked wrong = write(n, {{"quotient", "13"}});
    ASSERT_FALSE(wrong.judgement.right);
    const core::Writing w = writing(n.sheet(), {{"quotient", "13"}});
    EXPECT_EQ(n.help(w).text,
        "Nella seconda cifra del quoziente: abbassa la cifra che segue accanto al resto, e guarda quante "
        "volte "
        "il 4 ci sta.");
    // The second digit mended and the work gone on: where it goes on.
    EXPECT_EQ(n.help(writing(n.sheet(), {{"quotient", "103"}})).text.substr(0, 31),
        "Nella terza cifra del quoziente");
}

// The last step's help: the verdict says so, and the work says nothing of
// the child's mistakes, neither that one was made nor that it was not.
TEST(Notebook, LastStepOfTheHelpIsSaidAndKeepsNothing)
{
    Notebook n(9);
    n.start(item("47+38"));
    EXPECT_EQ(write(n, {{"result", "85"}}).sentence, "\u00e8 il risultato giusto !");
    n.start(item("47+38"));
    core::Writing w(n.sheet().squares.size());
    for (int asked = 0; asked < 3; ++asked)
        n.help(w);
    const core::Checked helped = write(n, {{"result", "85"}});
    EXPECT_TRUE(helped.helped);
    EXPECT_EQ(helped.sentence, "\u00e8 il risultato giusto, con un aiuto !");
    // A mistake made with that help is named, and not kept.
    n.start(item("58+27"));
    for (int asked = 0; asked < 3; ++asked)
        n.help(w);
    EXPECT_EQ(write(n, {{"result", "75"}}).hint, "Guarda le decine: forse hai dimenticato il riporto?");
    EXPECT_FALSE(n.remembers(core::Mistake::CarryForgotten));
    n.start(item("47+38"));
    EXPECT_EQ(write(n, {{"result", "75"}}).hint, "Guarda le decine: forse hai dimenticato il riporto?");
    n.start(item("19+26"));
    EXPECT_EQ(write(n, {{"result", "35"}}).hint, "Guarda le decine: hai dimenticato il riporto.");
    // Right work with the last step is no item the mistake was not made on.
    for (const char *exercise : {"36+29", "48+35"}) {
        n.start(item(exercise));
        for (int asked = 0; asked < 3; ++asked)
            n.help(w);
        EXPECT_TRUE(n.check(core::rightWritingOf(n.sheet())).judgement.right);
    }
    EXPECT_TRUE(n.remembers(core::Mistake::CarryForgotten));
}

// "Guarda come si fa", then items of the same kind with one step fewer
// written each time, down to none.
TEST(Notebook, WorkedExampleThenFading)
{
    Notebook n(10, 3);
    n.start(item("47+38"));
    const std::vector<core::HelpStep> shown = n.showHow();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(n.fadedSteps(), -1);
    const core::Writing first = n.nextFaded();
    EXPECT_EQ(n.exercise().sign, '+');
    EXPECT_EQ(n.fadedSteps(), 1);
    EXPECT_EQ(first, core::fadedWriting(n.sheet(), 1));
    EXPECT_FALSE(n.check(first).judgement.right);
    const core::Writing last = n.nextFaded();
    EXPECT_EQ(n.fadedSteps(), -1);
    EXPECT_EQ(last, core::Writing(n.sheet().squares.size()));
}

} // namespace
