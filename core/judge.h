// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one judge of what a child wrote on a sheet, for the four operations:
// right when every number the work must give reads right and every square
// written is right, whatever was done in the head; else the first wrong
// square in the order of writing, the mistakes of the catalogue whose
// procedure writes what the child wrote, and the sentence that names one.

#include "mistakes.h"
#include "sheet.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

struct Judgement
{
    bool right = false;
    bool nothingWritten = false; // then square is where to begin
    int square = -1; // the first wrong square in the order of writing
    bool empty = false; // that square was left empty: a digit is missing
    bool rowEmpty = false; // and so is its whole row: a number is missing
    // A number lined up by the child has its digits, out of their columns.
    bool misplaced = false;
    std::vector<Finding> candidates;
    // Where the named mistake's procedure first went its own way, when the
    // child wrote the right digit there by chance; -1 none.
    int startsAt = -1;
};

Judgement judge(const Sheet &sheet, const Writing &writing);

// The one mistake a judgement's sentence names: its only candidate, one
// mistake at any of its places, or one fact of the tables whatever product
// it took; none when no candidate or two different mistakes fit.
std::optional<Finding> namedMistake(const Judgement &judgement);

// The sentence after a wrong answer: where to look and, with one mistake
// named, what probably happened ("forse" unless sure), never a digit of
// the answer; where to begin when nothing is written. Empty when right.
std::string hintOf(const Sheet &sheet, const Judgement &judgement, bool sure);

// What a child who makes the finding's mistake writes, and what it leaves
// to chance; none where it cannot be written on this sheet.
std::optional<Written> workWith(const Sheet &sheet, const Finding &finding);

// A row's number as written, in the order it is read (from the units, or
// a quotient from the left), with the square of each digit: empty squares
// and leading zeros beyond the number drop; an empty square among the
// digits stays, so that the row matches no number.
struct Reading
{
    std::vector<Digit> digits;
    std::vector<int> squares;
};
Reading readRow(const Sheet &sheet, const Row &row, const Writing &writing);

} // namespace core
