// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's session, with no window: the exercise and its sheet, the
// prova a step at a time, the mistakes seen ("forse" until a mistake is
// seen on a second item; forgotten when it then does not show on two items
// it would show on, for a child's mistakes come and go), and, after an
// answer that fits two mistakes, the item that tells them apart. The
// window shows what it returns.

#include "classes.h"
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
    bool sureOf(const Finding &named);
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
    std::map<Mistake, std::vector<std::string>> seen_; // the items each was named on
    std::map<Mistake, std::vector<std::string>> missed_; // since, the items it did not show on
};

} // namespace core
