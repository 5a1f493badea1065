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
    std::string Segno() const { return operazione_ ? std::string(operazione_->sign) : std::string(); }
    // Null before the first choice.
    const Operation *operazione() const { return operazione_; }
    std::int32_t RisultatoGiusto() const { return risultatoGiusto_; }

    void scegli(const Operation &op) { operazione_ = &op; }

    // Correct result from the two operand texts. On any error (InvalidInteger,
    // DivisionByZero, IntegerOverflow) RisultatoGiusto keeps its value. Before
    // any operation is chosen nothing changes.
    void calcola(std::string_view primo, std::string_view secondo);

    // Whether the answer text equals RisultatoGiusto; throws InvalidInteger.
    bool giusto(std::string_view risposta) const;

    // For a correct division, the remainder of the very operands that gave the
    // quotient; empty otherwise.
    std::optional<std::int32_t> resto(std::string_view risposta) const;

private:
    struct Division
    {
        std::int32_t dividend;
        std::int32_t divisor;
    };

    const Operation *operazione_ = nullptr;
    std::int32_t risultatoGiusto_ = 0;
    std::optional<Division> lastDivision_;
};

// "ed il resto è: " followed by the remainder.
std::string restoText(std::int32_t resto);

} // namespace core
