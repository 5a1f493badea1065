// SPDX-License-Identifier: GPL-3.0-or-later
// Random items of the four operations in both forms, and random child's
// work on their sheets: the right work reads the arithmetic result and is
// right with any of its working left out; random edits give a wrong square
// of the child's with a sentence; a child's work with one mistake of the
// catalogue in it, the rest right, is named as that mistake; a mistake
// named writes what the child wrote.

#include "core/judge.h"
#include "fuzz_input.h"

#include <algorithm>
#include <utility>

using fuzzinput::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Bytes in{data, size};
    const core::ColumnItem item = fuzzinput::anyItem(in);
    const core::Sheet sheet = core::sheetOf(
        item, in.next() % 2 ? core::DivisionForm::Long : core::DivisionForm::Short, in.next() % 2);
    const core::Writing right = core::rightWritingOf(sheet);
    for (const auto &[row, value] : fuzzinput::resultsOf(item))
        require(fuzzinput::rowValue(sheet, right, row) == value);
    // The result's comma: a sum's or a difference's numbers' most places, a
    // product's factors' together, counted from the right.
    // By 10, 100, 1000 the number's places less or more the zeros.
    const int zeros = item.second == 10 ? 1 : item.second == 100 ? 2 : 3;
    const int places = core::movesTheComma(item)
        ? std::max(0, item.decimals[0] + (item.sign == 'x' ? -zeros : zeros))
        : item.sign == 'x' ? item.decimals[0] + item.decimals[1]
                           : *std::max_element(item.decimals.begin(), item.decimals.end());
    require(fuzzinput::placesAfterComma(sheet, right, "result") == (places > 0 ? places : -1));

    // The right work, some of its working done in the head.
    core::Writing head = right;
    for (const core::Row &row : sheet.rows)
        if (!row.required && in.byte() % 2)
            for (const int i : row.squares)
                head[std::size_t(i)] = std::nullopt;
    const core::Judgement ok = core::judge(sheet, head);
    require(ok.right && ok.candidates.empty() && core::hintOf(sheet, ok, false).empty());

    // The child's work: the right one with a few squares changed.
    core::Writing child = head;
    for (std::uint32_t edits = in.next() % 4; edits > 0; --edits) {
        const std::size_t at = in.next() % child.size();
        const std::uint8_t v = in.byte() % 12;
        if (sheet.squares[at].comma)
            child[at] = v % 2 ? core::Digit(core::kComma) : core::Digit();
        else
            child[at] = v >= 10 ? core::Digit() : core::Digit(v);
    }
    const core::Judgement j = core::judge(sheet, child);
    require(j.right
        || (j.square >= 0 && sheet.squares[std::size_t(j.square)].ink != core::Ink::Printed
            && !core::hintOf(sheet, j, true).empty()));
    require(!j.right || j.candidates.empty());

    // One mistake, the rest done right: named as that mistake.
    const std::vector<core::Finding> findings = core::findingsOn(sheet);
    if (findings.empty())
        return 0;
    const core::Finding f = findings[in.next() % findings.size()];
    const std::optional<core::Written> buggy = core::workWith(sheet, f);
    if (!buggy)
        return 0;
    core::Writing own = buggy->writing;
    for (std::size_t i = 0; i < own.size(); ++i)
        if (buggy->silent[i])
            own[i] = right[i];
    const core::Judgement named = core::judge(sheet, own);
    const bool found = std::any_of(named.candidates.begin(), named.candidates.end(),
        [&](const core::Finding &c) { return c.mistake == f.mistake; });
    const bool procedureFits
        = !named.candidates.empty() && !core::rowOf(named.candidates.front().mistake).fact;
    require(named.right || found || (core::rowOf(f.mistake).fact && procedureFits));
    // What is named writes what the child wrote in the numbers the work
    // must give that the child wrote, wherever it says anything of them (a slip of the tables at
    // one of the products it may have taken).
    const auto writesTheSame = [&](const core::Finding &f, const core::Writing &written) {
        const std::optional<core::Written> theirs = core::workWith(sheet, f);
        if (!theirs)
            return false;
        // 37612,5 is 37612,50: the zeros that end the decimals may be left empty.
        const core::Writing wrote = fuzzinput::withEndingZeros(sheet, written, theirs->writing);
        for (const core::Row &row : sheet.rows) {
            const auto silent = [&](int i) { return theirs->silent[std::size_t(i)]; };
            const auto blank = [&](int i) { return !wrote[std::size_t(i)]; };
            if (!row.required || std::all_of(row.squares.begin(), row.squares.end(), blank))
                continue; // not written yet
            if (std::none_of(row.squares.begin(), row.squares.end(), silent)) {
                if (core::readRow(sheet, row, theirs->writing).digits
                    != core::readRow(sheet, row, wrote).digits)
                    return false;
            } else {
                for (const int i : row.squares)
                    if (!silent(i) && theirs->writing[std::size_t(i)] != wrote[std::size_t(i)])
                        return false;
            }
        }
        return true;
    };
    const std::pair<const core::Judgement *, const core::Writing *> judgedWork[]
        = {{&j, &child}, {&named, &own}};
    for (const auto &judgedOn : judgedWork) {
        const core::Judgement &judged = *judgedOn.first;
        const core::Writing &wrote = *judgedOn.second;
        if (const std::optional<core::Finding> one = core::namedMistake(judged))
            require(
                std::any_of(judged.candidates.begin(), judged.candidates.end(), [&](const core::Finding &c) {
                    return c.mistake == one->mistake && writesTheSame(c, wrote);
                }));
    }
    return 0;
}
