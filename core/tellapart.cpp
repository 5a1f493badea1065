// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a mistake shows on a sheet, and the next item that tells apart
// the mistakes that wrote the same.
#include "classes.h"

#include "judge.h"
#include "layout.h"

#include <algorithm>

namespace core {

namespace {
// What a child who makes the mistake writes in the numbers that must be
// written, on a sheet; none where the mistake does not show there.
std::optional<std::vector<std::vector<Digit>>> answerOf(const Sheet &sheet, const Written &w)
{
    std::vector<std::vector<Digit>> answer;
    for (const Row &row : sheet.rows)
        if (row.required) {
            for (const int i : row.squares)
                if (w.silent[std::size_t(i)])
                    return std::nullopt;
            answer.push_back(readRow(sheet, row, w.writing).digits);
            // Where its comma is: 1625 is another answer than 16,25.
            std::vector<Digit> commas;
            for (const int i : row.commas)
                commas.push_back(w.writing[std::size_t(i)]);
            answer.push_back(commas);
        }
    return answer;
}

std::optional<std::vector<std::vector<Digit>>> answerOf(const Sheet &sheet, Mistake mistake)
{
    for (const Finding &f : findingsOn(sheet))
        if (f.mistake == mistake)
            if (const std::optional<Written> w = workWith(sheet, f))
                return answerOf(sheet, *w);
    return std::nullopt;
}

std::optional<std::vector<std::vector<Digit>>> rightAnswerOf(const Sheet &sheet)
{
    return answerOf(sheet, Written{rightWritingOf(sheet), std::vector<bool>(sheet.squares.size(), false)});
}
} // namespace

bool showsOn(const Sheet &sheet, Mistake mistake)
{
    const auto answer = answerOf(sheet, mistake);
    return answer && *answer != rightAnswerOf(sheet);
}

std::optional<ColumnItem> tellApart(
    const std::vector<Finding> &findings, int schoolClass, char sign, std::mt19937 &random)
{
    std::vector<Mistake> kinds;
    for (const Finding &f : findings)
        if (!rowOf(f.mistake).fact && std::find(kinds.begin(), kinds.end(), f.mistake) == kinds.end())
            kinds.push_back(f.mistake);
    if (kinds.size() < 2)
        return std::nullopt;
    std::optional<ColumnItem> apartButOneRight;
    for (int tries = 0; tries < 500; ++tries) {
        const ColumnItem item = makeItem(schoolClass, sign, random);
        const Sheet sheet = sheetOf(item);
        const auto right = rightAnswerOf(sheet);
        std::vector<std::vector<std::vector<Digit>>> theirs;
        bool apart = true;
        for (const Mistake m : kinds) {
            const auto answer = answerOf(sheet, m);
            apart = apart && answer && std::find(theirs.begin(), theirs.end(), *answer) == theirs.end();
            if (answer)
                theirs.push_back(*answer);
        }
        // No other mistake of the catalogue may write one of theirs.
        for (const MistakeRow &row : catalogue())
            if (apart && row.sign == sign && !row.fact
                && std::find(kinds.begin(), kinds.end(), row.mistake) == kinds.end())
                if (const auto other = answerOf(sheet, row.mistake))
                    apart = std::find(theirs.begin(), theirs.end(), *other) == theirs.end();
        if (!apart)
            continue;
        // Best where none of them writes the right answer either; else one
        // may, and right work then tells it from the others.
        const auto rightOnes = std::count(theirs.begin(), theirs.end(), *right);
        if (rightOnes == 0)
            return item;
        if (!apartButOneRight)
            apartButOneRight = item;
    }
    return apartButOneRight;
}

} // namespace core
