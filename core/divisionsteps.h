// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A division's steps, as a child takes them from the left.

#include <cstdint>
#include <vector>

namespace core {

// A step of a division: the dividend's digit (from the left) the partial
// dividend ends at, the number divided, the quotient digit, the remainder.
struct DivisionStep
{
    int end;
    std::uint32_t partial;
    int quotient;
    std::uint32_t remainder;
};
std::vector<DivisionStep> divide(std::uint32_t dividend, std::uint32_t divisor);
// A quotient digit 0 after the first: a division whose 0 can be left out.
bool zeroInside(const std::vector<DivisionStep> &steps);

} // namespace core
