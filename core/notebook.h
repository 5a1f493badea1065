// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's session, with no window: the exercise and its sheet, the
// prova a step at a time, the mistakes seen ("forse" until a mistake is
// seen on a second item; forgotten when it then does not show on two items
// it would show on, for a child's mistakes come and go), after an answer
// that fits two mistakes the item that tells them apart, the help asked
// (an exercise finished with its last step is right "con un aiuto", and
// its mistakes are not kept), and the items that fade a worked example.
// The window shows what it returns.

#include "classes.h"
#include "help.h"
#include "judge.h"
#include "layout.h"
#include "proof.h"
#include "sheet.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace core {

struct Checked
{
    Judgement judgement;
    std::string sentence; // under the headline: "è il risultato giusto !"
    std::string hint; // the sentence; after a right division, its remainder
    bool proofNext = false; // "Prova" has a step to lay out
    bool helped = false; // the help's last step was given on this sheet
};

class Notebook
{
public:
    explicit Notebook(std::uint32_t seed, int schoolClass = 2);

    // Lays an item out, empty for the child to write.
    void start(const ColumnItem &item);
    void chooseSign(char sign); // a new item of that operation
    void newItem(); // "Nuovo esercizio"
    void setSchoolClass(int schoolClass);
    void setDivisionForm(DivisionForm form);
    // "Incolonna tu": a sum's and a difference's numbers are the child's to
    // line up, from now on (the prova's are given).
    void setLineUp(bool lineUp);

    // "VAI" on what the child wrote on the sheet shown.
    Checked check(const Writing &writing);
    // "Prova": lays out its next step; false when there is none.
    bool startProof();

    // "Aiuto" on what the child has written: at square (the cursor) when
    // one is given, else where the last VAI marked while that place is not
    // right, else at the first place not yet written right. Asked again at
    // the same place, the next step, up to the third. None (step 0, no
    // text) on la prova del nove's cross.
    HelpStep help(const Writing &writing, int square = -1);
    // The steps asked at the current place, 0 to 3.
    int helpAsked() const { return helpAsked_; }
    // Whether the third step was given on this sheet.
    bool helped() const { return helped_; }
    // "Guarda come si fa": this sheet's work step by step. The items that
    // follow with nextFaded have one step fewer written each time.
    std::vector<HelpStep> showHow();
    // A new item of the same operation and class, laid out with its first
    // steps written (the writing returned): one fewer than the last, down
    // to none, which ends the fading.
    Writing nextFaded();
    // The steps written on the item shown; -1 when it does not fade.
    int fadedSteps() const { return faded_; }

    const ColumnItem &exercise() const { return exercise_; }
    const Sheet &sheet() const { return sheet_; }
    int schoolClass() const { return schoolClass_; }
    DivisionForm divisionForm() const { return form_; }
    bool linesUp() const { return lineUp_; }
    bool inProof() const { return proofStep_ > 0; }
    // Whether the mistake has been named, and not forgotten since.
    bool remembers(Mistake mistake) const { return seen_.count(mistake) > 0; }
    // The line above the sheet: the exercise, or the step of its prova.
    std::string title() const;

private:
    void layOut(Sheet sheet);
    // Whether the mistake was named on another item; keep: note this one.
    bool sureOf(const Finding &named, bool keep);
    void forgetUnseen(const Judgement &judgement);

    std::mt19937 random_;
    int schoolClass_;
    DivisionForm form_ = DivisionForm::Short;
    bool lineUp_ = false;
    ColumnItem exercise_;
    Sheet sheet_;
    std::vector<ProofStep> proofs_;
    std::size_t proofStep_ = 0; // 0: the exercise; n: the prova's step n
    bool lastRight_ = false;
    std::vector<Finding> undecided_;
    int marked_ = -1; // the square the last VAI marked
    int helpPlace_ = -1; // the place of the last step asked, on helpPlaces(sheet_)
    int helpAsked_ = 0;
    bool helped_ = false;
    int fading_ = -1; // the steps the next faded item is laid out with
    int faded_ = -1;
    std::map<Mistake, std::vector<std::string>> seen_; // the items each was named on
    std::map<Mistake, std::vector<std::string>> missed_; // since, the items it did not show on
};

} // namespace core
