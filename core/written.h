// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The written procedure of an operation in columns, as a child writes it on
// squared paper, and the mistakes children make in it: each mistake is a
// procedure of its own, run on the same numbers, and a candidate when it
// writes what the child wrote. Every digit is held by its place, units
// first; -1 is a square left empty.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The largest operand: seven digits.
inline constexpr std::uint32_t kLargestColumnOperand = 9'999'999;

struct ColumnItem
{
    char sign = '+'; // '+', '-', 'x' or ':'
    std::uint32_t first = 0; // the first addend, the minuend, the multiplicand, the dividend
    std::uint32_t second = 0; // the second addend, the subtrahend, the multiplier, the divisor
};

inline bool operator==(const ColumnItem &a, const ColumnItem &b)
{
    return a.sign == b.sign && a.first == b.first && a.second == b.second;
}

// The digits of n, units first.
std::vector<int> digitsOf(std::uint32_t n);
// The number whose digits, units first, these are.
std::uint32_t numberOf(const std::vector<int> &unitsFirst);
// Leading zeros off, one zero kept for nothing.
std::vector<int> withoutLeadingZeros(std::vector<int> unitsFirst);

// The item as an exercise is written on a line and in a link: "47+38".
std::string itemText(const ColumnItem &item);

// An item from its text ("47+38", "72-45"), or why not, in a sentence of
// Italian for the teacher who typed it.
struct ParsedItem
{
    std::optional<ColumnItem> item;
    std::string error;
};
ParsedItem parseItem(std::string_view text);

// The operation written out as it should be.
struct ColumnWork
{
    ColumnItem item;
    std::vector<int> first; // digits of the first number
    std::vector<int> second; // digits of the second number
    // Addition: the carry written small above each column (0 where none;
    // the units never get one). Subtraction: what each digit of the minuend
    // is changed to by a borrow (12 above a 2, 9 above a 0 borrowed across,
    // 6 above a 7 that lent), -1 where it stays.
    std::vector<int> above;
    std::vector<int> result; // no leading zeros, "0" for nothing
    // As many columns as the grid shows: the longest row.
    std::size_t columns() const;
};

// Throws std::invalid_argument for an item out of range: an operand of more
// than seven digits, a minuend smaller than its subtrahend, another sign.
ColumnWork writeOut(const ColumnItem &item);

// What the child wrote in the grid: the result row and the squares above.
struct ChildWork
{
    std::vector<int> result;
    std::vector<int> above;
};

enum class Mistake {
    // Addition
    CarryForgotten, // 47 + 38 = 75
    WholeColumnSum, // 47 + 38 = 715: the column's 15 written whole
    CarryTooFarLeft, // the carry added one column too far to the left
    // Subtraction
    SmallerFromLarger, // 72 - 45 = 33
    BorrowNotTaken, // 72 - 45 = 37: the ten borrowed, the 7 left as it was
    ZeroNotPassedOn, // 403 - 158 = 345: the 0 made 9, the 4 left as it was
    ZeroLeftAsItIs, // 403 - 158 = 155: the 0 skipped, borrowed from twice
    ZeroMinusDigit, // 50 - 23 = 33: 0 - 3 written as 3
    DigitMinusZero, // 57 - 20 = 30: 7 - 0 written as 0
};

// The mistakes an operation can show, in the order they are tried.
std::vector<Mistake> mistakesOf(char sign);

// What a child who makes this mistake writes; -1 in above where the mistake
// says nothing of a square.
ChildWork simulate(Mistake mistake, const ColumnWork &work);

struct Diagnosis
{
    bool right = false;
    // The first wrong column from the right (0 = units), -1 when right.
    int column = -1;
    // The mistakes whose work is what the child wrote: none for a right
    // answer, more than one when this item cannot tell them apart.
    std::vector<Mistake> candidates;
};

Diagnosis diagnose(const ColumnWork &work, const ChildWork &child);

// A place's name, as a screen reader and the sentences say it: "unità",
// "decine", ... "decine di milioni".
std::string_view placeName(std::size_t column);
// The place with its article, as a sentence says it: "le decine", "i milioni".
std::string placePhrase(std::size_t column);

// The one sentence after a wrong answer: where to look, and, with exactly
// one candidate, what probably happened ("forse" unless sure), never a digit
// of the answer. Empty for a right answer.
std::string hint(const Diagnosis &diagnosis, bool sure);

// Whether an addition or a subtraction is one the class practises.
bool keepsTo(const ColumnItem &item, int schoolClass);

// The items a class practises (classe 1 to 5), as docs/quaderno.md's table
// says. Throws std::invalid_argument for another class or sign.
ColumnItem makeItem(int schoolClass, char sign, std::mt19937 &random);

// An item of the class on which the mistakes write different answers, each
// of them wrong; none if no such item is found.
std::optional<ColumnItem> tellApart(
    const std::vector<Mistake> &mistakes, int schoolClass, char sign, std::mt19937 &random);

// La prova of a right result: the operation that checks it (the sum minus
// the second addend gives the first; the difference plus the subtrahend
// gives the minuend).
ColumnItem proof(const ColumnItem &item);

} // namespace core
