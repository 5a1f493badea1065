// SPDX-License-Identifier: GPL-3.0-or-later
// Division as Italian schools write it: the dividend left of the line, the
// divisor right of it and the quotient under the divisor; a step at a
// time, a quotient digit, (in the long form its product written and taken
// away,) the remainder under the digits divided and the next digit brought
// down beside it. Its mistakes are ways of doing a step otherwise.
#include "procedures.h"
#include "wording.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {
std::string remainderRow(int step, int steps)
{
    return step + 1 == steps ? "remainder" : "remainder" + std::to_string(step + 1);
}

std::string productRow(int step)
{
    return "product" + std::to_string(step + 1);
}

void check(const ColumnItem &item)
{
    if (item.second == 0 || item.second > kLargestDivisor || item.first > kLargestColumnOperand)
        throw std::invalid_argument(
            "a divisor of 0 or of more than two digits, or a dividend of more than seven");
    checkDecimals(item);
    if (item.quotientDecimals < 0 || item.quotientDecimals > kMostDecimals)
        throw std::invalid_argument("a quotient of more than three decimal places");
    if (workDividend(item).digits.size() > 7)
        throw std::invalid_argument("a dividend of more than seven digits with the zeros added");
}

// The squares a quotient can take: one a digit of the dividend that a step
// can end at, and one more, so that the grid never tells its length.
int quotientSquares(int dividendDigits, int divisorDigits)
{
    return std::max(dividendDigits - divisorDigits + 2, 2);
}

void layOutStep(Sheet &sheet, SheetBuilder &b, const DivisionStep &s, int i, int steps)
{
    const int n = int(workDividend(sheet.item).digits.size()), nd = int(digitsOf(sheet.item.second).size());
    const bool longForm = sheet.form == DivisionForm::Long;
    const auto placeAt = [&](int column) { return n - column; }; // under the dividend
    const int end = 1 + s.end; // the column of the partial dividend's units
    int line = 2 + (longForm ? 2 * i : i);
    if (longForm) {
        b.startRow(productRow(i), RowKind::Product, Ink::Answer, i + 1);
        const int from = std::max(1, end - int(digitsOf(s.partial).size()) + 1);
        for (int c = from; c <= end; ++c)
            b.add(line, c, placeAt(c), {i, 1});
        sheet.marks.push_back({line, from - 1, "-"});
        sheet.rules.push_back({line + 1, from, end - from + 1 + (i + 1 < steps ? 1 : 0), false});
        ++line;
    }
    const bool last = i + 1 == steps;
    b.startRow(
        remainderRow(i, steps), last ? RowKind::Remainder : RowKind::PartialRemainder, Ink::Answer, i + 1);
    // As wide as the divisor and one more: a remainder too large fits too.
    for (int c = std::max(1, end - nd); c <= end; ++c) {
        b.add(line, c, placeAt(c), {i, 2});
        b.last().spare = c == end - nd;
    }
    if (!last)
        b.add(line, end + 1, placeAt(end + 1), {i, 3});
}

void layOut(Sheet &sheet)
{
    const WorkDividend work = workDividend(sheet.item);
    const std::vector<int> &digits = work.digits, ds = leftFirst(sheet.item.second);
    const std::vector<DivisionStep> steps = divisionSteps(sheet.item);
    const int n = int(digits.size()), nd = int(ds.size()), m = int(steps.size());
    const int q = std::max(quotientSquares(n, nd), m + 1);
    sheet.point = work.places();
    // A decimal divisor is made whole first: the child writes both numbers
    // made larger where the dividend and the divisor stand.
    const bool madeWhole = sheet.item.decimals[1] > 0;
    const Ink given = madeWhole ? Ink::Answer : Ink::Printed;
    if (madeWhole)
        sheet.note = madeWholeNote(sheet.item.decimals[1]);
    // Column 0 holds a long division's minus signs; the dividend follows,
    // then the divisor and the quotient behind the line.
    const int right = n + 1;
    sheet.columns = right + std::max(nd, q);
    sheet.lines = 2 + (sheet.form == DivisionForm::Long ? 2 * m : m);
    SheetBuilder b(sheet);
    b.startRow("dividend", RowKind::Dividend, given);
    for (int j = 0; j < work.whole; ++j)
        b.add(1, 1 + j, n - 1 - j, {-1, 0}, madeWhole ? Digit() : Digit(digits[std::size_t(j)]));
    if (madeWhole) {
        for (int j = 0; j + 1 < work.whole; ++j)
            b.addComma(1, 1 + j, {-1, 1});
    } else if (work.units + 1 < work.whole) {
        b.addComma(1, 1 + work.units, {0, 0}, true);
    }
    // The zeros added for the quotient's places, printed grey.
    b.startRow("added", RowKind::Dividend, Ink::Printed);
    for (int j = work.whole; j < n; ++j) {
        b.add(1, 1 + j, n - 1 - j, {0, 0}, digits[std::size_t(j)]);
        b.last().filler = true;
    }
    if (work.units + 1 == work.whole && work.whole < n)
        b.addComma(1, 1 + work.units, {0, 0}, true);
    // The divisor's places are its own, not the dividend's columns'.
    b.startRow("divisor", RowKind::Divisor, given);
    for (int j = 0; j < nd; ++j)
        b.add(
            1, right + j, nd - 1 - j + sheet.point, {-1, 0}, madeWhole ? Digit() : Digit(ds[std::size_t(j)]));
    b.startRow("quotient", RowKind::Quotient, Ink::Answer);
    for (int j = 0; j < q; ++j) {
        b.add(2, right + j, j, {j, 0});
        b.last().spare = j >= m;
    }
    // The quotient's comma goes in when the dividend's units are divided.
    if (sheet.point > 0) {
        for (int j = 0; j + 1 < q; ++j)
            b.addComma(2, right + j, {m, 0});
        const auto units = std::find_if(
            steps.begin(), steps.end(), [&](const DivisionStep &s) { return s.end == work.units; });
        sheet.pointRow = "quotient";
        sheet.pointPlaces = sheet.point;
        sheet.pointAfter = sheet.rows.back().squares[std::size_t(units - steps.begin())];
    }
    for (int i = 0; i < m; ++i)
        layOutStep(sheet, b, steps[std::size_t(i)], i, m);
    sheet.rules.push_back({1, right, sheet.lines - 1, true});
    sheet.rules.push_back({2, right, std::max(nd, q), false});
    sheet.arcLine = 1;
    sheet.arcFirst = 1;
    sheet.arcLast = 1 + steps.front().end;
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int j = 0; j < n; ++j)
        sheet.heads[std::size_t(1 + j)] = n - 1 - j;
}

// A step's remainder with the next digit brought down beside it (or not):
// the digit the next step's partial dividend adds to the right remainder.
bool writeRemainder(const Sheet &sheet, Written &w, const std::vector<DivisionStep> &steps, int step,
    std::uint32_t remainder, bool bringDown)
{
    const bool last = step + 1 == int(steps.size());
    const std::string key = remainderRow(step, int(steps.size()));
    if (!writeNumber(sheet, w, key, digitsOf(remainder), last ? 0 : 1))
        return false;
    if (!last && bringDown)
        w.writing[std::size_t(sheet.rowOf(key)->squares.front())]
            = int(steps[std::size_t(step) + 1].partial - 10 * steps[std::size_t(step)].remainder);
    return true;
}

// The numbers made larger where the divisor has a comma: the dividend as
// the work has it (or, with only the divisor made whole, as it is given).
void writeMadeWhole(const Sheet &sheet, Written &w, bool divisorOnly)
{
    const Row *dividend = sheet.rowOf("dividend");
    if (dividend->ink != Ink::Answer)
        return;
    const WorkDividend work = workDividend(sheet.item);
    std::vector<int> digits(work.digits.begin(), work.digits.begin() + work.whole);
    int units = work.units;
    if (divisorOnly) {
        ColumnItem given = sheet.item;
        given.decimals[1] = 0;
        given.quotientDecimals = 0;
        const WorkDividend asGiven = workDividend(given);
        digits = asGiven.digits;
        units = asGiven.units;
    }
    writeNumber(sheet, w, "dividend", {digits.rbegin(), digits.rend()});
    if (units + 1 < int(digits.size()))
        w.writing[std::size_t(commaOn(sheet, dividend->squares[std::size_t(int(digits.size()) - 1 - units)]))]
            = kComma;
    writeNumber(sheet, w, "divisor", digitsOf(sheet.item.second));
}

Written rightWork(const Sheet &sheet, const std::vector<DivisionStep> &steps)
{
    Written w = blankWriting(sheet);
    writeMadeWhole(sheet, w, false);
    const Row &quotient = *sheet.rowOf("quotient");
    for (int i = 0; i < int(steps.size()); ++i) {
        const DivisionStep &s = steps[std::size_t(i)];
        w.writing[std::size_t(quotient.squares[std::size_t(i)])] = s.quotient;
        if (sheet.form == DivisionForm::Long)
            writeNumber(sheet, w, productRow(i), digitsOf(std::uint32_t(s.quotient) * sheet.item.second));
        writeRemainder(sheet, w, steps, i, s.remainder, true);
    }
    return w;
}

// A quotient's digits from the left, and the rest of the work left to
// chance; none where they do not fit its squares.
std::optional<Written> quotientAlone(const Sheet &sheet, const std::vector<int> &q)
{
    const Row &quotient = *sheet.rowOf("quotient");
    if (q.empty() || q.size() > quotient.squares.size())
        return std::nullopt;
    Written w = blankWriting(sheet);
    for (const Row &row : sheet.rows)
        if (row.ink == Ink::Answer && row.key != "quotient")
            sayNothingOf(sheet, w, row.key);
    for (std::size_t j = 0; j < q.size(); ++j)
        w.writing[std::size_t(quotient.squares[j])] = q[j];
    return w;
}

// The 0s of the quotient after its first digit left out.
std::optional<Written> zeroLeftOut(const Sheet &sheet, const std::vector<DivisionStep> &steps)
{
    std::vector<int> q;
    for (const DivisionStep &s : steps)
        if (s.quotient != 0 || q.empty())
            q.push_back(s.quotient);
    return quotientAlone(sheet, q);
}

// Each digit of the dividend divided on its own, its remainder dropped:
// a quotient digit for each.
std::optional<Written> digitByDigit(const Sheet &sheet)
{
    const std::uint32_t divisor = sheet.item.second;
    if (divisor > 9)
        return std::nullopt;
    const std::vector<int> digits = workDividend(sheet.item).digits;
    std::vector<int> q;
    for (const int d : digits)
        if (d >= int(divisor) || !q.empty())
            q.push_back(d / int(divisor));
    std::optional<Written> w = quotientAlone(sheet, q);
    // The remainder left is the last digit's own.
    if (w)
        writeNumber(sheet, *w, "remainder", digitsOf(std::uint32_t(digits.back()) % divisor));
    return w;
}

std::optional<Written> write(const Sheet &sheet, const Finding *mistake)
{
    const std::uint32_t divisor = sheet.item.second;
    const std::vector<DivisionStep> steps = divisionSteps(sheet.item);
    Written w = rightWork(sheet, steps);
    if (!mistake)
        return w;
    if (mistake->mistake == Mistake::ZeroLeftOut)
        return zeroLeftOut(sheet, steps);
    if (mistake->mistake == Mistake::DigitByDigit)
        return digitByDigit(sheet);
    if (mistake->mistake == Mistake::DivisorOnlyWhole) {
        // The rest is a division of other numbers: anyone's guess.
        Written only = blankWriting(sheet);
        for (const Row &row : sheet.rows)
            if (row.ink == Ink::Answer)
                sayNothingOf(sheet, only, row.key);
        writeMadeWhole(sheet, only, true);
        return only;
    }
    const int m = int(steps.size()), i = mistake->step;
    if (i < 0 || i >= m)
        return std::nullopt;
    // Everything after the step: the mistake says nothing of it.
    const Row &quotient = *sheet.rowOf("quotient");
    // A quotient digit taken wrong still leaves a digit for every step.
    const bool goesOn = mistake->mistake != Mistake::NotBroughtDown;
    w.filled.assign(w.writing.size(), false);
    for (int j = i + 1; j < int(quotient.squares.size()); ++j) {
        const std::size_t square = std::size_t(quotient.squares[std::size_t(j)]);
        w.writing[square] = std::nullopt;
        w.silent[square] = true;
        w.filled[square] = goesOn && j < m;
    }
    for (int j = i + 1; j < m; ++j) {
        sayNothingOf(sheet, w, productRow(j));
        sayNothingOf(sheet, w, remainderRow(j, m));
    }
    const DivisionStep &s = steps[std::size_t(i)];
    int digit = s.quotient;
    std::uint32_t taken = std::uint32_t(s.quotient) * divisor;
    bool written = true;
    switch (mistake->mistake) {
    case Mistake::DigitTooSmall:
        digit = mistake->value;
        taken = std::uint32_t(std::max(digit, 0)) * divisor;
        // No quotient begins with 0.
        written = digit >= (i == 0 ? 1 : 0) && digit < s.quotient
            && writeRemainder(sheet, w, steps, i, s.partial - taken, true);
        break;
    case Mistake::DigitTooLarge:
        // The product does not fit: what the child takes away is anyone's guess.
        digit = mistake->value;
        written = digit > s.quotient;
        taken = std::uint32_t(std::max(digit, 0)) * divisor;
        sayNothingOf(sheet, w, remainderRow(i, m));
        break;
    case Mistake::NotBroughtDown:
        written = i + 1 < m && writeRemainder(sheet, w, steps, i, s.remainder, false);
        break;
    case Mistake::DivisionFact:
        taken = std::uint32_t(mistake->value);
        written = taken <= s.partial && writeRemainder(sheet, w, steps, i, s.partial - taken, true);
        break;
    default:
        return std::nullopt;
    }
    if (!written || digit < 0 || digit > 9)
        return std::nullopt;
    w.writing[std::size_t(quotient.squares[std::size_t(i)])] = digit;
    if (sheet.form == DivisionForm::Long && !writeNumber(sheet, w, productRow(i), digitsOf(taken)))
        return std::nullopt;
    return w;
}

// A mistake of one step leaves the steps before it right and says nothing
// of those after: the first wrong square is of its own step.
bool mayExplain(const Sheet &sheet, const Finding &f, int square)
{
    return f.step < 0 || sheet.squares[std::size_t(square)].step.major == f.step;
}
} // namespace

const WrittenOperation kDivision{':', check, layOut, write, mayExplain};

} // namespace core
