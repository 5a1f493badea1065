// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes.h"

#include "divisionsteps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace core {

namespace {
// A wrong product of the tables is tried within ten of the right one.
constexpr int kFactReach = 10;

// Pairs each digit of the multiplier with each digit of the multiplicand, even where a pair of
// digits repeats. For 3 x 4 the wrong products are 2 to 22 without 12, twenty findings; for 0 x 5
// they are 1 to 10, since none goes below zero.
void productFacts(const Sheet &sheet, Mistake mistake, std::vector<Finding> &out)
{
    const std::vector<int> a = digitsOf(sheet.item.first), b = digitsOf(sheet.item.second);
    for (std::size_t k = 0; k < b.size(); ++k)
        for (std::size_t c = 0; c < a.size(); ++c) {
            const int p = a[c] * b[k];
            for (int w = std::max(0, p - kFactReach); w <= p + kFactReach; ++w)
                if (w != p)
                    out.push_back({mistake, int(k), int(c), w, a[c], b[k]});
        }
}

// The wrong products a step of a division can take: the remainder is what
// is left of the partial dividend.
void factsOfStep(Mistake mistake, int step, const DivisionStep &s, int divisor, std::vector<Finding> &out)
{
    const int p = s.quotient * divisor;
    // A product above the partial dividend would leave a negative remainder. With partial 22,
    // divisor 4 and quotient digit 5, the right product is 20 and the wrong ones run from 10 to
    // 22, not to 30.
    const int highest = std::min(int(s.partial), p + kFactReach);
    for (int w = std::max(0, p - kFactReach); w <= highest; ++w)
        if (w != p)
            out.push_back({mistake, step, -1, w, s.quotient, divisor});
}

// Takes the cases findingsOn does not handle itself, each tied to a step of the division. A case
// unknown here too adds nothing.
void perStep(const Sheet &sheet, const MistakeRow &row, std::vector<Finding> &out)
{
    const std::uint32_t divisor = sheet.item.second;
    const std::vector<DivisionStep> steps = divisionSteps(sheet.item);
    for (int i = 0; i < int(steps.size()); ++i) {
        const DivisionStep &s = steps[std::size_t(i)];
        const bool last = i + 1 == int(steps.size());
        switch (row.applies) {
        case Applies::EachStepWithDigit:
            // Every digit smaller than the right one: a 3 gives 0, 1 and 2, and a 0 gives no
            // finding.
            for (int d = 0; d < s.quotient; ++d)
                out.push_back({row.mistake, i, -1, d});
            break;
        case Applies::EachStepBelowNine:
            // Every digit larger than the right one: a 7 gives 8 and 9, and a 9 gives none.
            for (int d = s.quotient + 1; d <= 9; ++d)
                out.push_back({row.mistake, i, -1, d});
            break;
        case Applies::EachStepButLast:
            // A division of a single step gets no finding here, since its first step is also its
            // last.
            if (!last)
                out.push_back({row.mistake, i});
            break;
        case Applies::EachDivisionFact:
            // With two digits the divisor's products are not facts of the tables.
            if (divisor > 9 || s.quotient < 1)
                break;
            factsOfStep(row.mistake, i, s, int(divisor), out);
            break;
        default:
            break;
        }
    }
}
} // namespace

// Walks the catalogue once and expands each row into its places on this sheet, so the findings
// keep the order of the catalogue. A row with a blank sign is tried for every operation. The cross
// of la prova del nove has no findings.
std::vector<Finding> findingsOn(const Sheet &sheet)
{
    std::vector<Finding> out;
    if (sheet.nines)
        return out;
    const std::vector<int> second = digitsOf(sheet.item.second);
    for (const MistakeRow &row : catalogue()) {
        if (row.sign != sheet.item.sign && row.sign != ' ')
            continue;
        const int d1 = sheet.item.decimals[0], d2 = sheet.item.decimals[1];
        switch (row.applies) {
        case Applies::Always:
            out.push_back({row.mistake});
            break;
        case Applies::EachDigitOfManyAddends:
            // Applies from three addends up, as further holds those after the second.
            if (!sheet.item.further.empty()) {
                const std::vector<std::uint32_t> addends = operandsOf(sheet.item);
                for (std::size_t k = 0; k < addends.size(); ++k)
                    for (std::size_t p = 0; p < digitsOf(addends[k]).size(); ++p)
                        out.push_back({row.mistake, int(k), int(p)});
            }
            break;
        case Applies::EachColumnFromTens: {
            std::size_t places = 0;
            for (const std::uint32_t n : operandsOf(sheet.item))
                places = std::max(places, digitsOf(n).size());
            // The longest operand sets the number of columns: 47 + 138 gives columns 1 and 2.
            // Column 0 is left out, so operands of one digit give nothing.
            for (int p = 1; p < int(places); ++p)
                out.push_back({row.mistake, -1, p});
            break;
        }
        case Applies::ZeroInMultiplier:
            if (std::find(second.begin(), second.end(), 0) != second.end())
                out.push_back({row.mistake});
            break;
        case Applies::LongMultiplier:
            if (second.size() > 1)
                out.push_back({row.mistake});
            break;
        case Applies::EachProduct:
            productFacts(sheet, row.mistake, out);
            break;
        case Applies::ShortDivisor:
            if (sheet.item.second <= 9)
                out.push_back({row.mistake});
            break;
        case Applies::ZeroInQuotient:
            if (zeroInside(divisionSteps(sheet.item)))
                out.push_back({row.mistake});
            break;
        case Applies::MinuendFillers:
            // True when the first number has fewer decimals than the columns hold, as in 5 - 2,75.
            if (d1 < columnDecimals(sheet.item))
                out.push_back({row.mistake});
            break;
        case Applies::DecimalTimesPower:
            if (movesTheComma(sheet.item) && sheet.item.sign == 'x' && d1 > 0)
                out.push_back({row.mistake});
            break;
        case Applies::EachOtherShift:
            // movesTheComma stands in the loop condition, so an item whose comma stays put gets no
            // finding.
            for (int places = -kMostDecimals; places <= kMostDecimals && movesTheComma(sheet.item); ++places)
                out.push_back({row.mistake, -1, places});
            break;
        case Applies::EachShorterNumber:
        case Applies::EachNumberWithFewerDecimals:
            // Runs only when the child lines the numbers up. A number whose shift is 0 would land
            // in its right columns, so it is no mistake and is passed over.
            for (std::size_t k = 0; sheet.lineUp && k < operandsOf(sheet.item).size(); ++k)
                if (linedUpShift(sheet, k, row.applies == Applies::EachShorterNumber) != 0)
                    out.push_back({row.mistake, int(k)});
            break;
        case Applies::DecimalDivisor:
            if (sheet.item.sign == ':' && d2 > 0)
                out.push_back({row.mistake});
            break;
        case Applies::CommaInResult:
            if (sheet.pointPlaces > 0)
                out.push_back({row.mistake, -1, -1, -1});
            break;
        case Applies::EqualFactorDecimals:
            // Two whole factors also have equal decimals, hence the test for d1 > 0. For 1,5 x 2,5
            // the finding carries 1.
            if (d1 > 0 && d1 == d2)
                out.push_back({row.mistake, -1, -1, d1});
            break;
        case Applies::EachDecimalFactor:
            for (const int d : {d1, d2})
                if (d > 0 && d1 != d2)
                    out.push_back({row.mistake, d == d1 ? 0 : 1, -1, d});
            break;
        default:
            perStep(sheet, row, out);
            break;
        }
    }
    return out;
}

// Wider than placesTheComma by one case, the decimal divisor.
bool judgesCommas(Applies applies)
{
    return placesTheComma(applies) || applies == Applies::DecimalDivisor;
}

bool linesUpElsewhere(Applies applies)
{
    return applies == Applies::EachShorterNumber || applies == Applies::EachNumberWithFewerDecimals;
}

// How many columns number k moves when it is lined up wrongly, positive towards the higher places.
// From the left, its first digit goes under that of the longest number; otherwise its last written
// digit goes to column 0. For 12,5 + 3,75 with point at 2, the first way moves 3,75 by 1 and the
// second moves 12,5 by -1.
int linedUpShift(const Sheet &sheet, std::size_t k, bool fromTheLeft)
{
    // Each number's places as it is written, without the zeros that
    // complete its decimals.
    const auto lowest = [&](std::size_t n) { return sheet.point - sheet.item.decimals[n]; };
    const auto highest = [&](std::size_t n) {
        const int digits = int(digitsOf(operandsOf(sheet.item)[n]).size());
        // A number below one still has its zero written before the comma: 0,75 has the value 75,
        // whose highest digit is in column 1, but it starts in column 2.
        return std::max(digits - 1, sheet.point);
    };
    if (!fromTheLeft)
        return -lowest(k);
    int top = 0;
    for (std::size_t n = 0; n < operandsOf(sheet.item).size(); ++n)
        top = std::max(top, highest(n));
    // Never negative, because top is the greatest of these heights; the longest number itself gets
    // 0.
    return top - highest(k);
}

// For the two cases about factors, findingsOn puts a count of decimals in the finding; for
// CommaInResult it puts -1.
bool placesTheComma(Applies applies)
{
    return applies == Applies::CommaInResult || applies == Applies::EqualFactorDecimals
        || applies == Applies::EachDecimalFactor;
}

} // namespace core
