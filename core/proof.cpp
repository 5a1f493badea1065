// SPDX-License-Identifier: GPL-3.0-or-later
#include "proof.h"

#include "divisionsteps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace core {

std::vector<ProofStep> proofsOf(const ColumnItem &item)
{
    // By 10, 100, 1000: the other way back.
    if (movesTheComma(item)) {
        // The result held with its places: the number's digits and the
        // zeros the comma moved past (never fewer: its places are the most).
        const int places = resultDecimals(item);
        const int zeros = item.sign == 'x' ? zerosOf(item.second) : -zerosOf(item.second);
        const std::uint32_t result = item.first * powerOfTen(places - item.decimals[0] + zeros);
        return {{{item.sign == 'x' ? ':' : 'x', result, item.second, {}, {places, 0}}, false}};
    }
    switch (item.sign) {
    case '+': {
        // The result has the columns' decimal places.
        const int places = columnDecimals(item);
        if (item.further.empty())
            return {{{'-', item.first + item.second, item.second, {}, {places, item.decimals[1]}}, false}};
        // Many addends: added again from the last, the sum must be the same.
        std::vector<std::uint32_t> numbers = operandsOf(item);
        std::reverse(numbers.begin(), numbers.end());
        std::array<int, kMostAddends> decimals = item.decimals;
        std::reverse(decimals.begin(), decimals.begin() + std::ptrdiff_t(numbers.size()));
        return {{{'+', numbers[0], numbers[1], {numbers.begin() + 2, numbers.end()}, decimals}, false}};
    }
    case '-':
        return {{{'+', item.first - item.second, item.second, {}, {columnDecimals(item), item.decimals[1]}},
            false}};
    case 'x': {
        std::vector<ProofStep> steps;
        if (item.first <= kLargestMultiplier)
            steps.push_back(
                {{'x', item.second, item.first, {}, {item.decimals[1], item.decimals[0]}}, false});
        steps.push_back({item, true});
        return steps;
    }
    case ':': {
        // On the work dividend: a decimal quotient has its places.
        const WorkDividend work = workDividend(item);
        const int places = work.places();
        const std::uint32_t r = divisionSteps(item).back().remainder, q = work.value() / item.second;
        const int d = item.decimals[1], product = places + d;
        std::vector<ProofStep> steps{{{'x', q, item.second, {}, {places, d}}, false}};
        if (r != 0)
            steps.push_back({{'+', q * item.second, r, {}, {product, product}}, false});
        return steps;
    }
    }
    throw std::invalid_argument("not one of the four operations");
}

NineCross nineCross(const ColumnItem &item)
{
    const int left = int(item.first % 9), right = int(item.second % 9);
    return {left, right, (left * right) % 9, int(std::uint64_t(item.first) * item.second % 9)};
}

} // namespace core
