// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader says, built from the exercise's values. The windows
// only hand these texts on.

#include "operations.h"
#include "verdict.h"

#include <string>
#include <string_view>

namespace core {

enum class Box { First, Second, Answer };

// The name a screen reader gives a number box: the first with the question
// and its prompt, the second with the first number and the sign before it,
// the answer box with the whole sum ("12 più 30 uguale, Qual' è ...").
std::string boxName(Box box, const Operation &op, std::string_view first, std::string_view second);

// The verdict as one sentence: "BRAVISSIMO, 42 è il risultato giusto !", then
// for a correct division " ed il resto è 2" (a colon would be read out as a
// word).
std::string spokenVerdict(const Verdict &verdict);

} // namespace core
