// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include "integer_text.h"
#include "operations.h"

namespace core {

void Exercise::calcola(std::string_view primo, std::string_view secondo)
{
    const Operation *op = findOperation(segno_);
    if (!op)
        return;
    const std::int32_t a = toInteger(primo);
    const std::int32_t b = toInteger(secondo);
    risultatoGiusto_ = apply(op->sign, a, b);
    if (op->sign == ":")
        lastDivision_ = Division{a, b};
    else
        lastDivision_.reset();
}

bool Exercise::giusto(std::string_view risposta) const
{
    return toInteger(risposta) == risultatoGiusto_;
}

std::optional<std::int32_t> Exercise::resto(std::string_view risposta) const
{
    if (segno_ != ":" || !lastDivision_ || !giusto(risposta))
        return std::nullopt;
    return remainder(lastDivision_->dividend, lastDivision_->divisor);
}

std::string restoText(std::int32_t resto)
{
    return "ed il resto \u00e8: " + std::to_string(resto);
}

} // namespace core
