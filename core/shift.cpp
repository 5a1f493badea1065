// SPDX-License-Identifier: GPL-3.0-or-later
// Times or divided by 10, 100, 1000 as Italian classes do it: no column
// work, the comma moved right or left by as many places as the zeros,
// zeros added where the digits run out. The number and the result stand
// in a table of places, one under the other; the mistakes are other ways
// of moving it.
#include "procedures.h"
#include "wording.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace core {

int zerosOf(std::uint32_t power)
{
    return power == 10 ? 1 : power == 100 ? 2 : power == 1000 ? 3 : 0;
}

bool movesTheComma(const ColumnItem &item)
{
    const int zeros = zerosOf(item.second);
    if (zeros == 0 || item.decimals[1] != 0 || !item.further.empty())
        return false;
    if (item.sign == 'x')
        return true;
    // By 10 a whole dividend is a division with its remainder, unless a
    // quotient with decimals is asked for.
    return item.sign == ':' && (zeros > 1 || item.decimals[0] > 0 || item.quotientDecimals > 0);
}

namespace {
// The digits of a number by their power of ten, from the lowest.
struct Placed
{
    std::vector<int> digits;
    int lowest = 0;
    int highest() const { return lowest + int(digits.size()) - 1; }
};

Placed given(const ColumnItem &item)
{
    Placed p{digitsOf(item.first), -item.decimals[0]};
    // 0,5 is written with its 0.
    while (p.highest() < 0)
        p.digits.push_back(0);
    return p;
}

// Moved by so many places (left for a multiplication), zeros up to the
// units and from the units to the first digit.
Placed moved(const Placed &number, int places)
{
    Placed p = number;
    p.lowest += places;
    while (p.lowest > 0) {
        p.digits.insert(p.digits.begin(), 0);
        --p.lowest;
    }
    while (p.highest() < 0)
        p.digits.push_back(0);
    return p;
}

int signedZeros(const ColumnItem &item)
{
    return item.sign == 'x' ? zerosOf(item.second) : -zerosOf(item.second);
}

void check(const ColumnItem &item)
{
    checkDecimals(item);
    if (item.first > kLargestColumnOperand || item.quotientDecimals < 0
        || item.quotientDecimals > kMostDecimals)
        throw std::invalid_argument("a number of more than seven digits");
    const Placed result = moved(given(item), signedZeros(item));
    if (result.lowest < -kMostDecimals || result.digits.size() > 7)
        throw std::invalid_argument("a result of more than seven digits or three decimal places");
}

// The places the table shows: the number's moved either way, so that it
// does not tell which, and one more after the comma for a 0 put after a
// decimal's digits.
std::pair<int, int> span(const ColumnItem &item)
{
    const Placed number = given(item);
    const int zeros = zerosOf(item.second);
    const int low = std::max(
        -kMostDecimals, std::min(number.lowest - (number.lowest < 0 ? 1 : 0), moved(number, -zeros).lowest));
    return {low, std::min(6, moved(number, zeros).highest())};
}

void layOut(Sheet &sheet)
{
    const std::pair<int, int> range = span(sheet.item);
    const int low = range.first, high = range.second;
    sheet.point = -low;
    const auto col = [&](int power) { return 1 + high - power; };
    sheet.columns = high - low + 2;
    sheet.lines = 4;
    SheetBuilder b(sheet);
    const Placed number = given(sheet.item);
    b.startRow("first", RowKind::FirstNumber, Ink::Printed);
    for (std::size_t k = 0; k < number.digits.size(); ++k) {
        const int power = number.lowest + int(k);
        b.add(1, col(power), power + sheet.point, {0, 0}, number.digits[k]);
    }
    if (number.lowest < 0)
        b.addComma(1, col(0), {0, 0}, true);
    b.startRow("result", RowKind::Result, Ink::Answer);
    for (int power = low; power <= high; ++power)
        b.add(2, col(power), power + sheet.point, {0, power + sheet.point});
    // A comma's place only where the result has decimals: 3,5 x 10 is 35.
    const bool decimals = resultDecimals(sheet.item) > 0;
    for (int power = low + 1; decimals && power <= high; ++power)
        b.addComma(2, col(power), {1, 0});
    sheet.captions.push_back({2, shiftCaption(sheet.item.sign, sheet.item.second)});
    sheet.start = sheet.find("result", sheet.point);
    sheet.rules.push_back({2, 1, sheet.columns - 1, false});
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int power = low; power <= high; ++power)
        sheet.heads[std::size_t(col(power))] = power + sheet.point;
    // The comma after the units; the zeros that end the decimals need not
    // be written.
    if (decimals) {
        sheet.pointRow = "result";
        sheet.pointPlaces = sheet.point;
        sheet.pointAfter = sheet.find("result", sheet.point);
    }
}

// A number written in the result's squares, by its places.
std::optional<Written> writePlaced(const Sheet &sheet, const Placed &p)
{
    Written w = blankWriting(sheet);
    for (std::size_t k = 0; k < p.digits.size(); ++k) {
        const int square = sheet.find("result", p.lowest + int(k) + sheet.point);
        if (square < 0)
            return std::nullopt;
        w.writing[std::size_t(square)] = p.digits[k];
    }
    return w;
}

std::optional<Written> write(const Sheet &sheet, const Finding *mistake)
{
    const Placed number = given(sheet.item);
    const int right = signedZeros(sheet.item);
    if (!mistake)
        return writePlaced(sheet, moved(number, right));
    switch (mistake->mistake) {
    case Mistake::ZeroAfterDecimals: {
        // 3,5 x 10 = 3,50: a 0 written after the digits, the comma where it was.
        Placed p = number;
        p.digits.insert(p.digits.begin(), 0);
        --p.lowest;
        return writePlaced(sheet, p);
    }
    case Mistake::CommaMovedAnotherWay:
        // Finding.at: the places moved, to the left for a product.
        if (mistake->at == right)
            return std::nullopt;
        return writePlaced(sheet, moved(number, mistake->at));
    default:
        return std::nullopt;
    }
}
} // namespace

const WrittenOperation kShift{'=', check, layOut, write, mayExplainAnywhere};

} // namespace core
