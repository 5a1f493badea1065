// SPDX-License-Identifier: GPL-3.0-or-later
// Multiplication in columns: a partial product a digit of the multiplier,
// each from the units with its carries written small above the factors,
// each a place further left; then their sum. By one digit the product
// stands straight under the factors. Its mistakes are ways of doing that
// otherwise.
#include "procedures.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {
struct Way
{
    bool productCarries = true;
    bool carryFirst = false;
    bool carryTimes = false; // a digit with a carry multiplied by the carry
    bool shift = true;
    bool zeroAsOne = false;
    bool sumCarries = true;
    bool skipZeroRows = false; // a 0's partial product left out, the next shifted once
    bool placeByPlace = false; // units by units, tens by tens: no partial products
    // One fact of the tables taken wrong: partial product, multiplicand's
    // place, the product taken.
    int factRow = -1, factPlace = -1, factValue = 0;
};

struct Multiplied
{
    std::vector<std::vector<int>> carries; // per partial product, by the multiplicand's place
    std::vector<std::vector<int>> partials; // per partial product, from its own units
    std::vector<int> sumCarries; // by place
    std::vector<int> product; // by place
};

std::vector<int> partialProduct(
    const std::vector<int> &a, int by, int k, const Way &way, std::vector<int> &carries)
{
    std::vector<int> row;
    carries.assign(a.size(), 0);
    int carry = 0;
    for (std::size_t c = 0; c < a.size(); ++c) {
        const bool fact = k == way.factRow && int(c) == way.factPlace;
        const int product = fact ? way.factValue : a[c] * by;
        int v = way.carryFirst ? (a[c] + carry) * by : product + (way.productCarries ? carry : 0);
        if (way.carryTimes && carry > 0)
            v = a[c] * carry;
        if (c + 1 == a.size()) {
            // The last digit's product is written whole.
            for (const int d : digitsOf(std::uint32_t(v)))
                row.push_back(d);
            break;
        }
        row.push_back(v % 10);
        carry = way.productCarries || way.carryFirst ? v / 10 : 0;
        carries[c + 1] = v / 10;
    }
    return row;
}

void addPartials(Multiplied &m, const Way &way)
{
    std::vector<int> sum;
    for (std::size_t k = 0; k < m.partials.size(); ++k) {
        const std::size_t from = way.shift ? k : 0;
        sum.resize(std::max(sum.size(), from + m.partials[k].size()), 0);
        for (std::size_t i = 0; i < m.partials[k].size(); ++i)
            sum[from + i] += m.partials[k][i];
    }
    const std::size_t width = sum.size();
    m.sumCarries.assign(width + 2, 0);
    int carry = 0;
    for (std::size_t p = 0; p < width || carry != 0; ++p) {
        const int v = (p < width ? sum[p] : 0) + carry;
        if (!way.sumCarries && p + 1 == width) {
            for (const int d : digitsOf(std::uint32_t(v)))
                m.product.push_back(d);
            break;
        }
        m.product.push_back(v % 10);
        carry = way.sumCarries ? v / 10 : 0;
        m.sumCarries[p + 1] = v / 10;
    }
    m.product = withoutLeadingZeros(m.product);
}

Multiplied multiply(const ColumnItem &item, const Way &way)
{
    const std::vector<int> a = digitsOf(item.first), b = digitsOf(item.second);
    Multiplied m;
    for (std::size_t k = 0; k < b.size(); ++k) {
        if (way.skipZeroRows && b[k] == 0)
            continue;
        std::vector<int> carries;
        const int by = way.zeroAsOne && b[k] == 0 ? 1 : b[k];
        m.partials.push_back(partialProduct(a, by, int(k), way, carries));
        m.carries.push_back(carries);
    }
    if (m.partials.empty())
        m.product = {0};
    else if (b.size() == 1)
        m.product = withoutLeadingZeros(m.partials[0]);
    else
        addPartials(m, way);
    return m;
}

std::string carriesRow(std::size_t multiplierDigits, std::size_t k)
{
    return multiplierDigits == 1 ? "above" : "carries" + std::to_string(k + 1);
}

// The way a mistake multiplies; none for another operation's mistake.
std::optional<Way> wayOf(const Finding *mistake)
{
    Way way;
    if (!mistake)
        return way;
    switch (mistake->mistake) {
    case Mistake::ProductCarryForgotten:
        way.productCarries = false;
        break;
    case Mistake::CarryAddedFirst:
        way.carryFirst = true;
        break;
    case Mistake::CarryTimesDigit:
        way.carryTimes = true;
        break;
    case Mistake::NotShifted:
        way.shift = false;
        break;
    case Mistake::ZeroAsOne:
        way.zeroAsOne = true;
        break;
    case Mistake::SumCarryForgotten:
        way.sumCarries = false;
        break;
    case Mistake::ZeroRowLeftOut:
        way.skipZeroRows = true;
        break;
    case Mistake::PlaceByPlace:
        way.placeByPlace = true;
        break;
    case Mistake::ProductFact:
        way.factRow = mistake->step;
        way.factPlace = mistake->at;
        way.factValue = mistake->value;
        break;
    default:
        return std::nullopt;
    }
    return way;
}

// Each digit by the multiplier's digit of its own place, with its carry;
// digits with none of their own come down as they are. Written straight
// into the result, with no partial products.
std::optional<Written> placeByPlace(const Sheet &sheet)
{
    const std::vector<int> a = digitsOf(sheet.item.first), b = digitsOf(sheet.item.second);
    if (a.size() < 2 || b.size() < 2)
        return std::nullopt;
    std::vector<int> product;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int v = (i < a.size() && i < b.size() ? a[i] * b[i] : digitAt(a, i) + digitAt(b, i)) + carry;
        product.push_back(v % 10);
        carry = v / 10;
    }
    for (; carry > 0; carry /= 10)
        product.push_back(carry % 10);
    Written w = blankWriting(sheet);
    for (const Row &row : sheet.rows)
        if (row.ink == Ink::Small)
            sayNothingOf(sheet, w, row.key);
    if (!writeNumber(sheet, w, "result", withoutLeadingZeros(product)))
        return std::nullopt;
    return w;
}

std::optional<Written> write(const Sheet &sheet, const Finding *mistake)
{
    const std::optional<Way> deviated = wayOf(mistake);
    if (!deviated)
        return std::nullopt;
    const Way &way = *deviated;
    if (way.placeByPlace)
        return placeByPlace(sheet);
    const Multiplied m = multiply(sheet.item, way);
    const std::size_t nb = digitsOf(sheet.item.second).size();
    if (way.skipZeroRows && (nb == 1 || m.partials.size() == nb))
        return std::nullopt;
    Written w = blankWriting(sheet);
    for (std::size_t k = 0; k < nb; ++k) {
        // With a row left out, which carries go with which row is anyone's guess.
        const bool written = k < m.partials.size();
        if (written && way.productCarries && !way.skipZeroRows)
            writeByPlace(sheet, w, carriesRow(nb, k), m.carries[k], true);
        else
            sayNothingOf(sheet, w, carriesRow(nb, k));
        if (!written)
            continue;
        if (nb > 1
            && !writeNumber(
                sheet, w, "partial" + std::to_string(k + 1), m.partials[k], way.shift ? int(k) : 0))
            return std::nullopt;
    }
    if (nb > 1 && way.sumCarries)
        writeByPlace(sheet, w, "sumCarries", m.sumCarries, true);
    else if (nb > 1)
        sayNothingOf(sheet, w, "sumCarries");
    if (!writeNumber(sheet, w, "result", m.product))
        return std::nullopt;
    return w;
}

void check(const ColumnItem &item)
{
    if (item.first > kLargestColumnOperand || item.second > kLargestMultiplier
        || std::uint64_t(item.first) * item.second > kLargestColumnOperand)
        throw std::invalid_argument("a multiplier of more than three digits or a product of more than seven");
    checkDecimals(item);
}

void layOutPartials(Sheet &sheet, SheetBuilder &b, int na, int nb, int &line)
{
    const int width = na + nb;
    const auto col = [&](int place) { return sheet.columns - 1 - place; };
    b.startRow("sumCarries", RowKind::SumCarries, Ink::Small);
    for (int p = 1; p < width; ++p) {
        b.add(line, col(p), p, {nb, p});
        b.last().zeroIsBlank = true;
    }
    b.caption(line++);
    for (int k = 0; k < nb; ++k) {
        b.startRow("partial" + std::to_string(k + 1), RowKind::Partial, Ink::Answer, k + 1);
        for (int p = 0; p <= k + na; ++p) {
            b.add(line, col(p), p, {k, p - k});
            b.last().dash = p < k;
            b.last().zeroIsBlank = p < k;
        }
        b.caption(line++);
    }
    sheet.marks.push_back({line - 1, col(width), "+"});
    sheet.rules.push_back({line, col(width - 1), width, false});
}

void layOut(Sheet &sheet)
{
    std::vector<int> a = digitsOf(sheet.item.first), bd = digitsOf(sheet.item.second);
    // Aligned on the right, each factor with its comma; 0,5 with its 0.
    const int d1 = sheet.item.decimals[0], d2 = sheet.item.decimals[1];
    // The multiplier's 0 before its comma gives no partial product.
    a.resize(std::max(a.size(), std::size_t(d1) + 1), 0);
    const int na = int(a.size()), nb = int(bd.size()), width = na + nb;
    bd.resize(std::max(bd.size(), std::size_t(d2) + 1), 0);
    const int longest = std::max(na, int(bd.size()));
    // 0,5 x 0,3 = 0,15: the product has a square for each decimal place and its 0.
    const int productSquares = std::max(nb > 1 ? width : na + 1, d1 + d2 + 1);
    // One column more for the sign of the factors or of the partial products' sum.
    sheet.columns = std::max({width + (nb > 1 ? 1 : 0), longest + 1, productSquares});
    const auto col = [&](int place) { return sheet.columns - 1 - place; };
    SheetBuilder b(sheet);
    int line = 1;
    // The carries of each partial product, the first's nearest its factors
    // (none for a multiplicand of one digit).
    for (int k = na > 1 ? nb - 1 : -1; k >= 0; --k) {
        b.startRow(carriesRow(std::size_t(nb), std::size_t(k)),
            nb == 1 ? RowKind::Carries : RowKind::PartialCarries, Ink::Small, k + 1);
        for (int p = 1; p < na; ++p) {
            b.add(line, col(p), p, {k, p});
            b.last().zeroIsBlank = true;
        }
        b.caption(line++);
    }
    b.startRow("first", RowKind::FirstFactor, Ink::Printed);
    for (int p = 0; p < na; ++p)
        b.add(line, col(p), p, {0, p}, a[std::size_t(p)]);
    if (d1 > 0)
        b.addComma(line, col(d1), {0, d1}, true);
    b.caption(line++);
    b.startRow("second", RowKind::SecondFactor, Ink::Printed);
    for (int p = 0; p < int(bd.size()); ++p)
        b.add(line, col(p), p, {0, p}, bd[std::size_t(p)]);
    if (d2 > 0)
        b.addComma(line, col(d2), {0, d2}, true);
    sheet.marks.push_back({line, col(longest), "x"});
    b.caption(line++);
    sheet.rules.push_back({line, col(longest), longest + 1, false});
    if (nb > 1)
        layOutPartials(sheet, b, na, nb, line);
    b.startRow("result", RowKind::Result, Ink::Answer);
    for (int p = 0; p < productSquares; ++p)
        b.add(line, col(p), p, {nb > 1 ? nb : 0, p});
    // The product's comma, counted from the right: any place between its digits.
    if (d1 + d2 > 0) {
        for (int p = 1; p < productSquares; ++p)
            b.addComma(line, col(p), {nb > 1 ? nb : 0, productSquares});
        sheet.pointRow = "result";
        sheet.pointPlaces = d1 + d2;
        sheet.pointAfter = sheet.find("result", d1 + d2);
    }
    b.caption(line++);
    sheet.lines = line;
    // Factors aligned on the right have no places common to a column.
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int p = 0; d1 + d2 == 0 && p < sheet.columns; ++p)
        sheet.heads[std::size_t(col(p))] = p < std::max(width, productSquares) ? p : -1;
}

// A wrong fact of the tables changes its partial product from its own
// digit on, or from the next one when only its carry is wrong: the others
// cannot put the first wrong digit where it is.
bool mayExplain(const Sheet &sheet, const Finding &f, int square)
{
    if (f.mistake != Mistake::ProductFact)
        return true;
    const Square &wrong = sheet.squares[std::size_t(square)];
    const std::size_t multiplierDigits = digitsOf(sheet.item.second).size();
    if (wrong.row == "sumCarries")
        return true;
    // A carry above the multiplicand comes from the product to its right.
    if (wrong.row == carriesRow(multiplierDigits, std::size_t(f.step)))
        return f.at == wrong.place - 1;
    const bool inRow = wrong.row == "result" || wrong.row == "partial" + std::to_string(f.step + 1);
    const int from = wrong.place - f.step;
    // A 0 taken for the leading product leaves the zeros right of it
    // leading too: the number ends early, at the first of them.
    const bool shortens = f.value == 0 && f.at > from;
    return inRow && (f.at == from || f.at == from - 1 || shortens);
}
} // namespace

const WrittenOperation kMultiplication{'x', check, layOut, write, mayExplain};

} // namespace core
