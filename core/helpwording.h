// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Italian of "Aiuto" and "Guarda come si fa": for each kind of place a
// child writes at, where to look and what to do there, the fact in
// question, and the step done, from the facts core/help.cpp finds on the
// sheet. Where a fact is not yet on the sheet, the first two say it in
// words, never by its digits.

#include "wording.h"

#include <string>
#include <vector>

namespace core {

// Each kind's first sentence begins where to look: "Nelle decine: ".
// A column of a sum, or of the partial products added up.
struct ColumnFacts
{
    std::vector<int> digits; // of the numbers that have one in this column
    bool digitsKnown = true; // all of them on the sheet
    int carryIn = 0; // 0: none
    bool carryKnown = false; // the carry written above
    int sum = 0;
    std::string written; // what goes in the result's square; empty: a 0 before the number
    int carryOut = 0;
    bool ofPartials = false;
};
std::string columnLook(const Where &where, const ColumnFacts &facts);
std::string columnFact(const ColumnFacts &facts);
std::string columnDone(const ColumnFacts &facts);

// A column of a difference.
struct DifferenceFacts
{
    int top = 0; // as printed
    int bottom = -1; // -1: nothing under it
    bool lent = false; // the top gave, or passed on, a ten to the column on its right
    int now = 0; // the top after that
    bool nowKnown = false; // written above it
    bool borrows = false;
    bool borrowKnown = false; // the borrowed value written above it
    // The digits the ten is borrowed from, nearest first, with what each becomes.
    std::vector<std::pair<int, int>> lenders;
    std::string written;
};
std::string differenceLook(const Where &where, const DifferenceFacts &facts);
std::string differenceFact(const DifferenceFacts &facts);
std::string differenceDone(const DifferenceFacts &facts);

// A digit of the multiplicand times a digit of the multiplier.
struct ProductFacts
{
    int digit = 0; // of the multiplicand
    int by = 0; // of the multiplier
    std::string
        byPlace; // the multiplier's digit's place: "unità", "decine"; empty for a multiplier of one digit
    int carryIn = 0;
    bool carryKnown = false;
    bool startsShifted = false; // a partial product's first digit, a column further left
    std::string written; // the last digit's product written whole
    int carryOut = 0;
};
std::string productLook(const Where &where, const ProductFacts &facts);
std::string productFact(const ProductFacts &facts);
std::string productDone(const ProductFacts &facts);

// A step of a division.
struct DivisionFacts
{
    std::string divisor;
    bool divisorKnown = true;
    int divisorLead = 0; // its first digit, for a divisor of two
    bool twoDigits = false;
    std::string partial; // the number divided
    bool partialKnown = true;
    int partialLead = 0; // its digits but the last, for a divisor of two
    bool first = false;
    int quotient = 0;
    std::string product;
    std::string remainder;
    std::string broughtDown; // empty: the last step
    bool productWritten = false; // the long form
};
std::string divisionLook(const Where &where, const DivisionFacts &facts);
std::string divisionFact(const DivisionFacts &facts);
std::string divisionDone(const DivisionFacts &facts);

// A decimal divisor made whole first, with the dividend.
struct MadeWholeFacts
{
    std::string dividend, divisor; // as given
    std::string madeDividend, madeDivisor;
    std::string power; // "10", "100"
};
std::string madeWholeLook(const Where &where, const MadeWholeFacts &facts);
std::string madeWholeFact(const MadeWholeFacts &facts);
std::string madeWholeDone(const MadeWholeFacts &facts);

// A number lined up in the columns by the child.
struct LineUpFacts
{
    std::string number; // "12,5"
    int units = 0;
    bool comma = false;
};
std::string lineUpLook(const Where &where, const LineUpFacts &facts);
std::string lineUpFact(const LineUpFacts &facts);
std::string lineUpDone(const LineUpFacts &facts);

// The comma of a result: under the numbers' commas, counted in a product's
// factors, in a quotient when the units are divided, after a moved comma's
// units.
enum class CommaWay { Under, Counted, InQuotient, Moved };
struct CommaFacts
{
    CommaWay way = CommaWay::Under;
    std::string first, second; // a product's factors
    int firstPlaces = 0, secondPlaces = 0;
    bool zerosBefore = false; // zeros written up to the units: 0,15
};
std::string commaLook(const Where &where, const CommaFacts &facts);
std::string commaFact(const CommaFacts &facts);
std::string commaDone(const CommaFacts &facts);

// A square of a number times or divided by 10, 100, 1000.
struct MovedFacts
{
    char sign = 'x';
    std::string power; // "100"
    int places = 1; // the zeros of the power
    std::string number; // "3,5"
    Where to; // the place it arrives in: "le centinaia"
    int digit = -1; // -1: no digit arrives, a 0 is written
    Where from; // the digit's own place: "le unità"
};
std::string movedLook(const Where &where, const MovedFacts &facts);
std::string movedFact(const MovedFacts &facts);
std::string movedDone(const MovedFacts &facts);

// The help's button: its caption, and what a screen reader calls it.
std::string_view helpCaption(); // "Aiuto"
std::string_view helpName();
// "Guarda come si fa" and its "Avanti", a square at a time.
std::string_view showHowCaption();
std::string_view nextSquareCaption(); // "Avanti"

// Help asked with the work all written.
std::string_view allWritten();

} // namespace core
