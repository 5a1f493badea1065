// SPDX-License-Identifier: GPL-3.0-or-later
#include "writingorder.h"

#include <algorithm>

// With runs {5, 4} and {9}, 5 leads to 4, 4 to 9, and 9 to -1. A following run must not be empty,
// since its front is read unchecked.
int nextAfter(const Runs &runs, int index)
{
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto at = std::find(runs[r].begin(), runs[r].end(), index);
        if (at == runs[r].end())
            continue;
        if (at + 1 != runs[r].end())
            return *(at + 1);
        return r + 1 < runs.size() ? runs[r + 1].front() : -1;
    }
    return -1;
}

int nextRun(const Runs &runs, int index)
{
    // The last run isn't searched, so its squares give -1; adding to r rather than subtracting
    // from size() keeps empty runs from wrapping round.
    for (std::size_t r = 0; r + 1 < runs.size(); ++r)
        if (std::find(runs[r].begin(), runs[r].end(), index) != runs[r].end())
            return runs[r + 1].front();
    return -1;
}

int nearest(const core::Sheet &sheet, int index, int across, int down)
{
    const core::Square &from = sheet.squares[std::size_t(index)];
    int best = -1, distance = 0;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i) {
        const core::Square &s = sheet.squares[i];
        if (s.ink == core::Ink::Printed || int(i) == index)
            continue;
        // Signed distance the way asked; a nonzero across overrides down. From column 5 going
        // left, column 3 gives 2, column 6 gives -1 and is dropped.
        const int d = across != 0 ? (s.line == from.line ? (s.column - from.column) * across : -1)
                                  : (s.column == from.column ? (s.line - from.line) * down : -1);
        if (d > 0 && (best < 0 || d < distance)) {
            best = int(i);
            distance = d;
        }
    }
    return best;
}
