// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercises each class of primary school practises, for the four
// operations, as one table of ranges (docs/quaderno.md prints it); the
// item maker draws from it, and an item that tells mistakes apart.

#include "item.h"
#include "mistakes.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace core {

// What else an item of a class must show.
enum class Shows {
    NoCarry,
    Carry,
    NoBorrow,
    BorrowNotAcrossZero,
    Borrow,
    AnyProduct,
    QuotientWithoutInnerZero, // and at least 1
    AnyQuotient,
    QuotientAtLeastOne,
};

struct ClassRange
{
    int schoolClass;
    char sign;
    std::uint32_t firstLow, firstHigh;
    std::uint32_t secondLow, secondHigh;
    std::uint64_t largestResult; // of a sum or a product
    Shows shows;
    // One item in zeroEvery has a 0 inside its minuend or quotient; 0 none.
    int zeroEvery;
    // A sum's addends: the first and as many as this in the second's range.
    std::size_t addends = 2;
    // Decimal numbers. A sum's or a difference's: the columns' places, one
    // number at least with as many, the ranges on the numbers held comma
    // under comma. A product's: each factor's places, from 1 to these. A
    // dividend's: from 1 to these.
    int decimals = 0;
    int secondDecimals = 0;
    // A division's quotient carried on to this many decimal places.
    int quotientDecimals = 0;
    // Times or divided by 10, 100, 1000: the second number one of these.
    bool byTen = false;
};

const std::vector<ClassRange> &classRanges();

// Whether an item is one its class practises. Class 1 does not multiply
// or divide yet: it gets class 2's.
bool keepsToClass(const ColumnItem &item, int schoolClass);

// An item of the class. Throws std::invalid_argument for another class or
// sign.
ColumnItem makeItem(int schoolClass, char sign, std::mt19937 &random);

// Whether a child with the mistake writes, on the sheet, an answer other
// than the right one.
bool showsOn(const Sheet &sheet, Mistake mistake);

// An item of the class on which the findings' mistakes write answers that
// differ from each other and from every other mistake's, and, where such
// an item can be found, from the right one; none if none is found.
std::optional<ColumnItem> tellApart(
    const std::vector<Finding> &findings, int schoolClass, char sign, std::mt19937 &random);

} // namespace core
