// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook.h"

#include "divisionsteps.h"
#include "wording.h"

#include <algorithm>
#include <utility>

namespace core {

Notebook::Notebook(std::uint32_t seed, int schoolClass) : random_(seed), schoolClass_(schoolClass)
{
    start(makeItem(schoolClass_, '+', random_));
}

void Notebook::start(const ColumnItem &item)
{
    exercise_ = item;
    proofs_.clear();
    proofStep_ = 0;
    layOut(sheetOf(item, form_, lineUp_));
}

void Notebook::layOut(Sheet sheet)
{
    sheet_ = std::move(sheet);
    lastRight_ = false;
}

void Notebook::chooseSign(char sign)
{
    undecided_.clear();
    start(makeItem(schoolClass_, sign, random_));
}

void Notebook::newItem()
{
    std::optional<ColumnItem> next;
    // After an answer that fitted two mistakes: an item on which they differ.
    for (int c = schoolClass_; !undecided_.empty() && !next && c <= 5; ++c)
        next = tellApart(undecided_, c, exercise_.sign, random_);
    undecided_.clear();
    start(next ? *next : makeItem(schoolClass_, exercise_.sign, random_));
}

void Notebook::setSchoolClass(int schoolClass)
{
    schoolClass_ = std::clamp(schoolClass, 1, 5);
    undecided_.clear();
    newItem();
}

void Notebook::setDivisionForm(DivisionForm form)
{
    form_ = form;
    if (exercise_.sign == ':' && proofStep_ == 0)
        start(exercise_);
}

void Notebook::setLineUp(bool lineUp)
{
    lineUp_ = lineUp;
    if ((exercise_.sign == '+' || exercise_.sign == '-') && proofStep_ == 0)
        start(exercise_);
}

bool Notebook::sureOf(const Finding &named)
{
    std::vector<std::string> &items = seen_[named.mistake];
    const std::string text = itemText(sheet_.item);
    const bool sure
        = std::any_of(items.begin(), items.end(), [&](const std::string &i) { return i != text; });
    if (std::find(items.begin(), items.end(), text) == items.end())
        items.push_back(text);
    return sure;
}

// A mistake seen before and not made on an item where it would show: on
// the second such item it is forgotten, and "forse" comes back.
void Notebook::forgetUnseen(const Judgement &j)
{
    if (!j.right && j.empty)
        return; // the work is not done yet
    const std::string text = itemText(sheet_.item);
    for (auto it = seen_.begin(); it != seen_.end();) {
        const Mistake m = it->first;
        const bool made = std::any_of(
            j.candidates.begin(), j.candidates.end(), [&](const Finding &f) { return f.mistake == m; });
        std::vector<std::string> &missed = missed_[m];
        if (made) {
            missed.clear();
        } else if (rowOf(m).sign == sheet_.item.sign
            && std::find(missed.begin(), missed.end(), text) == missed.end()
            && std::find(it->second.begin(), it->second.end(), text) == it->second.end()
            && showsOn(sheet_, m)) {
            missed.push_back(text);
        }
        if (missed.size() >= 2) {
            missed_.erase(m);
            it = seen_.erase(it);
        } else {
            ++it;
        }
    }
}

Checked Notebook::check(const Writing &writing)
{
    Checked c;
    c.judgement = judge(sheet_, writing);
    const Judgement &j = c.judgement;
    lastRight_ = j.right;
    if (!inProof())
        forgetUnseen(j);
    const std::optional<Finding> named = namedMistake(j);
    const bool sure = named && sureOf(*named);
    undecided_ = j.candidates.size() > 1 && !named ? j.candidates : std::vector<Finding>();
    const std::optional<WrittenNumber> remainder = remainderOf(sheet_.item);
    c.hint = j.right ? (remainder && !sheet_.nines ? remainderLine(*remainder) : std::string())
                     : hintOf(sheet_, j, sure);
    c.sentence = std::string(verdictSentence(j.right, false));
    c.proofNext = j.right && (proofStep_ == 0 || proofStep_ < proofs_.size());
    return c;
}

bool Notebook::startProof()
{
    if (!lastRight_)
        return false;
    if (proofStep_ == 0)
        proofs_ = proofsOf(exercise_);
    if (proofStep_ >= proofs_.size())
        return false;
    const ProofStep &step = proofs_[proofStep_++];
    layOut(step.nines ? nineSheetOf(step.item) : sheetOf(step.item));
    return true;
}

std::string Notebook::title() const
{
    if (proofStep_ == 0)
        return lineOf(exercise_);
    const ProofStep &step = proofs_[proofStep_ - 1];
    return proofTitle(exercise_.sign, step.item, step.nines);
}

} // namespace core
