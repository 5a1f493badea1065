// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook.h"

#include "divisionsteps.h"
#include "wording.h"
#include "worked.h"

#include <algorithm>
#include <utility>

namespace core {

// Keeps one exercise moving between its sheet, the checks, the help and the proof. Every new sheet
// passes through layOut, which wipes what belonged to the old one; start does the same and drops
// the proof too. check leaves behind what later calls read: whether the answer was right, which
// startProof requires, the marked square, where help begins, and the undecided mistakes, which
// newItem uses up. help in turn tells check, through helped_, not to count the answer as evidence
// about the child's mistakes.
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

// marked_ and helpPlace_ are indexes into the old sheet and would point at unrelated squares on
// the new one. fading_, seen_ and missed_ are left alone because they run across items.
void Notebook::layOut(Sheet sheet)
{
    sheet_ = std::move(sheet);
    lastRight_ = false;
    marked_ = -1;
    helpPlace_ = -1;
    helpAsked_ = 0;
    helped_ = false;
    faded_ = -1;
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
    // During a proof only the choice is stored, and it takes effect at the next start.
    if (exercise_.sign == ':' && proofStep_ == 0)
        start(exercise_);
}

void Notebook::setLineUp(bool lineUp)
{
    lineUp_ = lineUp;
    if ((exercise_.sign == '+' || exercise_.sign == '-') && proofStep_ == 0)
        start(exercise_);
}

// The answer is worked out before this item is noted, so checking the same item twice stays
// unsure: 47 + 38 gives false both times, and a different item after it gives true.
bool Notebook::sureOf(const Finding &named, bool keep)
{
    const auto seen = seen_.find(named.mistake);
    const std::string text = itemText(sheet_.item);
    const bool sure = seen != seen_.end()
        && std::any_of(
            seen->second.begin(), seen->second.end(), [&](const std::string &i) { return i != text; });
    std::vector<std::string> &items = seen_[named.mistake];
    if (keep && std::find(items.begin(), items.end(), text) == items.end())
        items.push_back(text);
    // The lookup by key above creates an empty entry when keep is false; left in place, it would
    // make remembers() answer true.
    if (items.empty())
        seen_.erase(named.mistake);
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
        // Making the mistake again empties this list, so the two misses must come with no relapse
        // between them. An item it was already named on doesn't count, since a corrected retry
        // there proves little.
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
    marked_ = j.right ? -1 : j.square;
    // Work done with the help's last step says nothing of the child's mistakes.
    if (!inProof() && !helped_)
        forgetUnseen(j);
    const std::optional<Finding> named = namedMistake(j);
    const bool sure = named && sureOf(*named, !helped_);
    undecided_ = j.candidates.size() > 1 && !named && !helped_ ? j.candidates : std::vector<Finding>();
    const std::optional<WrittenNumber> remainder = remainderOf(sheet_.item);
    c.hint = j.right ? (remainder && !sheet_.nines ? remainderLine(*remainder) : std::string())
                     : hintOf(sheet_, j, sure);
    c.helped = helped_;
    c.sentence = std::string(verdictSentence(j.right, helped_));
    // Before the first step proofs_ is still empty, as startProof fills it, so its size can't be
    // asked yet.
    c.proofNext = j.right && (proofStep_ == 0 || proofStep_ < proofs_.size());
    return c;
}

bool Notebook::startProof()
{
    // layOut resets lastRight_, so each proof step must itself be checked right before the next is
    // laid out.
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

HelpStep Notebook::help(const Writing &writing, int square)
{
    const std::vector<HelpPlace> places = helpPlaces(sheet_);
    // La prova del nove's cross has no places: no help, rather than "all written".
    if (places.empty())
        return {};
    int place = placeOf(sheet_, places, square);
    if (place < 0 && marked_ >= 0) {
        // The marked place until it is written right.
        place = placeOf(sheet_, places, marked_);
        if (place >= 0 && placeDone(sheet_, places, std::size_t(place), writing))
            place = -1;
    }
    if (place < 0)
        place = nextPlace(sheet_, places, writing);
    if (place >= int(places.size()))
        return nothingLeft();
    // Repeated requests at one place give 1, 2, 3, 3; moving to another place starts again at 1.
    helpAsked_ = place == helpPlace_ ? std::min(helpAsked_ + 1, 3) : 1;
    helpPlace_ = place;
    helped_ = helped_ || helpAsked_ == 3;
    return helpStep(sheet_, writing, places[std::size_t(place)], helpAsked_);
}

std::vector<HelpStep> Notebook::showHow()
{
    std::vector<HelpStep> steps = workedExample(sheet_);
    // With five steps, the following items come with 4, 3, 2 and 1 written, then a blank one.
    fading_ = int(steps.size()) - 1;
    return steps;
}

Writing Notebook::nextFaded()
{
    if (fading_ <= 0) {
        fading_ = -1;
        newItem();
        return Writing(sheet_.squares.size());
    }
    // The same kind of item: its comma moved or in columns, with or
    // without decimals, and enough steps for those written.
    const ColumnItem was = exercise_;
    ColumnItem next = makeItem(schoolClass_, was.sign, random_);
    // The search is bounded: after 50 tries the last item drawn is used even if it is not alike.
    for (int tries = 0; tries < 50; ++tries) {
        const bool alike = movesTheComma(next) == movesTheComma(was) && hasDecimals(next) == hasDecimals(was)
            && int(helpPlaces(sheetOf(next, form_, lineUp_)).size()) > fading_;
        if (alike)
            break;
        next = makeItem(schoolClass_, was.sign, random_);
    }
    undecided_.clear();
    start(next);
    // Must follow start, whose layOut sets faded_ back to -1.
    faded_ = fading_--;
    return fadedWriting(sheet_, faded_);
}

std::string Notebook::title() const
{
    if (proofStep_ == 0)
        return lineOf(exercise_);
    const ProofStep &step = proofs_[proofStep_ - 1];
    return proofTitle(exercise_.sign, step.item, step.nines);
}

} // namespace core
