// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Any of the four operations laid out on squared paper: which squares are
// printed and which are the child's, where each stands, the rules, the
// arc of a division, what each square holds when the work is right; and
// the judgement of what a child wrote there, with the likely mistake and
// the sentence that names it. Addition and subtraction are judged by
// core/written.h's columns; multiplication and division here, by the same
// method: each mistake is a procedure run on the same numbers.

#include "written.h"

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace core {

// The largest multiplier (three digits) and divisor (two).
inline constexpr std::uint32_t kLargestMultiplier = 999;
inline constexpr std::uint32_t kLargestDivisor = 99;

enum class Ink {
    Printed, // the numbers of the exercise
    Answer, // the child's to write: the result, partial products, quotient, remainders
    Small, // the child's if they like: carries and the changed digits of a borrow
};

struct Square
{
    std::string row; // the row's key: "result", "above", "partial2", "quotient"...
    std::string name; // as a screen reader says it: "prodotto parziale 1, decine"
    int line = 0; // from the top of the sheet
    int column = 0; // from its left
    int place = -1; // its place value (0 = units) for its colour; -1 none
    Ink ink = Ink::Printed;
    int digit = -1; // what it holds when the work is right; -1 empty
    bool wide = false; // holds 10 to 19: a borrowed ten
    bool dash = false; // a place kept by a dash: left empty
    int crosses = -1; // the printed square it crosses out once written in
};

// A rule of the sheet on the edges of squares: across from (line, column)
// for length squares along the top of line, or down along the left edge of
// column.
struct Rule
{
    int line = 0;
    int column = 0;
    int length = 0;
    bool down = false;
};

// A sign or a word on the sheet, in a square of its own.
struct Mark
{
    int line = 0;
    int column = 0;
    std::string text;
};

// How a division is written: short, the products done in the head (the
// usual Italian way), or long, each product written and taken away.
enum class DivisionForm { Short, Long };

struct Sheet
{
    ColumnItem item;
    DivisionForm form = DivisionForm::Short;
    int lines = 0;
    int columns = 0;
    std::vector<int> heads; // per column, the place named above it; -1 none
    int headsLine = 0;
    std::vector<Square> squares;
    std::vector<Rule> rules;
    std::vector<Mark> marks;
    // A division's arc over the first digits taken: columns first to last,
    // over line arcLine; arcLast < arcFirst for none.
    int arcLine = 0, arcFirst = 0, arcLast = -1;
    // The rows' names written beside them: line, name.
    std::vector<std::pair<int, std::string>> captions;
    // La prova del nove's cross, and the line said with it.
    bool nines = false;
    std::string note;

    // The index of the square of a row at a place; -1 when none.
    int find(const std::string &row, int place) const;
};

// Lays an item out. Throws std::invalid_argument for an item out of range:
// an operand of more than seven digits, a minuend smaller than its
// subtrahend, a multiplier of more than three digits or a product of more
// than seven, a divisor of 0 or of more than two digits.
Sheet sheetOf(const ColumnItem &item, DivisionForm form = DivisionForm::Short);

// La prova del nove of a multiplication, on its cross: the multiplicand's
// nines top left, the multiplier's top right, the two multiplied bottom
// left, the product's bottom right.
Sheet nineSheetOf(const ColumnItem &multiplication);

// The child's answer squares in the order they are written (a dash's
// square left out), in runs written in one go: where the cursor goes
// after each digit, and to the next run's start on a new line. Each
// number from its units; in a division a step at a time, the digit
// brought down after the remainder.
std::vector<std::vector<int>> writingOrder(const Sheet &sheet);

// Multiplication and division's mistakes; addition and subtraction's are
// core::Mistake.
enum class Slip {
    None,
    // Multiplication
    ProductCarryForgotten, // 27 x 3 = 61
    CarryAddedFirst, // 27 x 3 = 121: (2 + 2) x 3 for 2 x 3 + 2
    NotShifted, // 23 x 45 = 207: the second partial product under the first
    ZeroAsOne, // 23 x 405: the partial product of the 0 written as 23
    TableFact, // one product of the tables wrong
    SumCarryForgotten, // the partial products added without their carries
    // Division
    ZeroLeftOut, // 412 : 4 = 13
    DigitTooSmall, // 17 : 5 = 2 r 7
    DigitTooLarge, // the divisor times it does not fit
    NotBroughtDown, // the next digit not brought down beside a remainder
    DivisionFact, // one product of the tables wrong, the remainder with it
};

// One likely mistake: of addition and subtraction (mistake), or of
// multiplication and division (slip), and the fact it got wrong.
struct Finding
{
    std::optional<Mistake> mistake;
    Slip slip = Slip::None;
    int factLeft = 0, factRight = 0; // "controlla 7 x 8"
    // Where the procedure goes wrong: the partial product or the step of a
    // division, the multiplicand's place, and the wrong product taken.
    int step = -1, at = -1, value = 0;
};

bool operator==(const Finding &a, const Finding &b);
bool operator<(const Finding &a, const Finding &b);

// What the child wrote: per square of the sheet, its digit (10 to 19 in a
// wide one), -1 empty; printed squares are not read.
using Writing = std::vector<int>;

// What each square holds when the work is right; printed squares empty.
Writing rightWritingOf(const Sheet &sheet);

struct Judgement
{
    bool right = false;
    int square = -1; // the first wrong square in the order of writing
    std::vector<Finding> candidates;
};

Judgement judge(const Sheet &sheet, const Writing &writing);

// The one mistake a judgement's sentence names: its only candidate, or one
// fact of the tables whatever product it took; none when no candidate or
// two different mistakes fit.
std::optional<Finding> namedMistake(const Judgement &judgement);

// The sentence after a wrong answer: where to look and, with one
// candidate, what probably happened ("forse" unless sure), never a digit of
// the answer. Empty for a right one.
std::string hintOf(const Sheet &sheet, const Judgement &judgement, bool sure);

// What a child who makes the finding's mistake writes in each square; -2
// where it says nothing.
Writing simulateOn(const Sheet &sheet, const Finding &finding);

// The remainder of a division, -1 for the other operations.
int remainderOf(const ColumnItem &item);

// Whether an item is one its class practises, as docs/quaderno.md's tables
// say.
bool keepsToClass(const ColumnItem &item, int schoolClass);

// The items of a class for any operation (docs/quaderno.md's tables).
// Throws std::invalid_argument for another class or sign.
ColumnItem makeAnyItem(int schoolClass, char sign, std::mt19937 &random);

// An item of the class on which the findings write different answers.
std::optional<ColumnItem> tellApartAny(
    const std::vector<Finding> &findings, int schoolClass, char sign, std::mt19937 &random);

// The prova: the operations that check a right result, in the order the
// child writes them. Addition and subtraction: one; multiplication: the
// factors swapped (when the multiplicand has at most three digits);
// division: the quotient times the divisor, then that plus the remainder.
struct ProofStep
{
    ColumnItem item;
    bool nines = false; // la prova del nove of item
};
std::vector<ProofStep> proofsOf(const ColumnItem &item);

// La prova del nove of a multiplication: the four numbers of its cross,
// left (the multiplicand's), right (the multiplier's), top (theirs
// multiplied), bottom (the product's), each as its digits add up to, nines
// cast out.
struct NineCross
{
    int left, right, top, bottom;
};
NineCross nineCross(const ColumnItem &item);

} // namespace core
