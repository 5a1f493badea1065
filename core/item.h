// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exercise of the quaderno: two numbers (or a sum's up to four) and an
// operation's sign, as a teacher writes it on a line or in a link
// ("47+38", "412:4", "12,5+3,75").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The largest operand and result: seven digits; the largest multiplier
// (three digits) and divisor (two); the most addends of a sum.
inline constexpr std::uint32_t kLargestColumnOperand = 9'999'999;
inline constexpr std::uint32_t kLargestMultiplier = 999;
inline constexpr std::uint32_t kLargestDivisor = 99;
inline constexpr std::size_t kMostAddends = 4;
inline constexpr int kMostDecimals = 3;

struct ColumnItem
{
    char sign = '+'; // '+', '-', 'x' or ':'
    std::uint32_t first = 0; // the first addend, the minuend, the multiplicand, the dividend
    std::uint32_t second = 0; // the second addend, the subtrahend, the multiplier, the divisor
    std::vector<std::uint32_t> further = {}; // a sum's third and fourth addends
    // Each number's own decimal places, in the order of operandsOf. A sum's
    // or a difference's numbers are held with the places of the one with
    // most, as they are worked comma under comma (12,5 + 3,75 holds 1250
    // and 375); a factor, a dividend and a divisor as they are written.
    std::array<int, kMostAddends> decimals = {};
    // A division's quotient carried on to this many decimal places (or its
    // dividend's, if more), a 0 added to the remainder for each, stopping
    // where the remainder is 0; none: a whole quotient and its remainder.
    int quotientDecimals = 0;
};

inline bool operator==(const ColumnItem &a, const ColumnItem &b)
{
    return a.sign == b.sign && a.first == b.first && a.second == b.second && a.further == b.further
        && a.decimals == b.decimals && a.quotientDecimals == b.quotientDecimals;
}

// The item's numbers in the order they are written: two, or a sum's addends.
std::vector<std::uint32_t> operandsOf(const ColumnItem &item);

// Whether any of its numbers has a comma.
bool hasDecimals(const ColumnItem &item);
// The decimal places of the columns of a sum or a difference: its
// numbers' most.
int columnDecimals(const ColumnItem &item);
// The decimal places of the result: a sum's or a difference's columns,
// a product's factors' together, a number's moved by the zeros of 10,
// 100, 1000 (its zeros that end the decimals counted); none for a
// division in columns.
int resultDecimals(const ColumnItem &item);
// A number of the item as it is written: its digits and its decimal places.
struct WrittenNumber
{
    std::uint32_t digits = 0;
    int decimals = 0;
};
WrittenNumber writtenNumber(const ColumnItem &item, std::size_t k);
// A number with its comma, the Italian way: "12,5", "0,75", "3".
std::string numberText(WrittenNumber number);
// 10, 100, 1000 for 1, 2, 3 places.
std::uint32_t powerOfTen(int places);

// The digits of n, units first.
std::vector<int> digitsOf(std::uint32_t n);
// The digits of n, from the left.
std::vector<int> leftFirst(std::uint32_t n);
// The number whose digits, units first, these are.
std::uint32_t numberOf(const std::vector<int> &unitsFirst);
// Leading zeros off, one zero kept for nothing.
std::vector<int> withoutLeadingZeros(std::vector<int> unitsFirst);

// Whether an item is done by moving the comma, not in columns: times 10,
// 100 or 1000, divided by 100 or 1000, or by 10 with decimals.
bool movesTheComma(const ColumnItem &item);
// 1, 2, 3 for 10, 100, 1000; 0 for another number.
int zerosOf(std::uint32_t power);

// The item as an exercise is written in a link: "47+38", "850+107+46",
// "12,5+3,75".
std::string itemText(const ColumnItem &item);

} // namespace core
