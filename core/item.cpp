// SPDX-License-Identifier: GPL-3.0-or-later
#include "item.h"

#include <algorithm>

namespace core {

std::vector<int> digitsOf(std::uint32_t n)
{
    std::vector<int> d;
    // The test comes after the first digit, so 0 gives one digit, not an empty list; 412 gives 2,
    // 1, 4.
    do {
        d.push_back(int(n % 10));
        n /= 10;
    } while (n != 0);
    return d;
}

std::vector<int> leftFirst(std::uint32_t n)
{
    std::vector<int> d = digitsOf(n);
    std::reverse(d.begin(), d.end());
    return d;
}

std::uint32_t numberOf(const std::vector<int> &unitsFirst)
{
    std::uint32_t n = 0;
    // Starts at the back, where the highest digit is: 2, 1, 4 makes 412. An empty list gives 0.
    for (auto i = unitsFirst.size(); i-- > 0;)
        n = n * 10 + std::uint32_t(unitsFirst[i]);
    return n;
}

std::vector<int> withoutLeadingZeros(std::vector<int> digits)
{
    // Units come first, so leading zeros are at the back: 5, 0, 0 becomes 5. The size test keeps
    // the last zero.
    while (digits.size() > 1 && digits.back() == 0)
        digits.pop_back();
    if (digits.empty())
        digits.push_back(0);
    return digits;
}

std::vector<std::uint32_t> operandsOf(const ColumnItem &item)
{
    std::vector<std::uint32_t> numbers{item.first, item.second};
    numbers.insert(numbers.end(), item.further.begin(), item.further.end());
    return numbers;
}

bool hasDecimals(const ColumnItem &item)
{
    return std::any_of(item.decimals.begin(), item.decimals.end(), [](int d) { return d > 0; });
}

int columnDecimals(const ColumnItem &item)
{
    return *std::max_element(item.decimals.begin(), item.decimals.end());
}

int resultDecimals(const ColumnItem &item)
{
    // Tested before the signs, since these items are also 'x' or ':'. 3,5 : 100 has 1 + 2 = 3
    // places; 3,5 x 100 would have -1, held at 0.
    if (movesTheComma(item))
        return std::max(
            0, item.decimals[0] + (item.sign == ':' ? zerosOf(item.second) : -zerosOf(item.second)));
    switch (item.sign) {
    case '+':
    case '-':
        return columnDecimals(item);
    case 'x':
        return item.decimals[0] + item.decimals[1];
    default:
        return 0;
    }
}

std::uint32_t powerOfTen(int places)
{
    std::uint32_t p = 1;
    for (int k = 0; k < places; ++k)
        p *= 10;
    return p;
}

WrittenNumber writtenNumber(const ColumnItem &item, std::size_t k)
{
    const std::uint32_t held = operandsOf(item).at(k);
    const int own = item.decimals.at(k);
    if (item.sign != '+' && item.sign != '-')
        return {held, own};
    // Takes off the zeros added to line up the commas: in 12,5 + 3,75 the first is held as 1250,
    // and 1250 / 10 gives 125 with one place.
    return {held / powerOfTen(columnDecimals(item) - own), own};
}

std::string numberText(WrittenNumber number)
{
    std::string digits = std::to_string(number.digits);
    if (number.decimals <= 0)
        return digits;
    // Zeros go in front until one digit stands before the comma: 75 with two places becomes 075,
    // then 0,75.
    if (digits.size() <= std::size_t(number.decimals))
        digits.insert(0, std::size_t(number.decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(number.decimals), 1, ',');
    return digits;
}

std::string itemText(const ColumnItem &item)
{
    const std::size_t n = operandsOf(item).size();
    std::string text = numberText(writtenNumber(item, 0));
    // Goes through writtenNumber, as the held operands of a sum may carry extra zeros.
    for (std::size_t k = 1; k < n; ++k)
        text += item.sign + numberText(writtenNumber(item, k));
    return text;
}

} // namespace core
