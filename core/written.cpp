// SPDX-License-Identifier: GPL-3.0-or-later
#include "written.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace core {

namespace {
// In a simulated child's squares above: the mistake says nothing of it.
constexpr int kAny = -2;
// No digit in the square. It must be negative, so that it equals no digit, and differ from kAny,
// which accepts whatever the child wrote.
constexpr int kEmpty = -1;

// Columns beyond a shorter number count as 0, so 47 + 5 adds 0 in the tens.
int at(const std::vector<int> &digits, std::size_t i)
{
    return i < digits.size() ? digits[i] : 0;
}

// A child's row as the number it reads: empty squares on the left dropped,
// and leading zeros, which change nothing; an empty square among the digits
// stays, so that the row cannot match any number.
std::vector<int> readRow(std::vector<int> row)
{
    // "0 _ 5" reads as 5, as "_ 0 5" does.
    while (!row.empty() && (row.back() == kEmpty || (row.back() == 0 && row.size() > 1)))
        row.pop_back();
    return row;
}

// Addition with its carries sent shift columns to the left (1: as it
// should be; 2: one column too far); forgetting them sends none.
ChildWork add(const ColumnWork &work, std::size_t shift, bool keepCarries)
{
    const std::size_t n = std::max(work.first.size(), work.second.size());
    // Leaves room for a carry out of the last column: index n - 1 + shift is still inside.
    std::vector<int> carries(n + shift + 1, 0);
    std::vector<int> result;
    // Past the longer number the loop goes on while the column holds a carry: 57 + 68 writes 5 and
    // 2, then the carry alone as 1.
    for (std::size_t i = 0; i < n || (i < carries.size() && carries[i] != 0); ++i) {
        const int sum = at(work.first, i) + at(work.second, i) + carries[i];
        // Without carries each sum is cut to its last digit, so 47 + 38 gives 75; with shift 2 the
        // carry lands on the hundreds and gives 175.
        result.push_back(keepCarries ? sum % 10 : (at(work.first, i) + at(work.second, i)) % 10);
        if (keepCarries && sum >= 10)
            carries[i + shift] += sum / 10;
    }
    // When carries are forgotten, kAny accepts whatever stands above. withoutLeadingZeros trims a
    // copy, so above keeps one entry for each column worked.
    ChildWork child{
        withoutLeadingZeros(result), std::vector<int>(result.size(), keepCarries ? kEmpty : kAny)};
    if (keepCarries)
        for (std::size_t i = 0; i < child.above.size(); ++i)
            if (carries[i] != 0)
                child.above[i] = carries[i];
    return child;
}

// How a borrow is done, right or in one of the ways children do it wrong.
enum class Borrow { Right, NotTaken, ZeroNotPassedOn, ZeroLeftAsItIs, None };

// Works from the units on, changing top in place so that later columns see what earlier borrows
// did. The loop covers only the first number's columns, so that number must not be the smaller
// one. Done right, 502 - 138 turns the 2 into 12, the 0 into 9 and the 5 into 4, and gives 364.
ChildWork subtract(const ColumnWork &work, Borrow borrow, bool zeroMinusDigit, bool digitMinusZero)
{
    std::vector<int> top = work.first;
    std::vector<int> above(top.size(), kEmpty);
    std::vector<int> result;
    // Keeps the working digit and the figure noted above it equal; a column that no borrow touches
    // stays kEmpty.
    const auto change = [&](std::size_t i, int value) {
        top[i] = value;
        above[i] = value;
    };
    for (std::size_t i = 0; i < top.size(); ++i) {
        const int under = at(work.second, i);
        const bool written = i < work.second.size();
        // written separates a real 0 below from a blank: 157 - 20 becomes 130, with the hundreds
        // copied and not zeroed.
        if (digitMinusZero && written && under == 0 && top[i] > 0) {
            result.push_back(0);
            continue;
        }
        if (top[i] >= under) {
            result.push_back(top[i] - under);
            continue;
        }
        // 40 - 17 becomes 37: the 7 is copied and the 4 lends nothing.
        if (zeroMinusDigit && top[i] == 0) {
            result.push_back(under);
            continue;
        }
        // 72 - 45 becomes 33: the units give 5 - 2 with no borrow.
        if (borrow == Borrow::None) {
            result.push_back(under - top[i]);
            continue;
        }
        std::size_t lender = i + 1;
        // NotTaken skips the lender, so 72 - 45 gives 37: the units gain ten and the 7 stays.
        if (borrow != Borrow::NotTaken) {
            while (lender < top.size() && top[lender] == 0) {
                // ZeroLeftAsItIs keeps the 0 but still lowers the digit beyond it. The tens must
                // then borrow again, and 502 - 138 gives 274.
                if (borrow != Borrow::ZeroLeftAsItIs)
                    change(lender, 9);
                ++lender;
            }
            const bool acrossZero = lender > i + 1;
            // The bound matters for the wrong ways: with ZeroLeftAsItIs, 100 - 99 lowers the 1 for
            // the units, and the tens then find no lender. ZeroNotPassedOn spares the lender only
            // beyond a zero, so 502 - 138 gives 464.
            if (lender < top.size() && !(borrow == Borrow::ZeroNotPassedOn && acrossZero))
                change(lender, top[lender] - 1);
        }
        change(i, top[i] + 10);
        result.push_back(top[i] - under);
    }
    return {withoutLeadingZeros(result), above};
}
} // namespace

// Units come first, so 405 gives {5, 0, 4}. The do loop runs once even for 0, which gives one
// digit and not an empty row.
std::vector<int> digitsOf(std::uint32_t n)
{
    std::vector<int> d;
    do {
        d.push_back(int(n % 10));
        n /= 10;
    } while (n != 0);
    return d;
}

// Reads from the highest digit down. The entries must be 0 to 9: kEmpty would turn into a huge
// unsigned value.
std::uint32_t numberOf(const std::vector<int> &unitsFirst)
{
    std::uint32_t n = 0;
    for (auto i = unitsFirst.size(); i-- > 0;)
        n = n * 10 + std::uint32_t(unitsFirst[i]);
    return n;
}

// Both {0, 0} and an empty row become {0}, the form digitsOf gives for 0, so that rows can be
// compared with ==.
std::vector<int> withoutLeadingZeros(std::vector<int> digits)
{
    while (digits.size() > 1 && digits.back() == 0)
        digits.pop_back();
    if (digits.empty())
        digits.push_back(0);
    return digits;
}

// The result can be the widest row, as in 99 + 1.
std::size_t ColumnWork::columns() const
{
    return std::max({first.size(), second.size(), result.size()});
}

std::string itemText(const ColumnItem &item)
{
    return std::to_string(item.first) + item.sign + std::to_string(item.second);
}

// Splits at the first sign, then checks form, length and each operation's limits in that order,
// returning the first error met. Only digits may stand around the sign: "12-3-4" fails because
// "3-4" is left on the right, and a space fails too.
ParsedItem parseItem(std::string_view text)
{
    const auto bad = [&] {
        return ParsedItem{std::nullopt,
            "l'esercizio \u00ab" + std::string(text)
                + "\u00bb non si legge: si scrive per esempio 47+38, 72-45, 23x45 oppure 412:4"};
    };
    // "x" as the classic window writes it, and the signs of a keyboard.
    const std::size_t at = text.find_first_of("+-xX*:/");
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size())
        return bad();
    const std::string_view a = text.substr(0, at), b = text.substr(at + 1);
    const auto digitsOnly = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digitsOnly(a) || !digitsOnly(b))
        return bad();
    // Zeros in front do not count toward the seven digits: "0000000012" is 12, and "000" keeps one
    // 0. The length check that follows also bounds what stoul has to read.
    const auto significant = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view("0") : s.substr(first);
    };
    if (significant(a).size() > 7 || significant(b).size() > 7)
        return {std::nullopt, "nel quaderno i numeri hanno al massimo 7 cifre"};
    // Brings the spellings to one sign each, '/' to ':' and '*' or 'X' to 'x', because the checks
    // below compare with those alone.
    const char sign = text[at] == '+' || text[at] == '-' ? text[at]
        : text[at] == ':' || text[at] == '/'             ? ':'
                                                         : 'x';
    ColumnItem item{sign, std::uint32_t(std::stoul(std::string(significant(a)))),
        std::uint32_t(std::stoul(std::string(significant(b))))};
    if (item.sign == '-' && item.first < item.second)
        return {std::nullopt,
            "in una sottrazione del quaderno il primo numero non pu\u00f2 essere pi\u00f9 piccolo del "
            "secondo"};
    if (item.sign == 'x' && item.second > 999)
        return {std::nullopt, "nel quaderno si moltiplica per un numero di al massimo 3 cifre"};
    // Multiplied in 64 bits, because 9999999 x 999 does not fit in 32.
    if (item.sign == 'x' && std::uint64_t(item.first) * item.second > kLargestColumnOperand)
        return {std::nullopt, "nel quaderno il risultato di una moltiplicazione ha al massimo 7 cifre"};
    if (item.sign == ':' && item.second == 0)
        return {std::nullopt, "non si pu\u00f2 dividere per 0"};
    if (item.sign == ':' && item.second > 99)
        return {std::nullopt, "nel quaderno si divide per un numero di al massimo 2 cifre"};
    return {item, {}};
}

// Fills in the right result and the figures above with the same add and subtract that imitate
// mistakes, here set for correct work. Numbers out of range throw, so parseItem's multiplications
// and divisions must not come here.
ColumnWork writeOut(const ColumnItem &item)
{
    if (item.first > kLargestColumnOperand || item.second > kLargestColumnOperand)
        throw std::invalid_argument("an operand of more than seven digits");
    if (item.sign != '+' && item.sign != '-')
        throw std::invalid_argument("neither an addition nor a subtraction");
    if (item.sign == '-' && item.first < item.second)
        throw std::invalid_argument("a minuend smaller than its subtrahend");
    ColumnWork work{item, digitsOf(item.first), digitsOf(item.second), {}, {}};
    const ChildWork right
        = item.sign == '+' ? add(work, 1, true) : subtract(work, Borrow::Right, false, false);
    work.result = right.result;
    work.above = right.above;
    // A column without a carry becomes 0, while a subtraction keeps kEmpty above an untouched
    // digit.
    if (item.sign == '+')
        for (int &carry : work.above)
            carry = std::max(carry, 0);
    return work;
}

// This order is also that of diagnose's candidates. A sign other than '+' gets the subtraction's
// list. A new mistake also needs a case in simulate and a row in hint's table.
std::vector<Mistake> mistakesOf(char sign)
{
    if (sign == '+')
        return {Mistake::CarryForgotten, Mistake::WholeColumnSum, Mistake::CarryTooFarLeft};
    return {Mistake::SmallerFromLarger, Mistake::BorrowNotTaken, Mistake::ZeroNotPassedOn,
        Mistake::ZeroLeftAsItIs, Mistake::ZeroMinusDigit, Mistake::DigitMinusZero};
}

ChildWork simulate(Mistake mistake, const ColumnWork &work)
{
    switch (mistake) {
    case Mistake::CarryForgotten:
        return add(work, 1, false);
    case Mistake::WholeColumnSum: {
        // Each column's sum written whole, from the units on.
        std::vector<int> result;
        // 47 + 38 has the sums 15 and 7, written 715. digitsOf puts units first, so the 1 lands
        // left of the 5. Nothing is noted above, so a carry the child wrote rules this mistake
        // out.
        const std::size_t n = std::max(work.first.size(), work.second.size());
        for (std::size_t i = 0; i < n; ++i)
            for (const int d : digitsOf(std::uint32_t(at(work.first, i) + at(work.second, i))))
                result.push_back(d);
        return {withoutLeadingZeros(result), std::vector<int>(result.size(), kEmpty)};
    }
    case Mistake::CarryTooFarLeft:
        return add(work, 2, true);
    case Mistake::SmallerFromLarger:
        return subtract(work, Borrow::None, false, false);
    case Mistake::BorrowNotTaken:
        return subtract(work, Borrow::NotTaken, false, false);
    case Mistake::ZeroNotPassedOn:
        return subtract(work, Borrow::ZeroNotPassedOn, false, false);
    case Mistake::ZeroLeftAsItIs:
        return subtract(work, Borrow::ZeroLeftAsItIs, false, false);
    case Mistake::ZeroMinusDigit:
        return subtract(work, Borrow::Right, true, false);
    case Mistake::DigitMinusZero:
        return subtract(work, Borrow::Right, false, true);
    }
    return {};
}

// Finds the first wrong column, then replays each mistake on the same item and keeps those that
// give the child's row and agree with the figures above. Several can remain, or none.
Diagnosis diagnose(const ColumnWork &work, const ChildWork &child)
{
    Diagnosis d;
    const std::vector<int> wrote = readRow(child.result);
    d.right = wrote == work.result;
    if (d.right)
        return d;
    // Goes from the units on and stops at the first difference: for 85 answered as 75 the units
    // agree and column is 1. Beyond a row's end it reads kEmpty, so a missing or extra digit
    // counts as a difference.
    for (std::size_t i = 0; i <= std::max(work.result.size(), wrote.size()); ++i) {
        const int want = i < work.result.size() ? work.result[i] : kEmpty;
        const int got = i < wrote.size() ? wrote[i] : kEmpty;
        if (want != got) {
            d.column = int(i);
            break;
        }
    }
    for (const Mistake mistake : mistakesOf(work.item.sign)) {
        const ChildWork buggy = simulate(mistake, work);
        // A mistake that leaves this item's answer right cannot show here, and one that gives
        // another row does not explain the child's.
        if (buggy.result == work.result || buggy.result != wrote)
            continue;
        bool fits = true;
        for (std::size_t i = 0; i < child.above.size() && fits; ++i) {
            const int says = i < buggy.above.size() ? buggy.above[i] : kEmpty;
            // A square the child left empty contradicts nothing. What is written must agree: for
            // 72 - 45 answered 37, a 12 above the units fits BorrowNotTaken, but a 6 above the 7
            // does not.
            fits = child.above[i] == kEmpty || says == kAny || says == child.above[i];
        }
        if (fits)
            d.candidates.push_back(mistake);
    }
    return d;
}

// Eight names cover the sum of two seven-digit numbers; a column beyond them gets a general word,
// not an exception.
std::string_view placeName(std::size_t column)
{
    static constexpr std::array<std::string_view, 8> names{"unit\u00e0", "decine", "centinaia", "migliaia",
        "decine di migliaia", "centinaia di migliaia", "milioni", "decine di milioni"};
    return column < names.size() ? names[column] : std::string_view("colonna");
}

std::string placePhrase(std::size_t column)
{
    return std::string(column == 6 ? "i " : "le ") + std::string(placeName(column));
}

std::string hint(const Diagnosis &diagnosis, bool sure)
{
    if (diagnosis.right)
        return {};
    // A negative column is raised to the units before the cast, which would otherwise make it
    // huge.
    const std::size_t column = std::size_t(std::max(diagnosis.column, 0));
    const std::string look = "Guarda " + placePhrase(column) + ": ";
    // With no candidate, or more than one, no single mistake can be named, so the child is only
    // sent to the column.
    if (diagnosis.candidates.size() != 1)
        return look + "ricontrolla questa colonna.";
    // Each mistake in a child's words: once as a question, with "forse"; on
    // a second item as a statement.
    struct Words
    {
        Mistake mistake;
        const char *maybe;
        const char *surely;
    };
    static constexpr Words table[] = {
        {Mistake::CarryForgotten, "forse hai dimenticato il riporto?", "hai dimenticato il riporto."},
        {Mistake::WholeColumnSum,
            "forse hai scritto tutta la somma in un quadretto? Ci va una cifra sola, l'altra \u00e8 il "
            "riporto.",
            "in un quadretto va una cifra sola: l'altra \u00e8 il riporto."},
        {Mistake::CarryTooFarLeft, "forse hai messo il riporto una colonna troppo a sinistra?",
            "il riporto va nella colonna subito a sinistra."},
        {Mistake::SmallerFromLarger,
            "forse hai tolto la cifra pi\u00f9 piccola dalla pi\u00f9 grande? Sopra c'\u00e8 la pi\u00f9 "
            "piccola: "
            "serve il cambio.",
            "sopra c'\u00e8 la cifra pi\u00f9 piccola: serve il cambio."},
        {Mistake::BorrowNotTaken, "forse hai fatto il cambio senza togliere 1 dalla cifra accanto?",
            "col cambio la cifra accanto diventa pi\u00f9 piccola di 1."},
        {Mistake::ZeroNotPassedOn,
            "forse lo 0 \u00e8 diventato 9, ma la cifra dopo lo 0 \u00e8 rimasta uguale?",
            "quando lo 0 diventa 9, la cifra dopo lo 0 diventa pi\u00f9 piccola di 1."},
        {Mistake::ZeroLeftAsItIs, "forse nel cambio hai lasciato lo 0 com'era? Lo 0 diventa 9.",
            "nel cambio lo 0 diventa 9."},
        {Mistake::ZeroMinusDigit,
            "forse hai scritto la cifra di sotto perch\u00e9 sopra c'era 0? Da 0 non si toglie: serve il "
            "cambio.",
            "da 0 non si toglie: serve il cambio."},
        {Mistake::DigitMinusZero, "forse hai scritto 0 togliendo 0? Togliere 0 non cambia la cifra.",
            "togliere 0 non cambia la cifra."},
    };
    const Mistake found = diagnosis.candidates.front();
    // There is no end check: each mistake that mistakesOf can list has its row above.
    const Words &words = *std::find_if(
        std::begin(table), std::end(table), [found](const Words &w) { return w.mistake == found; });
    return look + (sure ? words.surely : words.maybe);
}

namespace {
struct ClassRange
{
    std::uint32_t firstLow, firstHigh; // the first number's range
    std::uint32_t secondLow; // the second's least
    std::uint32_t largest; // no sum beyond it
};

// In classes 1 to 4 a sum keeps to the first number's own maximum. Class 5 lets it reach eight
// digits, and two numbers up to 9'999'999 stay below its limit.
ClassRange rangeOf(int schoolClass)
{
    switch (schoolClass) {
    case 1:
        return {10, 99, 1, 99};
    case 2:
        return {10, 999, 1, 999};
    case 3:
        return {100, 9'999, 10, 9'999};
    case 4:
        return {1'000, 99'999, 100, 99'999};
    case 5:
        return {100'000, 9'999'999, 10'000, 99'999'999};
    }
    throw std::invalid_argument("a class from 1 to 5");
}

// Meant for writeOut's additions, where a column without a carry holds 0.
int carriesOf(const ColumnWork &work)
{
    return int(std::count_if(work.above.begin(), work.above.end(), [](int a) { return a > 0; }));
}

// Borrows: the digits that took a ten; across a zero: a 9 above a 0.
int borrowsOf(const ColumnWork &work)
{
    int n = 0;
    // A borrowed ten shows as 10 or more, a lowered digit as less: 502 - 138 has 12, 9 and 4
    // above, which is one borrow.
    for (std::size_t i = 0; i < work.above.size(); ++i)
        n += work.above[i] >= 10;
    return n;
}

bool borrowsAcrossZero(const ColumnWork &work)
{
    for (std::size_t i = 0; i < work.above.size(); ++i)
        if (work.first[i] == 0 && work.above[i] == 9)
            return true;
    return false;
}

} // namespace

// The ranges are checked before writeOut, which throws on a minuend that is too small. Class 1
// wants no carry or borrow; the later classes want at least one.
bool keepsTo(const ColumnItem &item, int schoolClass)
{
    const ClassRange r = rangeOf(schoolClass);
    if (item.first < r.firstLow || item.first > r.firstHigh || item.second < r.secondLow)
        return false;
    if (item.sign == '+'
        && (item.second > r.firstHigh || std::uint64_t(item.first) + item.second > r.largest))
        return false;
    if (item.sign == '-' && item.second > item.first)
        return false;
    const ColumnWork work = writeOut(item);
    if (item.sign == '+')
        return schoolClass == 1 ? carriesOf(work) == 0 : carriesOf(work) > 0;
    const int borrows = borrowsOf(work);
    if (schoolClass == 1)
        return borrows == 0;
    // Refuses 502 - 138, whose 0 becomes 9, but accepts the single borrow of 72 - 45.
    if (schoolClass == 2)
        return borrows > 0 && !borrowsAcrossZero(work);
    return borrows > 0;
}

// Draws until keepsTo accepts, with no limit on tries. The standard leaves the distribution's
// algorithm open, so the same seed can give other items with another library.
ColumnItem makeItem(int schoolClass, char sign, std::mt19937 &random)
{
    const ClassRange r = rangeOf(schoolClass);
    if (sign != '+' && sign != '-')
        throw std::invalid_argument("neither an addition nor a subtraction");
    for (;;) {
        ColumnItem item{
            sign, std::uniform_int_distribution<std::uint32_t>(r.firstLow, r.firstHigh)(random), 0};
        // From class 3 on, one minuend in three has a zero to borrow across.
        if (sign == '-' && schoolClass >= 3 && random() % 3 == 0) {
            std::vector<int> d = digitsOf(item.first);
            // The index runs from the tens up, never the units; these classes have at least three
            // digits, so the modulus is not 0. If the top digit is hit it becomes 1: 523 turns
            // into 123, which keeps its length and stays in the class's range.
            d[1 + random() % (d.size() - 1)] = 0;
            if (d.back() == 0)
                d.back() = 1;
            item.first = numberOf(d);
        }
        const std::uint32_t high = sign == '-' ? item.first : std::min(r.firstHigh, r.largest - item.first);
        // The distribution needs its low end not above its high end. In class 1, a first addend of
        // 99 leaves 0, below the least 1, so a new one is drawn.
        if (high < r.secondLow)
            continue;
        item.second = std::uniform_int_distribution<std::uint32_t>(r.secondLow, high)(random);
        if (keepsTo(item, schoolClass))
            return item;
    }
}

std::optional<ColumnItem> tellApart(
    const std::vector<Mistake> &mistakes, int schoolClass, char sign, std::mt19937 &random)
{
    // The limit is needed because some requests have no answer: class 2 never borrows across a
    // zero, so ZeroNotPassedOn cannot show there and nullopt comes back.
    for (int tries = 0; tries < 2000; ++tries) {
        const ColumnItem item = makeItem(schoolClass, sign, random);
        const ColumnWork work = writeOut(item);
        // The right answer goes in first, so a mistake that does not show also counts as a clash.
        // On 72 - 45, ZeroNotPassedOn gives the right 27 and the item is dropped, while
        // SmallerFromLarger gives 33 and BorrowNotTaken 37, which stay apart.
        std::vector<std::vector<int>> answers{work.result};
        bool apart = true;
        for (const Mistake m : mistakes) {
            std::vector<int> wrote = simulate(m, work).result;
            apart = apart && std::find(answers.begin(), answers.end(), wrote) == answers.end();
            answers.push_back(std::move(wrote));
        }
        if (apart)
            return item;
    }
    return std::nullopt;
}

// The result moves to the front and the second number stays: 47 + 38 is proved by 85 - 38, and 72
// - 45 by 27 + 45. A subtraction must not have the smaller number first, or the unsigned
// difference wraps.
ColumnItem proof(const ColumnItem &item)
{
    if (item.sign == '+')
        return {'-', item.first + item.second, item.second};
    return {'+', item.first - item.second, item.second};
}

} // namespace core
