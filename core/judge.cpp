// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge.h"

#include "procedures.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <tuple>

namespace core {

namespace {
// A square's digit as it counts: a 0 in a square where 0 says what an
// empty one does (a dash's place, a carry) counts as empty.
Digit counted(const Sheet &sheet, const Writing &w, int i)
{
    const Digit d = w[std::size_t(i)];
    return d && *d == 0 && sheet.squares[std::size_t(i)].zeroIsBlank ? std::nullopt : d;
}

bool rowEmpty(const Row &row, const Writing &w)
{
    return std::all_of(row.squares.begin(), row.squares.end(), [&](int i) { return !w[std::size_t(i)]; });
}

// Where a square comes in the work: its step, a small square before the
// digit it goes with, then the order of writing.
class Order
{
public:
    explicit Order(const Sheet &sheet) : sheet_(sheet)
    {
        int n = 0;
        for (const std::vector<int> &run : writingOrder(sheet))
            for (const int i : run)
                position_[i] = n++;
    }
    bool before(int a, int b) const { return key(a) < key(b); }

private:
    std::tuple<int, int, int, int> key(int i) const
    {
        const Square &s = sheet_.squares[std::size_t(i)];
        const auto at = position_.find(i);
        return {
            s.step.major, s.step.minor, s.ink == Ink::Small ? 0 : 1, at == position_.end() ? 0 : at->second};
    }
    const Sheet &sheet_;
    std::map<int, int> position_;
};

// The right comma of a row; -1 none.
int rightComma(const Row &row, const Writing &right)
{
    for (const int i : row.commas)
        if (right[std::size_t(i)])
            return i;
    return -1;
}

// 16,0 may be written 16: the zeros that end a number's decimals, left
// empty, are as good as written.
Writing withEndingZeros(const Sheet &sheet, const Row &row, const Writing &child, const Writing &right)
{
    Writing seen = child;
    const int comma = rightComma(row, right);
    if (comma < 0 || !row.fromUnits)
        return seen;
    for (const int i : row.squares) {
        const std::size_t at = std::size_t(i);
        if (sheet.squares[at].column <= sheet.squares[std::size_t(comma)].column || child[at]
            || right[at] != 0)
            break;
        seen[at] = 0;
    }
    return seen;
}

// The first square of a row where the child's reading leaves the right
// one; -1 when they agree.
int firstWrongIn(const Sheet &sheet, const Row &row, const Writing &written, const Writing &right)
{
    const Writing child = withEndingZeros(sheet, row, written, right);
    const Reading got = readRow(sheet, row, child), want = readRow(sheet, row, right);
    if (got.digits == want.digits)
        return -1;
    const std::size_t common = std::min(got.digits.size(), want.digits.size());
    for (std::size_t k = 0; k < common; ++k)
        if (got.digits[k] != want.digits[k])
            return got.squares[k];
    // Short of the right number: where its next digit goes, past zeros
    // written where they are right.
    if (got.digits.size() < want.digits.size()) {
        for (std::size_t k = common; k < want.digits.size(); ++k)
            if (counted(sheet, child, want.squares[k]) != want.digits[k])
                return want.squares[k];
        return want.squares[common];
    }
    // Beyond it: the first digit that is not a zero the number could lead
    // with, else the first written.
    for (std::size_t k = common; k < got.digits.size(); ++k)
        if (got.digits[k] && *got.digits[k] != 0)
            return got.squares[k];
    for (std::size_t k = common; k < got.digits.size(); ++k)
        if (got.digits[k])
            return got.squares[k];
    return row.squares.front();
}

// A row whose digits are right: a comma where none goes, else the right
// comma missing where the number has decimals; -1 when right.
// A quotient is read from its first digit that is not 0, wherever the child
// began it: the comma goes as many squares from that digit as the right
// one's does (0,75 written 7,5 is not right).
int commaFromFirstDigit(const Sheet &sheet, const Row &row, const Writing &child, const Writing &right)
{
    const int comma = rightComma(row, right);
    if (row.fromUnits || comma < 0)
        return comma;
    const auto firstDigit = [&](const Writing &w) {
        for (std::size_t k = 0; k < row.squares.size(); ++k)
            if (const Digit d = counted(sheet, w, row.squares[k]); d && *d != 0)
                return int(k);
        return -1;
    };
    const int child0 = firstDigit(child), right0 = firstDigit(right);
    int after = -1;
    for (std::size_t k = 0; k < row.squares.size(); ++k)
        if (commaOn(sheet, row.squares[k]) == comma)
            after = int(k);
    if (child0 < 0 || right0 < 0 || after < 0)
        return comma;
    // -2: begun too early for any comma to be right.
    const int moved = after + child0 - right0;
    return moved >= 0 && moved < int(row.squares.size()) ? commaOn(sheet, row.squares[std::size_t(moved)])
                                                         : -2;
}

int commaWrongIn(const Sheet &sheet, const Row &row, const Writing &child, const Writing &right)
{
    const int expected = commaFromFirstDigit(sheet, row, child, right), comma = rightComma(row, right);
    for (const int i : row.commas)
        if (child[std::size_t(i)] && i != expected)
            return i;
    if (comma < 0 || (expected >= 0 && child[std::size_t(expected)]))
        return -1;
    const int column = sheet.squares[std::size_t(comma)].column;
    const bool decimals = std::any_of(row.squares.begin(), row.squares.end(), [&](int i) {
        return sheet.squares[std::size_t(i)].column > column
            && (child[std::size_t(i)] || right[std::size_t(i)].value_or(0) != 0);
    });
    return decimals ? comma : -1;
}

int firstWrong(const Sheet &sheet, const Writing &child, const Writing &right, const Order &order)
{
    int first = -1;
    const auto consider = [&](int square) {
        if (square >= 0 && (first < 0 || order.before(square, first)))
            first = square;
    };
    for (const Row &row : sheet.rows) {
        if (row.ink == Ink::Printed)
            continue;
        if (row.ink == Ink::Small) {
            for (const int i : row.squares)
                if (counted(sheet, child, i) && counted(sheet, child, i) != counted(sheet, right, i))
                    consider(i);
            continue;
        }
        // A number the child lines up: its first square out of place.
        if (row.exact) {
            const auto wrong = std::find_if(row.squares.begin(), row.squares.end(),
                [&](int i) { return counted(sheet, child, i) != counted(sheet, right, i); });
            consider(wrong != row.squares.end() ? *wrong : commaWrongIn(sheet, row, child, right));
            continue;
        }
        // A row of working left empty was done in the head.
        if (!row.required && rowEmpty(row, child))
            continue;
        const int digit = firstWrongIn(sheet, row, child, right);
        consider(digit >= 0 ? digit : commaWrongIn(sheet, row, child, right));
    }
    return first;
}

// Whether the child's writing is what the mistake writes: every row the
// child wrote reads the same, every small square written holds the same,
// and so does the square judged wrong; the commas too for a mistake of
// the comma (a wrong digit is found before the comma is written).
bool fits(const Sheet &sheet, const Writing &child, const Written &buggy, int wrong, bool commas)
{
    if (counted(sheet, child, wrong) != counted(sheet, buggy.writing, wrong))
        return false;
    for (const Row &row : sheet.rows) {
        if (row.ink == Ink::Printed || rowEmpty(row, child))
            continue;
        const auto silent = [&](int i) { return buggy.silent[std::size_t(i)]; };
        if (std::all_of(row.squares.begin(), row.squares.end(), silent))
            continue;
        if (row.ink == Ink::Small || row.exact
            || std::any_of(row.squares.begin(), row.squares.end(), silent)) {
            for (const int i : row.squares) {
                if (silent(i) && buggy.filledAt(std::size_t(i)) && !child[std::size_t(i)])
                    return false;
                if (!silent(i) && (row.ink == Ink::Answer || child[std::size_t(i)])
                    && counted(sheet, child, i) != counted(sheet, buggy.writing, i))
                    return false;
            }
        } else if (readRow(sheet, row, withEndingZeros(sheet, row, child, buggy.writing)).digits
            != readRow(sheet, row, buggy.writing).digits) {
            return false;
        }
        for (const int i : row.commas)
            if (commas && !buggy.silent[std::size_t(i)]
                && child[std::size_t(i)] != buggy.writing[std::size_t(i)])
                return false;
    }
    return true;
}

bool changesADigit(const Sheet &sheet, const Written &buggy, const Writing &right)
{
    for (int i = 0; i < int(sheet.squares.size()); ++i)
        if (sheet.squares[std::size_t(i)].ink == Ink::Answer && !buggy.silent[std::size_t(i)]
            && counted(sheet, buggy.writing, i) != counted(sheet, right, i))
            return true;
    return false;
}

// Where the mistake's procedure first writes otherwise than the right one:
// the digit of that step (a carry's or a changed digit's column).
int departure(const Sheet &sheet, const Written &buggy, const Writing &right, const Order &order)
{
    int first = -1;
    for (int i = 0; i < int(sheet.squares.size()); ++i)
        if (sheet.squares[std::size_t(i)].ink != Ink::Printed && !buggy.silent[std::size_t(i)]
            && counted(sheet, buggy.writing, i) != counted(sheet, right, i)
            && (first < 0 || order.before(i, first)))
            first = i;
    if (first < 0 || sheet.squares[std::size_t(first)].ink == Ink::Answer)
        return first;
    const Step step = sheet.squares[std::size_t(first)].step;
    for (int i = 0; i < int(sheet.squares.size()); ++i)
        if (sheet.squares[std::size_t(i)].ink == Ink::Answer && sheet.squares[std::size_t(i)].step == step)
            return i;
    return -1;
}

bool isFact(const Finding &f)
{
    return rowOf(f.mistake).fact;
}

void findCandidates(const Sheet &sheet, const Writing &child, const Writing &right, Judgement &j)
{
    const WrittenOperation &op = *operationFor(sheet.item);
    for (const Finding &f : findingsOn(sheet)) {
        if (!op.mayExplain(sheet, f, j.square))
            continue;
        const std::optional<Written> buggy = writeWork(sheet, &f);
        if (buggy && !buggy->silent[std::size_t(j.square)] && changesADigit(sheet, *buggy, right)
            && fits(sheet, child, *buggy, j.square, judgesCommas(rowOf(f.mistake).applies)))
            j.candidates.push_back(f);
    }
    // A slip of the tables is named only where no procedure explains the
    // work: 27 x 3 = 61 is the carry forgotten, not 2 x 3 taken for 4.
    if (!std::all_of(j.candidates.begin(), j.candidates.end(), isFact))
        j.candidates.erase(
            std::remove_if(j.candidates.begin(), j.candidates.end(), isFact), j.candidates.end());
}
} // namespace

Reading readRow(const Sheet &sheet, const Row &row, const Writing &w)
{
    Reading r;
    for (const int i : row.squares) {
        r.digits.push_back(counted(sheet, w, i));
        r.squares.push_back(i);
    }
    if (row.kind == RowKind::Nines)
        return r; // four numbers, each in its corner
    const auto drop = [&](std::size_t k) {
        r.digits.erase(r.digits.begin() + std::ptrdiff_t(k));
        r.squares.erase(r.squares.begin() + std::ptrdiff_t(k));
    };
    // The number's far end: empty squares, and zeros that lead it ("0 5"
    // is 5; "0 _ 5" is not a number).
    const auto farEnd = [&]() -> std::size_t { return row.fromUnits ? r.digits.size() - 1 : 0; };
    const auto nextIn = [&]() -> std::size_t { return row.fromUnits ? r.digits.size() - 2 : 1; };
    while (!r.digits.empty()
        && (!r.digits[farEnd()] || (r.digits.size() > 1 && *r.digits[farEnd()] == 0 && r.digits[nextIn()])))
        drop(farEnd());
    // A quotient's squares right of its last digit are empty.
    while (!row.fromUnits && !r.digits.empty() && !r.digits.back())
        drop(r.digits.size() - 1);
    return r;
}

Judgement judge(const Sheet &sheet, const Writing &writing)
{
    if (writing.size() != sheet.squares.size())
        throw std::invalid_argument("a writing for another sheet");
    Judgement j;
    bool any = false;
    for (std::size_t i = 0; i < writing.size(); ++i)
        any = any || (sheet.squares[i].ink != Ink::Printed && writing[i]);
    if (!any) {
        j.nothingWritten = true;
        j.square = writingOrder(sheet).front().front();
        j.empty = true;
        return j;
    }
    const Writing right = rightWritingOf(sheet);
    const Order ranks(sheet);
    j.square = firstWrong(sheet, writing, right, ranks);
    j.right = j.square < 0;
    if (j.right)
        return j;
    j.empty = !writing[std::size_t(j.square)];
    j.rowEmpty = j.empty && rowEmpty(sheet.rowOfSquare(j.square), writing);
    if (const Row &row = sheet.rowOfSquare(j.square); row.exact) {
        const auto digits = [&](const Writing &w) {
            std::vector<int> d;
            for (const int i : row.squares)
                if (const Digit v = counted(sheet, w, i))
                    d.push_back(*v);
            return d;
        };
        j.misplaced = !sheet.squares[std::size_t(j.square)].comma && digits(writing) == digits(right);
    }
    if (sheet.nines)
        return j;
    findCandidates(sheet, writing, right, j);
    if (const std::optional<Finding> named = namedMistake(j)) {
        const int from = departure(sheet, *workWith(sheet, *named), right, ranks);
        // Said only where the child's digit there was right by chance.
        if (from >= 0 && from != j.square && writing[std::size_t(from)]
            && writing[std::size_t(from)] == right[std::size_t(from)])
            j.startsAt = from;
    }
    return j;
}

std::optional<Finding> namedMistake(const Judgement &judgement)
{
    const std::vector<Finding> &found = judgement.candidates;
    // One mistake at any of its places (a digit left out of either addend
    // that has it), or one slip of the tables whatever product it took.
    const bool one = !found.empty() && std::all_of(found.begin(), found.end(), [&](const Finding &f) {
        return f.mistake == found[0].mistake
            && (!isFact(f) || (f.factLeft == found[0].factLeft && f.factRight == found[0].factRight));
    });
    return one ? std::optional<Finding>(found.front()) : std::nullopt;
}

std::optional<Written> workWith(const Sheet &sheet, const Finding &finding)
{
    if (sheet.nines)
        return std::nullopt;
    return writeWork(sheet, &finding);
}

} // namespace core
