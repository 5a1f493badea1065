// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

namespace core {

// The start, such as "12 più", is built for every box, but the first box leaves it out, having no
// number before it.
std::string boxName(Box box, const Operation &op, std::string_view first, std::string_view second)
{
    const std::string start = std::string(first) + ' ' + std::string(op.signWord);
    switch (box) {
    case Box::First:
        return std::string(op.question) + ' ' + std::string(op.firstPrompt);
    case Box::Second:
        return start + ", " + std::string(op.secondPrompt);
    case Box::Answer:
        return start + ' ' + std::string(second) + " uguale, " + std::string(kAnswerPrompt);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string spokenVerdict(const Verdict &verdict)
{
    std::string sentence
        = std::string(verdict.headline) + ", " + verdict.answer + ' ' + std::string(verdict.sentence);
    // Tests whether a remainder is present, not its value, so a remainder of 0 is still spoken.
    if (verdict.remainder)
        sentence += " ed il resto \u00e8 " + std::to_string(*verdict.remainder);
    return sentence;
}

} // namespace core
