// SPDX-License-Identifier: GPL-3.0-or-later
#include "integer_text.h"

#include "errors.h"

#include <charconv>
#include <limits>

namespace core {
namespace {

bool allOf(std::string_view s, bool (*pred)(char))
{
    for (char c : s)
        if (!pred(c))
            return false;
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// from_chars reads the digits and reports out_of_range itself, so no
// arithmetic of ours can overflow.
std::optional<std::uint32_t> readUnsigned(std::string_view digits, int base)
{
    std::uint32_t value = 0;
    const char *end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value, base);
    // Callers pass only digits, so ptr != end cannot happen today; it keeps the
    // helper honest on its own.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> parseHex(std::string_view digits)
{
    if (digits.empty() || !allOf(digits, isHexDigit))
        return std::nullopt;
    const auto bits = readUnsigned(digits, 16);
    if (!bits)
        return std::nullopt;
    // Two's-complement reading of the 32 bits, done in 64 bits to stay defined.
    const std::int64_t wide = *bits;
    return static_cast<std::int32_t>(
        wide > std::numeric_limits<std::int32_t>::max() ? wide - (std::int64_t{1} << 32) : wide);
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    // parseInteger never passes an empty text; the check only guards front().
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !allOf(text, isDigit))
        return std::nullopt;
    const auto magnitude = readUnsigned(text, 10);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -std::int64_t{*magnitude} : std::int64_t{*magnitude};
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);

    if (startsWith(text, "0x") || startsWith(text, "0X"))
        return parseHex(text.substr(2));
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return parseHex(text.substr(1));
    return parseDecimal(text);
}

std::int32_t toInteger(std::string_view text)
{
    if (const auto value = parseInteger(text))
        return *value;
    throw InvalidInteger(text);
}

} // namespace core
