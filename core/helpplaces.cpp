// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help cuts a sheet's work: each operation's places, in the order
// a child works them, and the comma's place among them.
#include "help.h"

#include "divisionsteps.h"
#include "procedures.h"

#include <algorithm>
#include <cstdlib>

namespace core {

namespace {
struct Places
{
    const Sheet &sheet;
    Writing right;
    std::vector<HelpPlace> list;

    bool writes(int square) const { return square >= 0 && right[std::size_t(square)].has_value(); }
    // A place of its squares that the right work writes; none when it writes nothing.
    void add(HelpKind kind, int anchor, const std::vector<int> &squares, int index, int digit = 0)
    {
        HelpPlace place{kind, anchor, {}, index, digit};
        for (const int i : squares)
            if (writes(i))
                place.squares.push_back(i);
        if (!place.squares.empty())
            list.push_back(place);
    }
};

constexpr const char *kNumberRows[kMostAddends] = {"first", "second", "third", "fourth"};

// The numbers lined up by the child, each from the left, its comma after
// the square it follows.
void lineUpPlaces(Places &p)
{
    for (std::size_t k = 0; p.sheet.lineUp && k < operandsOf(p.sheet.item).size(); ++k) {
        const Row &row = *p.sheet.rowOf(kNumberRows[k]);
        std::vector<int> squares;
        for (const int i : row.squares) {
            squares.push_back(i);
            squares.push_back(commaOn(p.sheet, i));
        }
        p.add(HelpKind::LineUp, row.squares.front(), squares, int(k));
    }
}

// A column of a sum or a difference: its result's digit and the small
// squares it writes. A sum's carry goes above the next column; a
// difference's changed digits belong to the column whose borrow gives
// them their value (a digit lent from, then borrowed into, is the later's).
void columnPlaces(Places &p)
{
    lineUpPlaces(p);
    const Sheet &s = p.sheet;
    const bool adding = s.item.sign == '+';
    const Row &result = *s.rowOf("result");
    std::vector<int> owner(result.squares.size(), -1);
    if (!adding)
        for (int q = 0; q < int(owner.size()); ++q) {
            const int above = s.find("above", q);
            if (!p.writes(above))
                continue;
            for (int r = q; r >= 0 && owner[std::size_t(q)] < 0; --r)
                if (const int at = s.find("above", r); p.writes(at) && *p.right[std::size_t(at)] >= 10)
                    owner[std::size_t(q)] = r;
        }
    for (int place = 0; place < int(result.squares.size()); ++place) {
        const int digit = s.find("result", place);
        std::vector<int> squares;
        if (adding) {
            squares = {digit, s.find("above", place + 1)};
        } else {
            // The lender first, the digit borrowed into, then the result.
            for (int q = int(owner.size()) - 1; q >= place; --q)
                if (owner[std::size_t(q)] == place)
                    squares.push_back(s.find("above", q));
            squares.push_back(digit);
        }
        p.add(adding ? HelpKind::Column : HelpKind::Difference, digit, squares, place);
    }
}

// A digit of each partial product (its carry above the next digit; the
// last one's product written whole), then the partial products' sum.
void productPlaces(Places &p)
{
    const Sheet &s = p.sheet;
    const std::size_t na = digitsOf(s.item.first).size(), nb = digitsOf(s.item.second).size();
    for (std::size_t k = 0; k < nb; ++k) {
        const std::string row = nb == 1 ? "result" : "partial" + std::to_string(k + 1);
        const std::string carries = nb == 1 ? "above" : "carries" + std::to_string(k + 1);
        for (std::size_t c = 0; c < na; ++c) {
            const int at = s.find(row, int(k + c));
            const bool last = c + 1 == na;
            p.add(HelpKind::Product, at,
                {at, last ? s.find(row, int(k + c + 1)) : s.find(carries, int(c + 1))}, int(k), int(c));
        }
    }
    if (nb == 1)
        return;
    const Row &result = *s.rowOf("result");
    for (int place = 0; place < int(result.squares.size()); ++place) {
        // A column with no partial product's digit and no carry is a 0 of the comma's.
        bool any = p.writes(s.find("sumCarries", place));
        for (std::size_t k = 0; k < nb; ++k)
            any = any || p.writes(s.find("partial" + std::to_string(k + 1), place));
        const int digit = s.find("result", place);
        if (any)
            p.add(HelpKind::PartialsSum, digit, {digit, s.find("sumCarries", place + 1)}, place);
    }
}

// A step of a division: its quotient digit, its product in the long form,
// its remainder and the digit brought down; first a decimal divisor made
// whole with the dividend.
void divisionPlaces(Places &p)
{
    const Sheet &s = p.sheet;
    std::vector<int> whole;
    for (const char *key : {"dividend", "divisor"}) {
        const Row &row = *s.rowOf(key);
        if (row.ink != Ink::Answer)
            continue;
        for (const int i : row.squares) {
            // From the units, a comma before the digit on its left.
            whole.push_back(commaOn(s, i));
            whole.push_back(i);
        }
    }
    if (!whole.empty())
        p.add(HelpKind::MadeWhole, s.rowOf("dividend")->squares.front(), whole, -1);
    const std::vector<DivisionStep> steps = divisionSteps(s.item);
    for (int i = 0; i < int(steps.size()); ++i) {
        std::vector<int> squares;
        for (const std::vector<int> &run : writingOrder(s))
            for (const int square : run)
                if (s.squares[std::size_t(square)].step.major == i)
                    squares.push_back(square);
        p.add(HelpKind::DivisionStep, s.rowOf("quotient")->squares[std::size_t(i)], squares, i);
    }
}

// Each square of a number times or divided by 10, 100, 1000, from the
// lowest place, as the result is written.
void movedPlaces(Places &p)
{
    for (const int i : p.sheet.rowOf("result")->squares)
        p.add(HelpKind::Moved, i, {i}, p.sheet.squares[std::size_t(i)].place);
}

// Where the comma's place goes among the others: before the place its
// square begins (a number written from the units), after it (a quotient),
// or, counted in the factors, at the end.
enum class CommaAt { Before, After, End };

struct PlacesRow
{
    char sign; // of the procedure: '=' the comma moved
    void (*places)(Places &p);
    CommaAt comma;
};

constexpr PlacesRow kPlacesRows[] = {
    {'+', columnPlaces, CommaAt::Before},
    {'-', columnPlaces, CommaAt::Before},
    {'x', productPlaces, CommaAt::End},
    {':', divisionPlaces, CommaAt::After},
    {'=', movedPlaces, CommaAt::Before},
};

// The result's comma, with any square of the right work no other place
// writes: the zeros up to the units of 0,15.
void addComma(Places &p, CommaAt at)
{
    const Sheet &s = p.sheet;
    const Row *row = s.rowOf(s.pointRow);
    if (!row || s.nines)
        return;
    const auto comma
        = std::find_if(row->commas.begin(), row->commas.end(), [&](int i) { return p.writes(i); });
    if (comma == row->commas.end())
        return;
    std::vector<int> squares{*comma};
    for (const int i : row->squares)
        if (p.writes(i) && std::none_of(p.list.begin(), p.list.end(), [&](const HelpPlace &h) {
                return std::find(h.squares.begin(), h.squares.end(), i) != h.squares.end();
            }))
            squares.push_back(i);
    const auto holds = [&](const HelpPlace &h) {
        return std::find(h.squares.begin(), h.squares.end(), s.pointAfter) != h.squares.end();
    };
    auto where = at == CommaAt::End ? p.list.end() : std::find_if(p.list.begin(), p.list.end(), holds);
    if (at == CommaAt::After && where != p.list.end())
        ++where;
    HelpPlace place{HelpKind::Comma, *comma, squares, 0, 0};
    p.list.insert(where, place);
}
} // namespace

std::vector<HelpPlace> helpPlaces(const Sheet &sheet)
{
    if (sheet.nines)
        return {};
    Places p{sheet, rightWritingOf(sheet), {}};
    const char sign = operationFor(sheet.item)->sign;
    for (const PlacesRow &row : kPlacesRows)
        if (row.sign == sign) {
            row.places(p);
            addComma(p, row.comma);
        }
    return p.list;
}

int placeOf(const Sheet &sheet, const std::vector<HelpPlace> &places, int square)
{
    if (square < 0 || square >= int(sheet.squares.size()))
        return -1;
    int best = -1, distance = 0;
    const Square &at = sheet.squares[std::size_t(square)];
    for (std::size_t k = 0; k < places.size(); ++k)
        for (const int i : places[k].squares) {
            if (i == square)
                return int(k);
            const Square &s = sheet.squares[std::size_t(i)];
            const int d = std::abs(s.column - at.column);
            if (s.row == at.row && (best < 0 || d < distance)) {
                best = int(k);
                distance = d;
            }
        }
    return best;
}

namespace {
Digit counted(const Sheet &sheet, const Writing &w, int i)
{
    const Digit d = w[std::size_t(i)];
    return d && *d == 0 && sheet.squares[std::size_t(i)].zeroIsBlank ? std::nullopt : d;
}
} // namespace

bool placeDone(
    const Sheet &sheet, const std::vector<HelpPlace> &places, std::size_t k, const Writing &writing)
{
    const Writing right = rightWritingOf(sheet);
    const auto written = [&](int i) { return writing[std::size_t(i)].has_value(); };
    // A row the work may leave to the head, and does while it goes on past it.
    const bool goesOn = std::any_of(places.begin() + std::ptrdiff_t(k) + 1, places.end(),
        [&](const HelpPlace &h) { return std::any_of(h.squares.begin(), h.squares.end(), written); });
    return std::all_of(places[k].squares.begin(), places[k].squares.end(), [&](int i) {
        if (sheet.squares[std::size_t(i)].ink != Ink::Answer)
            return true;
        const Row &row = sheet.rowOfSquare(i);
        const bool inHead
            = !row.required && goesOn && std::none_of(row.squares.begin(), row.squares.end(), written);
        return inHead || counted(sheet, writing, i) == counted(sheet, right, i);
    });
}

int nextPlace(const Sheet &sheet, const std::vector<HelpPlace> &places, const Writing &writing)
{
    for (std::size_t k = 0; k < places.size(); ++k)
        if (!placeDone(sheet, places, k, writing))
            return int(k);
    return int(places.size());
}

} // namespace core
