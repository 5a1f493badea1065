// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include <algorithm>
#include <tuple>

namespace core {

bool operator==(const Step &a, const Step &b)
{
    // writingOrder uses this to tell where one step of a division ends and the next begins.
    return a.major == b.major && a.minor == b.minor;
}

int Sheet::find(const std::string &row, int place) const
{
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (squares[i].row == row && squares[i].place == place)
            return int(i);
    return -1;
}

int Sheet::nth(const std::string &row, int n) const
{
    // Squares need not be stored from left to right, so the row's are gathered and sorted by
    // column before counting; n starts at 0.
    std::vector<int> found;
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (squares[i].row == row)
            found.push_back(int(i));
    std::sort(found.begin(), found.end(),
        [&](int a, int b) { return squares[std::size_t(a)].column < squares[std::size_t(b)].column; });
    return n >= 0 && n < int(found.size()) ? found[std::size_t(n)] : -1;
}

const Row *Sheet::rowOf(const std::string &key) const
{
    for (const Row &row : rows)
        if (row.key == key)
            return &row;
    return nullptr;
}

const Row &Sheet::rowOfSquare(int square) const
{
    // Needs each square's row key to name a row in rows, since the pointer is followed untested.
    // An index out of range throws.
    return *rowOf(squares.at(std::size_t(square)).row);
}

int commaAfter(const Sheet &sheet, const Row &row, int place)
{
    // Searches the row's own squares, not the whole sheet, because comma places are kept apart in
    // commas.
    const auto at = std::find_if(row.squares.begin(), row.squares.end(),
        [&](int i) { return sheet.squares[std::size_t(i)].place == place; });
    return at == row.squares.end() ? -1 : commaOn(sheet, *at);
}

int commaOn(const Sheet &sheet, int square)
{
    // Lets callers pass on the -1 of a failed find without testing it first.
    if (square < 0)
        return -1;
    const Square &digit = sheet.squares.at(std::size_t(square));
    // A comma's place shares its digit's row and column, so the column alone picks it out among
    // the row's commas.
    for (const int i : sheet.rowOf(digit.row)->commas)
        if (sheet.squares[std::size_t(i)].column == digit.column)
            return i;
    return -1;
}

Writing rightWritingOf(const Sheet &sheet)
{
    Writing w;
    // One entry per square, printed ones included as empty, so that a square's index serves for
    // the writing too.
    for (const Square &s : sheet.squares)
        w.push_back(s.ink == Ink::Printed ? std::nullopt : s.digit);
    return w;
}

std::vector<std::vector<int>> writingOrder(const Sheet &sheet)
{
    // Each number from its units, a division a step at a time: its
    // quotient digit, its product, its remainder, the digit brought down.
    std::vector<int> order;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].ink == Ink::Answer && !sheet.squares[i].dash && !sheet.squares[i].spare
            && !sheet.squares[i].comma)
            order.push_back(int(i));
    // Position follows row.squares, the order of writing, and not the column: a result goes from
    // its units, a quotient from the left.
    const auto positionInRow = [&](int square) {
        const Row &row = sheet.rowOfSquare(square);
        return int(std::find(row.squares.begin(), row.squares.end(), square) - row.squares.begin());
    };
    const auto rowIndex = [&](int square) {
        const std::string &key = sheet.squares[std::size_t(square)].row;
        return int(std::find_if(sheet.rows.begin(), sheet.rows.end(), [&](const Row &r) {
            return r.key == key;
        }) - sheet.rows.begin());
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Square &x = sheet.squares[std::size_t(a)], &y = sheet.squares[std::size_t(b)];
        const bool division = sheet.item.sign == ':' && !sheet.nines;
        // A step of a division, and within it a row at a time (a made-whole
        // dividend, then its divisor); elsewhere a row at a time.
        const auto key = [&](const Square &s, int i) {
            // Both branches must yield the same tuple type, hence the padding zeros. In a division
            // the step counts before the row, so squares of major 1 all precede those of major 2,
            // even where a row takes part in both.
            return division ? std::make_tuple(s.step.major, s.step.minor, rowIndex(i), positionInRow(i))
                            : std::make_tuple(rowIndex(i), 0, 0, positionInRow(i));
        };
        return key(x, a) < key(y, b);
    });
    // Computed again because the one above lives only inside the comparison.
    const bool division = sheet.item.sign == ':' && !sheet.nines;
    std::vector<std::vector<int>> runs;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Square &s = sheet.squares[std::size_t(order[k])];
        const Square *before = k > 0 ? &sheet.squares[std::size_t(order[k - 1])] : nullptr;
        // A division's remainder is one run, the digit brought down another.
        const bool goesOn = before && before->row == s.row && (!division || before->step == s.step);
        // The first square has no predecessor and so opens a run, which means back() below never
        // meets an empty list. With no squares to write, the result is empty.
        if (!goesOn)
            runs.emplace_back();
        runs.back().push_back(order[k]);
    }
    return runs;
}

} // namespace core
