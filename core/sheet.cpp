// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

namespace core {

namespace {
constexpr int kEmpty = -1;
constexpr int kAny = -2; // in a simulated child's writing: the mistake says nothing of it

const char *const kOrdinals[] = {"primo", "secondo", "terzo", "quarto", "quinto", "sesto", "settimo"};

bool isTableFact(const Finding &f)
{
    return f.slip == Slip::TableFact || f.slip == Slip::DivisionFact;
}

// --- multiplication ---------------------------------------------------

// How a multiplication is done: right, or in one of the ways children do
// it wrong.
struct Way
{
    bool productCarries = true;
    bool carryFirst = false;
    bool shift = true;
    bool zeroAsOne = false;
    bool sumCarries = true;
    int factRow = -1, factPlace = -1, factValue = 0;
};

struct Multiplied
{
    std::vector<std::vector<int>> carries; // per partial product, by the multiplicand's place
    std::vector<std::vector<int>> partials; // per partial product, from its own units
    std::vector<int> sumCarries; // by place
    std::vector<int> product; // by place
};

Multiplied multiply(const std::vector<int> &a, const std::vector<int> &b, const Way &way)
{
    Multiplied m;
    for (std::size_t k = 0; k < b.size(); ++k) {
        const int by = way.zeroAsOne && b[k] == 0 ? 1 : b[k];
        std::vector<int> carries(a.size(), 0), row;
        int carry = 0;
        for (std::size_t c = 0; c < a.size(); ++c) {
            const bool fact = int(k) == way.factRow && int(c) == way.factPlace;
            const int product = fact ? way.factValue : a[c] * by;
            int v = way.carryFirst ? (a[c] + carry) * by : product + (way.productCarries ? carry : 0);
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
        m.carries.push_back(carries);
        m.partials.push_back(row);
    }
    if (b.size() == 1) {
        m.product = withoutLeadingZeros(m.partials[0]);
        return m;
    }
    std::vector<int> sum(16, 0);
    std::size_t width = 0;
    for (std::size_t k = 0; k < m.partials.size(); ++k) {
        const std::size_t from = way.shift ? k : 0;
        for (std::size_t i = 0; i < m.partials[k].size(); ++i)
            sum[from + i] += m.partials[k][i];
        width = std::max(width, from + m.partials[k].size());
    }
    m.sumCarries.assign(width + 2, 0);
    int carry = 0;
    for (std::size_t p = 0; p < width || carry != 0; ++p) {
        const int v = sum[p] + carry;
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
    return m;
}

// --- division -----------------------------------------------------------

struct Step
{
    int end; // the dividend's digit (from the left) the partial dividend ends at
    std::uint32_t partial; // the number divided at this step
    int quotient;
    std::uint32_t remainder;
};

std::vector<int> leftFirst(std::uint32_t n)
{
    std::vector<int> d = digitsOf(n);
    std::reverse(d.begin(), d.end());
    return d;
}

// A quotient digit 0 after the first: a division whose 0 can be left out.
bool zeroInside(const std::vector<Step> &steps)
{
    return std::any_of(steps.begin() + 1, steps.end(), [](const Step &s) { return s.quotient == 0; });
}

// The row of a step's remainder: "remainder1" ..., the last one "remainder".
std::string remainderRow(int step, int steps)
{
    return step + 1 == steps ? "remainder" : "remainder" + std::to_string(step + 1);
}

std::vector<Step> divide(std::uint32_t dividend, std::uint32_t divisor)
{
    const std::vector<int> digits = leftFirst(dividend);
    std::vector<Step> steps;
    std::uint32_t partial = 0;
    std::size_t i = 0;
    // The first digits taken: the fewest that the divisor goes into, or all.
    while (i < digits.size()) {
        partial = partial * 10 + std::uint32_t(digits[i]);
        ++i;
        if (partial >= divisor)
            break;
    }
    for (;;) {
        const Step s{int(i) - 1, partial, int(partial / divisor), partial % divisor};
        steps.push_back(s);
        if (i == digits.size())
            return steps;
        partial = s.remainder * 10 + std::uint32_t(digits[i]);
        ++i;
    }
}

// --- the sheet --------------------------------------------------------

struct Builder
{
    Sheet &sheet;
    int add(
        const std::string &row, const std::string &name, int line, int column, int place, Ink ink, int digit)
    {
        Square s;
        s.row = row;
        s.name = name;
        s.line = line;
        s.column = column;
        s.place = place;
        s.ink = ink;
        s.digit = digit;
        sheet.squares.push_back(s);
        return int(sheet.squares.size()) - 1;
    }
};

std::string named(const std::string &row, int place)
{
    return row + ", " + std::string(placeName(std::size_t(place)));
}

void addSubSheet(Sheet &sheet)
{
    const ColumnWork work = writeOut(sheet.item);
    const bool adding = sheet.item.sign == '+';
    const int digits = int(std::max(work.first.size(), work.second.size()));
    const int shown = digits + (adding ? 1 : 0);
    sheet.columns = digits + 1;
    sheet.lines = 5;
    const auto col = [&](int place) { return digits - place; };
    Builder b{sheet};
    const std::string aboveRow = adding ? "riporto" : "cambio";
    std::vector<int> firstSquares(work.first.size(), -1);
    for (int p = 0; p < int(work.first.size()); ++p)
        firstSquares[std::size_t(p)] = b.add(
            "first", named("primo numero", p), 2, col(p), p, Ink::Printed, work.first[std::size_t(p)]);
    for (int p = 0; p < int(work.second.size()); ++p)
        b.add("second", named("secondo numero", p), 3, col(p), p, Ink::Printed, work.second[std::size_t(p)]);
    for (int p = adding ? 1 : 0; p < (adding ? shown : int(work.first.size())); ++p) {
        const int have = p < int(work.above.size()) ? work.above[std::size_t(p)] : kEmpty;
        const int i = b.add("above", named(aboveRow, p), 1, col(p), p, Ink::Small,
            adding ? (have > 0 ? have : kEmpty) : have);
        if (!adding) {
            sheet.squares[std::size_t(i)].wide = true;
            sheet.squares[std::size_t(i)].crosses = firstSquares[std::size_t(p)];
        }
    }
    for (int p = 0; p < shown; ++p)
        b.add("result", named("risultato", p), 4, col(p), p, Ink::Answer,
            p < int(work.result.size()) ? work.result[std::size_t(p)] : kEmpty);
    sheet.marks.push_back({3, 0, adding ? "+" : "-"});
    sheet.rules.push_back({4, 0, sheet.columns, false});
    sheet.captions = {{1, aboveRow}, {2, "primo numero"}, {3, "secondo numero"}, {4, "risultato"}};
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int p = 0; p < shown; ++p)
        sheet.heads[std::size_t(col(p))] = p;
}

void multiplicationSheet(Sheet &sheet)
{
    const std::vector<int> a = digitsOf(sheet.item.first), bd = digitsOf(sheet.item.second);
    const Multiplied m = multiply(a, bd, Way{});
    const int nb = int(bd.size());
    const int width = int(a.size()) + nb; // the product's squares
    // One column more for the sign of the partial products' sum.
    sheet.columns = width + (nb > 1 ? 1 : 0);
    const auto col = [&](int place) { return sheet.columns - 1 - place; };
    Builder b{sheet};
    int line = 1;
    // The carries of each partial product, the first's nearest its factors
    // (none for a multiplicand of one digit).
    for (int k = a.size() > 1 ? nb - 1 : -1; k >= 0; --k) {
        const std::string row = nb == 1 ? "above" : "carries" + std::to_string(k + 1);
        const std::string name
            = nb == 1 ? "riporto" : "riporto del prodotto parziale " + std::to_string(k + 1);
        for (int p = 1; p < int(a.size()); ++p) {
            const int carry = m.carries[std::size_t(k)][std::size_t(p)];
            b.add(row, named(name, p), line, col(p), p, Ink::Small, carry > 0 ? carry : kEmpty);
        }
        sheet.captions.push_back({line, nb == 1 ? "riporto" : "riporto " + std::to_string(k + 1)});
        ++line;
    }
    for (int p = 0; p < int(a.size()); ++p)
        b.add("first", named("primo fattore", p), line, col(p), p, Ink::Printed, a[std::size_t(p)]);
    sheet.captions.push_back({line++, "primo fattore"});
    for (int p = 0; p < nb; ++p)
        b.add("second", named("secondo fattore", p), line, col(p), p, Ink::Printed, bd[std::size_t(p)]);
    sheet.marks.push_back({line, col(int(std::max(a.size(), bd.size()))), "x"});
    sheet.captions.push_back({line++, "secondo fattore"});
    sheet.rules.push_back(
        {line, col(int(std::max(a.size(), bd.size()))), int(std::max(a.size(), bd.size())) + 1, false});
    if (nb > 1) {
        for (int p = 1; p < width; ++p) {
            const int carry = m.sumCarries[std::size_t(p)];
            b.add("sumCarries", named("riporto della somma", p), line, col(p), p, Ink::Small,
                carry > 0 ? carry : kEmpty);
        }
        sheet.captions.push_back({line++, "riporto somma"});
        for (int k = 0; k < nb; ++k) {
            const std::string row = "partial" + std::to_string(k + 1);
            const std::string name = "prodotto parziale " + std::to_string(k + 1);
            const std::vector<int> &digits = m.partials[std::size_t(k)];
            for (int p = 0; p <= k + int(a.size()); ++p) {
                const int i = p - k;
                const int want = i >= 0 && i < int(digits.size()) ? digits[std::size_t(i)] : kEmpty;
                const int s = b.add(row, named(name, p), line, col(p), p, Ink::Answer, want);
                sheet.squares[std::size_t(s)].dash = p < k;
            }
            sheet.captions.push_back({line++, "prodotto parz. " + std::to_string(k + 1)});
        }
        sheet.marks.push_back({line - 1, col(width), "+"});
        sheet.rules.push_back({line, col(width - 1), width, false});
    }
    for (int p = 0; p < (nb > 1 ? width : int(a.size()) + 1); ++p)
        b.add("result", named("risultato", p), line, col(p), p, Ink::Answer,
            p < int(m.product.size()) ? m.product[std::size_t(p)] : kEmpty);
    sheet.captions.push_back({line++, "risultato"});
    sheet.lines = line;
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int p = 0; p < sheet.columns; ++p)
        sheet.heads[std::size_t(col(p))] = p < width ? p : -1;
}

void divisionSheet(Sheet &sheet)
{
    const std::uint32_t dividend = sheet.item.first, divisor = sheet.item.second;
    const std::vector<int> digits = leftFirst(dividend), ds = leftFirst(divisor);
    const std::vector<Step> steps = divide(dividend, divisor);
    const int n = int(digits.size()), nd = int(ds.size()), m = int(steps.size());
    const bool longForm = sheet.form == DivisionForm::Long;
    // Column 0 holds a long division's minus signs; the dividend follows,
    // then the divisor and the quotient behind the line.
    const int right = n + 1;
    sheet.columns = right + std::max(nd, m);
    sheet.lines = 2 + (longForm ? 2 * m : m);
    const auto placeAt = [&](int column) { return n - column; }; // under the dividend
    Builder b{sheet};
    for (int j = 0; j < n; ++j)
        b.add("dividend", named("dividendo", n - 1 - j), 1, 1 + j, n - 1 - j, Ink::Printed,
            digits[std::size_t(j)]);
    for (int j = 0; j < nd; ++j)
        b.add("divisor", named("divisore", nd - 1 - j), 1, right + j, nd - 1 - j, Ink::Printed,
            ds[std::size_t(j)]);
    for (int j = 0; j < m; ++j)
        b.add("quotient", named("quoziente", m - 1 - j), 2, right + j, m - 1 - j, Ink::Answer,
            steps[std::size_t(j)].quotient);
    for (int i = 0; i < m; ++i) {
        const Step &s = steps[std::size_t(i)];
        const int end = 1 + s.end; // the column of the partial dividend's units
        int line = 2 + (longForm ? 2 * i : i);
        if (longForm) {
            const std::string row = "product" + std::to_string(i + 1);
            const std::string name = "prodotto " + std::to_string(i + 1);
            const std::vector<int> product = digitsOf(std::uint32_t(s.quotient) * divisor);
            const int count = int(digitsOf(s.partial).size());
            const int from = std::max(1, end - count + 1);
            for (int c = from; c <= end; ++c) {
                const int at = end - c;
                b.add(row, named(name, placeAt(c)), line, c, placeAt(c), Ink::Answer,
                    at < int(product.size()) ? product[std::size_t(at)] : kEmpty);
            }
            sheet.marks.push_back({line, from - 1, "-"});
            sheet.rules.push_back({line + 1, from, end - from + 1 + (i + 1 < m ? 1 : 0), false});
            ++line;
        }
        const bool last = i + 1 == m;
        const std::string row = remainderRow(i, m);
        const std::string name = last ? "resto" : "resto parziale " + std::to_string(i + 1);
        const std::vector<int> r = digitsOf(s.remainder);
        for (int c = std::max(1, end - nd + 1); c <= end; ++c) {
            const int at = end - c;
            b.add(row, named(name, placeAt(c)), line, c, placeAt(c), Ink::Answer,
                at < int(r.size()) ? r[std::size_t(at)] : kEmpty);
        }
        if (!last)
            b.add(row, named(name, placeAt(end + 1)), line, end + 1, placeAt(end + 1), Ink::Answer,
                digits[std::size_t(s.end + 1)]);
    }
    sheet.rules.push_back({1, right, sheet.lines - 1, true});
    sheet.rules.push_back({2, right, std::max(nd, m), false});
    sheet.arcLine = 1;
    sheet.arcFirst = 1;
    sheet.arcLast = 1 + steps.front().end;
    sheet.heads.assign(std::size_t(sheet.columns), -1);
    for (int j = 0; j < n; ++j)
        sheet.heads[std::size_t(1 + j)] = n - 1 - j;
}

// The rows of the child's answer squares, in the order they are written,
// each with its squares in the order of writing.
struct Row
{
    std::string key;
    std::vector<int> squares;
    bool fromRight; // read and written from the units (else from the left)
};

std::vector<Row> rowsOf(const Sheet &sheet)
{
    std::vector<Row> rows;
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i) {
        const Square &s = sheet.squares[i];
        if (s.ink != Ink::Answer)
            continue;
        const auto found = at.find(s.row);
        if (found == at.end()) {
            at[s.row] = rows.size();
            rows.push_back({s.row, {int(i)}, sheet.item.sign != ':' && !sheet.nines});
        } else {
            rows[found->second].squares.push_back(int(i));
        }
    }
    // The cross of the prova del nove is written in the order it is drawn.
    for (Row &row : rows)
        if (!sheet.nines)
            std::sort(row.squares.begin(), row.squares.end(), [&](int x, int y) {
                const int cx = sheet.squares[std::size_t(x)].column,
                          cy = sheet.squares[std::size_t(y)].column;
                return row.fromRight ? cx > cy : cx < cy;
            });
    if (sheet.item.sign != ':' || sheet.nines)
        return rows;
    // A division is written a step at a time: a digit of the quotient, its
    // product, its remainder with the next digit brought down.
    std::vector<Row> ordered;
    const Row quotient = rows.front();
    for (std::size_t j = 0; j < quotient.squares.size(); ++j) {
        ordered.push_back({"quotient" + std::to_string(j), {quotient.squares[j]}, false});
        const int step = int(j), steps = int(quotient.squares.size());
        for (const Row &row : rows)
            if (row.key == "product" + std::to_string(step + 1) || row.key == remainderRow(step, steps))
                ordered.push_back(row);
    }
    return ordered;
}

// A row's digits as the number they read, units first: empty squares left
// of the digits and leading zeros drop, as long as one digit stays where
// the row should have one.
std::vector<int> reading(const Row &row, const Writing &w)
{
    std::vector<int> v;
    for (const int i : row.squares)
        v.push_back(w[std::size_t(i)]);
    if (!row.fromRight)
        std::reverse(v.begin(), v.end());
    while (!v.empty() && v.back() == kEmpty)
        v.pop_back();
    while (v.size() > 1 && v.back() == 0 && v[v.size() - 2] != kEmpty)
        v.pop_back();
    return v;
}

bool rowEmpty(const Row &row, const Writing &w)
{
    return std::all_of(
        row.squares.begin(), row.squares.end(), [&](int i) { return w[std::size_t(i)] == kEmpty; });
}

bool rowSaysNothing(const Row &row, const Writing &w)
{
    return std::all_of(
        row.squares.begin(), row.squares.end(), [&](int i) { return w[std::size_t(i)] == kAny; });
}

// Where a wrong row goes wrong first, in the order it is written: leading
// zeros and empty squares left of the digits count alike.
int firstWrongIn(const Row &row, const Writing &child, const Writing &right)
{
    const std::size_t n = row.squares.size();
    std::vector<int> got, want; // units first
    for (std::size_t k = 0; k < n; ++k) {
        const int i = row.squares[row.fromRight ? k : n - 1 - k];
        got.push_back(child[std::size_t(i)]);
        want.push_back(right[std::size_t(i)]);
    }
    const auto top = [](const std::vector<int> &v) {
        int t = -1;
        for (int i = 0; i < int(v.size()); ++i)
            if (v[std::size_t(i)] > 0)
                t = i;
        return t;
    };
    const int topGot = top(got), topWant = top(want);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = row.fromRight ? k : n - 1 - k; // the k-th square's place in got
        const bool leading = int(i) > topGot && int(i) > topWant && got[i] <= 0 && want[i] <= 0;
        if (got[i] != want[i] && !leading)
            return row.squares[k];
    }
    return row.squares.front();
}

// The findings a sheet's operation can show, with what each changes.
std::vector<Finding> catalogue(const Sheet &sheet)
{
    std::vector<Finding> all;
    const ColumnItem &item = sheet.item;
    if (item.sign == 'x') {
        const std::vector<int> a = digitsOf(item.first), b = digitsOf(item.second);
        for (const Slip slip : {Slip::ProductCarryForgotten, Slip::CarryAddedFirst})
            all.push_back({std::nullopt, slip});
        // N x 0 written as N, alone or inside a multiplier.
        if (std::find(b.begin(), b.end(), 0) != b.end())
            all.push_back({std::nullopt, Slip::ZeroAsOne});
        if (b.size() > 1) {
            all.push_back({std::nullopt, Slip::NotShifted});
            all.push_back({std::nullopt, Slip::SumCarryForgotten});
        }
        for (std::size_t k = 0; k < b.size(); ++k)
            for (std::size_t c = 0; c < a.size(); ++c) {
                const int p = a[c] * b[k];
                for (int w = std::max(0, p - 10); w <= p + 10; ++w)
                    if (w != p) {
                        Finding f{std::nullopt, Slip::TableFact, a[c], b[k]};
                        f.step = int(k);
                        f.at = int(c);
                        f.value = w;
                        all.push_back(f);
                    }
            }
        return all;
    }
    const std::vector<Step> steps = divide(item.first, item.second);
    if (zeroInside(steps))
        all.push_back({std::nullopt, Slip::ZeroLeftOut});
    for (int i = 0; i < int(steps.size()); ++i) {
        const Step &s = steps[std::size_t(i)];
        const auto at = [&](Slip slip) {
            Finding f{std::nullopt, slip};
            f.step = i;
            return f;
        };
        if (s.quotient >= 1)
            all.push_back(at(Slip::DigitTooSmall));
        if (s.quotient <= 8)
            all.push_back(at(Slip::DigitTooLarge));
        if (i + 1 < int(steps.size()))
            all.push_back(at(Slip::NotBroughtDown));
        if (item.second <= 9 && s.quotient >= 1) {
            const int p = s.quotient * int(item.second);
            for (int w = std::max(0, p - 10); w <= std::min(int(s.partial), p + 10); ++w)
                if (w != p) {
                    Finding f = at(Slip::DivisionFact);
                    f.factLeft = s.quotient;
                    f.factRight = int(item.second);
                    f.value = w;
                    all.push_back(f);
                }
        }
    }
    return all;
}

// Writes a number into a row's squares, right-aligned; false when it does
// not fit.
bool writeRow(
    const Sheet &sheet, Writing &w, const std::string &key, const std::vector<int> &unitsFirst, int shift = 0)
{
    std::vector<std::pair<int, int>> squares; // column, index
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == key)
            squares.push_back({sheet.squares[i].column, int(i)});
    std::sort(squares.begin(), squares.end(), std::greater<>());
    if (unitsFirst.size() + std::size_t(shift) > squares.size())
        return false;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const std::size_t d = i - std::size_t(shift);
        w[std::size_t(squares[i].second)]
            = i >= std::size_t(shift) && d < unitsFirst.size() ? unitsFirst[d] : kEmpty;
    }
    return true;
}

// The carries a procedure writes small in a row's squares, by place; an
// empty square for none.
void writeCarries(const Sheet &sheet, Writing &w, const std::string &key, const std::vector<int> &byPlace)
{
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == key) {
            const std::size_t p = std::size_t(sheet.squares[i].place);
            w[i] = p < byPlace.size() && byPlace[p] > 0 ? byPlace[p] : kEmpty;
        }
}

void sayNothing(const Sheet &sheet, Writing &w, const std::string &key)
{
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == key)
            w[i] = kAny;
}

std::optional<Writing> simulateMultiplication(const Sheet &sheet, const Finding &f)
{
    const std::vector<int> a = digitsOf(sheet.item.first), b = digitsOf(sheet.item.second);
    Way way;
    switch (f.slip) {
    case Slip::ProductCarryForgotten:
        way.productCarries = false;
        break;
    case Slip::CarryAddedFirst:
        way.carryFirst = true;
        break;
    case Slip::NotShifted:
        way.shift = false;
        break;
    case Slip::ZeroAsOne:
        way.zeroAsOne = true;
        break;
    case Slip::SumCarryForgotten:
        way.sumCarries = false;
        break;
    case Slip::TableFact:
        way.factRow = f.step;
        way.factPlace = f.at;
        way.factValue = f.value;
        break;
    default:
        return std::nullopt;
    }
    const Multiplied m = multiply(a, b, way);
    Writing w(sheet.squares.size(), kEmpty);
    const int nb = int(b.size());
    for (int k = 0; k < nb; ++k) {
        const std::string key = nb == 1 ? "above" : "carries" + std::to_string(k + 1);
        if (!way.productCarries)
            sayNothing(sheet, w, key);
        else
            writeCarries(sheet, w, key, m.carries[std::size_t(k)]);
        if (nb > 1
            && !writeRow(
                sheet, w, "partial" + std::to_string(k + 1), m.partials[std::size_t(k)], way.shift ? k : 0))
            return std::nullopt;
    }
    if (nb > 1 && !way.sumCarries)
        sayNothing(sheet, w, "sumCarries");
    else if (nb > 1)
        writeCarries(sheet, w, "sumCarries", m.sumCarries);
    if (!writeRow(sheet, w, "result", m.product))
        return std::nullopt;
    return w;
}

std::optional<Writing> simulateDivision(const Sheet &sheet, const Finding &f)
{
    const std::uint32_t divisor = sheet.item.second;
    const std::vector<Step> steps = divide(sheet.item.first, divisor);
    const int m = int(steps.size());
    Writing w = rightWritingOf(sheet);
    std::vector<int> quotient;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == "quotient")
            quotient.push_back(int(i));
    const bool lastStep = f.step + 1 == m;
    const std::string remainder = remainderRow(f.step, m);
    const std::string product = "product" + std::to_string(f.step + 1);
    const bool longForm = sheet.form == DivisionForm::Long;
    if (f.slip == Slip::ZeroLeftOut) {
        std::vector<int> q;
        for (const Step &s : steps)
            if (s.quotient != 0 || q.empty())
                q.push_back(s.quotient);
        for (std::size_t j = 0; j < quotient.size(); ++j)
            w[std::size_t(quotient[j])] = j < q.size() ? q[j] : kEmpty;
        for (std::size_t i = 0; i < sheet.squares.size(); ++i)
            if (sheet.squares[i].ink == Ink::Answer && sheet.squares[i].row != "quotient")
                w[i] = kAny;
        return w;
    }
    // Everything after the step: the mistake says nothing of it.
    for (int j = f.step + 1; j < m; ++j) {
        w[std::size_t(quotient[std::size_t(j)])] = kAny;
        sayNothing(sheet, w, "product" + std::to_string(j + 1));
        sayNothing(sheet, w, remainderRow(j, m));
    }
    const Step &s = steps[std::size_t(f.step)];
    const auto writeRemainder = [&](std::uint32_t r, bool bringDown) {
        std::vector<int> d = digitsOf(r);
        if (!lastStep)
            d.insert(d.begin(), bringDown ? leftFirst(sheet.item.first)[std::size_t(s.end + 1)] : kEmpty);
        return writeRow(sheet, w, remainder, d);
    };
    int digit = s.quotient;
    std::uint32_t taken = std::uint32_t(s.quotient) * divisor;
    switch (f.slip) {
    case Slip::DigitTooSmall:
        digit = s.quotient - 1;
        taken = std::uint32_t(digit) * divisor;
        if (!writeRemainder(s.partial - taken, true))
            return std::nullopt;
        break;
    case Slip::DigitTooLarge:
        digit = s.quotient + 1;
        taken = std::uint32_t(digit) * divisor;
        sayNothing(sheet, w, remainder);
        break;
    case Slip::NotBroughtDown:
        if (!writeRemainder(s.remainder, false))
            return std::nullopt;
        break;
    case Slip::DivisionFact:
        taken = std::uint32_t(f.value);
        if (!writeRemainder(s.partial - taken, true))
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    if (digit < 0 || digit > 9)
        return std::nullopt;
    w[std::size_t(quotient[std::size_t(f.step)])] = digit;
    if (longForm && !writeRow(sheet, w, product, digitsOf(taken)))
        return std::nullopt;
    return w;
}

// Whether a simulated child's writing is what the child wrote: every row
// the child wrote in reads the same, every small square written holds what
// the mistake puts there.
bool fits(const Sheet &sheet, const std::vector<Row> &rows, const Writing &child, const Writing &buggy)
{
    for (const Row &row : rows) {
        if (rowEmpty(row, child) || rowSaysNothing(row, buggy))
            continue;
        bool open = false;
        for (const int i : row.squares)
            open = open || buggy[std::size_t(i)] == kAny;
        if (open) {
            for (const int i : row.squares)
                if (buggy[std::size_t(i)] != kAny && buggy[std::size_t(i)] != child[std::size_t(i)])
                    return false;
        } else if (reading(row, child) != reading(row, buggy)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].ink == Ink::Small && child[i] != kEmpty && buggy[i] != kAny
            && buggy[i] != child[i])
            return false;
    return true;
}

Judgement judgeNines(const Sheet &sheet, const Writing &writing)
{
    Judgement j;
    j.right = true;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].ink == Ink::Answer && writing[i] != sheet.squares[i].digit) {
            j.right = false;
            j.square = int(i);
            break;
        }
    return j;
}

int nines(std::uint32_t n)
{
    return int(n % 9);
}
} // namespace

bool operator==(const Finding &a, const Finding &b)
{
    return std::tie(a.mistake, a.slip, a.factLeft, a.factRight, a.step, a.at, a.value)
        == std::tie(b.mistake, b.slip, b.factLeft, b.factRight, b.step, b.at, b.value);
}

bool operator<(const Finding &a, const Finding &b)
{
    return std::tie(a.mistake, a.slip, a.factLeft, a.factRight, a.step, a.at, a.value)
        < std::tie(b.mistake, b.slip, b.factLeft, b.factRight, b.step, b.at, b.value);
}

Writing rightWritingOf(const Sheet &sheet)
{
    Writing w;
    for (const Square &s : sheet.squares)
        w.push_back(s.ink == Ink::Printed ? kEmpty : s.digit);
    return w;
}

int Sheet::find(const std::string &row, int place) const
{
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (squares[i].row == row && squares[i].place == place)
            return int(i);
    return -1;
}

Sheet sheetOf(const ColumnItem &item, DivisionForm form)
{
    Sheet sheet;
    sheet.item = item;
    sheet.form = form;
    switch (item.sign) {
    case '+':
    case '-':
        addSubSheet(sheet);
        break;
    case 'x':
        if (item.first > kLargestColumnOperand || item.second > kLargestMultiplier
            || std::uint64_t(item.first) * item.second > kLargestColumnOperand)
            throw std::invalid_argument(
                "a multiplier of more than three digits or a product of more than seven");
        multiplicationSheet(sheet);
        break;
    case ':':
        if (item.second == 0 || item.second > kLargestDivisor || item.first > kLargestColumnOperand)
            throw std::invalid_argument(
                "a divisor of 0 or of more than two digits, or a dividend of more than seven");
        divisionSheet(sheet);
        break;
    default:
        throw std::invalid_argument("not one of the four operations");
    }
    return sheet;
}

Sheet nineSheetOf(const ColumnItem &item)
{
    if (item.sign != 'x')
        throw std::invalid_argument("la prova del nove is a multiplication's");
    const NineCross cross = nineCross(item);
    Sheet sheet;
    sheet.item = item;
    sheet.nines = true;
    sheet.lines = 3;
    sheet.columns = 3;
    sheet.heads.assign(3, -1);
    Builder b{sheet};
    b.add("nines", "prova del nove, primo fattore", 1, 0, -1, Ink::Answer, cross.left);
    b.add("nines", "prova del nove, secondo fattore", 1, 1, -1, Ink::Answer, cross.right);
    b.add("nines", "prova del nove, i due moltiplicati", 2, 0, -1, Ink::Answer, cross.top);
    b.add("nines", "prova del nove, risultato", 2, 1, -1, Ink::Answer, cross.bottom);
    sheet.rules.push_back({2, 0, 2, false});
    sheet.rules.push_back({1, 1, 2, true});
    sheet.note = "La prova del nove pu\u00f2 non accorgersi di un errore: \u00e8 un controllo, non una "
                 "certezza.";
    return sheet;
}

std::vector<std::vector<int>> writingOrder(const Sheet &sheet)
{
    std::vector<std::vector<int>> runs;
    for (const Row &row : rowsOf(sheet)) {
        std::vector<int> run;
        for (const int i : row.squares)
            if (!sheet.squares[std::size_t(i)].dash)
                run.push_back(i);
        const auto byColumn = [&](int a, int b) {
            return sheet.squares[std::size_t(a)].column > sheet.squares[std::size_t(b)].column;
        };
        const bool brought = row.key.rfind("remainder", 0) == 0 && row.key != "remainder";
        if (sheet.item.sign == ':' && !sheet.nines && run.size() > 1) {
            // The remainder from its units; the digit brought down after it.
            std::sort(run.begin(), run.end(), byColumn);
            if (brought) {
                runs.push_back(std::vector<int>(run.begin() + 1, run.end()));
                run = {run.front()};
            }
        }
        runs.push_back(run);
    }
    return runs;
}

Writing simulateOn(const Sheet &sheet, const Finding &finding)
{
    if (finding.mistake) {
        const ColumnWork work = writeOut(sheet.item);
        const ChildWork c = simulate(*finding.mistake, work);
        Writing w(sheet.squares.size(), kEmpty);
        for (std::size_t i = 0; i < sheet.squares.size(); ++i) {
            const Square &s = sheet.squares[i];
            const std::vector<int> &row = s.row == "result" ? c.result : c.above;
            if (s.row == "result" || s.row == "above")
                w[i] = std::size_t(s.place) < row.size() ? row[std::size_t(s.place)] : kEmpty;
        }
        return w;
    }
    const std::optional<Writing> w
        = sheet.item.sign == 'x' ? simulateMultiplication(sheet, finding) : simulateDivision(sheet, finding);
    return w ? *w : Writing(sheet.squares.size(), kAny);
}

Judgement judge(const Sheet &sheet, const Writing &writing)
{
    if (writing.size() != sheet.squares.size())
        throw std::invalid_argument("a writing for another sheet");
    if (sheet.nines)
        return judgeNines(sheet, writing);
    Judgement j;
    if (sheet.item.sign == '+' || sheet.item.sign == '-') {
        const ColumnWork work = writeOut(sheet.item);
        ChildWork child{std::vector<int>(16, kEmpty), std::vector<int>(16, kEmpty)};
        for (std::size_t i = 0; i < sheet.squares.size(); ++i) {
            const Square &s = sheet.squares[i];
            if (s.row == "result")
                child.result[std::size_t(s.place)] = writing[i];
            else if (s.row == "above")
                child.above[std::size_t(s.place)] = writing[i];
        }
        const Diagnosis d = diagnose(work, child);
        j.right = d.right;
        if (!d.right) {
            j.square = sheet.find("result", d.column);
            if (j.square < 0) // beyond the squares: the leftmost
                for (int p = d.column; p >= 0 && j.square < 0; --p)
                    j.square = sheet.find("result", p);
        }
        for (const Mistake m : d.candidates)
            j.candidates.push_back({m});
        return j;
    }
    const std::vector<Row> rows = rowsOf(sheet);
    const Writing right = rightWritingOf(sheet);
    // The first wrong square among the rows written; then the first row
    // not written (a row left empty is still to come, or done in the head).
    int unwritten = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row &row = rows[r];
        if (reading(row, writing) == reading(row, right))
            continue;
        const bool later = std::any_of(rows.begin() + std::ptrdiff_t(r) + 1, rows.end(),
            [&](const Row &next) { return !rowEmpty(next, writing); });
        // A partial remainder or product may be done in the head; a digit
        // of the quotient left out, with more written after it, may not.
        const bool quotient = row.key.rfind("quotient", 0) == 0;
        if (rowEmpty(row, writing) && (!later || !quotient)) {
            if (unwritten < 0)
                unwritten = row.squares.front();
            continue;
        }
        j.square = firstWrongIn(row, writing, right);
        break;
    }
    if (j.square < 0)
        j.square = unwritten;
    j.right = j.square < 0;
    // Nothing to explain where the child has not written yet.
    if (j.right || j.square == unwritten)
        return j;
    const Square &wrong = sheet.squares[std::size_t(j.square)];
    // A wrong fact of the tables changes its partial product from its own
    // digit on, or from the next one when only its carry is wrong: the
    // others cannot put the first wrong digit where it is.
    const auto mayChange = [&](const Finding &f) {
        if (f.slip != Slip::TableFact)
            return true;
        const bool inRow = wrong.row == "result" || wrong.row == "partial" + std::to_string(f.step + 1);
        const int from = wrong.place - f.step;
        return inRow && (f.at == from || f.at == from - 1);
    };
    for (const Finding &f : catalogue(sheet)) {
        if (!mayChange(f))
            continue;
        const Writing buggy = simulateOn(sheet, f);
        if (std::all_of(buggy.begin(), buggy.end(), [](int v) { return v == kAny; }))
            continue;
        // The mistake must say what stands where the work first goes wrong.
        if (buggy[std::size_t(j.square)] == kAny || !fits(sheet, rows, writing, buggy))
            continue;
        bool changes = false;
        for (const Row &row : rows)
            changes = changes || (!rowSaysNothing(row, buggy) && reading(row, buggy) != reading(row, right));
        if (changes)
            j.candidates.push_back(f);
    }
    // A slip of the tables is named only where no procedure explains the
    // work: 27 x 3 = 61 is the carry forgotten, not 2 x 3 taken for 4.
    if (!std::all_of(j.candidates.begin(), j.candidates.end(), isTableFact))
        j.candidates.erase(
            std::remove_if(j.candidates.begin(), j.candidates.end(), isTableFact), j.candidates.end());
    return j;
}

std::optional<Finding> namedMistake(const Judgement &judgement)
{
    const std::vector<Finding> &found = judgement.candidates;
    if (found.size() == 1)
        return found.front();
    // One slip of the tables, whatever product it took, is one mistake.
    const bool oneFact = !found.empty() && std::all_of(found.begin(), found.end(), [&](const Finding &f) {
        return isTableFact(f) && f.factLeft == found[0].factLeft && f.factRight == found[0].factRight;
    });
    return oneFact ? std::optional<Finding>(found.front()) : std::nullopt;
}

std::string hintOf(const Sheet &sheet, const Judgement &judgement, bool sure)
{
    if (judgement.right)
        return {};
    if (sheet.item.sign == '+' || sheet.item.sign == '-') {
        Diagnosis d;
        d.column = sheet.squares[std::size_t(judgement.square)].place;
        for (const Finding &f : judgement.candidates)
            d.candidates.push_back(*f.mistake);
        return hint(d, sure);
    }
    const Square &s = sheet.squares[std::size_t(judgement.square)];
    std::string where;
    const auto ordinal = [](const std::string &key, std::size_t prefix) {
        const int n = std::stoi(key.substr(prefix));
        return std::string(kOrdinals[std::min(n, 7) - 1]);
    };
    if (sheet.nines)
        where = "la croce della prova del nove";
    else if (s.row == "result")
        where = placePhrase(std::size_t(s.place)) + (sheet.item.second > 9 ? " del risultato" : "");
    else if (s.row.rfind("partial", 0) == 0)
        where = placePhrase(std::size_t(s.place)) + " del " + ordinal(s.row, 7) + " prodotto parziale";
    else if (s.row == "quotient")
        where = placePhrase(std::size_t(s.place)) + " del quoziente";
    else if (s.row == "remainder")
        where = "il resto";
    else if (s.row.rfind("remainder", 0) == 0)
        where = "il " + ordinal(s.row, 9) + " resto parziale";
    else if (s.row.rfind("product", 0) == 0)
        where = "il " + ordinal(s.row, 7) + " prodotto";
    const std::string look = "Guarda " + where + ": ";
    const std::optional<Finding> named = namedMistake(judgement);
    if (!named)
        return look + (sheet.nines ? "ricontrolla questo numero." : "ricontrolla questa cifra.");
    const Finding &f = *named;
    const std::string fact = std::to_string(f.factLeft) + " x " + std::to_string(f.factRight);
    switch (f.slip) {
    case Slip::ProductCarryForgotten:
        return look + (sure ? "hai dimenticato il riporto." : "forse hai dimenticato il riporto?");
    case Slip::CarryAddedFirst:
        return look
            + (sure ? "prima si moltiplica, poi si aggiunge il riporto."
                    : "forse hai aggiunto il riporto prima di moltiplicare? Prima si moltiplica, poi si "
                      "aggiunge il riporto.");
    case Slip::NotShifted:
        return look
            + (sure ? "ogni prodotto parziale comincia una colonna pi\u00f9 a sinistra del precedente."
                    : "forse non hai spostato un prodotto parziale? Ogni prodotto parziale comincia una "
                      "colonna pi\u00f9 a sinistra.");
    case Slip::ZeroAsOne:
        return look
            + (sure ? "moltiplicare per 0 non \u00e8 come moltiplicare per 1."
                    : "forse hai moltiplicato per 0 come se fosse 1?");
    case Slip::TableFact:
    case Slip::DivisionFact:
        return look
            + (sure ? "controlla la tabellina: " + fact + "."
                    : "forse hai sbagliato una tabellina? Controlla " + fact + ".");
    case Slip::SumCarryForgotten:
        return look
            + (sure ? "nella somma dei prodotti parziali hai dimenticato il riporto."
                    : "forse nella somma dei prodotti parziali hai dimenticato il riporto?");
    case Slip::ZeroLeftOut:
        return look
            + (sure ? "quando il divisore non ci sta, nel quoziente si scrive comunque una cifra."
                    : "forse il divisore non ci stava e nel quoziente non hai scritto niente? Anche "
                      "allora si scrive una cifra.");
    case Slip::DigitTooSmall:
        return look
            + (sure ? "il resto deve essere pi\u00f9 piccolo del divisore."
                    : "forse questa cifra \u00e8 troppo piccola? Il resto deve essere pi\u00f9 piccolo "
                      "del divisore.");
    case Slip::DigitTooLarge:
        return look
            + (sure ? "il divisore per questa cifra non ci sta: prova con un numero in meno."
                    : "forse questa cifra \u00e8 troppo grande? Prova con un numero in meno.");
    case Slip::NotBroughtDown:
        return look
            + (sure ? "accanto al resto si abbassa la cifra che segue."
                    : "forse non hai abbassato la cifra che segue?");
    case Slip::None:
        break;
    }
    return look + "ricontrolla questa cifra.";
}

int remainderOf(const ColumnItem &item)
{
    return item.sign == ':' && item.second != 0 ? int(item.first % item.second) : -1;
}

NineCross nineCross(const ColumnItem &item)
{
    const int left = nines(item.first), right = nines(item.second);
    return {left, right, (left * right) % 9, int(std::uint64_t(item.first) * item.second % 9)};
}

namespace {
std::uint32_t between(std::mt19937 &random, std::uint32_t low, std::uint32_t high)
{
    return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
}

// A quotient with a zero after its first digit.
std::uint32_t withZeroInside(std::uint32_t q, std::mt19937 &random)
{
    std::vector<int> d = digitsOf(q);
    if (d.size() < 2)
        return q;
    d[random() % (d.size() - 1)] = 0;
    return numberOf(d);
}
} // namespace

bool keepsToClass(const ColumnItem &item, int schoolClass)
{
    if (item.sign == '+' || item.sign == '-')
        return keepsTo(item, schoolClass);
    const int c = std::max(schoolClass, 2);
    if (item.sign == 'x') {
        const std::uint32_t a = item.first, b = item.second;
        const std::uint64_t p = std::uint64_t(a) * b;
        switch (c) {
        case 2:
            return a >= 10 && a <= 99 && b >= 2 && b <= 9;
        case 3:
            return (a >= 100 && a <= 999 && b >= 2 && b <= 9) || (a >= 10 && a <= 99 && b >= 10 && b <= 99);
        case 4:
            return a >= 100 && a <= 9'999 && b >= 10 && b <= 99;
        case 5:
            return a >= 1'000 && a <= 99'999 && b >= 100 && b <= 999 && p <= kLargestColumnOperand;
        }
        return false;
    }
    if (item.sign != ':' || item.second == 0)
        return false;
    const std::uint32_t a = item.first, d = item.second, q = a / d;
    switch (c) {
    case 2:
        return a >= 10 && a <= 99 && d >= 2 && d <= 9 && q >= 1 && !zeroInside(divide(a, d));
    case 3:
        return a >= 100 && a <= 9'999 && d >= 2 && d <= 9;
    case 4:
        return a >= 100 && a <= 9'999 && d >= 10 && d <= 99 && q >= 1;
    case 5:
        return a >= 10'000 && a <= kLargestColumnOperand && d >= 10 && d <= 99;
    }
    return false;
}

ColumnItem makeAnyItem(int schoolClass, char sign, std::mt19937 &random)
{
    if (schoolClass < 1 || schoolClass > 5)
        throw std::invalid_argument("a class from 1 to 5");
    if (sign == '+' || sign == '-')
        return makeItem(schoolClass, sign, random);
    const int c = std::max(schoolClass, 2); // class 1 does not multiply yet: it gets class 2's
    for (;;) {
        ColumnItem item{sign, 0, 0};
        if (sign == 'x') {
            if (c == 2)
                item = {sign, between(random, 10, 99), between(random, 2, 9)};
            else if (c == 3)
                item = random() % 2 ? ColumnItem{sign, between(random, 100, 999), between(random, 2, 9)}
                                    : ColumnItem{sign, between(random, 10, 99), between(random, 10, 99)};
            else if (c == 4)
                item = {sign, between(random, 100, 9'999), between(random, 10, 99)};
            else
                item = {sign, between(random, 1'000, 99'999), between(random, 100, 999)};
        } else if (sign == ':') {
            const std::uint32_t d = c <= 3 ? between(random, 2, 9) : between(random, 10, 99);
            const std::uint32_t low = c == 2 ? 10 : c == 5 ? 10'000 : 100;
            const std::uint32_t high = c == 2 ? 99 : c == 5 ? kLargestColumnOperand : 9'999;
            std::uint32_t q = between(random, std::max<std::uint32_t>(1, low / d), high / d);
            // From class 3 on, one quotient in three has a zero inside.
            if (c >= 3 && random() % 3 == 0)
                q = withZeroInside(q, random);
            item = {sign, q * d + between(random, 0, d - 1), d};
        } else {
            throw std::invalid_argument("not one of the four operations");
        }
        if (keepsToClass(item, schoolClass))
            return item;
    }
}

std::optional<ColumnItem> tellApartAny(
    const std::vector<Finding> &findings, int schoolClass, char sign, std::mt19937 &random)
{
    if (sign == '+' || sign == '-') {
        std::vector<Mistake> mistakes;
        for (const Finding &f : findings)
            if (f.mistake)
                mistakes.push_back(*f.mistake);
        return tellApart(mistakes, schoolClass, sign, random);
    }
    std::vector<Finding> general;
    for (Finding f : findings)
        if (!isTableFact(f)) {
            f.step = 0;
            general.push_back(f);
        }
    if (general.size() < 2)
        return std::nullopt;
    for (int tries = 0; tries < 500; ++tries) {
        const ColumnItem item = makeAnyItem(schoolClass, sign, random);
        const Sheet sheet = sheetOf(item);
        std::vector<Writing> answers{rightWritingOf(sheet)};
        bool apart = true;
        for (const Finding &f : general) {
            const Writing w = simulateOn(sheet, f);
            for (const Writing &other : answers) {
                bool differs = false;
                for (std::size_t i = 0; i < w.size() && !differs; ++i)
                    differs = sheet.squares[i].ink == Ink::Answer && w[i] != kAny && other[i] != kAny
                        && w[i] != other[i];
                apart = apart && differs;
            }
            answers.push_back(w);
        }
        if (apart)
            return item;
    }
    return std::nullopt;
}

std::vector<ProofStep> proofsOf(const ColumnItem &item)
{
    switch (item.sign) {
    case '+':
    case '-':
        return {{proof(item), false}};
    case 'x': {
        std::vector<ProofStep> steps;
        if (item.first <= kLargestMultiplier)
            steps.push_back({{'x', item.second, item.first}, false});
        steps.push_back({item, true});
        return steps;
    }
    case ':': {
        const std::uint32_t q = item.first / item.second, r = item.first % item.second;
        std::vector<ProofStep> steps{{{'x', q, item.second}, false}};
        if (r != 0)
            steps.push_back({{'+', q * item.second, r}, false});
        return steps;
    }
    }
    throw std::invalid_argument("not one of the four operations");
}

} // namespace core
