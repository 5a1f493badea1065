// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// La prova: the operations that check a right result, in the order the
// child writes them. Addition: the sum minus the second addend;
// subtraction: the difference plus the subtrahend; multiplication: the
// factors swapped (when the multiplicand has at most three digits), then
// la prova del nove on its cross; division: the quotient times the
// divisor, then that plus the remainder.

#include "item.h"

#include <vector>

namespace core {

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
