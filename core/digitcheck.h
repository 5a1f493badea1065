// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Controllo a ogni cifra": while the child writes, the squares already
// written that cannot be right whatever comes later. A square is compared
// with the right work only where its row makes its place sure: a number
// read from the units has its units fixed, a quotient may begin after
// zeros; a 0 before a number, a 0 where 0 says nothing (a carry, a dash's
// place), a borrowed ten's first 1 and a row left to the head are never
// marked. What VAI finds right, nothing here marks.

#include "sheet.h"

#include <vector>

namespace core {

// The child's squares written wrong so far, in the sheet's order.
std::vector<int> wrongSoFar(const Sheet &sheet, const Writing &writing);

} // namespace core
