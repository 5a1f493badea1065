// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace core {

// One of the four written operations, with every text that belongs to it.
struct Operation
{
    // Its controls' names in the exercise window: nameButton, nameHeading.
    std::string_view name;
    std::string_view sign; // what sign holds: "+", "-", "x", ":"
    // The exact result, which 64 bits always hold for 32-bit operands.
    std::int64_t (*compute)(std::int64_t a, std::int64_t b);
    bool leavesRemainder; // a right answer is told its remainder
    std::string_view heading;
    std::string_view question;
    std::string_view firstPrompt;
    std::string_view secondPrompt;
    std::string_view signWord; // the sign as a screen reader should say it
};

// The prompt beside the answer box, the same for every operation.
inline constexpr std::string_view kAnswerPrompt = "Qual' \u00e8 il risultato ?";

// In the order the selectors stand and the signs are tested.
const std::vector<Operation> &operations();

// nullptr for a sign that is none of the table's (e.g. the empty sign).
const Operation *findOperation(std::string_view sign);

// The correct result of a op b. Throws DivisionByZero, or IntegerOverflow when
// the true result does not fit 32 bits.
std::int32_t apply(const Operation &op, std::int32_t a, std::int32_t b);

// Remainder of the truncated division a : b (sign of a). Throws DivisionByZero.
std::int32_t remainder(std::int32_t a, std::int32_t b);

} // namespace core
