// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge.h"
#include "wording.h"

namespace core {

namespace {
// Only the first {fact} is replaced, by the finding's two factors: 7 and 8 give "7 x 8". A text
// without the mark comes back unchanged.
std::string withFact(std::string_view text, const Finding &f)
{
    std::string s(text);
    const std::size_t at = s.find("{fact}");
    if (at != std::string::npos)
        s.replace(at, 6, std::to_string(f.factLeft) + " x " + std::to_string(f.factRight));
    return s;
}
} // namespace

std::string hintOf(const Sheet &sheet, const Judgement &judgement, bool sure)
{
    if (judgement.right)
        return {};
    if (judgement.nothingWritten)
        return std::string(writeFirst(sheet));
    // Both returns above must come first: a right sheet is judged with square -1, which names no
    // place to look.
    const std::string look = "Guarda " + named(whereOf(sheet, judgement.square)) + ": ";
    const std::optional<Finding> mistake = namedMistake(judgement);
    if (!mistake) {
        // Candidates left here disagree on the mistake, so none is named; with no candidates, the
        // tests below describe the square itself.
        if (!judgement.candidates.empty())
            return look + std::string(twoWays());
        if (judgement.misplaced)
            return look + std::string(notInItsColumns());
        if (sheet.squares[std::size_t(judgement.square)].comma)
            return look + std::string(judgement.empty ? commaMissing() : commaMisplaced());
        if (judgement.empty)
            return look + std::string(judgement.rowEmpty ? numberMissing() : digitMissing());
        return look + std::string(checkAgain());
    }
    const MistakeRow &row = rowOf(mistake->mistake);
    const std::string said = withFact(sure ? row.surely : row.maybe, *mistake);
    // The mistake shows at one square but its procedure first departed at another, so both places
    // are told.
    if (judgement.startsAt >= 0)
        return look + startsIn(whereOf(sheet, judgement.startsAt)) + " " + sentenceStart(said);
    return look + said;
}

} // namespace core
