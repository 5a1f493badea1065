// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include "operations.h"
#include "verdict.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace core {

namespace {
// Builds the Italian words for rows, squares, places and short sentences by joining fixed text
// with lookups in constant tables. A caller gives a row kind, a power of ten or a sheet's square;
// kRowWords supplies the row's names, kPlaceNames the place and the ordinal tables the position.
// whereOf splits a square's place into article and noun, which named and within then join, the
// second fusing the article with "in". No state is kept between calls. Indexes read through at()
// throw std::out_of_range when outside their table, so callers must keep to the ranges.
struct RowWords
{
    RowKind kind;
    const char *spoken; // a numbered row's number follows
    const char *caption;
    const char *noun; // in a sentence, after its ordinal where numbered
    bool numbered;
};

// One row a kind: what a screen reader, the caption and a sentence call it.
constexpr std::array<RowWords, 19> kRowWords{{
    {RowKind::FirstNumber, "primo numero", "primo numero", "primo numero", false},
    {RowKind::SecondNumber, "secondo numero", "secondo numero", "secondo numero", false},
    {RowKind::Carries, "riporto", "riporto", "riporto", false},
    {RowKind::Changes, "cambio", "cambio", "cambio", false},
    {RowKind::Result, "risultato", "risultato", "risultato", false},
    {RowKind::FirstFactor, "primo fattore", "primo fattore", "primo fattore", false},
    {RowKind::SecondFactor, "secondo fattore", "secondo fattore", "secondo fattore", false},
    {RowKind::PartialCarries, "riporto del prodotto parziale", "riporto", "prodotto parziale", true},
    {RowKind::SumCarries, "riporto della somma", "riporto somma", "riporto della somma", false},
    {RowKind::Partial, "prodotto parziale", "prodotto parz.", "prodotto parziale", true},
    {RowKind::Dividend, "dividendo", "dividendo", "dividendo", false},
    {RowKind::Divisor, "divisore", "divisore", "divisore", false},
    {RowKind::Quotient, "quoziente", "quoziente", "quoziente", false},
    {RowKind::Product, "prodotto", "prodotto", "prodotto", true},
    {RowKind::PartialRemainder, "resto parziale", "resto parz.", "resto parziale", true},
    {RowKind::Remainder, "resto", "resto", "resto", false},
    {RowKind::Nines, "prova del nove", "prova del nove", "croce della prova del nove", false},
    {RowKind::ThirdNumber, "terzo numero", "terzo numero", "terzo numero", false},
    {RowKind::FourthNumber, "quarto numero", "quarto numero", "quarto numero", false},
}};

// The found row is dereferenced with no test for the end, so a kind must have its row in
// kRowWords.
const RowWords &wordsOf(RowKind kind)
{
    return *std::find_if(
        kRowWords.begin(), kRowWords.end(), [kind](const RowWords &w) { return w.kind == kind; });
}

// Compares each row's kind with its own index at compile time: swapping Carries and Changes would
// put value 3 at index 2 and stop the build. The loop covers the table's rows, so a kind appended
// to the enum also needs the array made longer.
constexpr bool everyKindOnce()
{
    for (std::size_t i = 0; i < kRowWords.size(); ++i)
        if (std::size_t(kRowWords[i].kind) != i)
            return false;
    return true;
}
static_assert(everyKindOnce(), "a row of words for each RowKind, in its order");

constexpr std::array<const char *, 9> kOrdinals{
    "primo", "secondo", "terzo", "quarto", "quinto", "sesto", "settimo", "ottavo", "nono"};
constexpr std::array<const char *, 9> kFeminineOrdinals{
    "prima", "seconda", "terza", "quarta", "quinta", "sesta", "settima", "ottava", "nona"};

// Takes n from 1 to 9. With 0 the index becomes a huge size_t, and at() throws as it does for 10.
std::string ordinal(int n, bool feminine)
{
    // A sheet has at most nine of anything: a quotient's squares.
    return (feminine ? kFeminineOrdinals : kOrdinals).at(std::size_t(n - 1));
}

// Partial with number 2 gives "secondo prodotto parziale"; Result ignores the number and gives
// "risultato". The masculine ordinal suits the nouns of the numbered rows.
std::string numberedNoun(RowKind kind, int number)
{
    const RowWords &w = wordsOf(kind);
    std::string noun = w.noun;
    if (w.numbered)
        noun.insert(0, ordinal(number, false) + " ");
    return noun;
}

std::string capitalised(std::string_view text)
{
    std::string s(text);
    // The casts matter: a negative char passed to islower or toupper is undefined. In the C locale
    // the first byte of a UTF-8 "è" is no lower-case letter, so such a sentence stays as it was.
    if (!s.empty() && std::islower(static_cast<unsigned char>(s[0])))
        s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}
} // namespace

namespace {
// From the millesimi to the decine di milioni: a result has at most
// eight digits, three of them after the comma.
constexpr int kLowestPower = -kMostDecimals;
constexpr std::array<std::string_view, 11> kPlaceNames{"millesimi", "centesimi", "decimi", "unit\u00e0",
    "decine", "centinaia", "migliaia", "decine di migliaia", "centinaia di migliaia", "milioni",
    "decine di milioni"};
// Parallel to kPlaceNames: the same index must mean the same place in both.
constexpr std::array<std::string_view, 11> kPlaceHeads{
    "m", "c", "d", "u", "da", "h", "k", "da k", "h k", "M", "da M"};

// Decimal places and the milioni take "i"; power 7 is "decine di milioni", feminine through its
// first word.
bool masculine(int power)
{
    return power < 0 || power == 6;
}
} // namespace

// Shifts the power so that the lowest has index 0: with -3 as the lowest, power 1 reads index 4,
// "decine". A power outside the table throws, unlike in placeHead.
std::string_view placeName(int power)
{
    return kPlaceNames.at(std::size_t(power - kLowestPower));
}

std::string_view placeHead(int power)
{
    const int at = power - kLowestPower;
    return at >= 0 && at < int(kPlaceHeads.size()) ? kPlaceHeads[std::size_t(at)] : std::string_view();
}

std::string placePhrase(int power)
{
    return std::string(masculine(power) ? "i " : "le ") + std::string(placeName(power));
}

std::string_view commaName()
{
    return "virgola";
}

std::string digitSaid(std::string_view digit, bool commaAfter)
{
    std::string said(digit);
    // The space goes in only after a digit, so a lone comma has no blank before it.
    if (commaAfter)
        said += std::string(said.empty() ? "" : " ") + std::string(commaName());
    return said;
}

// A zero-based position wins over the place: 0 gives "prima cifra", and place is then not read.
// With a negative position, place must be a power of ten that placeName knows.
std::string squareName(RowKind kind, int number, int place, int position)
{
    const RowWords &w = wordsOf(kind);
    std::string row = w.spoken;
    if (w.numbered)
        row += " " + std::to_string(number);
    if (position >= 0)
        return row + ", " + ordinal(position + 1, true) + " cifra";
    return row + ", " + std::string(placeName(place));
}

std::string rowCaption(RowKind kind, int number)
{
    const RowWords &w = wordsOf(kind);
    std::string caption = w.caption;
    if (w.numbered)
        caption += " " + std::to_string(number);
    return caption;
}

// The power is printed as the factor itself, not as an exponent: 'x' and 100 give "x 100".
std::string shiftCaption(char sign, std::uint32_t power)
{
    return std::string(1, sign) + " " + std::to_string(power);
}

std::string ninesSquareName(int corner)
{
    static constexpr std::array<const char *, 4> corners{
        "primo fattore", "secondo fattore", "i due moltiplicati", "risultato"};
    return "prova del nove, " + std::string(corners.at(std::size_t(corner)));
}

std::string_view ninesNote()
{
    return "La prova del nove pu\u00f2 non accorgersi di un errore: \u00e8 un controllo, non una certezza.";
}

// Both numbers are multiplied by the same factor, which leaves the quotient unchanged.
std::string madeWholeNote(int divisorPlaces)
{
    return "Prima togli la virgola dal divisore: scrivi il dividendo e il divisore moltiplicati per "
        + std::to_string(powerOfTen(divisorPlaces)) + ", poi dividi.";
}

std::string_view lineUpCaption()
{
    return "Incolonna tu";
}

std::string_view lineUpTip()
{
    return "Scrivi tu i numeri in colonna";
}

// The tests go from the square itself to its row: first a comma, then a small digit, and only then
// the kind of row. Moving the switch up would name a comma or a carry as if it were a digit of the
// row.
Where whereOf(const Sheet &sheet, int square)
{
    const Square &s = sheet.squares.at(std::size_t(square));
    const Row &row = sheet.rowOfSquare(square);
    const int power = sheet.powerOf(s.place);
    const std::string place(s.place >= 0 ? placeName(power) : std::string_view());
    const std::string article = masculine(power) ? "i" : "le";
    if (s.comma)
        return {"il", numberedNoun(row.kind, row.number)};
    // PartialCarries has its product's noun, so "riporto del " goes in front: "riporto del secondo
    // prodotto parziale sopra le decine". An unnumbered Carries row already says "riporto".
    if (s.ink == Ink::Small)
        return {"il",
            std::string(wordsOf(row.kind).numbered ? "riporto del " : "") + numberedNoun(row.kind, row.number)
                + " sopra " + placePhrase(power)};
    switch (row.kind) {
    case RowKind::Result: {
        // With a multiplier above 9 there can be partial products with decine of their own, so the
        // result is named too; for 23 x 4 "decine" is enough.
        const bool ofMany = sheet.item.sign == 'x' && sheet.item.second > 9;
        return {article, place + (ofMany ? " del risultato" : "")};
    }
    case RowKind::Partial:
        return {article, place + " del " + numberedNoun(row.kind, row.number)};
    case RowKind::Quotient: {
        // The digit is told by its index in the row's squares, plus one because ordinals start at
        // 1.
        const auto at = std::find(row.squares.begin(), row.squares.end(), square);
        return {"la", ordinal(int(at - row.squares.begin()) + 1, true) + " cifra del quoziente"};
    }
    case RowKind::Nines:
        return {"la", numberedNoun(row.kind, row.number)};
    default:
        return {"il", numberedNoun(row.kind, row.number)};
    }
}

std::string named(const Where &where)
{
    return where.article + " " + where.words;
}

// An article other than the three tested falls to "nelle", the form for "le".
std::string within(const Where &where)
{
    const std::string in = where.article == "il" ? "nel"
        : where.article == "la"                  ? "nella"
        : where.article == "i"                   ? "nei"
                                                 : "nelle";
    return in + " " + where.words;
}

std::string_view checkAgain()
{
    return "ricontrolla questa cifra.";
}

std::string_view digitMissing()
{
    return "qui manca una cifra.";
}

std::string_view commaMissing()
{
    return "qui manca la virgola.";
}

std::string_view commaMisplaced()
{
    return "la virgola non \u00e8 al posto giusto.";
}

std::string_view notInItsColumns()
{
    return "le cifre sono giuste, ma non sono in colonna. Le unit\u00e0 vanno sotto le unit\u00e0.";
}

std::string_view numberMissing()
{
    return "qui non hai ancora scritto il numero.";
}

std::string_view twoWays()
{
    return "qui pu\u00f2 essere successa pi\u00f9 di una cosa. Con un nuovo esercizio capiamo quale.";
}

// The order matters: a nines sheet is answered before its sign is looked at, and a division gets
// the quotient's sentence even when lineUp is set.
std::string_view writeFirst(const Sheet &sheet)
{
    if (sheet.nines)
        return "Scrivi i numeri della croce, cominciando dal primo fattore.";
    if (sheet.item.sign == ':')
        return "Scrivi la prima cifra del quoziente.";
    if (sheet.lineUp)
        return "Scrivi i numeri in colonna, poi il risultato cominciando dalle unit\u00e0.";
    return "Scrivi il risultato, cominciando dalle unit\u00e0.";
}

std::string startsIn(const Where &where)
{
    return "l'errore nasce " + within(where) + ".";
}

// The loop starts at 1 because the first operand has no sign before it. The others share the
// item's one sign, so three addends read as "12 + 5 + 8".
std::string lineOf(const ColumnItem &item)
{
    const std::size_t n = operandsOf(item).size();
    std::string line = numberText(writtenNumber(item, 0));
    for (std::size_t k = 1; k < n; ++k)
        line += std::string(" ") + item.sign + " " + numberText(writtenNumber(item, k));
    return line;
}

// exerciseSign chooses the title while step is the operation shown, so an addition's title can
// stand over "85 - 38". A sign other than '+', '-' and 'x' gets the division's title; with nines,
// exerciseSign is not read.
std::string proofTitle(char exerciseSign, const ColumnItem &step, bool nines)
{
    if (nines)
        return "La prova del nove: " + lineOf(step) + " = "
            + numberText({step.first * step.second, resultDecimals(step)});
    const char *of = exerciseSign == '+' ? "La prova dell'addizione: "
        : exerciseSign == '-'            ? "La prova della sottrazione: "
        : exerciseSign == 'x'            ? "La prova della moltiplicazione: "
                                         : "La prova della divisione: ";
    return of + lineOf(step);
}

// A whole remainder of 0 is still told; only a zero with decimals gives an empty string.
std::string remainderLine(WrittenNumber remainder)
{
    if (remainder.decimals > 0 && remainder.digits == 0)
        return {};
    return "ed il resto \u00e8: " + numberText(remainder);
}

std::string_view verdictSentence(bool right, bool helped)
{
    return right && helped ? "\u00e8 il risultato giusto, con un aiuto !" : sentenceOf(right);
}

std::string_view signSaid(char sign)
{
    if (sign == '=')
        return "fa";
    // The classic window's words for its four signs; '*' and '/' as a link reads them.
    const char own = sign == '*' ? 'x' : sign == '/' ? ':' : sign;
    // The view is given its length because own has no terminating zero. It serves only the lookup;
    // the word returned comes from the Operation.
    const Operation *op = findOperation(std::string_view(&own, 1));
    return op ? op->signWord : std::string_view();
}

std::string_view emptySaid()
{
    return "vuoto";
}

// Each text starts in lower case and has no final stop, because linkNotWorked sets its error in
// mid-sentence and adds the stop.
std::string_view itemError(ItemError error)
{
    switch (error) {
    case ItemError::TooManyDigits:
        return "nel quaderno i numeri hanno al massimo 7 cifre";
    case ItemError::MinuendTooSmall:
        return "in una sottrazione del quaderno il primo numero non pu\u00f2 essere pi\u00f9 piccolo del "
               "secondo";
    case ItemError::MultiplierTooLong:
        return "nel quaderno si moltiplica per un numero di al massimo 3 cifre";
    case ItemError::ProductTooLong:
        return "nel quaderno il risultato di una moltiplicazione ha al massimo 7 cifre";
    case ItemError::TooManyAddends:
        return "nel quaderno un'addizione ha al massimo 4 numeri";
    case ItemError::TooManyDecimals:
        return "nel quaderno i numeri hanno al massimo 3 cifre dopo la virgola";
    case ItemError::DivisionByZero:
        return "non si pu\u00f2 dividere per 0";
    case ItemError::DivisorTooLong:
        return "nel quaderno si divide per un numero di al massimo 2 cifre";
    }
    return {};
}

std::string unreadableItem(std::string_view text)
{
    return "l'esercizio \u00ab" + std::string(text)
        + "\u00bb non si legge: si scrive per esempio 47+38, 72-45, 23x45, 412:4 oppure 12,5+3,75";
}

std::string quotientDecimalsRefused(std::string_view typed)
{
    // An empty typed leaves nothing to quote, so the rule stands alone; "5" adds ", non «5»".
    const std::string said = "le cifre dopo la virgola del quoziente sono 0, 1, 2 o 3";
    return typed.empty() ? said : said + ", non \u00ab" + std::string(typed) + "\u00bb";
}

std::string linkNotWorked(std::string_view text, std::string_view error)
{
    return "Il link chiede \u00ab" + std::string(text) + "\u00bb, ma " + std::string(error)
        + ". Ecco un altro esercizio.";
}

std::string sentenceStart(std::string_view text)
{
    return capitalised(text);
}

} // namespace core
