// SPDX-License-Identifier: GPL-3.0-or-later
#include "divisionsteps.h"

#include "item.h"

#include <algorithm>

namespace core {

std::vector<DivisionStep> divide(std::uint32_t dividend, std::uint32_t divisor)
{
    const std::vector<int> digits = leftFirst(dividend);
    std::vector<DivisionStep> steps;
    std::uint32_t partial = 0;
    std::size_t i = 0;
    // The first digits taken: the fewest that the divisor goes into, or all.
    while (i < digits.size()) {
        partial = partial * 10 + std::uint32_t(digits[i]);
        ++i;
        if (partial >= divisor)
            break;
    }
    for (;;) {
        const DivisionStep s{int(i) - 1, partial, int(partial / divisor), partial % divisor};
        steps.push_back(s);
        if (i == digits.size())
            return steps;
        partial = s.remainder * 10 + std::uint32_t(digits[i]);
        ++i;
    }
}

bool zeroInside(const std::vector<DivisionStep> &steps)
{
    return std::any_of(steps.begin() + 1, steps.end(), [](const DivisionStep &s) { return s.quotient == 0; });
}

} // namespace core
