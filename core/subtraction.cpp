// SPDX-License-Identifier: GPL-3.0-or-later
// Subtraction in columns, from the units, a ten borrowed from the digit to
// the left (the 0s between made 9) written small above the digits it
// changes; and its mistakes as ways of doing that otherwise. Each way
// follows its published description (docs/quaderno.md gives the source).
#include "procedures.h"

namespace core {

namespace {
// Where the ten is borrowed from.
enum class Lender {
    Next, // the nearest digit to the left
    Leftmost, // always the number's leftmost digit
    SkipEqual, // past the columns whose two digits are equal
};

// What happens to a 0 on the way to the digit that lends.
enum class AtZero {
    MadeNine, // right: made 9, the borrow goes on
    NineAndStop, // made 9, the borrow stops there
    Skipped, // left as it is, the borrow goes on past it
    Stop, // left as it is, the borrow stops there
};

// What a column whose top digit is the smaller one gets.
enum class Short {
    Borrow,
    SmallerFromLarger, // the smaller digit from the larger
    BorrowOnce, // borrows once, then the smaller from the larger
    Zero, // 0 written instead
};

struct Way
{
    Short shortColumn = Short::Borrow;
    Lender lender = Lender::Next;
    AtZero atZero = AtZero::MadeNine;
    bool decrement = true; // false: the ten borrowed, nothing made smaller
    bool tenNotAdded = false; // the digit borrowed into becomes 10
    bool zeroMinusDigit = false; // 0 - 3 written as 3
    bool zeroMinusDigitIsZero = false; // 0 - 3 written as 0
    bool digitMinusZero = false; // 7 - 0 written as 0
    bool equalBorrows = false; // 5 - 5 borrows too
    bool quitAtBlank = false; // stops where the subtrahend has no digit
    bool oneOffBlank = false; // takes 1 off a digit with none under it
    bool fillersCopied = false; // under a missing decimal place, the digit copied
};

struct Subtracted
{
    std::vector<int> top, above, result;
    int borrows = 0;
};

// Borrows for the digit at i; the changed digits are noted in above. False
// where the way comes to a digit it cannot make smaller.
bool borrowFor(std::size_t i, const std::vector<int> &under, Subtracted &s, const Way &way)
{
    const auto change = [&](std::size_t at, int value) {
        s.top[at] = value;
        s.above[at] = value;
    };
    ++s.borrows;
    if (way.decrement) {
        std::size_t lender = i + 1;
        if (way.lender == Lender::Leftmost)
            lender = s.top.size() - 1;
        if (way.lender == Lender::SkipEqual)
            while (lender < s.top.size() && lender < under.size() && s.top[lender] == under[lender])
                ++lender;
        bool stop = lender <= i;
        while (!stop && lender < s.top.size() && s.top[lender] == 0) {
            if (way.atZero == AtZero::MadeNine || way.atZero == AtZero::NineAndStop)
                change(lender, 9);
            stop = way.atZero == AtZero::NineAndStop || way.atZero == AtZero::Stop;
            ++lender;
        }
        if (!stop) {
            if (lender >= s.top.size() || s.top[lender] == 0)
                return false;
            change(lender, s.top[lender] - 1);
        }
    }
    change(i, way.tenNotAdded ? 10 : s.top[i] + 10);
    return true;
}

std::optional<Subtracted> subtract(const ColumnItem &item, const Way &way)
{
    Subtracted s;
    s.top = digitsOf(item.first);
    const std::vector<int> under = digitsOf(item.second);
    // The places the minuend lacks, completed with zeros.
    const std::size_t fillers = std::size_t(columnDecimals(item) - item.decimals[0]);
    s.above.assign(s.top.size(), -1);
    for (std::size_t i = 0; i < s.top.size(); ++i) {
        const bool blank = i >= under.size();
        const int top = s.top[i], low = digitAt(under, i);
        if (way.fillersCopied && i < fillers) {
            s.result.push_back(low);
            continue;
        }
        if (blank && way.quitAtBlank)
            break;
        if (blank && way.oneOffBlank) {
            if (top == 0)
                return std::nullopt;
            s.result.push_back(top - 1);
        } else if (way.digitMinusZero && !blank && low == 0 && top > 0) {
            s.result.push_back(0);
        } else if (top == 0 && low > 0 && (way.zeroMinusDigit || way.zeroMinusDigitIsZero)) {
            s.result.push_back(way.zeroMinusDigit ? low : 0);
        } else if (top > low || (top == low && !(way.equalBorrows && !blank && i + 1 < s.top.size()))) {
            s.result.push_back(top - low);
        } else if (way.shortColumn == Short::SmallerFromLarger
            || (way.shortColumn == Short::BorrowOnce && s.borrows > 0)) {
            s.result.push_back(low - top);
        } else if (way.shortColumn == Short::Zero) {
            s.result.push_back(0);
        } else {
            if (!borrowFor(i, under, s, way))
                return std::nullopt;
            // A ten borrowed for two equal digits leaves 10: its 0 is written.
            s.result.push_back((s.top[i] - low) % 10);
        }
    }
    return s;
}

std::optional<Way> wayOf(const Finding *mistake)
{
    Way way;
    if (!mistake)
        return way;
    switch (mistake->mistake) {
    case Mistake::SmallerFromLarger:
        way.shortColumn = Short::SmallerFromLarger;
        break;
    case Mistake::BorrowNotTaken:
        way.decrement = false;
        break;
    case Mistake::ZeroNotPassedOn:
        way.atZero = AtZero::NineAndStop;
        break;
    case Mistake::ZeroLeftAsItIs:
        way.atZero = AtZero::Skipped;
        break;
    case Mistake::StopsAtZero:
        way.atZero = AtZero::Stop;
        break;
    case Mistake::ZeroMinusDigit:
        way.zeroMinusDigit = true;
        break;
    case Mistake::ZeroMinusDigitIsZero:
        way.zeroMinusDigitIsZero = true;
        break;
    case Mistake::DigitMinusZero:
        way.digitMinusZero = true;
        break;
    case Mistake::BorrowOnceOnly:
        way.shortColumn = Short::BorrowOnce;
        break;
    case Mistake::BorrowFromLeftmost:
        way.lender = Lender::Leftmost;
        break;
    case Mistake::BorrowSkipsEqual:
        way.lender = Lender::SkipEqual;
        break;
    case Mistake::TenNotAdded:
        way.tenNotAdded = true;
        break;
    case Mistake::ZeroInsteadOfBorrow:
        way.shortColumn = Short::Zero;
        break;
    case Mistake::EqualBorrows:
        way.equalBorrows = true;
        break;
    case Mistake::QuitAtBlank:
        way.quitAtBlank = true;
        break;
    case Mistake::OneOffBlank:
        way.oneOffBlank = true;
        break;
    case Mistake::FillerCopied:
        way.fillersCopied = true;
        break;
    default:
        return std::nullopt;
    }
    return way;
}

std::optional<Written> write(const Sheet &sheet, const Finding *mistake)
{
    const std::optional<Way> way = wayOf(mistake);
    if (!way)
        return std::nullopt;
    const std::optional<Subtracted> s = subtract(sheet.item, *way);
    if (!s)
        return std::nullopt;
    Written w = blankWriting(sheet);
    if (!writeNumber(sheet, w, "result", withoutLeadingZeros(s->result)))
        return std::nullopt;
    writeByPlace(sheet, w, "above", s->above, false);
    return w;
}

void layOut(Sheet &sheet)
{
    layOutColumns(sheet, false);
}

} // namespace

const WrittenOperation kSubtraction{'-', checkColumns, layOut, write, mayExplainAnywhere};

} // namespace core
