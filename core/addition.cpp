// SPDX-License-Identifier: GPL-3.0-or-later
// Addition in columns, from the units, each carry written small above the
// next column; and its mistakes as ways of doing that otherwise.
#include "procedures.h"

#include <algorithm>
#include <stdexcept>

namespace core {

int digitAt(const std::vector<int> &digits, std::size_t i)
{
    return i < digits.size() ? digits[i] : 0;
}

void checkColumns(const ColumnItem &item)
{
    for (const std::uint32_t n : operandsOf(item))
        if (n > kLargestColumnOperand)
            throw std::invalid_argument("an operand of more than seven digits");
    if (item.further.size() + 2 > kMostAddends || (item.sign != '+' && !item.further.empty()))
        throw std::invalid_argument("more than two numbers but in a sum of at most four");
    if (item.sign == '-' && item.first < item.second)
        throw std::invalid_argument("a minuend smaller than its subtrahend");
    checkDecimals(item);
}

void checkDecimals(const ColumnItem &item)
{
    const std::vector<std::uint32_t> numbers = operandsOf(item);
    const bool columns = item.sign == '+' || item.sign == '-';
    for (std::size_t k = 0; k < item.decimals.size(); ++k) {
        const int d = item.decimals[k];
        if (d < 0 || d > kMostDecimals || (d > 0 && k >= numbers.size()))
            throw std::invalid_argument("more than three decimal places, or places of no number");
        // Held comma under comma: the places a number lacks are zeros.
        if (columns && k < numbers.size() && numbers[k] % powerOfTen(columnDecimals(item) - d) != 0)
            throw std::invalid_argument("a number not held with the columns' decimal places");
    }
}

namespace {
struct NumberRow
{
    const char *key;
    RowKind kind;
};
constexpr NumberRow kNumberRows[kMostAddends]{{"first", RowKind::FirstNumber},
    {"second", RowKind::SecondNumber}, {"third", RowKind::ThirdNumber}, {"fourth", RowKind::FourthNumber}};
} // namespace

namespace {
// A number the child lines up: a square in every column of the numbers, a
// comma's place between any two, written from the left before the work.
void layOutLinedUp(Sheet &sheet, SheetBuilder &b, std::size_t k, int shown)
{
    const int line = 2 + int(k);
    b.startRow(kNumberRows[k].key, kNumberRows[k].kind, Ink::Answer);
    sheet.rows.back().exact = true;
    sheet.rows.back().required = true;
    sheet.rows.back().fromUnits = false;
    for (int p = shown - 1; p >= 0; --p) {
        b.add(line, shown - 1 - p + (sheet.columns - shown), p, {-1, int(k)});
        // The zeros that complete its decimals may be written or not.
        b.last().zeroIsBlank = p < sheet.point - sheet.item.decimals[k];
    }
    for (int p = shown - 1; p >= 1; --p)
        b.addComma(line, shown - 1 - p + (sheet.columns - shown), {-1, int(k)});
    b.caption(line);
}
} // namespace

void layOutColumns(Sheet &sheet, bool adding)
{
    const std::vector<std::uint32_t> numbers = operandsOf(sheet.item);
    // Comma under comma: the numbers are held with the same decimal places,
    // the places a number lacks filled with zeros printed grey.
    sheet.point = columnDecimals(sheet.item);
    std::vector<std::vector<int>> digits;
    std::size_t longest = 0;
    for (const std::uint32_t n : numbers) {
        digits.push_back(digitsOf(n));
        // 0,5 is written with its 0.
        digits.back().resize(std::max(digits.back().size(), std::size_t(sheet.point) + 1), 0);
        longest = std::max(longest, digits.back().size());
    }
    const int places = int(longest), lastNumber = 1 + int(numbers.size());
    // A sum of up to four numbers needs at most one square more than its longest.
    const int shown = places + (adding ? 1 : 0);
    sheet.columns = places + 1;
    sheet.lines = lastNumber + 2;
    const auto col = [&](int place) { return places - place; };
    SheetBuilder b(sheet);
    std::vector<int> firstSquares;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (sheet.lineUp) {
            layOutLinedUp(sheet, b, k, places);
            for (int p = 0; k == 0 && p < int(digits[0].size()); ++p)
                firstSquares.push_back(sheet.find("first", p));
            continue;
        }
        b.startRow(kNumberRows[k].key, kNumberRows[k].kind, Ink::Printed);
        for (int p = 0; p < int(digits[k].size()); ++p) {
            const int square = b.add(2 + int(k), col(p), p, {0, p}, digits[k][std::size_t(p)]);
            b.last().filler = p < sheet.point - sheet.item.decimals[k];
            if (k == 0)
                firstSquares.push_back(square);
        }
        if (sheet.point > 0)
            b.addComma(2 + int(k), col(sheet.point), {0, sheet.point}, true);
        b.caption(2 + int(k));
    }
    b.startRow("above", adding ? RowKind::Carries : RowKind::Changes, Ink::Small);
    for (int p = adding ? 1 : 0; p < (adding ? shown : int(digits[0].size())); ++p) {
        b.add(1, col(p), p, {0, p});
        b.last().zeroIsBlank = adding;
        if (!adding) {
            b.last().wide = true;
            b.last().crosses = firstSquares[std::size_t(p)];
        }
    }
    b.caption(1);
    b.startRow("result", RowKind::Result, Ink::Answer);
    for (int p = 0; p < shown; ++p)
        b.add(lastNumber + 1, col(p), p, {0, p});
    if (sheet.point > 0) {
        for (int p = 1; p < shown; ++p)
            b.addComma(lastNumber + 1, col(p), {0, p});
        sheet.pointRow = "result";
        sheet.pointPlaces = sheet.point;
        sheet.pointAfter = sheet.find("result", sheet.point);
    }
    b.caption(lastNumber + 1);
    std::sort(sheet.captions.begin(), sheet.captions.end());
    sheet.marks.push_back({lastNumber, 0, adding ? "+" : "-"});
    sheet.rules.push_back({lastNumber + 1, 0, sheet.columns, false});
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int p = 0; p < shown; ++p)
        sheet.heads[std::size_t(col(p))] = p;
}

namespace {
struct Way
{
    bool carries = true; // false: each column's units alone
    std::size_t carryShift = 1; // 2: the carry one column too far left
    bool wholeSums = false; // each column's sum written whole
    bool unitsCarried = false; // the sum's tens written, its units carried
    std::size_t extraCarry = 0; // a carry of 1 into this column, where there is none
    bool lastCarryDropped = false; // the carry out of the last column not written
    bool zeroGivesZero = false; // a column with a 0 in it gives 0
    bool carryOfOne = false; // a carry of 2 or 3 carried as 1
    int leftOut = -1; // this addend's digit left out of the column at leftOutPlace
    std::size_t leftOutPlace = 0;
};

std::optional<Written> add(const Sheet &sheet, const Way &way)
{
    std::vector<std::vector<int>> addends;
    std::size_t n = 0;
    for (const std::uint32_t number : operandsOf(sheet.item)) {
        addends.push_back(digitsOf(number));
        n = std::max(n, addends.back().size());
    }
    const std::vector<int> &a = addends[0], &b = addends[1];
    Written w = blankWriting(sheet);
    std::vector<int> result, carries(n + way.carryShift + 1, 0);
    const auto carriesFrom = [&](std::size_t i) {
        return std::any_of(carries.begin() + std::ptrdiff_t(std::min(i, carries.size())), carries.end(),
            [](int c) { return c != 0; });
    };
    for (std::size_t i = 0; i < n || carriesFrom(i); ++i) {
        if (i >= n && way.lastCarryDropped)
            break;
        if (way.extraCarry > 0 && i == way.extraCarry) {
            if (carries[i] != 0 || i >= n)
                return std::nullopt;
            carries[i] = 1;
        }
        // 0 + N, of two numbers only.
        const bool both = addends.size() == 2 && i < a.size() && i < b.size();
        const bool zero = way.zeroGivesZero && both && (a[i] == 0) != (b[i] == 0);
        int plain = 0;
        for (std::size_t k = 0; k < addends.size(); ++k)
            if (!(int(k) == way.leftOut && i == way.leftOutPlace))
                plain += digitAt(addends[k], i);
        if (zero)
            plain = 0;
        const int sum = plain + carries[i];
        if (way.wholeSums) {
            if (i < n)
                for (const int d : digitsOf(std::uint32_t(plain)))
                    result.push_back(d);
            continue;
        }
        if (way.unitsCarried && sum >= 10) {
            if (i + 1 >= n) {
                // The last column's sum written whole.
                for (const int d : digitsOf(std::uint32_t(sum)))
                    result.push_back(d);
                break;
            }
            result.push_back(sum / 10);
            carries[i + 1] += sum % 10;
            continue;
        }
        result.push_back(way.carries ? sum % 10 : plain % 10);
        if (way.carries && sum >= 10)
            carries[i + way.carryShift] += way.carryOfOne ? 1 : sum / 10;
    }
    if (!writeNumber(sheet, w, "result", withoutLeadingZeros(result)))
        return std::nullopt;
    if (way.carries)
        writeByPlace(sheet, w, "above", carries, true);
    if (way.lastCarryDropped)
        for (const int i : sheet.rowOf("above")->squares)
            if (std::size_t(sheet.squares[std::size_t(i)].place) == n) {
                w.writing[std::size_t(i)] = std::nullopt;
                w.silent[std::size_t(i)] = true; // written above or not
            }
    if (!way.carries && !way.wholeSums)
        sayNothingOf(sheet, w, "above");
    return w;
}

std::optional<Written> write(const Sheet &sheet, const Finding *mistake)
{
    Way way;
    if (mistake)
        switch (mistake->mistake) {
        case Mistake::CarryForgotten:
            way.carries = false;
            break;
        case Mistake::WholeColumnSum:
            way.wholeSums = true;
            break;
        case Mistake::CarryTooFarLeft:
            way.carryShift = 2;
            break;
        case Mistake::UnitsCarried:
            way.unitsCarried = true;
            break;
        case Mistake::CarryWithoutNeed:
            way.extraCarry = std::size_t(std::max(mistake->at, 1));
            break;
        case Mistake::LastCarryDropped:
            way.lastCarryDropped = true;
            break;
        case Mistake::ZeroPlusDigitIsZero:
            if (sheet.item.further.size() > 0)
                return std::nullopt;
            way.zeroGivesZero = true;
            break;
        case Mistake::CarryOfTwoAsOne:
            way.carryOfOne = true;
            break;
        case Mistake::DigitLeftOut:
            way.leftOut = mistake->step;
            way.leftOutPlace = std::size_t(std::max(mistake->at, 0));
            break;
        default:
            return std::nullopt;
        }
    return add(sheet, way);
}

void layOut(Sheet &sheet)
{
    layOutColumns(sheet, true);
}

} // namespace

const WrittenOperation kAddition{'+', checkColumns, layOut, write, mayExplainAnywhere};

} // namespace core
