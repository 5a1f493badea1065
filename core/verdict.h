// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"
#include "sound.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Everything the verdict window shows and does for one answer.
struct Verdict
{
    bool right;
    std::string answer; // the answer as the child typed it
    std::string_view headline; // "BRAVISSIMO" or "ATTENZIONE"
    std::string_view sentence; // the sentence under the answer
    std::string_view button; // the button's caption: "ESCI" or "RIPROVA"
    Sound sound;
    std::optional<std::int32_t> remainder; // for a correct division only; shown by remainderText
    bool clearAnswer; // a wrong answer sends the child back to "0"
};

// The verdict on the answer text against the exercise's last correct result.
// Throws InvalidInteger for an answer that is not a number.
// The words of a verdict, right or wrong, wherever an answer is judged.
std::string_view headlineOf(bool right);
std::string_view sentenceOf(bool right);

// The verdict on an answer read once as a number; answerText is the answer as
// the child typed it.
Verdict judge(const Exercise &exercise, std::string_view answerText, std::int32_t answer);
// The same, reading the answer's text; throws InvalidInteger.
Verdict judge(const Exercise &exercise, std::string_view answerText);

} // namespace core
