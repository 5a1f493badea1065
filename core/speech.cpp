// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

namespace core {

std::string nomeCasella(
    Casella casella, const Operation &op, std::string_view primo, std::string_view secondo)
{
    const std::string inizio = std::string(primo) + ' ' + std::string(op.signWord);
    switch (casella) {
    case Casella::Primo:
        return std::string(op.question) + ' ' + std::string(op.firstPrompt);
    case Casella::Secondo:
        return inizio + ", " + std::string(op.secondPrompt);
    case Casella::Risposta:
        return inizio + ' ' + std::string(secondo) + " uguale, " + std::string(kRispostaPrompt);
    }
    return {};
}

std::string verdettoParlato(const Verdetto &verdetto)
{
    std::string frase
        = std::string(verdetto.titolo) + ", " + verdetto.risposta + ' ' + std::string(verdetto.frase);
    if (verdetto.resto)
        frase += " ed il resto \u00e8 " + std::to_string(*verdetto.resto);
    return frase;
}

} // namespace core
