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

const WrittenOperation *operationFor(const ColumnItem &item)
{
    return movesTheComma(item) ? &kShift : writtenOperation(item.sign);
}

std::optional<Written> writeWork(const Sheet &sheet, const Finding *mistake)
{
    const WrittenOperation *op = operationFor(sheet.item);
    const bool commaOnly = mistake && placesTheComma(rowOf(mistake->mistake).applies);
    const char sign = mistake ? rowOf(mistake->mistake).sign : ' ';
    const Row *row = sheet.rowOf(sheet.pointRow);
    if ((sign != ' ' && sign != sheet.item.sign) || (commaOnly && !row))
        return std::nullopt;
    std::optional<Written> w = op->write(sheet, commaOnly ? nullptr : mistake);
    if (!w || !row)
        return w;
    const bool silent = std::all_of(
        row->squares.begin(), row->squares.end(), [&](int i) { return w->silent[std::size_t(i)]; });
    for (const int i : row->commas) {
        w->writing[std::size_t(i)] = std::nullopt;
        w->silent[std::size_t(i)] = silent;
    }
    // Finding.value: the decimal places a comma's mistake gives; -1 none.
    const int places = commaOnly ? mistake->value : sheet.pointPlaces;
    if (silent || places < 0)
        return w;
    const int at = commaOnly ? commaAfter(sheet, *row, places) : commaOn(sheet, sheet.pointAfter);
    if (at < 0)
        return commaOnly ? std::nullopt : w;
    w->writing[std::size_t(at)] = kComma;
    // "0,75": a number below 1 is written with its 0s up to the units.
    int highest = -1;
    for (const int i : row->squares)
        if (w->writing[std::size_t(i)])
            highest = std::max(highest, sheet.squares[std::size_t(i)].place);
    for (int p = highest + 1; row->fromUnits && p <= places; ++p)
        if (const int i = sheet.find(sheet.pointRow, p);
            i >= 0 && !w->writing[std::size_t(i)] && !w->silent[std::size_t(i)])
            w->writing[std::size_t(i)] = 0;
    return w;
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
