// SPDX-License-Identifier: GPL-3.0-or-later
#include "divisionsteps.h"

#include "item.h"

#include <algorithm>

namespace core {

namespace {
std::vector<DivisionStep> stepsOf(
    const std::vector<int> &digits, std::uint32_t divisor, std::size_t lastFirst)
{
    std::vector<DivisionStep> steps;
    std::uint32_t partial = 0;
    std::size_t i = 0;
    // The first digits taken: the fewest that the divisor goes into, or all
    // up to the last the first step may take.
    while (i < digits.size()) {
        partial = partial * 10 + std::uint32_t(digits[i]);
        ++i;
        if (partial >= divisor || i > lastFirst)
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

} // namespace

std::vector<DivisionStep> divide(std::uint32_t dividend, std::uint32_t divisor)
{
    const std::vector<int> digits = leftFirst(dividend);
    return stepsOf(digits, divisor, digits.size() - 1);
}

WorkDividend workDividend(const ColumnItem &item)
{
    WorkDividend w;
    w.digits = leftFirst(item.first);
    const int own = item.decimals[0], divisorPlaces = item.decimals[1];
    if (int(w.digits.size()) < own + 1)
        w.digits.insert(w.digits.begin(), std::size_t(own + 1) - w.digits.size(), 0);
    // A decimal divisor made whole: both numbers times 10 or 100.
    w.digits.insert(w.digits.end(), std::size_t(std::max(0, divisorPlaces - own)), 0);
    const int places = std::max(0, own - divisorPlaces);
    w.units = int(w.digits.size()) - 1 - places;
    while (w.units > 0 && w.digits.front() == 0) {
        w.digits.erase(w.digits.begin());
        --w.units;
    }
    w.whole = int(w.digits.size());
    // A 0 added to the remainder for each further place, while it is not 0.
    for (int added = places; added < item.quotientDecimals; ++added) {
        const std::vector<DivisionStep> steps = stepsOf(w.digits, item.second, std::size_t(w.units));
        if (steps.back().remainder == 0)
            break;
        w.digits.push_back(0);
    }
    return w;
}

std::vector<DivisionStep> divisionSteps(const ColumnItem &item)
{
    const WorkDividend w = workDividend(item);
    return stepsOf(w.digits, item.second, std::size_t(w.units));
}

std::optional<WrittenNumber> remainderOf(const ColumnItem &item)
{
    if (item.sign != ':' || item.second == 0 || movesTheComma(item))
        return std::nullopt;
    const WorkDividend w = workDividend(item);
    // Of a divisor made whole, a remainder of the numbers made larger.
    return WrittenNumber{divisionSteps(item).back().remainder, w.places() + item.decimals[1]};
}

bool zeroInside(const std::vector<DivisionStep> &steps)
{
    return std::any_of(steps.begin() + 1, steps.end(), [](const DivisionStep &s) { return s.quotient == 0; });
}

} // namespace core
