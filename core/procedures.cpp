// SPDX-License-Identifier: GPL-3.0-or-later
#include "procedures.h"

#include <algorithm>

namespace core {

const WrittenOperation *writtenOperation(char sign)
{
    for (const WrittenOperation *op : {&kAddition, &kSubtraction, &kMultiplication, &kDivision})
        if (op->sign == sign)
            return op;
    return nullptr;
}

std::vector<DivisionStep> divide(std::uint32_t dividend, std::uint32_t divisor)
{
    const std::vector<int> digits = leftFirst(dividend);
    std::vector<DivisionStep> steps;
    std::uint32_t partial = 0;
    std::size_t i = 0;
    // The first digits taken: the fewest that the divisor goes into, or all.
    while (i < digits.size()) {
        partial = partial * 10 + std::uint32_t(digits[i]);
        ++i;
        if (partial >= divisor)
            break;
    }
    for (;;) {
        const DivisionStep s{int(i) - 1, partial, int(partial / divisor), partial % divisor};
        steps.push_back(s);
        if (i == digits.size())
            return steps;
        partial = s.remainder * 10 + std::uint32_t(digits[i]);
        ++i;
    }
}

bool zeroInside(const std::vector<DivisionStep> &steps)
{
    return std::any_of(steps.begin() + 1, steps.end(), [](const DivisionStep &s) { return s.quotient == 0; });
}

Written blankWriting(const Sheet &sheet)
{
    return {Writing(sheet.squares.size()), std::vector<bool>(sheet.squares.size(), false)};
}

bool writeNumber(
    const Sheet &sheet, Written &w, const std::string &row, const std::vector<int> &unitsFirst, int shift)
{
    const Row *r = sheet.rowOf(row);
    if (!r || unitsFirst.size() + std::size_t(shift) > r->squares.size())
        return false;
    for (std::size_t k = 0; k < r->squares.size(); ++k) {
        const std::size_t square = std::size_t(r->squares[k]);
        w.writing[square] = k >= std::size_t(shift) && k - std::size_t(shift) < unitsFirst.size()
            ? Digit(unitsFirst[k - std::size_t(shift)])
            : std::nullopt;
        w.silent[square] = false;
    }
    return true;
}

void writeByPlace(
    const Sheet &sheet, Written &w, const std::string &row, const std::vector<int> &byPlace, bool skipZeros)
{
    const Row *r = sheet.rowOf(row);
    if (!r)
        return;
    for (const int i : r->squares) {
        const std::size_t p = std::size_t(sheet.squares[std::size_t(i)].place);
        const bool some = p < byPlace.size() && byPlace[p] >= 0 && !(skipZeros && byPlace[p] == 0);
        w.writing[std::size_t(i)] = some ? Digit(byPlace[p]) : std::nullopt;
        w.silent[std::size_t(i)] = false;
    }
}

void sayNothingOf(const Sheet &sheet, Written &w, const std::string &row)
{
    if (const Row *r = sheet.rowOf(row))
        for (const int i : r->squares) {
            w.writing[std::size_t(i)] = std::nullopt;
            w.silent[std::size_t(i)] = true;
        }
}

} // namespace core
