// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An item laid out on a sheet by its operation, with the right work
// written on it; and la prova del nove's cross.

#include "sheet.h"

namespace core {

// Lays an item out with its right work. Throws std::invalid_argument for
// an item out of range: an operand of more than seven digits, a minuend
// smaller than its subtrahend, a multiplier of more than three digits or a
// product of more than seven, a divisor of 0 or of more than two digits.
// With lineUp a sum's or a difference's numbers are the child's to write in
// their columns.
Sheet sheetOf(const ColumnItem &item, DivisionForm form = DivisionForm::Short, bool lineUp = false);

// La prova del nove of a multiplication, on its cross: the multiplicand's
// nines top left, the multiplier's top right, the two multiplied bottom
// left, the product's bottom right.
Sheet nineSheetOf(const ColumnItem &multiplication);

} // namespace core
