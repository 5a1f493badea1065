// SPDX-License-Identifier: GPL-3.0-or-later
#include "procedures.h"

#include <algorithm>

namespace core {

const WrittenOperation *writtenOperation(char sign)
{
    // kShift is not in this list, because it is chosen by the item's numbers and not by a sign of
    // its own.
    for (const WrittenOperation *op : {&kAddition, &kSubtraction, &kMultiplication, &kDivision})
        if (op->sign == sign)
            return op;
    return nullptr;
}

const WrittenOperation *operationFor(const ColumnItem &item)
{
    // The comma's move is tested first: such an item still carries an ordinary sign, and would
    // otherwise get that sign's full procedure.
    return movesTheComma(item) ? &kShift : writtenOperation(item.sign);
}

namespace {
// A number the child lines up, its places moved by shift: its digits as
// written (the zeros that complete its decimals left out), its comma.
void writeLinedUp(const Sheet &sheet, Written &w, std::size_t k, int shift)
{
    const Row &row = sheet.rows[k];
    // The row is emptied first, commas included, so that nothing already written stays beside a
    // number that now stands elsewhere.
    for (const int i : row.squares) {
        w.writing[std::size_t(i)] = std::nullopt;
        w.silent[std::size_t(i)] = false;
    }
    for (const int i : row.commas) {
        w.writing[std::size_t(i)] = std::nullopt;
        w.silent[std::size_t(i)] = false;
    }
    // own counts the number's own decimals, from the zeros that only fill its columns. With point
    // 2, a 3,5 held as 350 has own 1 and from 1, so dividing by 10 leaves 35, whose 5 goes to
    // place 1.
    const int own = sheet.item.decimals[k], from = sheet.point - own;
    std::vector<int> digits = digitsOf(operandsOf(sheet.item)[k] / powerOfTen(from));
    // Keeps at least one digit before the comma: 0,5 gives the single digit 5, padded to 5, 0 from
    // the right.
    digits.resize(std::max(digits.size(), std::size_t(own) + 1), 0);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const int square = sheet.find(row.key, from + int(d) + shift);
        // A digit shifted past the row's squares finds none and is dropped.
        if (square >= 0)
            w.writing[std::size_t(square)] = digits[d];
    }
    // The comma goes after the units, at place point, and moves by the same shift as the digits.
    if (own > 0)
        if (const int comma = commaOn(sheet, sheet.find(row.key, sheet.point + shift)); comma >= 0)
            w.writing[std::size_t(comma)] = kComma;
}

// Lined up elsewhere: the numbers before it right, the rest anyone's guess.
std::optional<Written> linedUpElsewhere(const Sheet &sheet, const Finding &f)
{
    const std::size_t k = std::size_t(f.step);
    const int shift = linedUpShift(sheet, k, rowOf(f.mistake).applies == Applies::EachShorterNumber);
    // A shift of 0 leaves the number where it belongs, so there is no mistake to show.
    if (!sheet.lineUp || shift == 0)
        return std::nullopt;
    Written w = blankWriting(sheet);
    for (const Row &row : sheet.rows)
        if (row.ink != Ink::Printed) {
            // Silences squares only, hence the separate loop for the commas. Rows up to k get
            // their voice back from writeLinedUp below; later ones stay silent.
            sayNothingOf(sheet, w, row.key);
            for (const int i : row.commas)
                w.silent[std::size_t(i)] = true;
        }
    for (std::size_t n = 0; n < k; ++n)
        writeLinedUp(sheet, w, n, 0);
    writeLinedUp(sheet, w, k, shift);
    return w;
}
} // namespace

std::optional<Written> writeWork(const Sheet &sheet, const Finding *mistake)
{
    // Handled apart because the work under a misplaced number cannot be foretold, so no procedure
    // is run for it.
    if (mistake && linesUpElsewhere(rowOf(mistake->mistake).applies))
        return linedUpElsewhere(sheet, *mistake);
    std::optional<Written> lined = writeCommaAndWork(sheet, mistake);
    // The numbers the child lines up, right.
    for (std::size_t k = 0; lined && sheet.lineUp && k < operandsOf(sheet.item).size(); ++k)
        writeLinedUp(sheet, *lined, k, 0);
    return lined;
}

std::optional<Written> writeCommaAndWork(const Sheet &sheet, const Finding *mistake)
{
    const WrittenOperation *op = operationFor(sheet.item);
    const bool commaOnly = mistake && placesTheComma(rowOf(mistake->mistake).applies);
    // A blank sign marks a mistake that is not bound to one operation; any other must match the
    // item's.
    const char sign = mistake ? rowOf(mistake->mistake).sign : ' ';
    const Row *row = sheet.rowOf(sheet.pointRow);
    if ((sign != ' ' && sign != sheet.item.sign) || (commaOnly && !row))
        return std::nullopt;
    // A comma's mistake leaves the digits right, so the procedure is asked for the right work and
    // only the comma is changed below.
    std::optional<Written> w = op->write(sheet, commaOnly ? nullptr : mistake);
    if (!w || !row)
        return w;
    const bool silent = std::all_of(
        row->squares.begin(), row->squares.end(), [&](int i) { return w->silent[std::size_t(i)]; });
    // Cleared before one comma is set, so the row ends with at most one. The commas are silent
    // only when every digit of the row is.
    for (const int i : row->commas) {
        w->writing[std::size_t(i)] = std::nullopt;
        w->silent[std::size_t(i)] = silent;
    }
    // Finding.value: the decimal places a comma's mistake gives; -1 none.
    const int places = commaOnly ? mistake->value : sheet.pointPlaces;
    if (silent || places < 0)
        return w;
    // The right comma's square is known from the layout. A mistaken one is searched by place: with
    // 2 decimals it follows the square of place 2, leaving places 0 and 1 on its right.
    const int at = commaOnly ? commaAfter(sheet, *row, places) : commaOn(sheet, sheet.pointAfter);
    // A mistaken comma with nowhere to go makes the mistake unwritable, while right work stands
    // without it.
    if (at < 0)
        return commaOnly ? std::nullopt : w;
    w->writing[std::size_t(at)] = kComma;
    // "0,75": a number below 1 is written with its 0s up to the units.
    int highest = -1;
    for (const int i : row->squares)
        if (w->writing[std::size_t(i)])
            highest = std::max(highest, sheet.squares[std::size_t(i)].place);
    // For 0,75 the highest digit written is the 7 at place 1 and places is 2, so one 0 goes in at
    // place 2. Squares already written or silent are left alone.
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
    // Tested before anything is written, so a false leaves w untouched. Four squares take three
    // digits shifted by 1, but not by 2.
    if (!r || unitsFirst.size() + std::size_t(shift) > r->squares.size())
        return false;
    for (std::size_t k = 0; k < r->squares.size(); ++k) {
        const std::size_t square = std::size_t(r->squares[k]);
        // Relies on the row's squares running from the units. 25 shifted by 1 over four squares
        // gives empty, 5, 2, empty: squares outside the number are emptied too.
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
        // A place of -1 turns into a huge index here, fails the size test below and leaves the
        // square empty.
        const std::size_t p = std::size_t(sheet.squares[std::size_t(i)].place);
        // A negative entry means no value at that place, just as a place past the end does.
        const bool some = p < byPlace.size() && byPlace[p] >= 0 && !(skipZeros && byPlace[p] == 0);
        w.writing[std::size_t(i)] = some ? Digit(byPlace[p]) : std::nullopt;
        w.silent[std::size_t(i)] = false;
    }
}

void sayNothingOf(const Sheet &sheet, Written &w, const std::string &row)
{
    if (const Row *r = sheet.rowOf(row))
        for (const int i : r->squares) {
            // Emptied as well as silenced, so no earlier digit lingers in a square the procedure
            // says nothing of.
            w.writing[std::size_t(i)] = std::nullopt;
            w.silent[std::size_t(i)] = true;
        }
}

} // namespace core
