// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict.h"

namespace core {

Verdetto verdetto(const Exercise &exercise, std::string_view risposta)
{
    const bool giusto = exercise.giusto(risposta);
    return Verdetto{giusto, std::string(risposta), giusto ? "BRAVISSIMO" : "ATTENZIONE",
        giusto ? "\u00e8 il risultato giusto !" : "non \u00e8 corretto!", giusto ? "ESCI" : "RIPROVA",
        giusto ? Suono::Giusto : Suono::Sbagliato, exercise.resto(risposta), !giusto};
}

} // namespace core
