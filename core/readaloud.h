// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the quaderno's "Leggi" hands a speech engine: the exercise on its
// line, any sentence of the quaderno, the verdict and the square under the
// cursor, as a teacher reads them aloud. Numbers stay digits, which every
// engine reads; a comma between digits, the signs and the colons do not
// stay, for an engine reads them as symbols or skips them. What a screen
// reader says of the classic windows is core/speech.h's.

#include "item.h"
#include "notebook.h"
#include "sheet.h"

#include <string>
#include <string_view>

namespace core {

// Any sentence of the quaderno made speakable: "12,5" as "12 virgola 5",
// a sign between numbers as its word ("7 x 8" as "7 per 8"), a colon as a
// pause, the quotes of a link left out.
std::string spokenText(std::string_view text);
// The exercise on its line: "23 per 45", "12 virgola 5 più 3 virgola 75".
std::string spokenExercise(const ColumnItem &item);
// The verdict after VAI: its headline, its sentence and the judge's.
std::string spokenChecked(const Checked &checked);
// A square with what it holds: "risultato, decine, vuoto", "risultato,
// unità, 6 virgola"; a small square's value after its first word ("riporto
// 1, centinaia"); a comma's place "virgola".
std::string spokenSquare(const Sheet &sheet, const Writing &writing, int square);

} // namespace core
