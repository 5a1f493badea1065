// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's Italian, in one place: the places, the rows' names (as a
// screen reader says them, as they stand beside their row, as a sentence
// names them), the ordinals, the sentences that are no mistake's own
// (a mistake's are its row of core/mistakes.h), the titles and the errors
// of a teacher's link.

#include "item.h"
#include "sheet.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// A place by its power of ten: "millesimi", "centesimi", "decimi",
// "unità", "decine", ... "decine di milioni" (-3 to 7).
std::string_view placeName(int power);
// A place's head above its column: "m", "c", "d", "u", "da", "h", "k"...;
// empty for none.
std::string_view placeHead(int power);
// The place with its article, as a sentence says it: "le decine", "i
// milioni", "i decimi".
std::string placePhrase(int power);
// A comma's place as a screen reader says it, and what it holds.
std::string_view commaName();
// A square's digit as a screen reader says it, with the comma written on
// its right edge after it: "6 virgola", "virgola" when it has no digit.
std::string digitSaid(std::string_view digit, bool commaAfter);

// A square's name as a screen reader says it: its row's and its place's
// ("prodotto parziale 1, decine"), or its position ("quoziente, prima cifra").
std::string squareName(RowKind kind, int number, int place, int position);
// A row's name beside it: "riporto", "prodotto parz. 2".
std::string rowCaption(RowKind kind, int number);
// Beside the result of a number times or divided by 10, 100, 1000: "x 10".
std::string shiftCaption(char sign, std::uint32_t power);
std::string ninesSquareName(int corner);
std::string_view ninesNote();
// Above a division by a decimal divisor of so many places.
std::string madeWholeNote(int divisorPlaces);

// "Incolonna tu", the window's check box, and what it does.
std::string_view lineUpCaption();
std::string_view lineUpTip();

// Where a square of a sheet is, as a sentence says it, with its article
// ("le decine del secondo prodotto parziale", "il resto") and with "in"
// ("nelle decine del secondo prodotto parziale", "nel resto").
struct Where
{
    std::string article; // "le", "il", "la", "i"
    std::string words; // "decine del secondo prodotto parziale"
};
Where whereOf(const Sheet &sheet, int square);
std::string named(const Where &where); // "le decine"
std::string within(const Where &where); // "nelle decine"

// The sentences that name no mistake, each after "Guarda ...: ".
std::string_view checkAgain(); // "ricontrolla questa cifra."
std::string_view digitMissing(); // "qui manca una cifra."
std::string_view numberMissing(); // a row not begun
std::string_view commaMissing(); // the digits right, the comma not written
std::string_view commaMisplaced(); // a comma where none goes
std::string_view notInItsColumns(); // a number lined up out of its columns
// More than one mistake writes what the child wrote.
std::string_view twoWays();
// VAI with nothing written: where to begin.
std::string_view writeFirst(const Sheet &sheet);
// A sentence's first word capitalised.
std::string sentenceStart(std::string_view text);
// "l'errore nasce nelle unità."
std::string startsIn(const Where &where);

// The exercise on a line, as the teacher writes it: "47 + 38", "412 : 4".
std::string lineOf(const ColumnItem &item);
// A step of the prova, above its sheet: "La prova dell'addizione: 85 - 38".
std::string proofTitle(char exerciseSign, const ColumnItem &step, bool nines);

// After a right division: "ed il resto è: 2", "... 0,01"; nothing for a
// decimal quotient that comes out exact.
std::string remainderLine(WrittenNumber remainder);
// The verdict's sentence under its headline; a right answer finished with
// the help's last step says so ("... giusto, con un aiuto !").
std::string_view verdictSentence(bool right, bool helped);

// Read aloud: a sign between two numbers as a teacher says it ("più",
// "meno", "per", "diviso"; "fa" for "="), empty for another character; a
// square with nothing in it ("vuoto").
std::string_view signSaid(char sign);
std::string_view emptySaid();

// Why a teacher's link cannot be worked.
enum class ItemError {
    TooManyDigits,
    MinuendTooSmall,
    MultiplierTooLong,
    ProductTooLong,
    DivisionByZero,
    DivisorTooLong,
    TooManyAddends,
    TooManyDecimals,
};
std::string_view itemError(ItemError error);
std::string unreadableItem(std::string_view text);
// A link's decimal places of the quotient, as typed, that are not 0 to 3.
std::string quotientDecimalsRefused(std::string_view typed);
// Said in the window beside the exercise it opens instead.
std::string linkNotWorked(std::string_view text, std::string_view error);

} // namespace core
