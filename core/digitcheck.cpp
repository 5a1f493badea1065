// SPDX-License-Identifier: GPL-3.0-or-later
#include "digitcheck.h"

#include "judge.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace core {

namespace {
Digit counted(const Sheet &sheet, const Writing &w, int i)
{
    const Digit d = w[std::size_t(i)];
    return d && *d == 0 && sheet.squares[std::size_t(i)].zeroIsBlank ? std::nullopt : d;
}

// A 1 in a square for a borrowed ten waits for its second digit.
bool waitsForSecondDigit(const Sheet &sheet, const Writing &child, const Writing &right, int i)
{
    const Digit r = right[std::size_t(i)];
    return sheet.squares[std::size_t(i)].wide && child[std::size_t(i)] == 1 && r && *r >= 10 && *r < 20;
}

// A number read from its units: each place is fixed; past the number's
// last digit only a 0 may stand, as one that leads it.
void fromTheUnits(
    const Sheet &sheet, const Row &row, const Writing &child, const Writing &right, std::vector<int> &wrong)
{
    const Reading want = readRow(sheet, row, right);
    for (std::size_t k = 0; k < row.squares.size(); ++k) {
        const int i = row.squares[k];
        const Digit got = counted(sheet, child, i);
        if (!got)
            continue;
        if (k < want.digits.size() ? got != want.digits[k] : *got != 0)
            wrong.push_back(i);
    }
}

// A quotient read from the left: its digits may begin after empty squares
// or zeros, as VAI reads it, and nothing follows them. A square is wrong
// where no such beginning agrees with it and the squares before it.
void fromTheLeft(
    const Sheet &sheet, const Row &row, const Writing &child, const Writing &right, std::vector<int> &wrong)
{
    const std::vector<Digit> want = readRow(sheet, row, right).digits;
    const std::size_t n = row.squares.size(), length = want.size();
    std::set<std::size_t> begins;
    for (std::size_t o = 0; o + length <= n; ++o)
        begins.insert(o);
    for (std::size_t j = 0; j < n; ++j) {
        const Digit got = counted(sheet, child, row.squares[j]);
        if (!got)
            continue;
        std::set<std::size_t> still;
        for (const std::size_t o : begins)
            if (j < o ? *got == 0 : j < o + length && got == want[j - o])
                still.insert(o);
        if (still.empty())
            wrong.push_back(row.squares[j]);
        else
            begins = still;
    }
}
} // namespace

std::vector<int> wrongSoFar(const Sheet &sheet, const Writing &writing)
{
    if (writing.size() != sheet.squares.size())
        throw std::invalid_argument("a writing for another sheet");
    const Writing right = rightWritingOf(sheet);
    std::vector<int> wrong;
    for (const Row &row : sheet.rows) {
        if (row.ink == Ink::Printed)
            continue;
        // A comma only where the right one is.
        for (const int i : row.commas)
            if (writing[std::size_t(i)] && !right[std::size_t(i)])
                wrong.push_back(i);
        // Small squares, a number lined up and la prova del nove's corners
        // are each a value of its own.
        if (row.ink == Ink::Small || row.exact || row.kind == RowKind::Nines) {
            for (const int i : row.squares) {
                const Digit got = counted(sheet, writing, i);
                if (got && got != counted(sheet, right, i) && !waitsForSecondDigit(sheet, writing, right, i))
                    wrong.push_back(i);
            }
        } else if (row.fromUnits) {
            fromTheUnits(sheet, row, writing, right, wrong);
        } else {
            fromTheLeft(sheet, row, writing, right, wrong);
        }
    }
    std::sort(wrong.begin(), wrong.end());
    return wrong;
}

} // namespace core
