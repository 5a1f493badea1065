// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each operation's written procedure behind one table: how it lays its
// sheet out and how it writes the work on it, right or with one of its
// catalogue's mistakes (internal to core/; one file per operation).

#include "builder.h"
#include "divisionsteps.h"
#include "mistakes.h"
#include "sheet.h"

#include <optional>
#include <vector>

namespace core {

struct WrittenOperation
{
    char sign;
    // Throws std::invalid_argument for an item out of range.
    void (*check)(const ColumnItem &item);
    void (*layOut)(Sheet &sheet);
    // The right work (mistake null) or the work with a mistake in it; none
    // where that mistake cannot be written on this sheet.
    std::optional<Written> (*write)(const Sheet &sheet, const Finding *mistake);
    // Whether a finding can put the first wrong digit at square: a quick
    // test that spares writing those that cannot.
    bool (*mayExplain)(const Sheet &sheet, const Finding &finding, int square);
};

const WrittenOperation *writtenOperation(char sign);
// The procedure an item is written with: its operation's, or the comma
// moved for a multiplication or a division by 10, 100, 1000.
const WrittenOperation *operationFor(const ColumnItem &item);
// The work by the sheet's operation, right (mistake null) or with the
// mistake, its comma where it goes or where a comma's mistake puts it.
std::optional<Written> writeWork(const Sheet &sheet, const Finding *mistake);
// The same, but for the numbers the child lines up.
std::optional<Written> writeCommaAndWork(const Sheet &sheet, const Finding *mistake);
// Any mistake may put the first wrong digit anywhere: no quick test.
bool mayExplainAnywhere(const Sheet &sheet, const Finding &finding, int square);

extern const WrittenOperation kAddition, kSubtraction, kMultiplication, kDivision, kShift;

// A written blank: nothing in any square, nothing silent.
Written blankWriting(const Sheet &sheet);
// A number into a row's squares from its units, shifted places to the
// left; false when it does not fit.
bool writeNumber(const Sheet &sheet, Written &w, const std::string &row, const std::vector<int> &unitsFirst,
    int shift = 0);
// Per place, the small digits of a row (carries, changed digits); none
// where the value is absent or, with skipZeros, 0.
void writeByPlace(
    const Sheet &sheet, Written &w, const std::string &row, const std::vector<int> &byPlace, bool skipZeros);
void sayNothingOf(const Sheet &sheet, Written &w, const std::string &row);

} // namespace core

namespace core {
// The columns of an addition or a subtraction: the carries or the changed
// digits above, the two numbers, the rule, the result.
void layOutColumns(Sheet &sheet, bool adding);
void checkColumns(const ColumnItem &item);
// Throws for decimal places out of range, or not held as the item says.
void checkDecimals(const ColumnItem &item);
int digitAt(const std::vector<int> &digits, std::size_t i);
} // namespace core
