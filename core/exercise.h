// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "operations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The state one exercise shares between the exercise window and the verdict
// window: the chosen sign and the correct result of the last check.
class Exercise
{
public:
    // The sign text of the chosen operation; empty before the first choice.
    std::string sign() const { return operation_ ? std::string(operation_->sign) : std::string(); }
    // Null before the first choice.
    const Operation *operation() const { return operation_; }
    std::int32_t correctResult() const { return correctResult_; }

    void choose(const Operation &op) { operation_ = &op; }

    // Correct result from the two operand texts. On any error (InvalidInteger,
    // DivisionByZero, IntegerOverflow) correctResult keeps its value. Before
    // any operation is chosen nothing changes.
    void compute(std::string_view first, std::string_view second);

    bool isRight(std::int32_t answer) const { return answer == correctResult_; }

    // For a correct division, the remainder of the very operands that gave the
    // quotient; empty otherwise.
    std::optional<std::int32_t> remainderFor(std::int32_t answer) const;

private:
    struct Operands
    {
        std::int32_t dividend;
        std::int32_t divisor;
    };

    const Operation *operation_ = nullptr;
    std::int32_t correctResult_ = 0;
    std::optional<Operands> lastDivision_;
};

// "ed il resto è: " followed by the remainder.
std::string remainderText(std::int32_t remainder);

} // namespace core
