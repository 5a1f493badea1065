// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include "integer_text.h"

namespace core {

void Exercise::calcola(std::string_view primo, std::string_view secondo)
{
    if (!operazione_)
        return;
    const std::int32_t a = toInteger(primo);
    const std::int32_t b = toInteger(secondo);
    risultatoGiusto_ = apply(*operazione_, a, b);
    if (operazione_->kind == Operation::Kind::Divisione)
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
    if (!operazione_ || operazione_->kind != Operation::Kind::Divisione || !lastDivision_
        || !giusto(risposta))
        return std::nullopt;
    return remainder(lastDivision_->dividend, lastDivision_->divisor);
}

std::string restoText(std::int32_t resto)
{
    return "ed il resto \u00e8: " + std::to_string(resto);
}

} // namespace core
