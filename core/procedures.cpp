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

bool mayExplainAnywhere(const Sheet &, const Finding &, int)
{
    return true;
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
