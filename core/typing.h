// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing on a sheet as on paper, with no window: the cursor in one of the
// child's squares, a digit written there and the cursor on to the next
// square in the order of writing (a new line at the end of a number), a
// digit erased, the cursor moved by the arrows. Only digits and a
// number's comma are written;
// the window turns its keys, keypad, input method and pastes into these.

#include "sheet.h"

#include <vector>

namespace core {

enum class Key {
    Erase, // Backspace, Delete
    Left,
    Right,
    Up,
    Down,
    NewLine, // Tab, the keypad's "a capo": the next number to write
};

class SheetTyping
{
public:
    explicit SheetTyping(const Sheet &sheet);

    const Writing &writing() const { return writing_; }
    // The square the cursor is in; -1 on a sheet with none of the child's.
    int cursor() const { return cursor_; }
    // The first square to write: as on paper, the units (a division: the
    // quotient's first digit).
    int start() const;
    // To a square of the child's; false for another.
    bool moveTo(int square);
    // A digit written at the cursor. In a square for a borrowed ten, a 1
    // there takes a second digit.
    void write(int digit);
    // A comma at the cursor, as on paper where the number is being
    // written: after the cursor's square in a number written from the
    // units, before it in a quotient; written again, it goes. False where
    // no comma can go.
    bool writeComma();
    // A key at the cursor; false where it leads nowhere (a new line after
    // the last number: on to the buttons).
    bool press(Key key);
    // The squares that digits holds written with its digits (a comma's
    // place with its comma), the rest kept; the cursor to square.
    void put(const Writing &digits, int square);
    // Everything written, gone.
    void clear();

private:
    int nextAfter(int square) const;
    int nextRun(int square) const;
    int nearest(int square, int across, int down) const;
    int commaBeside(int square) const;

    const Sheet &sheet_;
    std::vector<std::vector<int>> runs_;
    Writing writing_;
    int cursor_ = -1;
};

} // namespace core
