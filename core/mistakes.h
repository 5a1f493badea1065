// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mistakes children make in written calculation, one catalogue for the
// four operations: a row a mistake, with its operation, where on a sheet
// it can happen, its sentence (once with "forse", again without) and
// whether it is a fact of the tables. Each is a deviation of its
// operation's procedure (core/procedures.h), written in that operation's
// file.

#include "sheet.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace core {

enum class Mistake {
    // Addition
    CarryForgotten, // 47 + 38 = 75
    WholeColumnSum, // 47 + 38 = 715: the column's 15 written whole
    CarryTooFarLeft, // the carry added one column too far to the left
    UnitsCarried, // 47 + 38 = 121: the 1 of 15 written, the 5 carried
    CarryWithoutNeed, // 23 + 14 = 47: a carry of 1 added where there is none
    LastCarryDropped, // 85 + 47 = 32: the last carry not written
    ZeroPlusDigitIsZero, // 40 + 23 = 60: 0 + 3 written as 0
    CarryOfTwoAsOne, // 58 + 67 + 79 = 194: the 2 of 24 carried as 1
    DigitLeftOut, // 58 + 67 + 79 = 197: a digit of a column left out of its sum
    // Subtraction
    SmallerFromLarger, // 72 - 45 = 33
    BorrowNotTaken, // 72 - 45 = 37: the ten borrowed, the 7 left as it was
    ZeroNotPassedOn, // 403 - 158 = 345: the 0 made 9, the 4 left as it was
    ZeroLeftAsItIs, // 403 - 158 = 155: the 0 skipped, borrowed from twice
    StopsAtZero, // 403 - 158 = 255: the borrow stops at the 0, left as it is
    ZeroMinusDigit, // 50 - 23 = 33: 0 - 3 written as 3
    ZeroMinusDigitIsZero, // 50 - 23 = 30: 0 - 3 written as 0
    DigitMinusZero, // 57 - 20 = 30: 7 - 0 written as 0
    BorrowOnceOnly, // 633 - 157 = 536: a borrow once, then smaller from larger
    BorrowFromLeftmost, // 633 - 157 = 386: always borrowed from the leftmost digit
    BorrowSkipsEqual, // 654 - 258 = 306: the borrow skips the 5 over a 5
    TenNotAdded, // 72 - 45 = 25: the digit borrowed into made 10
    ZeroInsteadOfBorrow, // 72 - 45 = 30: 0 written where a borrow is needed
    EqualBorrows, // N - N borrows
    QuitAtBlank, // 345 - 21 = 24: stopped where the subtrahend ends
    OneOffBlank, // 345 - 21 = 224: 1 taken off a digit with none under it
    FillerCopied, // 5 - 2,35 = 3,35: the digits under the missing zeros copied
    // Multiplication
    ProductCarryForgotten, // 27 x 3 = 61
    CarryAddedFirst, // 27 x 3 = 121: (2 + 2) x 3 for 2 x 3 + 2
    CarryTimesDigit, // 63 x 8 = 124: 6 x 2, the carry for the multiplier
    NotShifted, // 23 x 45 = 207: the second partial product under the first
    ZeroAsOne, // 23 x 405: the partial product of the 0 written as 23
    ZeroRowLeftOut, // 23 x 405 = 1035: the 0's row left out, the next shifted once
    PlaceByPlace, // 29 x 38 = 132: units by units, tens by tens
    ProductFact, // one product of the tables wrong
    SumCarryForgotten, // the partial products added without their carries
    ProductCommaAsInSum, // 2,5 x 1,5 = 37,5: the comma under the factors' commas
    OneFactorsDecimals, // 3,25 x 1,4 = 45,5: one factor's decimal places counted
    // Division
    ZeroLeftOut, // 412 : 4 = 13
    DigitTooSmall, // 17 : 5 = 2 r 7
    DigitTooLarge, // the divisor times it does not fit
    NotBroughtDown, // the next digit not brought down beside a remainder
    DigitByDigit, // 74 : 3 = 21: each digit divided alone, the remainders dropped
    DivisionFact, // one product of the tables wrong, the remainder with it
    DivisorOnlyWhole, // 7,5 : 2,5 as 7,5 : 25: only the divisor made whole
    // Times or divided by 10, 100, 1000
    ZeroAfterDecimals, // 3,5 x 10 = 3,50: a 0 put after the digits
    CommaMovedAnotherWay, // 3,5 x 100 = 35: moved the wrong way, or by other places
    // Any operation with decimal numbers
    CommaForgotten, // 12,5 + 3,75 = 1625: the digits right, no comma
    // Numbers the child lines up ("Incolonna tu")
    NotUnderUnits, // 850 + 46: the 46 written under the 85
    NotUnderComma, // 12,5 + 3,75: the 5s under each other, not the commas
};

// Where on a sheet a mistake can happen: once, or at each step or fact
// where its operation's procedure can go that way.
enum class Applies {
    Always,
    EachColumnFromTens, // each column of an addition from the tens
    EachDigitOfManyAddends, // each digit of each addend of a sum of three or four
    ZeroInMultiplier, // a 0 among the multiplier's digits
    LongMultiplier, // a multiplier of two digits or more
    EachProduct, // each digit of the multiplicand by each of the multiplier
    ZeroInQuotient, // a 0 in the quotient after its first digit
    ShortDivisor, // a divisor of one digit
    EachStepWithDigit, // each smaller digit a step's quotient digit can be taken for
    EachStepBelowNine, // each larger digit a step's quotient digit can be taken for
    EachStepButLast, // each step a digit is brought down after
    EachDivisionFact, // each step's product, for a divisor of one digit
    MinuendFillers, // a minuend whose decimal places are completed with zeros
    DecimalDivisor, // a divisor with a comma, made whole first
    DecimalTimesPower, // a decimal times 10, 100, 1000
    EachOtherShift, // each other way the comma can be moved: Finding.at places
    // Each number the child lines up (Finding.step) that a way of lining up
    // puts elsewhere: from the left, from the right.
    EachShorterNumber,
    EachNumberWithFewerDecimals,
    // Where the comma goes, the digits right: Finding.value is the decimal
    // places it gives the number, -1 none.
    CommaInResult, // a result with a comma
    EqualFactorDecimals, // two factors with the same decimal places
    EachDecimalFactor, // each factor with decimal places, when they differ
};
// Whether the mistakes of a kind of place only put the comma elsewhere.
bool placesTheComma(Applies applies);
// Whether they line a number up elsewhere, the rest left to chance.
bool linesUpElsewhere(Applies applies);
// How many places a number the child lines up moves when its first digit
// goes under the longest's (from the left) or its last digit in the last
// column (from the right); 0 where it stays.
int linedUpShift(const Sheet &sheet, std::size_t k, bool fromTheLeft);
// Whether where they write a comma tells them apart: those, and the
// dividend made whole or not (75 and 7,5).
bool judgesCommas(Applies applies);

struct MistakeRow
{
    Mistake mistake;
    char sign; // ' ' for any operation
    std::string_view name; // as docs/quaderno.md and the tests call it
    Applies applies;
    std::string_view maybe; // the first time: a question with "forse"
    std::string_view surely; // on a second item: a statement
    bool fact; // a fact of the tables: named only where no procedure fits
    std::string_view source; // where it is described: docs/quaderno.md quotes it
};

// Every row, in the order of Mistake.
const std::vector<MistakeRow> &catalogue();
const MistakeRow &rowOf(Mistake mistake);

// One place a mistake can happen on a sheet: the step of a division or
// the partial product, the multiplicand's place (an addition's column),
// the wrong product or quotient digit taken and the fact it got wrong
// ("controlla 7 x 8").
struct Finding
{
    Mistake mistake = Mistake::CarryForgotten;
    int step = -1;
    int at = -1;
    int value = 0;
    int factLeft = 0, factRight = 0;
};

// Every place on the sheet where a mistake of the sheet's operation can
// happen.
std::vector<Finding> findingsOn(const Sheet &sheet);

} // namespace core
