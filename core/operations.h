// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// One of the four written operations, with every text that belongs to it.
struct Operation
{
    enum class Kind { Addition, Subtraction, Multiplication, Division };

    Kind kind;
    std::string_view sign; // what sign holds: "+", "-", "x", ":"
    std::string_view heading;
    std::string_view question;
    std::string_view firstPrompt;
    std::string_view secondPrompt;
    std::string_view signWord; // the sign as a screen reader should say it
};

// The prompt beside the answer box, the same for every operation.
inline constexpr std::string_view kAnswerPrompt = "Qual' \u00e8 il risultato ?";

// In the order the selectors stand and the signs are tested.
const std::array<Operation, 4> &operations();

// nullptr for a sign that is none of the four (e.g. the empty sign).
const Operation *findOperation(std::string_view sign);

// The correct result of a op b. Throws DivisionByZero, or IntegerOverflow when
// the true result does not fit 32 bits.
std::int32_t apply(const Operation &op, std::int32_t a, std::int32_t b);

// Remainder of the truncated division a : b (sign of a). Throws DivisionByZero.
std::int32_t remainder(std::int32_t a, std::int32_t b);

} // namespace core
