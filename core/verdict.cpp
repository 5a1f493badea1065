// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict.h"

#include "integer_text.h"

namespace core {

// Builds the verdict on an answer, with its words, button, sound and remainder; the judge given
// only text reads the number and hands both to the other.
std::string_view headlineOf(bool right)
{
    return right ? "BRAVISSIMO" : "ATTENZIONE";
}

std::string_view sentenceOf(bool right)
{
    return right ? "\u00e8 il risultato giusto !" : "non \u00e8 corretto!";
}

Verdict judge(const Exercise &exercise, std::string_view answerText, std::int32_t answer)
{
    // Headline, sentence, button, sound and clearAnswer all follow this one test, so they agree.
    const bool right = exercise.isRight(answer);
    return Verdict{right, std::string(answerText), headlineOf(right), sentenceOf(right),
        right ? "ESCI" : "RIPROVA", right ? Sound::Right : Sound::Wrong, exercise.remainderFor(answer),
        !right};
}

Verdict judge(const Exercise &exercise, std::string_view answerText)
{
    return judge(exercise, answerText, toInteger(answerText));
}

} // namespace core
