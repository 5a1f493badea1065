// SPDX-License-Identifier: GPL-3.0-or-later
// The facts of a place of the help, found on the sheet, and its three
// steps said by core/helpwording.h.
#include "help.h"

#include "divisionsteps.h"
#include "helpwording.h"
#include "judge.h"

#include <algorithm>
#include <array>

namespace core {

namespace {
// Builds one step of help for one place of a sheet by setting the child's writing beside the right
// work. helpStep puts both in a Seen and looks up the place's kind in kKinds; the function found
// there gathers the facts and passes them to the wording functions, which return a look, a fact
// and a done sentence. Numbers come from the right work, while the flags ending in Known say
// whether the child can read them yet. Seen holds references to the sheet and the child's writing,
// so both must outlive it.
struct Seen
{
    const Sheet &sheet;
    const Writing &child;
    Writing right;

    // Makes a written 0 and an empty square equal where the square allows a blank for zero. The
    // index is not tested here, so it must be a real one.
    Digit counted(const Writing &w, int i) const
    {
        const Digit d = w[std::size_t(i)];
        return d && *d == 0 && sheet.squares[std::size_t(i)].zeroIsBlank ? std::nullopt : d;
    }
    // What a square holds in the right work: a printed one its own digit.
    int value(int i, int none = 0) const
    {
        if (i < 0)
            return none;
        const Square &s = sheet.squares[std::size_t(i)];
        const Digit d = s.ink == Ink::Printed ? s.digit : counted(right, i);
        return d ? *d : none;
    }
    // Whether the child can read it: printed, or written as the right work has it.
    bool known(int i) const
    {
        // A missing square counts as known, as it hides nothing. An unprinted one must be filled
        // by the child: left blank it is unknown even where the right work is blank too.
        return i < 0 || sheet.squares[std::size_t(i)].ink == Ink::Printed
            || (child[std::size_t(i)] && counted(child, i) == counted(right, i));
    }
    bool rowKnown(const std::string &key) const
    {
        const Row *row = sheet.rowOf(key);
        return row->ink == Ink::Printed
            || readRow(sheet, *row, child).digits == readRow(sheet, *row, right).digits;
    }
    // The right work's digits of a place's squares of a row, as the number they read.
    std::string written(const HelpPlace &place, const std::string &row) const
    {
        // The squares come in the order written, from the units, so each digit goes in front: the
        // last product of 48 x 6 has squares holding 8 and then 2, giving "8" and then "28".
        std::string text;
        for (const int i : place.squares)
            if (sheet.squares[std::size_t(i)].row == row && right[std::size_t(i)])
                text.insert(0, std::to_string(*right[std::size_t(i)]));
        return text;
    }
};

using Sentences = std::array<std::string, 3>;

Where placeWhere(int power)
{
    const std::string phrase = placePhrase(power);
    const std::size_t space = phrase.find(' ');
    return {phrase.substr(0, space), phrase.substr(space + 1)};
}

// A column of a sum of numbers or of partial products.
Sentences column(
    const Seen &s, const HelpPlace &h, const std::vector<std::string> &numbers, const char *carries)
{
    ColumnFacts f;
    f.ofPartials = h.kind == HelpKind::PartialsSum;
    for (const std::string &key : numbers) {
        const int i = s.sheet.find(key, h.index);
        // A missing square, an unprinted one the right work leaves empty, or a dash is skipped
        // rather than added as 0, so that the wording can tell a lone digit from a sum.
        if (i < 0 || (s.sheet.squares[std::size_t(i)].ink != Ink::Printed && !s.right[std::size_t(i)])
            || s.sheet.squares[std::size_t(i)].dash)
            continue;
        f.digits.push_back(s.value(i));
        // A number the child lines up is on the exercise's line.
        f.digitsKnown = f.digitsKnown && (!f.ofPartials || s.known(i));
    }
    const int in = s.sheet.find(carries, h.index);
    f.carryIn = s.value(in);
    // known() says yes to a missing square, so the index is tested first; without that, a column
    // with no carry square would claim a readable carry.
    f.carryKnown = in >= 0 && s.child[std::size_t(in)] && s.known(in);
    f.sum = f.carryIn;
    for (const int d : f.digits)
        f.sum += d;
    f.written = s.written(h, "result");
    f.carryOut = s.value(s.sheet.find(carries, h.index + 1));
    const Where where = whereOf(s.sheet, h.anchor);
    return {columnLook(where, f), columnFact(f), columnDone(f)};
}

Sentences sum(const Seen &s, const HelpPlace &h)
{
    std::vector<std::string> numbers;
    for (std::size_t k = 0; k < operandsOf(s.sheet.item).size(); ++k)
        numbers.push_back(std::array{"first", "second", "third", "fourth"}[k]);
    return column(s, h, numbers, "above");
}

Sentences partialsSum(const Seen &s, const HelpPlace &h)
{
    std::vector<std::string> partials;
    for (std::size_t k = 0; k < digitsOf(s.sheet.item.second).size(); ++k)
        partials.push_back("partial" + std::to_string(k + 1));
    return column(s, h, partials, "sumCarries");
}

Sentences difference(const Seen &s, const HelpPlace &h)
{
    DifferenceFacts f;
    const int place = h.index, above = s.sheet.find("above", place);
    f.top = s.value(s.sheet.find("first", place));
    f.bottom = s.value(s.sheet.find("second", place), -1);
    const int changed = s.value(above, -1);
    // A small number of 10 or more was borrowed into; a lower one has only lent. In 532 - 178 the
    // tens show 12: the 3 lent and became 2, then borrowed, so now is 2 and both lent and borrows
    // hold.
    f.borrows = changed >= 10;
    f.now = changed < 0 ? f.top : f.borrows ? changed - 10 : changed;
    f.lent = f.now != f.top;
    f.nowKnown = !f.lent || (s.child[std::size_t(above)] && s.known(above));
    f.borrowKnown = f.borrows && s.child[std::size_t(above)] && s.known(above);
    // The digits it borrows from, as the columns before it left them.
    std::vector<int> top;
    for (int q = 0; q < int(s.sheet.rowOf("result")->squares.size()); ++q)
        top.push_back(s.value(s.sheet.find("first", q)));
    // Replays the borrowings from the units up to this place, since an earlier one changes the
    // digits a later one meets. In 500 - 7 the units pass a 0, which becomes 9, and take from the
    // 5, which becomes 4. lenders then holds {0, 9} and {5, 4}; differenceDone relies on the digit
    // that gives the ten being last.
    for (int q = 0; q <= place && q < int(top.size()); ++q) {
        if (top[std::size_t(q)] >= s.value(s.sheet.find("second", q)))
            continue;
        std::size_t from = std::size_t(q) + 1;
        for (; from + 1 < top.size() && top[from] == 0; ++from) {
            if (q == place)
                f.lenders.push_back({0, 9});
            top[from] = 9;
        }
        if (q == place && from < top.size())
            f.lenders.push_back({top[from], top[from] - 1});
        if (from < top.size())
            --top[from];
    }
    f.written = s.written(h, "result");
    const Where where = whereOf(s.sheet, h.anchor);
    return {differenceLook(where, f), differenceFact(f), differenceDone(f)};
}

Sentences product(const Seen &s, const HelpPlace &h)
{
    const std::size_t k = std::size_t(h.index), c = std::size_t(h.digit);
    const std::vector<int> a = digitsOf(s.sheet.item.first), b = digitsOf(s.sheet.item.second);
    const std::string carries = b.size() == 1 ? "above" : "carries" + std::to_string(k + 1);
    ProductFacts f;
    f.digit = a[c];
    f.by = b[k];
    // A decimal multiplier's digits are not the places the sheet's heads name.
    if (b.size() > 1 && s.sheet.item.decimals[1] == 0)
        f.byPlace = std::string(placeName(s.sheet.powerOf(int(k))));
    const int in = s.sheet.find(carries, int(c));
    f.carryIn = s.value(in);
    f.carryKnown = in >= 0 && s.child[std::size_t(in)] && s.known(in);
    f.startsShifted = k > 0 && c == 0;
    f.written = s.written(h, s.sheet.squares[std::size_t(h.anchor)].row);
    // The last digit's product is written whole, with nothing carried out: in 48 x 6, 8 x 6 = 48
    // carries 4, then 4 x 6 + 4 = 28 is written as 28.
    f.carryOut = c + 1 < a.size() ? s.value(s.sheet.find(carries, int(c + 1))) : 0;
    const Where where = whereOf(s.sheet, h.anchor);
    return {productLook(where, f), productFact(f), productDone(f)};
}

std::string remainderKey(int step, int steps)
{
    return step + 1 == steps ? "remainder" : "remainder" + std::to_string(step + 1);
}

Sentences divisionStep(const Seen &s, const HelpPlace &h)
{
    const ColumnItem &item = s.sheet.item;
    const std::vector<DivisionStep> steps = divisionSteps(item);
    const DivisionStep &step = steps[std::size_t(h.index)];
    const int n = int(steps.size());
    DivisionFacts f;
    f.divisor = std::to_string(item.second);
    f.divisorKnown = s.rowKnown("divisor");
    f.twoDigits = item.second >= 10;
    f.divisorLead = leftFirst(item.second).front();
    f.partial = std::to_string(step.partial);
    f.first = h.index == 0;
    // A later step's number is the previous remainder with the digit brought down beside it, so
    // that remainder's row decides whether the child can read it.
    f.partialKnown = f.first ? s.rowKnown("dividend") : s.rowKnown(remainderKey(h.index - 1, n));
    f.partialLead = int(step.partial / (f.twoDigits ? 10 : 1));
    f.quotient = step.quotient;
    f.product = std::to_string(std::uint32_t(step.quotient) * item.second);
    f.remainder = std::to_string(step.remainder);
    if (h.index + 1 < n)
        f.broughtDown = std::to_string(workDividend(item).digits[std::size_t(step.end + 1)]);
    f.productWritten = s.sheet.form == DivisionForm::Long;
    const Where where = whereOf(s.sheet, h.anchor);
    return {divisionLook(where, f), divisionFact(f), divisionDone(f)};
}

Sentences madeWhole(const Seen &s, const HelpPlace &h)
{
    const ColumnItem &item = s.sheet.item;
    const WorkDividend work = workDividend(item);
    MadeWholeFacts f;
    f.dividend = numberText(writtenNumber(item, 0));
    f.divisor = numberText(writtenNumber(item, 1));
    std::string made;
    // Stops before the zeros added for the quotient and puts a comma after the units only if a
    // digit follows. For 7,55 : 2,5 the digits are 7, 5, 5 with the units at index 1, which makes
    // 75,5.
    for (int j = 0; j < work.whole; ++j)
        made += std::to_string(work.digits[std::size_t(j)])
            + (j == work.units && j + 1 < work.whole ? "," : "");
    f.madeDividend = made;
    f.madeDivisor = std::to_string(item.second);
    f.power = std::to_string(powerOfTen(item.decimals[1]));
    const Where where = whereOf(s.sheet, h.anchor);
    return {madeWholeLook(where, f), madeWholeFact(f), madeWholeDone(f)};
}

Sentences lineUp(const Seen &s, const HelpPlace &h)
{
    const WrittenNumber number = writtenNumber(s.sheet.item, std::size_t(h.index));
    LineUpFacts f;
    f.number = numberText(number);
    f.units = int(number.digits / powerOfTen(number.decimals) % 10);
    f.comma = number.decimals > 0;
    const Where where = whereOf(s.sheet, h.anchor);
    return {lineUpLook(where, f), lineUpFact(f), lineUpDone(f)};
}

Sentences comma(const Seen &s, const HelpPlace &h)
{
    const ColumnItem &item = s.sheet.item;
    CommaFacts f;
    // movesTheComma is asked first because such an item still has the sign of a product or a
    // division and would match a later case.
    f.way = movesTheComma(item) ? CommaWay::Moved
        : item.sign == 'x'      ? CommaWay::Counted
        : item.sign == ':'      ? CommaWay::InQuotient
                                : CommaWay::Under;
    if (f.way == CommaWay::Counted) {
        f.first = numberText(writtenNumber(item, 0));
        f.second = numberText(writtenNumber(item, 1));
        f.firstPlaces = item.decimals[0];
        f.secondPlaces = item.decimals[1];
    }
    f.zerosBefore = h.squares.size() > 1;
    const Where where = whereOf(s.sheet, h.anchor);
    return {commaLook(where, f), commaFact(f), commaDone(f)};
}

Sentences moved(const Seen &s, const HelpPlace &h)
{
    const ColumnItem &item = s.sheet.item;
    MovedFacts f;
    f.sign = item.sign;
    f.power = std::to_string(item.second);
    f.places = zerosOf(item.second);
    f.number = numberText(writtenNumber(item, 0));
    // Goes back to where the digit came from. Times 100, the hundreds (power 2) come from 2 - 2 =
    // 0, the units; divided by 100, the units come from 0 + 2, the hundreds.
    const int power = s.sheet.powerOf(h.index), from = power + (item.sign == 'x' ? -f.places : f.places);
    f.to = placeWhere(power);
    const int source = s.sheet.find("first", from + s.sheet.point);
    f.digit = source >= 0 ? s.value(source) : -1;
    f.from = placeWhere(from);
    const Where where = whereOf(s.sheet, h.anchor);
    return {movedLook(where, f), movedFact(f), movedDone(f)};
}

struct KindRow
{
    HelpKind kind;
    Sentences (*sentences)(const Seen &s, const HelpPlace &h);
};

// One row a kind of place, in the order of HelpKind.
constexpr std::array<KindRow, 9> kKinds{{
    {HelpKind::LineUp, lineUp},
    {HelpKind::Column, sum},
    {HelpKind::Difference, difference},
    {HelpKind::Product, product},
    {HelpKind::PartialsSum, partialsSum},
    {HelpKind::DivisionStep, divisionStep},
    {HelpKind::MadeWhole, madeWhole},
    {HelpKind::Comma, comma},
    {HelpKind::Moved, moved},
}};

// Lets helpStep use a kind as an index into kKinds. A row left out of the nine would be
// zero-filled, read as the first kind and fail here. A new kind needs the array's size raised
// along with its row.
constexpr bool everyKindInOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (std::size_t(kKinds[i].kind) != i)
            return false;
    return true;
}
static_assert(everyKindInOrder(), "a row for each HelpKind, in its order");
} // namespace

HelpStep helpStep(const Sheet &sheet, const Writing &writing, const HelpPlace &place, int step)
{
    const Seen seen{sheet, writing, rightWritingOf(sheet)};
    const Sentences said = kKinds.at(std::size_t(place.kind)).sentences(seen, place);
    HelpStep h;
    h.step = std::clamp(step, 1, 3);
    h.text = said[std::size_t(h.step - 1)];
    h.square = place.anchor;
    // Sized like the sheet at every step, so that square numbers index it; steps 1 and 2 leave all
    // its squares empty.
    h.writing.assign(sheet.squares.size(), std::nullopt);
    if (h.step == 3) {
        h.squares = place.squares;
        for (const int i : place.squares)
            h.writing[std::size_t(i)] = seen.right[std::size_t(i)];
    }
    return h;
}

HelpStep nothingLeft()
{
    HelpStep h;
    h.text = std::string(allWritten());
    return h;
}

} // namespace core
