// SPDX-License-Identifier: GPL-3.0-or-later
#include "link.h"

#include "layout.h"
#include "wording.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {
// True for an empty string too, which typedNumber relies on to accept ",5".
bool digitsOnly(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as typed: digits, and after one comma (or a point) its
// decimal places: "12,5", "0.75", ",5".
struct Typed
{
    std::string_view whole, decimals;
    bool readable = false;
};
Typed typedNumber(std::string_view s)
{
    // Only the first comma or point splits the number. A second one stays in the decimals, so
    // "1,2,3" fails the digit test.
    const std::size_t comma = s.find_first_of(",.");
    Typed t{s.substr(0, comma), comma == std::string_view::npos ? std::string_view() : s.substr(comma + 1)};
    // Without a comma there must be whole digits; with one there must be decimals. So "12," is
    // refused, while ",5" is read with an empty whole part.
    t.readable = digitsOnly(t.whole) && digitsOnly(t.decimals)
        && (comma == std::string_view::npos ? !t.whole.empty() : !t.decimals.empty());
    return t;
}

// Drops leading zeros but keeps one digit for a number that is all zeros or empty. The result is a
// view into s, which has to outlive it.
std::string_view significant(std::string_view s)
{
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : s.substr(first);
}

// Has no overflow check of its own: parseItem passes it at most seven digits, and 9999999 fits in
// 32 bits.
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
        // parseItem passes only characters from its own list of signs, so what arrives here is x,
        // X or *.
        return 'x';
    }
}
} // namespace

// Gives either an item or a sentence, never both. The text is split at its signs, each number is
// read, the values are built and the limits of the operation are tested last.
ParsedItem parseItem(std::string_view text, int quotientDecimals)
{
    // The first sign decides the operation, and it must have something on both sides, so "-5+3" is
    // refused.
    const std::size_t at = text.find_first_of("+-xX*:/");
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size())
        return {std::nullopt, unreadableItem(text)};
    // A sum may have more addends, each after its own "+".
    std::vector<std::string_view> numbers{text.substr(0, at)};
    for (std::size_t from = at + 1;;) {
        // Only "+" splits again. In "9-3-1" the second number is "3-1", which is not readable, and
        // "1++2" leaves an empty number that is refused as well.
        const std::size_t next = text[at] == '+' ? text.find('+', from) : std::string_view::npos;
        numbers.push_back(text.substr(from, next == std::string_view::npos ? next : next - from));
        if (next == std::string_view::npos)
            break;
        from = next + 1;
    }
    std::vector<Typed> typed;
    for (const std::string_view n : numbers)
        typed.push_back(typedNumber(n));
    if (!std::all_of(typed.begin(), typed.end(), [](const Typed &t) { return t.readable; }))
        return {std::nullopt, unreadableItem(text)};
    // This has to come before the loop that writes item.decimals[k], since it bounds k.
    if (numbers.size() > kMostAddends)
        return {std::nullopt, std::string(itemError(ItemError::TooManyAddends))};
    ColumnItem item{signOf(text[at])};
    int most = 0;
    for (const Typed &t : typed) {
        if (t.decimals.size() > std::size_t(kMostDecimals))
            return {std::nullopt, std::string(itemError(ItemError::TooManyDecimals))};
        most = std::max(most, int(t.decimals.size()));
    }
    // A sum's and a difference's numbers are held comma under comma.
    const bool columns = item.sign == '+' || item.sign == '-';
    std::vector<std::uint32_t> values;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const int own = int(typed[k].decimals.size());
        std::string digits = std::string(typed[k].whole) + std::string(typed[k].decimals);
        // With "12,5+3,75" most is 2, so the values become 1250 and 375, while item.decimals keeps
        // the 1 and 2 as typed.
        if (columns)
            digits.append(std::size_t(most - own), '0');
        // Leading zeros do not count towards the seven digits, but the zeros just added to
        // complete the decimals do.
        if (significant(digits).size() > 7)
            return {std::nullopt, std::string(itemError(ItemError::TooManyDigits))};
        values.push_back(valueOf(significant(digits)));
        item.decimals[k] = own;
    }
    item.first = values[0];
    item.second = values[1];
    item.further.assign(values.begin() + 2, values.end());
    // The range is checked for every sign, though only a division stores the number.
    if (quotientDecimals < 0 || quotientDecimals > kMostDecimals)
        return {std::nullopt, quotientDecimalsRefused(std::to_string(quotientDecimals))};
    if (item.sign == ':')
        item.quotientDecimals = quotientDecimals;
    // Two numbers of seven digits can multiply to nearly 10^14, so the product needs 64 bits.
    const std::uint64_t product = std::uint64_t(item.first) * item.second;
    const bool shift = movesTheComma(item);
    // The order of the tests matters. When the comma moves, only the decimals of the result are
    // tested here: the empty branch keeps the limits on multiplier, product and divisor from being
    // applied.
    std::optional<ItemError> error;
    if (item.sign == '-' && item.first < item.second)
        error = ItemError::MinuendTooSmall;
    else if (shift && resultDecimals(item) > kMostDecimals)
        error = ItemError::TooManyDecimals;
    else if (shift) {
    } else if (item.sign == 'x' && item.second > kLargestMultiplier)
        error = ItemError::MultiplierTooLong;
    else if (item.sign == 'x' && product > kLargestColumnOperand)
        error = ItemError::ProductTooLong;
    else if (item.sign == ':' && item.second == 0)
        error = ItemError::DivisionByZero;
    else if (item.sign == ':' && item.second > kLargestDivisor)
        error = ItemError::DivisorTooLong;
    // What is left: too many digits once the numbers are made whole or the
    // zeros added to the dividend.
    if (!error) {
        try {
            // A trial layout whose sheet is thrown away; only whether it is refused counts.
            sheetOf(item);
        } catch (const std::invalid_argument &) {
            error = ItemError::TooManyDigits;
        }
    }
    if (error)
        return {std::nullopt, std::string(itemError(*error))};
    return {item, {}};
}

// Parses the exercise first with no quotient decimals, so that its own errors are reported before
// any about the places.
ParsedItem parseLink(std::string_view exercise, std::optional<std::string_view> quotientDecimals)
{
    ParsedItem parsed = parseItem(exercise);
    if (!parsed.item || !quotientDecimals)
        return parsed;
    const std::string_view typed = *quotientDecimals;
    // Exactly one character is accepted, so "", "02" and "-1" are refused. The comparison works
    // only while kMostDecimals is a single digit.
    if (typed.size() != 1 || typed[0] < '0' || typed[0] > char('0' + kMostDecimals))
        return {std::nullopt, quotientDecimalsRefused(typed)};
    // The whole exercise is parsed again, because the places asked for can make a division too
    // long that fitted without them.
    return parseItem(exercise, typed[0] - '0');
}

} // namespace core
