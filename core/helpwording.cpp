// SPDX-License-Identifier: GPL-3.0-or-later
// The help's sentences. A number takes its article as it is said: "il 7",
// "l'8", "l'1", "lo 0".
#include "helpwording.h"

#include <array>
#include <cstdint>

namespace core {

namespace {
// Turns the facts gathered for a place into the sentences the child reads. Each kind of place has
// a look, a fact and a done function, which work from the same facts and keep no state between
// calls. Look and fact hold back a number whose flag says the child cannot read it yet, while done
// gives the full working. Small helpers choose the article a number needs and join the pieces, and
// a field left at -1 or empty selects the wording for a missing digit.
enum class Before { The, Of, In, From };

// Only the part before the comma decides the article, as it is said first: "8,5" takes "l'" like
// 8, and "0,5" takes "lo" like 0. A leading 8 is enough at any length (8, 80, 800), while 1 and 11
// are matched as whole values, so 15 keeps "il".
std::string with(Before before, const std::string &number)
{
    const std::string whole = number.substr(0, number.find(','));
    const std::uint64_t n = whole.empty() ? 0 : std::stoull(whole);
    // Said from a vowel: otto..., uno, undici..., un milione...
    const bool vowel = whole[0] == '8' || n == 1 || n == 11 || (n >= 11000 && n <= 11999)
        || (n >= 1000000 && n <= 1999999);
    static constexpr std::array<std::array<const char *, 3>, 4> kArticles{{
        {"il ", "l'", "lo "},
        {"del ", "dell'", "dello "},
        {"nel ", "nell'", "nello "},
        {"dal ", "dall'", "dallo "},
    }};
    // Picks the column of kArticles, whose rows follow the order of Before. An empty text also
    // gives n = 0, so the text itself is compared with "0" and an empty one falls to the first
    // column.
    const std::size_t form = n == 0 && whole == "0" ? 2 : vowel ? 1 : 0;
    return kArticles[std::size_t(before)][form] + number;
}

std::string the(int n)
{
    return with(Before::The, std::to_string(n));
}

std::string joined(const std::vector<int> &terms, const char *sign)
{
    std::string text;
    for (const int t : terms)
        text += (text.empty() ? "" : std::string(" ") + sign + " ") + std::to_string(t);
    return text;
}

std::string look(const Where &where)
{
    return sentenceStart(within(where)) + ": ";
}

// The text is empty when the right work writes no digit of the result at this place, which is said
// as a leading 0 left out.
std::string orLeading(const std::string &written)
{
    return written.empty() ? "lo 0 davanti non si scrive" : "scrivo " + written;
}

std::string carried(int carry)
{
    return carry > 0 ? " e riporto " + std::to_string(carry) : "";
}

std::string placesWord(int n)
{
    // Holds for 1 to 3 places, the shifts of 10, 100 and 1000. Other values make at() throw, 0
    // included, since 0 - 1 becomes a huge index.
    static constexpr std::array<const char *, 3> kWords{"un posto", "due posti", "tre posti"};
    return kWords.at(std::size_t(n - 1));
}

// "delle unità", "dei decimi".
std::string ofPlace(const Where &where)
{
    return (where.article == "i" ? "dei " : "delle ") + where.words;
}
} // namespace

std::string columnLook(const Where &where, const ColumnFacts &f)
{
    const std::string carry = f.carryIn > 0 ? ", e il riporto." : ".";
    // Comes before the tests on digits, so that a partial product the child has not written right
    // gives away neither its digits nor how many there are.
    if (!f.digitsKnown)
        return look(where) + "somma le cifre " + (f.ofPartials ? "dei prodotti parziali " : "")
            + "di questa colonna" + carry;
    if (f.digits.empty())
        return look(where) + "c'\u00e8 solo il riporto.";
    if (f.digits.size() == 1)
        return look(where) + "c'\u00e8 solo " + the(f.digits[0]) + carry;
    return look(where) + (f.ofPartials ? "somma le cifre dei prodotti parziali, " : "")
        + joined(f.digits, "+") + carry;
}

std::string columnFact(const ColumnFacts &f)
{
    const std::string then = f.carryIn == 0 ? ""
        : f.carryKnown                      ? " Poi aggiungi il riporto, " + std::to_string(f.carryIn) + "."
                                            : " Poi aggiungi il riporto.";
    if (!f.digitsKnown)
        return f.ofPartials ? "Scrivi prima i prodotti parziali, o falli a mente: poi somma le loro cifre in "
                              "colonna."
                + then
                            : "Quanto fanno le cifre di questa colonna, sommate?" + then;
    if (f.digits.empty())
        return "Il riporto scende nel risultato cos\u00ec com'\u00e8.";
    if (f.digits.size() == 1)
        return f.carryIn > 0 ? "Quanto fa " + the(f.digits[0]) + " pi\u00f9 il riporto?"
                             : "Se non c'\u00e8 niente da aggiungere, la cifra scende com'\u00e8.";
    return "Quanto fa " + joined(f.digits, "+") + "?" + then;
}

std::string columnDone(const ColumnFacts &f)
{
    std::vector<int> terms = f.digits;
    if (f.carryIn > 0)
        terms.push_back(f.carryIn);
    // A sum is shown only with two terms or more, the carry being one of them. Digits 7 and 8 with
    // a carry of 1 give "7 + 8 + 1 = 16: scrivo 6 e riporto 1."; a single term is named as the
    // lone digit or the lone carry.
    const std::string sum = terms.size() >= 2 ? joined(terms, "+") + " = " + std::to_string(f.sum)
        : f.digits.empty()                    ? "C'\u00e8 solo il riporto"
                                              : "C'\u00e8 solo " + the(f.digits[0]);
    return sum + ": " + orLeading(f.written) + carried(f.carryOut) + ".";
}

std::string differenceLook(const Where &where, const DifferenceFacts &f)
{
    std::string text = look(where)
        + (f.bottom >= 0 ? std::to_string(f.top) + " - " + std::to_string(f.bottom) + "."
                         : "sotto non c'\u00e8 niente, c'\u00e8 solo " + the(f.top) + ".");
    // Reminds of the loan without giving the new value, which the child may not have written. A 0
    // has nothing of its own to lend, so it gets its own wording.
    if (f.lent)
        text += f.top == 0 ? " Ricorda: lo 0 ha gi\u00e0 fatto il cambio."
                           : " Ricorda: " + the(f.top) + " ha gi\u00e0 dato una decina.";
    return text;
}

std::string differenceFact(const DifferenceFacts &f)
{
    const std::string minus = std::to_string(f.bottom);
    if (f.borrows) {
        const std::string borrow = "Sopra c'\u00e8 la cifra pi\u00f9 piccola: serve il cambio. ";
        if (f.borrowKnown)
            return borrow + "Quanto fa " + std::to_string(f.now + 10) + " - " + minus + "?";
        if (f.lent && !f.nowKnown)
            return borrow + "Quanto fa la cifra di sopra pi\u00f9 una decina, meno " + minus + "?";
        // Reached when the digit has not lent, so now still equals top. For one that has both lent
        // and borrowed, difference() reads nowKnown and borrowKnown from the same square, and one
        // of the two returns above applies.
        return borrow + "Quanto fa " + std::to_string(f.now) + " pi\u00f9 una decina, meno " + minus + "?";
    }
    if (f.bottom < 0)
        return f.lent ? "Togli quello che ha dato col cambio: quanto resta?"
                      : "Sotto non c'\u00e8 niente da togliere: la cifra scende com'\u00e8.";
    if (f.lent && !f.nowKnown)
        return "Col cambio " + the(f.top) + " \u00e8 cambiato: quanto fa adesso, meno " + minus + "?";
    return "Quanto fa " + std::to_string(f.now) + " - " + minus + "?";
}

std::string differenceDone(const DifferenceFacts &f)
{
    std::string text;
    if (f.lent)
        text = sentenceStart(the(f.top)) + " \u00e8 diventato " + std::to_string(f.now) + ". ";
    // Must return before the subtraction below, where a bottom of -1 would be taken as a number.
    if (f.bottom < 0)
        return text + "Sotto non c'\u00e8 niente: " + orLeading(f.written) + ".";
    const int top = f.borrows ? f.now + 10 : f.now;
    if (f.borrows && !f.lenders.empty()) {
        // The last lender gives the ten; those before it are zeros that became 9. The units of 500
        // - 7 read: "0 - 7 non si può, e lo 0 non ha niente da dare: prendo una decina dal 5, che
        // diventa 4, e lo 0 diventa 9. 10 - 7 = 3: scrivo 3."
        const auto [digit, becomes] = f.lenders.back();
        text += std::to_string(f.now) + " - " + std::to_string(f.bottom) + " non si pu\u00f2";
        const std::size_t zeros = f.lenders.size() - 1;
        if (zeros > 0)
            text += zeros == 1 ? ", e lo 0 non ha niente da dare" : ", e gli 0 non hanno niente da dare";
        text += ": prendo una decina " + with(Before::From, std::to_string(digit)) + ", che diventa "
            + std::to_string(becomes);
        if (zeros > 0)
            text += zeros == 1 ? ", e lo 0 diventa 9" : ", e gli 0 diventano 9";
        text += ". ";
    }
    return text + std::to_string(top) + " - " + std::to_string(f.bottom) + " = "
        + std::to_string(top - f.bottom) + ": " + orLeading(f.written) + ".";
}

std::string productLook(const Where &where, const ProductFacts &f)
{
    // byPlace is empty for a one-digit or a decimal multiplier, and the digit is then named
    // without its place. The carry is mentioned but its value is left to productFact, which gives
    // it only if the child can read it.
    std::string text = look(where) + "moltiplica " + std::to_string(f.digit) + " per "
        + (f.byPlace.empty() ? "" : "la cifra delle " + f.byPlace + ", ") + std::to_string(f.by)
        + (f.carryIn > 0 ? ", e aggiungi il riporto." : ".");
    if (f.startsShifted)
        text += " Questo prodotto parziale comincia una colonna pi\u00f9 a sinistra.";
    return text;
}

std::string productFact(const ProductFacts &f)
{
    const std::string then = f.carryIn == 0 ? ""
        : f.carryKnown                      ? " Poi aggiungi il riporto, " + std::to_string(f.carryIn) + "."
                                            : " Poi aggiungi il riporto.";
    return "Controlla la tabellina " + with(Before::Of, std::to_string(f.digit)) + ": quanto fa "
        + std::to_string(f.digit) + " x " + std::to_string(f.by) + "?" + then;
}

std::string productDone(const ProductFacts &f)
{
    const int product = f.digit * f.by;
    std::string text
        = std::to_string(f.digit) + " x " + std::to_string(f.by) + " = " + std::to_string(product);
    if (f.carryIn > 0)
        text += ", pi\u00f9 il riporto " + std::to_string(f.carryIn) + " fa "
            + std::to_string(product + f.carryIn);
    return text + ": " + orLeading(f.written) + carried(f.carryOut) + ".";
}

std::string divisionLook(const Where &where, const DivisionFacts &f)
{
    if (!f.divisorKnown)
        return look(where) + "quante volte il divisore sta nel numero da dividere?";
    const std::string divisor = with(Before::The, f.divisor);
    if (f.partialKnown)
        return look(where) + "quante volte " + divisor + " sta " + with(Before::In, f.partial) + "?";
    // The number to divide is not readable yet, so the sentence says how to get it: from the
    // dividend at the first step, from the last remainder afterwards.
    return look(where)
        + (f.first ? "prendi le prime cifre del dividendo, quelle sotto l'arco, e guarda quante volte "
                   : "abbassa la cifra che segue accanto al resto, e guarda quante volte ")
        + divisor + " ci sta.";
}

std::string divisionFact(const DivisionFacts &f)
{
    if (!f.divisorKnown)
        return "Scrivi prima il divisore senza la virgola.";
    const std::string upTo = f.partialKnown ? f.partial : "il numero da dividere";
    if (!f.twoDigits)
        return "Controlla la tabellina " + with(Before::Of, f.divisor)
            + ": cerca il numero pi\u00f9 grande che per " + f.divisor + " non supera " + upTo + ".";
    if (!f.partialKnown)
        return "Pensa alla tabellina " + with(Before::Of, std::to_string(f.divisorLead))
            + ", poi controlla moltiplicando per " + f.divisor + ".";
    // The leading digits give only a first guess, which can be too high, hence the check. For 158
    // : 23, 2 goes into 15 seven times, but 7 x 23 = 161 is more than 158, so the digit is 6.
    return "Pensa a quante volte " + the(f.divisorLead) + " sta "
        + with(Before::In, std::to_string(f.partialLead)) + ", poi controlla: " + f.divisor
        + " per quel numero non deve superare " + f.partial + ".";
}

std::string divisionDone(const DivisionFacts &f)
{
    const std::string q = std::to_string(f.quotient);
    std::string text = sentenceStart(with(Before::The, f.divisor)) + " " + with(Before::In, f.partial);
    // With a quotient digit 0 there is no product to subtract and the remainder is the whole
    // partial dividend, so the working is left out; the remainder and the digit brought down are
    // still added below.
    if (f.quotient == 0)
        text += " non ci sta: scrivo 0 nel quoziente";
    else
        text += " ci sta " + q + (f.quotient == 1 ? " volta: " : " volte: ") + q + " x " + f.divisor + " = "
            + f.product + " e " + f.partial + " - " + f.product + " = " + f.remainder + ". Scrivo " + q
            + " nel quoziente" + (f.productWritten ? ", " + f.product + " sotto" : "");
    text += " e il resto " + f.remainder;
    if (!f.broughtDown.empty())
        text += ", poi abbasso " + with(Before::The, f.broughtDown);
    return text + ".";
}

std::string madeWholeLook(const Where &, const MadeWholeFacts &)
{
    // Names both rows itself, so the place passed in is not used.
    return "Nel dividendo e nel divisore: prima di dividere togli la virgola dal divisore.";
}

std::string madeWholeFact(const MadeWholeFacts &)
{
    return "Sposta la virgola del divisore fino in fondo, e quella del dividendo di altrettanti posti: "
           "\u00e8 come moltiplicarli tutti e due per lo stesso numero.";
}

std::string madeWholeDone(const MadeWholeFacts &f)
{
    return "Moltiplico tutti e due per " + f.power + ": " + f.dividend + " diventa " + f.madeDividend + " e "
        + f.divisor + " diventa " + f.madeDivisor + ".";
}

std::string lineUpLook(const Where &where, const LineUpFacts &f)
{
    return look(where) + "scrivi " + f.number + " in colonna, "
        + (f.comma ? "la virgola sotto la virgola." : "le unit\u00e0 sotto le unit\u00e0.");
}

std::string lineUpFact(const LineUpFacts &f)
{
    // The number can be given already at this step because the exercise's own line shows it. For
    // 12,75 the sentence speaks of the 2, with the comma right after it.
    return sentenceStart(the(f.units)) + " di " + f.number + " va sotto le unit\u00e0"
        + (f.comma ? ", e la virgola subito dopo." : ".");
}

std::string lineUpDone(const LineUpFacts &f)
{
    return "Scrivo " + f.number + ": " + the(f.units) + " sotto le unit\u00e0"
        + (f.comma ? " e la virgola sotto la virgola." : ".");
}

std::string commaLook(const Where &where, const CommaFacts &f)
{
    // In a quotient the comma depends on the moment, not on a column: it is due once the units
    // have been divided.
    if (f.way == CommaWay::InQuotient)
        return look(where) + "hai diviso le unit\u00e0 del dividendo.";
    return look(where) + "metti la virgola.";
}

std::string commaFact(const CommaFacts &f)
{
    switch (f.way) {
    case CommaWay::Under:
        return "La virgola del risultato va sotto la virgola dei numeri.";
    case CommaWay::Counted:
        return "Conta le cifre dopo la virgola nei due fattori: il risultato ne ha tante quante tutti e due "
               "insieme.";
    case CommaWay::InQuotient:
        return "Quando hai diviso le unit\u00e0, nel quoziente si mette la virgola.";
    case CommaWay::Moved:
        return "La virgola va subito dopo le unit\u00e0.";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new way is left out.
    return {};
}

std::string commaDone(const CommaFacts &f)
{
    const std::string zeros = f.zerosBefore ? " Dove mancano cifre, fino alle unit\u00e0, scrivo 0." : "";
    switch (f.way) {
    case CommaWay::Under:
        return "La virgola va sotto la virgola: la scrivo dopo le unit\u00e0." + zeros;
    case CommaWay::Counted: {
        const auto places = [](int n) { return std::to_string(n) + (n == 1 ? " cifra" : " cifre"); };
        const int all = f.firstPlaces + f.secondPlaces;
        // This half follows the first number's, so it leans on its words: 2,5 x 1,25 reads "2,5 ha
        // 1 cifra dopo la virgola e 1,25 ne ha 2: in tutto 3", and a whole second factor becomes
        // "nessuna".
        const std::string second = f.secondPlaces > 0
            ? " e " + f.second + " ne ha " + std::to_string(f.secondPlaces)
            : ", " + f.second + " nessuna";
        const std::string first = f.firstPlaces > 0
            ? f.first + " ha " + places(f.firstPlaces) + " dopo la virgola"
            : f.first + " non ne ha";
        return first + second + ": in tutto " + std::to_string(all) + ". Conto " + places(all)
            + " da destra e scrivo la virgola." + zeros;
    }
    case CommaWay::InQuotient:
        return "Ho diviso le unit\u00e0: scrivo la virgola nel quoziente, poi vado avanti con i decimi.";
    case CommaWay::Moved:
        return "Scrivo la virgola dopo le unit\u00e0." + zeros;
    }
    return {};
}

std::string movedLook(const Where &where, const MovedFacts &f)
{
    // Any sign but 'x' is worded as a division. Times 100 reads "ogni cifra va due posti più a
    // sinistra".
    return look(where) + (f.sign == 'x' ? "moltiplicando per " : "dividendo per ") + f.power
        + " ogni cifra va " + placesWord(f.places)
        + (f.sign == 'x' ? " pi\u00f9 a sinistra." : " pi\u00f9 a destra.");
}

std::string movedFact(const MovedFacts &f)
{
    return "Quale cifra di " + f.number + " arriva " + within(f.to) + "?";
}

std::string movedDone(const MovedFacts &f)
{
    // -1 means the number has no digit where this one would come from: in 35 x 10 the units would
    // need the tenths of 35, so a 0 is written.
    if (f.digit < 0)
        return "Qui non arriva nessuna cifra: scrivo 0.";
    return sentenceStart(the(f.digit)) + " " + ofPlace(f.from) + " va " + within(f.to) + ": scrivo "
        + std::to_string(f.digit) + ".";
}

std::string_view helpCaption()
{
    // The view points at a string literal, so it stays valid for the whole run; the same holds for
    // the captions below and for allWritten, which nothingLeft copies into a string.
    return "Aiuto";
}

std::string_view helpName()
{
    return "Aiuto";
}

std::string_view showHowCaption()
{
    return "Guarda come si fa";
}

std::string_view nextSquareCaption()
{
    return "Avanti";
}

std::string_view allWritten()
{
    return "Hai scritto tutto: premi VAI.";
}

} // namespace core
