// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include "integer_text.h"

namespace core {

// Turns two operand texts into the chosen operation's result and keeps a division's operands, so
// that a right answer can later be given its remainder.
void Exercise::compute(std::string_view first, std::string_view second)
{
    if (!operation_)
        return;
    const std::int32_t a = toInteger(first);
    const std::int32_t b = toInteger(second);
    correctResult_ = apply(*operation_, a, b);
    if (operation_->leavesRemainder)
        lastDivision_ = Operands{a, b};
    else
        lastDivision_.reset();
}

std::optional<std::int32_t> Exercise::remainderFor(std::int32_t answer) const
{
    // choose() leaves the old operands in place, so the operation is tested here as well as
    // lastDivision_.
    if (!operation_ || !operation_->leavesRemainder || !lastDivision_ || !isRight(answer))
        return std::nullopt;
    return remainder(lastDivision_->dividend, lastDivision_->divisor);
}

std::string remainderText(std::int32_t remainder)
{
    return "ed il resto \u00e8: " + std::to_string(remainder);
}

} // namespace core
