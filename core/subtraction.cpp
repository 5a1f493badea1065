// SPDX-License-Identifier: GPL-3.0-or-later
// Subtraction in columns, from the units, a ten borrowed from the digit to
// the left (the 0s between made 9) written small above the digits it
// changes; and its mistakes as ways of doing that otherwise.
#include "procedures.h"

namespace core {

namespace {
// How a borrow is done: right, or in one of the ways children do it wrong.
enum class Borrow { Right, NotTaken, ZeroNotPassedOn, ZeroLeftAsItIs, None };

struct Way
{
    Borrow borrow = Borrow::Right;
    bool zeroMinusDigit = false; // 0 - 3 written as 3
    bool digitMinusZero = false; // 7 - 0 written as 0
};

// Borrows for the digit at i from the nearest digit to the left that has
// one to lend; the changed digits are noted in above.
void borrowFor(std::size_t i, std::vector<int> &top, std::vector<int> &above, Borrow borrow)
{
    const auto change = [&](std::size_t at, int value) {
        top[at] = value;
        above[at] = value;
    };
    std::size_t lender = i + 1;
    if (borrow != Borrow::NotTaken) {
        while (lender < top.size() && top[lender] == 0) {
            if (borrow != Borrow::ZeroLeftAsItIs)
                change(lender, 9);
            ++lender;
        }
        const bool acrossZero = lender > i + 1;
        if (lender < top.size() && !(borrow == Borrow::ZeroNotPassedOn && acrossZero))
            change(lender, top[lender] - 1);
    }
    change(i, top[i] + 10);
}

Written subtract(const Sheet &sheet, const Way &way)
{
    std::vector<int> top = digitsOf(sheet.item.first);
    const std::vector<int> under = digitsOf(sheet.item.second);
    std::vector<int> above(top.size(), -1), result;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const int low = digitAt(under, i);
        if (way.digitMinusZero && i < under.size() && low == 0 && top[i] > 0)
            result.push_back(0);
        else if (top[i] >= low)
            result.push_back(top[i] - low);
        else if (way.zeroMinusDigit && top[i] == 0)
            result.push_back(low);
        else if (way.borrow == Borrow::None)
            result.push_back(low - top[i]);
        else {
            borrowFor(i, top, above, way.borrow);
            result.push_back(top[i] - low);
        }
    }
    Written w = blankWriting(sheet);
    writeNumber(sheet, w, "result", withoutLeadingZeros(result));
    writeByPlace(sheet, w, "above", above, false);
    return w;
}

std::optional<Written> write(const Sheet &sheet, const Finding *mistake)
{
    Way way;
    if (mistake)
        switch (mistake->mistake) {
        case Mistake::SmallerFromLarger:
            way.borrow = Borrow::None;
            break;
        case Mistake::BorrowNotTaken:
            way.borrow = Borrow::NotTaken;
            break;
        case Mistake::ZeroNotPassedOn:
            way.borrow = Borrow::ZeroNotPassedOn;
            break;
        case Mistake::ZeroLeftAsItIs:
            way.borrow = Borrow::ZeroLeftAsItIs;
            break;
        case Mistake::ZeroMinusDigit:
            way.zeroMinusDigit = true;
            break;
        case Mistake::DigitMinusZero:
            way.digitMinusZero = true;
            break;
        default:
            return std::nullopt;
        }
    return subtract(sheet, way);
}

void layOut(Sheet &sheet)
{
    layOutColumns(sheet, false);
}

} // namespace

const WrittenOperation kSubtraction{'-', checkColumns, layOut, write, mayExplainAnywhere};

} // namespace core
