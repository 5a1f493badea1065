// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each operation's layout uses to put its rows and squares on a
// sheet, named as a screen reader says them (internal to core/).

#include "sheet.h"

#include <string>

namespace core {

class SheetBuilder
{
public:
    explicit SheetBuilder(Sheet &sheet) : sheet_(sheet) { }
    // Starts a row; the squares added next are its own, in the order written.
    void startRow(const std::string &key, RowKind kind, Ink ink, int number = 0);
    // A square of the current row at a place, named by its row and place
    // (a quotient's by its position: "quoziente, prima cifra").
    int add(int line, int column, int place, Step step, Digit printed = std::nullopt);
    // A comma's place of the current row on the right edge of the square
    // at line and column; printed holds the exercise's own comma.
    int addComma(int line, int column, Step step, bool printed = false);
    Square &last() { return sheet_.squares.back(); }
    // Each row's name written beside it on its line.
    void caption(int line);

private:
    Sheet &sheet_;
};

} // namespace core
