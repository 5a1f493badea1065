// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing.h"

#include <algorithm>

namespace core {

// Keeps one entry per square of a sheet and a cursor, which is an index into the squares or -1 for
// none. A digit goes in at the cursor, which then follows the runs of writingOrder, while the
// arrows go by line and column. Keys and put move the cursor through moveTo, which refuses printed
// and comma squares. The sheet is held by reference, so it must outlive this object and keep its
// number of squares.
SheetTyping::SheetTyping(const Sheet &sheet)
    : sheet_(sheet), runs_(writingOrder(sheet)), writing_(sheet.squares.size())
{
    cursor_ = start();
}

int SheetTyping::start() const
{
    if (sheet_.start >= 0)
        return sheet_.start;
    return runs_.empty() ? -1 : runs_.front().front();
}

bool SheetTyping::moveTo(int square)
{
    // The searches below give -1 when they find nothing, and it is handed straight to this test,
    // so the test must come before the lookup.
    if (square < 0 || square >= int(sheet_.squares.size()))
        return false;
    if (const Square &s = sheet_.squares[std::size_t(square)]; s.ink == Ink::Printed || s.comma)
        return false;
    cursor_ = square;
    return true;
}

void SheetTyping::clear()
{
    writing_.assign(sheet_.squares.size(), std::nullopt);
    cursor_ = start();
}

void SheetTyping::write(int digit)
{
    if (cursor_ < 0 || digit < 0 || digit > 9)
        return;
    const Square &s = sheet_.squares[std::size_t(cursor_)];
    Digit &at = writing_[std::size_t(cursor_)];
    // In a wide square 1 and then 3 make 13; a 4 typed there next finds 13, not 1, and replaces
    // it.
    at = s.wide && at == 1 ? 10 + digit : digit;
    // As on paper: after a digit of the answer, the next square to write;
    // a partial product written unshifted goes on leftwards.
    if (const int next = nextAfter(cursor_); next >= 0)
        cursor_ = next;
    else if (s.dash)
        moveTo(nearest(cursor_, -1, 0));
}

void SheetTyping::put(const Writing &digits, int square)
{
    // An empty entry in digits leaves the square as it was, so put can add or overwrite but not
    // erase.
    for (std::size_t i = 0; i < digits.size() && i < writing_.size(); ++i)
        if (digits[i])
            writing_[i] = digits[i];
    moveTo(square);
}

bool SheetTyping::writeComma()
{
    const int at = cursor_ < 0 ? -1 : commaBeside(cursor_);
    if (at < 0)
        return false;
    Digit &comma = writing_[std::size_t(at)];
    comma = comma ? std::nullopt : Digit(kComma);
    return true;
}

int SheetTyping::commaBeside(int square) const
{
    const Square &s = sheet_.squares[std::size_t(square)];
    const Row &row = sheet_.rowOfSquare(square);
    const int column = row.fromUnits ? s.column : s.column - 1;
    for (const int i : row.commas)
        if (sheet_.squares[std::size_t(i)].column == column)
            return i;
    return -1;
}

bool SheetTyping::press(Key key)
{
    if (cursor_ < 0)
        return false;
    switch (key) {
    case Key::Erase:
        // An empty square's comma goes with the next erase.
        if (const int comma = commaBeside(cursor_);
            !writing_[std::size_t(cursor_)] && comma >= 0 && writing_[std::size_t(comma)])
            writing_[std::size_t(comma)] = std::nullopt;
        writing_[std::size_t(cursor_)] = std::nullopt;
        return true;
    case Key::Left:
        // With no square that way the cursor stays, yet the key still counts as handled; only
        // NewLine reports a failed move.
        return moveTo(nearest(cursor_, -1, 0)) || true;
    case Key::Right:
        return moveTo(nearest(cursor_, 1, 0)) || true;
    case Key::Up:
        return moveTo(nearest(cursor_, 0, -1)) || true;
    case Key::Down:
        return moveTo(nearest(cursor_, 0, 1)) || true;
    case Key::NewLine:
        return moveTo(nextRun(cursor_));
    }
    return false;
}

int SheetTyping::nextAfter(int square) const
{
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const auto at = std::find(runs_[r].begin(), runs_[r].end(), square);
        if (at == runs_[r].end())
            continue;
        if (at + 1 != runs_[r].end())
            return *(at + 1);
        // The end of one run leads to the front of the next; -1 after the last.
        return r + 1 < runs_.size() ? runs_[r + 1].front() : -1;
    }
    return -1;
}

int SheetTyping::nextRun(int square) const
{
    for (std::size_t r = 0; r + 1 < runs_.size(); ++r)
        if (std::find(runs_[r].begin(), runs_[r].end(), square) != runs_[r].end())
            return runs_[r + 1].front();
    return -1;
}

// Across: the nearest of the child's squares that way on the line; up or
// down: the nearest in the same column.
int SheetTyping::nearest(int square, int across, int down) const
{
    const Square &from = sheet_.squares[std::size_t(square)];
    int best = -1, distance = 0;
    for (std::size_t i = 0; i < sheet_.squares.size(); ++i) {
        const Square &s = sheet_.squares[i];
        if (s.ink == Ink::Printed || s.comma || int(i) == square)
            continue;
        // The sign of across or down makes distances that way positive: going left from column 5,
        // column 3 gives 2 and column 6 gives -1, which is passed over.
        const int d = across != 0 ? (s.line == from.line ? (s.column - from.column) * across : -1)
                                  : (s.column == from.column ? (s.line - from.line) * down : -1);
        if (d > 0 && (best < 0 || d < distance)) {
            best = int(i);
            distance = d;
        }
    }
    return best;
}

} // namespace core
