// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Any of the four operations laid out on squared paper: which squares are
// printed and which are the child's, where each stands, the rules and a
// division's arc, the rows they make, and what each square holds when the
// work is right. Each operation lays its sheet out and writes the right
// work on it with its procedure (core/layout.h); the judge (judge.h)
// compares the child's writing with it.

#include "item.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

enum class Ink {
    Printed, // the numbers of the exercise
    Answer, // the child's to write: the result, partial products, quotient, remainders
    Small, // the child's if they like: carries and the changed digits of a borrow
};

// What a square holds: a digit (10 to 19 in a wide one), a comma in a
// comma's place, or nothing.
using Digit = std::optional<int>;
inline constexpr int kComma = -1;
// What stands in each square of a sheet, in the sheet's order.
using Writing = std::vector<Digit>;

// What a procedure writes: a digit or nothing in each square, and the
// squares it says nothing of (a row a mistake leaves to chance).
struct Written
{
    Writing writing;
    std::vector<bool> silent;
    // Of the silent squares, those the procedure writes some digit in:
    // a quotient goes on for every step, whatever its digits.
    std::vector<bool> filled = {};
    bool filledAt(std::size_t square) const { return square < filled.size() && filled[square]; }
};

// When the procedure writes a square: its step (a column of an addition,
// a partial product, a step of a division) and the place within it.
struct Step
{
    int major = 0;
    int minor = 0;
};
bool operator==(const Step &a, const Step &b);

struct Square
{
    std::string row; // its row's key
    std::string name; // as a screen reader says it: "prodotto parziale 1, decine"
    int line = 0; // from the top of the sheet
    int column = 0; // from its left
    int place = -1; // its place value (0 = units) for its colour and its name; -1 none
    Ink ink = Ink::Printed;
    Digit digit; // what it holds when the work is right
    bool wide = false; // holds 10 to 19: a borrowed ten
    bool dash = false; // a place kept by a dash: left empty
    // Room for what a child may write beyond the work (a remainder too
    // large, a quotient too long): left out of the order of writing.
    bool spare = false;
    bool zeroIsBlank = false; // a 0 written here says what the empty square says
    int crosses = -1; // the printed square it crosses out once written in
    // A comma's place: on the right edge of the square at its line and
    // column, holding kComma or nothing; in its row's commas, not squares.
    bool comma = false;
    bool filler = false; // a printed 0 that completes a number's decimal places
    Step step;
};

// The kinds of row a sheet has; their names are in wording.h.
enum class RowKind {
    FirstNumber,
    SecondNumber,
    Carries,
    Changes,
    Result,
    FirstFactor,
    SecondFactor,
    PartialCarries,
    SumCarries,
    Partial,
    Dividend,
    Divisor,
    Quotient,
    Product,
    PartialRemainder,
    Remainder,
    Nines,
    ThirdNumber, // a sum's third and fourth addends
    FourthNumber,
};

struct Row
{
    std::string key; // "result", "above", "partial2", "quotient", "remainder1"...
    RowKind kind = RowKind::Result;
    int number = 0; // of a numbered row: partial product 2, partial remainder 1
    Ink ink = Ink::Answer;
    // Read as a number from the units (else from the left: the quotient).
    bool fromUnits = true;
    // It must be written: the result, the quotient and the last remainder;
    // the others may be done in the head.
    bool required = false;
    std::vector<int> squares; // in the order written
    std::vector<int> commas; // the places a comma can go between its squares
    // Each square must hold what it holds when right: a number the child
    // lines up in its columns.
    bool exact = false;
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

// A sign on the sheet, in a square of its own.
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
    // "Incolonna tu": the child writes a sum's or a difference's numbers
    // in the columns, then the work.
    bool lineUp = false;
    int lines = 0;
    int columns = 0;
    std::vector<int> heads; // per column, the place named above it; -1 none
    // The decimal places of the columns of a sum or a difference: a
    // square's place p is worth 10 to the p - point (see powerOf).
    int point = 0;
    // The row the child writes a comma in, and the decimal places its
    // number has when right; none when the numbers are whole.
    std::string pointRow;
    int pointPlaces = 0;
    int pointAfter = -1; // the square the right comma follows
    int headsLine = 0;
    std::vector<Square> squares;
    std::vector<Row> rows; // in the order written
    std::vector<Rule> rules;
    std::vector<Mark> marks;
    // A division's arc over the first digits taken: columns first to last,
    // over line arcLine; arcLast < arcFirst for none.
    int arcLine = 0, arcFirst = 0, arcLast = -1;
    // The rows' names written beside them: line, name.
    std::vector<std::pair<int, std::string>> captions;
    // Where the cursor starts, if not at the first square written: the
    // units of a result whose length the comma's move decides.
    int start = -1;
    // La prova del nove's cross, and the line said with it.
    bool nines = false;
    std::string note;

    // The index of the square of a row at a place; -1 when none.
    int find(const std::string &row, int place) const;
    // The index of a row's n-th square from the left; -1 when none.
    int nth(const std::string &row, int n) const;
    const Row *rowOf(const std::string &key) const;
    const Row &rowOfSquare(int square) const;
    // The power of ten a place stands for: 0 the units, -1 the tenths.
    int powerOf(int place) const { return place - point; }
};

// The comma's place on the right edge of a row's square of a place; -1 none.
int commaAfter(const Sheet &sheet, const Row &row, int place);
// The comma's place on the right edge of a square; -1 none.
int commaOn(const Sheet &sheet, int square);

// What each square holds when the work is right; printed squares empty.
Writing rightWritingOf(const Sheet &sheet);

// The child's answer squares in the order they are written (a dash's
// square left out), in runs written in one go: where the cursor goes
// after each digit, and to the next run's start on a new line.
std::vector<std::vector<int>> writingOrder(const Sheet &sheet);

} // namespace core
