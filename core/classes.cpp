// SPDX-License-Identifier: GPL-3.0-or-later
#include "classes.h"

#include "divisionsteps.h"
#include "layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace core {

namespace {
// The entries run: class, sign, lowest and highest first number, lowest and highest second,
// largest result, what the item must show, how often a 0 is put inside, numbers in the operation,
// then the decimal places of the first, the second and the quotient, and byTen. Numbers are held
// without their comma: 9'999 with one place is 999,9. Divisions have 0 as largest result, which
// keepsTo does not look at for them.
const std::vector<ClassRange> kRanges{
    {1, '+', 10, 99, 1, 99, 99, Shows::NoCarry, 0},
    {2, '+', 10, 999, 1, 999, 999, Shows::Carry, 0},
    {3, '+', 100, 9'999, 10, 9'999, 9'999, Shows::Carry, 0},
    {4, '+', 1'000, 99'999, 100, 99'999, 99'999, Shows::Carry, 0},
    {5, '+', 100'000, 9'999'999, 10'000, 9'999'999, 99'999'999, Shows::Carry, 0},
    {2, '+', 10, 99, 1, 99, 999, Shows::Carry, 0, 3},
    {3, '+', 10, 999, 10, 999, 9'999, Shows::Carry, 0, 3},
    {4, '+', 100, 9'999, 10, 9'999, 99'999, Shows::Carry, 0, 4},
    {5, '+', 1'000, 999'999, 100, 999'999, 9'999'999, Shows::Carry, 0, 4},
    {3, '+', 10, 9'999, 10, 9'999, 9'999, Shows::Carry, 0, 2, 1},
    {4, '+', 100, 99'999, 10, 99'999, 99'999, Shows::Carry, 0, 2, 2},
    {4, '+', 1'000, 999'999, 100, 999'999, 999'999, Shows::Carry, 0, 2, 3},
    {5, '+', 100, 999'999, 10, 99'999, 9'999'999, Shows::Carry, 0, 4, 2},
    {1, '-', 10, 99, 1, 99, 99, Shows::NoBorrow, 0},
    {2, '-', 10, 999, 1, 999, 999, Shows::BorrowNotAcrossZero, 0},
    {3, '-', 100, 9'999, 10, 9'999, 9'999, Shows::Borrow, 3},
    {4, '-', 1'000, 99'999, 100, 99'999, 99'999, Shows::Borrow, 3},
    {5, '-', 100'000, 9'999'999, 10'000, 9'999'999, 9'999'999, Shows::Borrow, 3},
    {3, '-', 10, 9'999, 10, 9'999, 9'999, Shows::Borrow, 3, 2, 1},
    {4, '-', 100, 99'999, 10, 99'999, 99'999, Shows::Borrow, 3, 2, 2},
    {4, '-', 1'000, 999'999, 100, 999'999, 999'999, Shows::Borrow, 3, 2, 3},
    {5, '-', 1'000, 9'999'999, 100, 9'999'999, 9'999'999, Shows::Borrow, 3, 2, 3},
    {2, 'x', 10, 99, 2, 9, 999, Shows::AnyProduct, 0},
    {3, 'x', 100, 999, 2, 9, 9'999, Shows::AnyProduct, 0},
    {3, 'x', 10, 99, 10, 99, 9'999, Shows::AnyProduct, 0},
    {4, 'x', 100, 9'999, 10, 99, 999'999, Shows::AnyProduct, 0},
    {5, 'x', 1'000, 99'999, 100, 999, kLargestColumnOperand, Shows::AnyProduct, 0},
    {4, 'x', 10, 9'999, 2, 9, 99'999, Shows::AnyProduct, 0, 2, 2},
    {5, 'x', 10, 9'999, 10, 99, 999'999, Shows::AnyProduct, 0, 2, 2, 2},
    {2, ':', 10, 99, 2, 9, 0, Shows::QuotientWithoutInnerZero, 0},
    {3, ':', 100, 9'999, 2, 9, 0, Shows::AnyQuotient, 3},
    {4, ':', 100, 9'999, 10, 99, 0, Shows::QuotientAtLeastOne, 3},
    {5, ':', 10'000, kLargestColumnOperand, 10, 99, 0, Shows::AnyQuotient, 3},
    {4, ':', 10, 999, 2, 9, 0, Shows::AnyQuotient, 0, 2, 0, 0, 2},
    {4, ':', 100, 9'999, 2, 9, 0, Shows::QuotientAtLeastOne, 0, 2, 1},
    {5, ':', 100, 9'999, 10, 99, 0, Shows::AnyQuotient, 0, 2, 0, 0, 3},
    {5, ':', 100, 99'999, 2, 99, 0, Shows::QuotientAtLeastOne, 0, 2, 2, 0, 1},
    {5, ':', 10, 9'999, 11, 99, 0, Shows::AnyQuotient, 0, 2, 1, 1, 1},
    {4, 'x', 1, 9'999, 10, 1'000, kLargestColumnOperand, Shows::AnyProduct, 0, 2, 2, 0, 0, true},
    {4, ':', 1, 9'999, 10, 1'000, 0, Shows::AnyQuotient, 0, 2, 2, 0, 0, true},
    {5, 'x', 1, 99'999, 10, 1'000, kLargestColumnOperand, Shows::AnyProduct, 0, 2, 3, 0, 0, true},
    {5, ':', 1, 99'999, 10, 1'000, 0, Shows::AnyQuotient, 0, 2, 2, 0, 0, true},
};

int classFor(char sign, int schoolClass)
{
    // The table has no products or divisions for class 1, so class 1 gets those of class 2.
    return (sign == 'x' || sign == ':') ? std::max(schoolClass, 2) : schoolClass;
}

// Both ends are included, and low must not exceed high: the distribution is undefined otherwise.
std::uint32_t between(std::mt19937 &random, std::uint32_t low, std::uint32_t high)
{
    return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
}

// A 0 put among a number's digits, never its first.
std::uint32_t withZeroInside(std::uint32_t n, std::mt19937 &random, bool keepUnits)
{
    std::vector<int> d = digitsOf(n);
    if (d.size() < 2)
        return n;
    // The digits count from the units, so starting at 1 spares them. 4'725 with its units kept
    // becomes 4'705 or 4'025.
    const std::size_t from = keepUnits ? 1 : 0;
    // No digit lies between the ones to keep, as in 47 with its units kept; this also keeps the
    // remainder below from dividing by 0.
    if (d.size() - 1 <= from)
        return n;
    d[from + random() % (d.size() - 1 - from)] = 0;
    return numberOf(d);
}

// A sum's carries, from the units.
std::vector<int> carriesOf(const ColumnItem &item)
{
    std::vector<int> carries;
    int carry = 0;
    std::vector<std::uint32_t> n = operandsOf(item);
    const auto digitsLeft
        = [&] { return std::any_of(n.begin(), n.end(), [](std::uint32_t v) { return v > 0; }); };
    // Goes on until the longest number is used up, shorter ones adding 0. 27 + 15 + 9 gives 21,
    // carry 2, then 5, carry 0: the result is {2, 0}. A carry out of the last column is listed
    // too.
    while (digitsLeft()) {
        int sum = carry;
        for (std::uint32_t &v : n) {
            sum += int(v % 10);
            v /= 10;
        }
        carry = sum / 10;
        carries.push_back(carry);
    }
    return carries;
}

std::uint64_t sumOf(const ColumnItem &item)
{
    // 64 bits, so that adding several 32-bit numbers does not wrap before the limit is checked.
    std::uint64_t sum = 0;
    for (const std::uint32_t n : operandsOf(item))
        sum += n;
    return sum;
}

// Borrows, and whether one goes across a 0 of the minuend.
std::pair<int, bool> borrowsOf(const ColumnItem &item)
{
    int borrows = 0, lent = 0;
    bool acrossZero = false;
    // Ends with the first number's digits, so the second must not be larger; keepsTo sees to that
    // before it calls shows.
    for (std::uint32_t a = item.first, b = item.second; a > 0; a /= 10, b /= 10) {
        const int top = int(a % 10) - lent, low = int(b % 10);
        // Read before lent changes, as it asks about the column just to the right. In 503 - 27 the
        // units borrow, the 0 has to lend and borrows in its turn, and the result is {2, true}.
        acrossZero = acrossZero || (lent && a % 10 == 0);
        lent = top < low ? 1 : 0;
        borrows += lent;
    }
    return {borrows, acrossZero};
}

bool shows(const ClassRange &r, const ColumnItem &item)
{
    switch (r.shows) {
    case Shows::NoCarry:
    case Shows::Carry: {
        const std::vector<int> c = carriesOf(item);
        const bool carry = std::any_of(c.begin(), c.end(), [](int v) { return v > 0; });
        return carry == (r.shows == Shows::Carry);
    }
    case Shows::NoBorrow:
        return borrowsOf(item).first == 0;
    case Shows::BorrowNotAcrossZero:
        return borrowsOf(item).first > 0 && !borrowsOf(item).second;
    case Shows::Borrow:
        return borrowsOf(item).first > 0;
    case Shows::AnyProduct:
    case Shows::AnyQuotient:
        return true;
    case Shows::QuotientWithoutInnerZero:
        // The whole quotient must be at least 1; only then are the steps worked out to look for a
        // 0 inside.
        return item.first / item.second >= 1 && !zeroInside(divisionSteps(item));
    case Shows::QuotientAtLeastOne:
        return item.first / item.second >= 1;
    }
    return false;
}

bool decimalsKeepTo(const ClassRange &r, const ColumnItem &item)
{
    const std::size_t n = operandsOf(item).size();
    // Places given to numbers the item does not have would belong to nothing, so they must be 0.
    for (std::size_t k = n; k < item.decimals.size(); ++k)
        if (item.decimals[k] != 0)
            return false;
    if (r.sign == '+' || r.sign == '-')
        return columnDecimals(item) == r.decimals;
    if (r.byTen)
        return item.decimals[0] <= r.decimals && item.decimals[1] == 0 && item.quotientDecimals == 0;
    // A limit of 0 wants a whole number, any other limit wants at least one decimal place: with 2,
    // one or two places pass and none fails.
    const auto within = [](int d, int most) { return most == 0 ? d == 0 : d >= 1 && d <= most; };
    return within(item.decimals[0], r.decimals) && within(item.decimals[1], r.secondDecimals)
        && item.quotientDecimals == r.quotientDecimals;
}

bool keepsTo(const ClassRange &r, const ColumnItem &item)
{
    if (!decimalsKeepTo(r, item))
        return false;
    // Both ways: a byTen row takes only items that move the comma, and the other rows refuse them,
    // even when their ranges would let the numbers in.
    if (r.byTen != (zerosOf(item.second) > 0 && movesTheComma(item)))
        return false;
    if (r.byTen) {
        if (item.sign != r.sign || item.first < r.firstLow || item.first > r.firstHigh)
            return false;
        // The result within the sheet's seven digits and three places.
        try {
            // The sheet is built only to see whether it can be; the exception is the answer no,
            // and the sheet is thrown away.
            sheetOf(item);
        } catch (const std::invalid_argument &) {
            return false;
        }
        return true;
    }
    if (item.sign != r.sign || item.first < r.firstLow || item.first > r.firstHigh
        || item.second < r.secondLow || item.second > r.secondHigh)
        return false;
    // The first two numbers have fields of their own, so a sum of four has two further ones.
    if (item.further.size() + 2 != r.addends)
        return false;
    for (const std::uint32_t n : item.further)
        if (n < r.secondLow || n > r.secondHigh)
            return false;
    if (item.sign == '+' && sumOf(item) > r.largestResult)
        return false;
    // Widened before multiplying, or the product would be worked out in 32 bits and could wrap to
    // a small number under the limit.
    if (item.sign == 'x' && std::uint64_t(item.first) * item.second > r.largestResult)
        return false;
    if (item.sign == '-' && item.second > item.first)
        return false;
    return shows(r, item);
}

// A sum's or a difference's numbers given decimal places: one at least
// with the columns' places, the others with fewer ending in the zeros the
// columns complete them with.
ColumnItem withDecimals(const ClassRange &r, ColumnItem item, std::mt19937 &random)
{
    if (r.decimals == 0)
        return item;
    // One number picked at random keeps all the places, so the columns really have r.decimals of
    // them.
    const std::size_t n = operandsOf(item).size(), full = random() % n;
    for (std::size_t k = 0; k < n; ++k) {
        const int own = k == full ? r.decimals : int(between(random, 0, std::uint32_t(r.decimals)));
        item.decimals[k] = own;
        std::uint32_t &held = k == 0 ? item.first : k == 1 ? item.second : item.further[k - 2];
        // With two places in the columns and one of its own, a number is cut to tens: 4'737
        // becomes 4'730, that is 47,3. Cutting can take away a carry or go below a range, which is
        // why makeItem checks after drawing.
        const std::uint32_t unit = powerOfTen(r.decimals - own);
        held -= held % unit;
    }
    return item;
}

ColumnItem draw(const ClassRange &r, std::mt19937 &random)
{
    if (r.byTen) {
        ColumnItem item{
            r.sign, between(random, r.firstLow, r.firstHigh), powerOfTen(int(between(random, 1, 3)))};
        item.decimals[0] = int(between(random, 0, std::uint32_t(r.decimals)));
        return item;
    }
    // True about once in zeroEvery draws; the first test keeps 0 from being used as a divisor.
    const bool zero = r.zeroEvery > 0 && random() % std::uint32_t(r.zeroEvery) == 0;
    if (r.sign == ':') {
        const std::uint32_t d = between(random, r.secondLow, r.secondHigh);
        // Drawing the quotient first lets a 0 be put into it. The bounds are rough: for 100 to
        // 9'999 and divisor 7 they are 14 to 1'428, and 1'428 x 7 + 6 = 10'002 is too large, so
        // keepsTo refuses it.
        std::uint32_t q = between(random, std::max<std::uint32_t>(1, r.firstLow / d), r.firstHigh / d);
        if (zero)
            q = withZeroInside(q, random, false);
        // The remainder stays below the divisor, so q is still the whole quotient.
        ColumnItem division{':', q * d + between(random, 0, d - 1), d};
        division.decimals[0] = r.decimals == 0 ? 0 : int(between(random, 1, std::uint32_t(r.decimals)));
        division.decimals[1] = r.secondDecimals;
        division.quotientDecimals = r.quotientDecimals;
        return division;
    }
    if (r.sign == 'x' && r.decimals > 0) {
        const auto places
            = [&](int most) { return most == 0 ? 0 : int(between(random, 1, std::uint32_t(most))); };
        // Braces evaluate from left to right, so the order of the random draws is fixed.
        return {'x', between(random, r.firstLow, r.firstHigh), between(random, r.secondLow, r.secondHigh), {},
            {places(r.decimals), places(r.secondDecimals)}};
    }
    std::uint32_t first = between(random, r.firstLow, r.firstHigh);
    // The units are kept, so the 0 falls where a borrow may have to cross it.
    if (zero)
        first = withZeroInside(first, random, true);
    // Each further number within what the sum may still grow by.
    ColumnItem item{r.sign, first, 0};
    std::uint64_t sum = first;
    for (std::size_t k = 1; k < (r.sign == '+' ? r.addends : 2); ++k) {
        std::uint32_t high = r.secondHigh;
        if (r.sign == '-')
            high = std::min(high, first);
        // The inner minimum keeps the subtraction from going below 0. With a largest result of 99
        // and a first number of 95, the second can be at most 4.
        if (r.sign == '+')
            high = std::uint32_t(
                std::min<std::uint64_t>(high, r.largestResult - std::min(sum, r.largestResult)));
        // Also guards between, which needs low not above high. A first number of 99 in class 1
        // leaves room for 0 where at least 1 is wanted; the second stays 0 and keepsTo refuses the
        // item.
        if (high < r.secondLow)
            return item; // does not keep to the class: drawn again
        const std::uint32_t n = between(random, r.secondLow, high);
        sum += n;
        if (k == 1)
            item.second = n;
        else
            item.further.push_back(n);
    }
    return withDecimals(r, item, random);
}
} // namespace

const std::vector<ClassRange> &classRanges()
{
    return kRanges;
}

// One matching row is enough. A class or sign without rows gives false, where makeItem throws.
bool keepsToClass(const ColumnItem &item, int schoolClass)
{
    const int c = classFor(item.sign, schoolClass);
    return std::any_of(kRanges.begin(), kRanges.end(),
        [&](const ClassRange &r) { return r.schoolClass == c && keepsTo(r, item); });
}

ColumnItem makeItem(int schoolClass, char sign, std::mt19937 &random)
{
    if (schoolClass < 1 || schoolClass > 5)
        throw std::invalid_argument("a class from 1 to 5");
    const int c = classFor(sign, schoolClass);
    // Pointers into kRanges, which is constant and never moves its rows.
    std::vector<const ClassRange *> rows;
    for (const ClassRange &r : kRanges)
        if (r.schoolClass == c && r.sign == sign)
            rows.push_back(&r);
    if (rows.empty())
        throw std::invalid_argument("not one of the four operations");
    // Draws until an item keeps to its row, so every row added to the table must be one that draw
    // can satisfy. The row is picked anew each time, so one that refuses many draws turns up less
    // often than the others.
    for (;;) {
        const ClassRange &r = *rows[random() % rows.size()];
        const ColumnItem item = draw(r, random);
        if (keepsTo(r, item))
            return item;
    }
}

} // namespace core
