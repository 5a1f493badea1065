// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exercise from a teacher's link or command line.

#include "item.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// An item from its text ("47+38", "23*45", "412/4", "12,5+3,75"), a
// division's quotient to so many decimal places, or why not, in a
// sentence of Italian for the teacher who typed it.
struct ParsedItem
{
    std::optional<ColumnItem> item;
    std::string error;
};
ParsedItem parseItem(std::string_view text, int quotientDecimals = 0);

// An item from a link: its exercise and, where the link asks for them, the
// quotient's decimal places as typed after it ("2"), 0 to 3.
ParsedItem parseLink(std::string_view exercise, std::optional<std::string_view> quotientDecimals);

} // namespace core
