// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Which of the program's two sounds goes with a verdict, by its identifier.
enum class Suono { Giusto = 1, Sbagliato = 2 };

// Everything the verdict window shows and does for one answer.
struct Verdetto
{
    bool giusto;
    std::string risposta; // the answer as the child typed it
    std::string_view titolo; // "BRAVISSIMO" or "ATTENZIONE"
    std::string_view frase; // the sentence under the answer
    std::string_view pulsante; // the button's caption: "ESCI" or "RIPROVA"
    Suono suono;
    std::optional<std::int32_t> resto; // for a correct division only; shown by restoText
    bool azzeraRisposta; // a wrong answer sends the child back to "0"
};

// The verdict on the answer text against the exercise's last correct result.
// Throws InvalidInteger for an answer that is not a number.
Verdetto verdetto(const Exercise &exercise, std::string_view risposta);

} // namespace core
