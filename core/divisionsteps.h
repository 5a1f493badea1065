// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A division's steps, as a child takes them from the left.

#include "item.h"

#include <cstdint>
#include <optional>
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

// The dividend a division works on, from the left: its digits with a 0
// before the comma where it has none (0,5), times 10 or 100 where the
// divisor has a comma (7,5 : 2,5 is 75 : 25), then the zeros added for
// the quotient's decimal places; the index of its units digit.
struct WorkDividend
{
    std::vector<int> digits;
    int units = 0;
    int whole = 0; // the digits before those added for the quotient
    int places() const { return int(digits.size()) - 1 - units; }
    std::uint32_t value() const { return numberOf({digits.rbegin(), digits.rend()}); }
};
WorkDividend workDividend(const ColumnItem &item);
// An item's division steps on its work dividend. A decimal quotient's first
// step ends at the units at the latest: 3 : 4 begins 0,.
std::vector<DivisionStep> divisionSteps(const ColumnItem &item);

// The remainder of a division with its decimal places (0,01 of 10 : 3 to
// two places), none for the other operations.
std::optional<WrittenNumber> remainderOf(const ColumnItem &item);
// A quotient digit 0 after the first: a division whose 0 can be left out.
bool zeroInside(const std::vector<DivisionStep> &steps);

} // namespace core
