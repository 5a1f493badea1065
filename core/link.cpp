// SPDX-License-Identifier: GPL-3.0-or-later
#include "link.h"

#include "wording.h"

#include <algorithm>

namespace core {

namespace {
bool digitsOnly(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view significant(std::string_view s)
{
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : s.substr(first);
}

std::uint32_t valueOf(std::string_view digits)
{
    std::uint32_t n = 0;
    for (const char c : digits)
        n = n * 10 + std::uint32_t(c - '0');
    return n;
}

// The sign as the quaderno writes it: "x" as the classic window does, the
// signs of a keyboard read as theirs.
char signOf(char typed)
{
    switch (typed) {
    case '+':
    case '-':
        return typed;
    case ':':
    case '/':
        return ':';
    default:
        return 'x';
    }
}
} // namespace

ParsedItem parseItem(std::string_view text)
{
    const std::size_t at = text.find_first_of("+-xX*:/");
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size())
        return {std::nullopt, unreadableItem(text)};
    const std::string_view a = text.substr(0, at), b = text.substr(at + 1);
    if (!digitsOnly(a) || !digitsOnly(b))
        return {std::nullopt, unreadableItem(text)};
    if (significant(a).size() > 7 || significant(b).size() > 7)
        return {std::nullopt, std::string(itemError(ItemError::TooManyDigits))};
    const ColumnItem item{signOf(text[at]), valueOf(significant(a)), valueOf(significant(b))};
    const std::uint64_t product = std::uint64_t(item.first) * item.second;
    std::optional<ItemError> error;
    if (item.sign == '-' && item.first < item.second)
        error = ItemError::MinuendTooSmall;
    else if (item.sign == 'x' && item.second > kLargestMultiplier)
        error = ItemError::MultiplierTooLong;
    else if (item.sign == 'x' && product > kLargestColumnOperand)
        error = ItemError::ProductTooLong;
    else if (item.sign == ':' && item.second == 0)
        error = ItemError::DivisionByZero;
    else if (item.sign == ':' && item.second > kLargestDivisor)
        error = ItemError::DivisorTooLong;
    if (error)
        return {std::nullopt, std::string(itemError(*error))};
    return {item, {}};
}

} // namespace core
