// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Aiuto": help in three steps for the place the child is at. A sheet's
// work is cut into places, in the order a child works: a column of a sum
// or a difference, a digit of a partial product, a column of the partial
// products' sum, a step of a division, a number to line up, a decimal
// divisor made whole, a square of a comma moved, a result's comma. At a
// place, step 1 says where to look and what to do there, step 2 the fact
// in question, step 3 the place done: its squares with their right digits
// and the sentence that says how. Steps 1 and 2 give no number that is not
// already on the sheet; step 3 never goes past its own place.

#include "sheet.h"

#include <string>
#include <vector>

namespace core {

enum class HelpKind {
    LineUp, // a number lined up by the child
    Column, // a column of a sum
    Difference, // a column of a difference
    Product, // a digit of the multiplicand times one of the multiplier
    PartialsSum, // a column of the partial products' sum
    DivisionStep,
    MadeWhole, // a decimal divisor made whole, with the dividend
    Comma, // a result's comma, and any 0 written up to the units with it
    Moved, // a square of a number times or divided by 10, 100, 1000
};

struct HelpPlace
{
    HelpKind kind = HelpKind::Column;
    int anchor = -1; // the square its sentences name
    std::vector<int> squares; // the child's squares it writes, in the order written
    // The column's place, the partial product or the number (from 0), the
    // division's step; a moved square's place.
    int index = 0;
    int digit = 0; // a product's multiplicand digit, from the units
};

// A sheet's places in the order of the work; every square of the child's
// that the right work writes belongs to one.
std::vector<HelpPlace> helpPlaces(const Sheet &sheet);
// The place a square belongs to, else the nearest of its row; -1 none.
int placeOf(const Sheet &sheet, const std::vector<HelpPlace> &places, int square);
// Whether the k-th place is written right, or left to the head (a partial
// product not written under a result begun).
bool placeDone(
    const Sheet &sheet, const std::vector<HelpPlace> &places, std::size_t k, const Writing &writing);
// The first place not done; places.size() when all are.
int nextPlace(const Sheet &sheet, const std::vector<HelpPlace> &places, const Writing &writing);

struct HelpStep
{
    int step = 0; // 1, 2, 3; 0 with everything written
    std::string text;
    int square = -1; // the square it is about: where the cursor goes
    std::vector<int> squares; // step 3: the squares it writes, in the order written
    Writing writing; // step 3: those squares with their right digits, nothing elsewhere
};

// A place's step (1 to 3), from what the child has written so far: a
// number in steps 1 and 2 only where the child can read it.
HelpStep helpStep(const Sheet &sheet, const Writing &writing, const HelpPlace &place, int step);
// The help's word when nothing is left to write.
HelpStep nothingLeft();

} // namespace core
