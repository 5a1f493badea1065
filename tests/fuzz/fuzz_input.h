// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fuzzer's bytes read as numbers, and the number a row of a sheet reads
// by plain arithmetic on its digits from the left.

#include "core/layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fuzzinput {

inline void require(bool ok)
{
    if (!ok)
        std::abort();
}

struct Bytes
{
    const std::uint8_t *data;
    std::size_t size;
    std::uint32_t next()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4 && size > 0; ++i, ++data, --size)
            v = v << 8 | *data;
        return v;
    }
    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    bool empty() const { return size == 0; }
};

// Any item the quaderno lays out.
inline core::ColumnItem anyItem(Bytes &in)
{
    const std::uint32_t kind = in.next() % 4;
    std::uint32_t a = in.next() % (core::kLargestColumnOperand + 1);
    std::uint32_t b = in.next() % (core::kLargestColumnOperand + 1);
    // Decimal places: a sum's and a difference's numbers held comma under
    // comma, each with its own places up to the columns'.
    const int columns = int(in.next() % (core::kMostDecimals + 1));
    const auto places = [&](std::uint32_t &held) {
        const int own = int(in.next() % std::uint32_t(columns + 1));
        held -= held % core::powerOfTen(columns - own);
        return own;
    };
    switch (kind) {
    case 0: {
        // Up to four numbers added.
        core::ColumnItem sum{'+', a, b};
        for (std::uint32_t more = in.next() % 3; more > 0; --more)
            sum.further.push_back(in.next() % (core::kLargestColumnOperand + 1));
        std::vector<std::uint32_t *> held{&sum.first, &sum.second};
        for (std::uint32_t &n : sum.further)
            held.push_back(&n);
        for (std::size_t k = 0; k < held.size(); ++k)
            sum.decimals[k] = places(*held[k]);
        return sum;
    }
    case 1: {
        core::ColumnItem difference{'-', std::max(a, b), std::min(a, b)};
        difference.decimals[0] = places(difference.first);
        difference.decimals[1] = places(difference.second);
        if (difference.first < difference.second)
            std::swap(difference.decimals[0], difference.decimals[1]),
                std::swap(difference.first, difference.second);
        return difference;
    }
    case 2: {
        b %= core::kLargestMultiplier + 1;
        core::ColumnItem product{
            'x', a % (core::kLargestColumnOperand / std::max<std::uint32_t>(b, 1) + 1), b};
        product.decimals[0] = int(in.next() % (core::kMostDecimals + 1));
        product.decimals[1] = int(in.next() % (core::kMostDecimals + 1));
        return product;
    }
    default:
        return {':', a, 1 + b % core::kLargestDivisor};
    }
}

// The number a row's digits read from the left, its empty squares and its
// comma skipped; none when it has no digit.
inline std::optional<std::uint64_t> rowValue(
    const core::Sheet &sheet, const core::Writing &w, const std::string &row)
{
    std::vector<std::pair<int, std::size_t>> squares;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == row && !sheet.squares[i].comma)
            squares.push_back({sheet.squares[i].column, i});
    std::sort(squares.begin(), squares.end());
    std::optional<std::uint64_t> v;
    for (const auto &[column, i] : squares)
        if (w[i])
            v = v.value_or(0) * 10 + std::uint64_t(*w[i]);
    return v;
}

// The commas written in a row.
inline int commasIn(const core::Sheet &sheet, const core::Writing &w, const std::string &row)
{
    int commas = 0;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        commas += sheet.squares[i].row == row && sheet.squares[i].comma && w[i];
    return commas;
}

// The digits written right of a row's one comma (of where the other
// writing has it); -1 without exactly one.
inline int placesAfterComma(const core::Sheet &sheet, const core::Writing &w, const std::string &row,
    const std::optional<core::Writing> &commaOf = std::nullopt)
{
    const core::Writing &commas_ = commaOf ? *commaOf : w;
    int commas = 0, column = 0, after = 0;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == row && sheet.squares[i].comma && commas_[i]) {
            ++commas;
            column = sheet.squares[i].column;
        }
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        after += sheet.squares[i].row == row && !sheet.squares[i].comma && w[i]
            && sheet.squares[i].column > column;
    return commas == 1 ? after : -1;
}

// The child's writing with the empty squares that end a number's
// decimals, where the other writing has 0 after its comma, made 0.
inline core::Writing withEndingZeros(
    const core::Sheet &sheet, core::Writing child, const core::Writing &other)
{
    for (const core::Row &row : sheet.rows) {
        int comma = -1;
        for (const int i : row.commas)
            if (other[std::size_t(i)])
                comma = sheet.squares[std::size_t(i)].column;
        if (comma < 0 || !row.fromUnits)
            continue;
        std::vector<std::size_t> squares;
        for (std::size_t i = 0; i < sheet.squares.size(); ++i)
            if (sheet.squares[i].row == row.key && !sheet.squares[i].comma && sheet.squares[i].column > comma)
                squares.push_back(i);
        std::sort(squares.begin(), squares.end(),
            [&](std::size_t a, std::size_t b) { return sheet.squares[a].column > sheet.squares[b].column; });
        for (const std::size_t i : squares) {
            if (child[i] || other[i] != 0)
                break;
            child[i] = 0;
        }
    }
    return child;
}

// A division's dividend as worked, and its decimal places: both numbers
// times 10 or 100 for a divisor with a comma, then a 0 more for each of
// the quotient's places asked, while the remainder is not 0.
inline std::pair<std::uint64_t, int> divisionWork(const core::ColumnItem &item)
{
    std::uint64_t n = item.first;
    for (int k = item.decimals[0]; k < item.decimals[1]; ++k)
        n *= 10;
    int places = std::max(0, item.decimals[0] - item.decimals[1]);
    for (; places < item.quotientDecimals && n % item.second != 0; ++places)
        n *= 10;
    return {n, places};
}

// The results that must be written, by plain arithmetic: row and value.
inline std::vector<std::pair<std::string, std::uint64_t>> resultsOf(const core::ColumnItem &item)
{
    // By 10, 100, 1000 the digits stay, with zeros up to the units.
    if (core::movesTheComma(item)) {
        std::uint64_t digits = item.first;
        const int zeros = item.second == 10 ? 1 : item.second == 100 ? 2 : 3;
        for (int k = item.decimals[0]; item.sign == 'x' && k < zeros; ++k)
            digits *= 10;
        return {{"result", digits}};
    }
    switch (item.sign) {
    case '+': {
        std::uint64_t sum = 0;
        for (const std::uint32_t n : core::operandsOf(item))
            sum += n;
        return {{"result", sum}};
    }
    case '-':
        return {{"result", item.first - item.second}};
    case 'x':
        return {{"result", std::uint64_t(item.first) * item.second}};
    default: {
        const auto [dividend, places] = divisionWork(item);
        (void)places;
        return {{"quotient", dividend / item.second}, {"remainder", dividend % item.second}};
    }
    }
}

// The result's decimal places by plain arithmetic: the numbers' most in
// a sum or a difference, a product's factors' together, a number's less
// or more the zeros of 10, 100, 1000, a quotient's from its division.
inline int resultPlaces(const core::ColumnItem &item)
{
    const int zeros = item.second == 10 ? 1 : item.second == 100 ? 2 : 3;
    if (core::movesTheComma(item))
        return std::max(0, item.decimals[0] + (item.sign == 'x' ? -zeros : zeros));
    switch (item.sign) {
    case 'x':
        return item.decimals[0] + item.decimals[1];
    case ':':
        return divisionWork(item).second;
    default:
        return *std::max_element(item.decimals.begin(), item.decimals.end());
    }
}

} // namespace fuzzinput
