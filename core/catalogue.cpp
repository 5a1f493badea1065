// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's rows: each mistake in a child's words, once as a
// question with "forse", on a second item as a statement, and where it is
// described. The sentences never give a digit of the answer, and stand
// after "Guarda le decine: ", so they have no colon of their own.
#include "mistakes.h"

#include <array>

namespace core {

namespace {
// Each row gives the mistake, the operation's sign, an English name, when it applies, the
// question, the statement, a flag and the source. The blank sign marks mistakes not bound to one
// operation, such as CommaForgotten. The flag is true just for ProductFact and DivisionFact, the
// two rows whose sentences hold "{fact}"; a new row with that mark needs the flag too. The array
// takes its size from the list, and a row's position is its mistake's value, because rowOf finds
// it by index. Rows therefore go in the order of the enumeration, not where they would read best.
constexpr std::array kRows{
    // Addition
    MistakeRow{Mistake::CarryForgotten, '+', "carry forgotten", Applies::Always,
        "forse hai dimenticato il riporto?", "hai dimenticato il riporto.", false,
        "Cox 1974; KIRA, Fehlertyp 14"},
    MistakeRow{Mistake::WholeColumnSum, '+', "whole column sum", Applies::Always,
        "forse hai scritto tutta la somma in un quadretto? Ci va una cifra sola.",
        "in un quadretto va una cifra sola, l'altra \u00e8 il riporto.", false, "Ashlock; Cox 1974"},
    MistakeRow{Mistake::CarryTooFarLeft, '+', "carry too far left", Applies::Always,
        "forse hai messo il riporto una colonna troppo a sinistra?",
        "il riporto va nella colonna subito a sinistra.", false, "Ashlock"},
    MistakeRow{Mistake::UnitsCarried, '+', "units carried", Applies::Always,
        "forse hai scritto le decine e riportato le unit\u00e0? Nel quadretto vanno le unit\u00e0.",
        "nel quadretto si scrivono le unit\u00e0 e si riportano le decine.", false,
        "a teachers' page on carrying"},
    MistakeRow{Mistake::CarryWithoutNeed, '+', "carry without need", Applies::EachColumnFromTens,
        "forse hai aggiunto un riporto che non c'era? Il riporto c'\u00e8 solo se la colonna fa pi\u00f9 di "
        "9.",
        "il riporto c'\u00e8 solo quando la colonna fa pi\u00f9 di 9.", false, "KIRA, Fehlertyp 8"},
    MistakeRow{Mistake::LastCarryDropped, '+', "last carry dropped", Applies::Always,
        "forse hai dimenticato l'ultimo riporto? Anche quello si scrive nel risultato.",
        "anche l'ultimo riporto si scrive nel risultato, a sinistra.", false, "KIRA, Fehlertyp 15"},
    MistakeRow{Mistake::ZeroPlusDigitIsZero, '+', "zero plus digit is zero", Applies::Always,
        "forse hai scritto 0 perch\u00e9 c'era uno 0? Con 0 la cifra resta uguale.",
        "aggiungere 0 lascia la cifra com'\u00e8.", false,
        "the zero rules of Brown and Burton 1978 and KIRA, in addition"},
    MistakeRow{Mistake::CarryOfTwoAsOne, '+', "carry of two as one", Applies::Always,
        "forse hai riportato 1 anche se la colonna faceva di pi\u00f9? Il riporto sono le decine della "
        "colonna.",
        "il riporto \u00e8 quante decine fa la colonna, non sempre 1.", false,
        "class 3 to 5 books, sums of many addends (no text read here)"},
    MistakeRow{Mistake::DigitLeftOut, '+', "digit left out", Applies::EachDigitOfManyAddends,
        "forse hai dimenticato una cifra della colonna? Nella somma vanno le cifre di tutti i numeri.",
        "in ogni colonna si sommano le cifre di tutti i numeri.", false,
        "class 3 to 5 books, sums of many addends (no text read here)"},
    // Subtraction
    MistakeRow{Mistake::SmallerFromLarger, '-', "smaller from larger", Applies::Always,
        "forse hai tolto la cifra pi\u00f9 piccola dalla pi\u00f9 grande? Sopra c'\u00e8 la pi\u00f9 "
        "piccola, allora serve il cambio.",
        "sopra c'\u00e8 la cifra pi\u00f9 piccola, allora serve il cambio.", false, "Brown and Burton 1978"},
    MistakeRow{Mistake::BorrowNotTaken, '-', "borrow not taken", Applies::Always,
        "forse hai fatto il cambio senza togliere 1 dalla cifra accanto?",
        "col cambio la cifra accanto diventa pi\u00f9 piccola di 1.", false, "Brown and Burton 1978"},
    MistakeRow{Mistake::ZeroNotPassedOn, '-', "zero not passed on", Applies::Always,
        "forse lo 0 \u00e8 diventato 9, ma la cifra a sinistra dello 0 \u00e8 rimasta uguale?",
        "quando lo 0 diventa 9, la cifra a sinistra dello 0 diventa pi\u00f9 piccola di 1.", false,
        "Brown and Burton 1978"},
    MistakeRow{Mistake::ZeroLeftAsItIs, '-', "zero left as it is", Applies::Always,
        "forse nel cambio hai saltato lo 0? Lo 0 diventa 9.", "nel cambio lo 0 diventa 9.", false,
        "VanLehn 1990, Borrow-Across-Zero"},
    MistakeRow{Mistake::StopsAtZero, '-', "stops at zero", Applies::Always,
        "forse hai chiesto il cambio allo 0 e ti sei fermato? Lo 0 non ha niente da dare.",
        "lo 0 non ha niente da dare, allora il cambio si chiede pi\u00f9 a sinistra.", false,
        "VanLehn 1990, Stops-Borrow-At-Zero"},
    MistakeRow{Mistake::ZeroMinusDigit, '-', "zero minus digit", Applies::Always,
        "forse hai scritto la cifra di sotto perch\u00e9 sopra c'era 0? Da 0 non si toglie, serve il cambio.",
        "da 0 non si pu\u00f2 togliere niente, serve il cambio.", false, "Brown and Burton 1978"},
    MistakeRow{Mistake::ZeroMinusDigitIsZero, '-', "zero minus digit is zero", Applies::Always,
        "forse hai scritto 0 perch\u00e9 sopra c'era 0? Anche qui serve il cambio.",
        "quando sopra c'\u00e8 0 e sotto un'altra cifra, serve il cambio.", false,
        "KIRA; VanLehn 1990, Diff-0-N=0"},
    MistakeRow{Mistake::DigitMinusZero, '-', "digit minus zero", Applies::Always,
        "forse hai scritto 0 togliendo 0? Togliere 0 non cambia la cifra.", "togliere 0 non cambia la cifra.",
        false, "KIRA; VanLehn 1990, Diff-N-0=0"},
    MistakeRow{Mistake::BorrowOnceOnly, '-', "borrow once only", Applies::Always,
        "forse hai fatto il cambio una volta sola? Serve ogni volta che sopra c'\u00e8 la cifra pi\u00f9 "
        "piccola.",
        "il cambio serve ogni volta che sopra c'\u00e8 la cifra pi\u00f9 piccola, non solo la prima.", false,
        "VanLehn 1990, Borrow-Once-Then-Smaller-From-Larger"},
    MistakeRow{Mistake::BorrowFromLeftmost, '-', "borrow from leftmost", Applies::Always,
        "forse hai chiesto il cambio alla cifra pi\u00f9 a sinistra del numero? Si chiede alla cifra vicina.",
        "il cambio si chiede alla cifra vicina, subito a sinistra.", false,
        "VanLehn 1990, Always-Borrow-Left"},
    MistakeRow{Mistake::BorrowSkipsEqual, '-', "borrow skips equal", Applies::Always,
        "forse nel cambio hai saltato una colonna con due cifre uguali? Si chiede alla cifra vicina anche "
        "l\u00ec.",
        "anche sopra due cifre uguali il cambio si chiede alla cifra vicina.", false,
        "VanLehn 1990, Borrow-Skip-Equal"},
    MistakeRow{Mistake::TenNotAdded, '-', "ten not added", Applies::Always,
        "forse col cambio hai scritto solo la decina e hai perso la cifra che c'era? La decina si aggiunge "
        "alla cifra.",
        "col cambio la decina si aggiunge alla cifra che c'era.", false, "VanLehn 1990, Borrow-Add-Is-Ten"},
    MistakeRow{Mistake::ZeroInsteadOfBorrow, '-', "zero instead of borrow", Applies::Always,
        "forse hai scritto 0 perch\u00e9 sopra c'era la cifra pi\u00f9 piccola? Si fa il cambio, poi si "
        "toglie.",
        "quando sopra c'\u00e8 la cifra pi\u00f9 piccola non si scrive 0, si fa il cambio.", false,
        "VanLehn 1990, Zero-Instead-Of-Borrow"},
    MistakeRow{Mistake::EqualBorrows, '-', "equal borrows", Applies::Always,
        "forse hai fatto il cambio con due cifre uguali? Una cifra meno s\u00e9 stessa fa 0.",
        "con due cifre uguali non serve il cambio.", false, "KIRA; VanLehn 1990, N-N-Causes-Borrow"},
    MistakeRow{Mistake::QuitAtBlank, '-', "quit at blank", Applies::Always,
        "forse ti sei fermato dove sotto non c'\u00e8 una cifra? Il risultato va avanti anche l\u00ec.",
        "dove sotto non c'\u00e8 niente, la cifra di sopra scende nel risultato.", false,
        "VanLehn 1990, Quit-When-Bottom-Blank"},
    MistakeRow{Mistake::OneOffBlank, '-', "one off blank", Applies::Always,
        "forse hai tolto 1 dove sotto non c'\u00e8 una cifra? L\u00ec senza cambio non si toglie niente.",
        "dove sotto non c'\u00e8 niente e non c'\u00e8 cambio, la cifra resta uguale.", false,
        "VanLehn 1990, Sub-One-Over-Blank"},
    MistakeRow{Mistake::FillerCopied, '-', "filler copied", Applies::MinuendFillers,
        "forse dove sopra mancava una cifra hai copiato quella sotto? Sopra c'\u00e8 uno 0, allora serve il "
        "cambio.",
        "dove sopra manca una cifra c'\u00e8 uno 0, e da 0 si toglie col cambio.", false,
        "class 4 worksheets on decimals (no text read here)"},
    // Multiplication
    MistakeRow{Mistake::ProductCarryForgotten, 'x', "product carry forgotten", Applies::Always,
        "forse hai dimenticato il riporto del prodotto?", "nel prodotto hai dimenticato il riporto.", false,
        "Cox 1974; textbook exercise, error (ii)"},
    MistakeRow{Mistake::CarryAddedFirst, 'x', "carry added first", Applies::Always,
        "forse hai aggiunto il riporto prima di moltiplicare? Prima si moltiplica, poi si aggiunge il "
        "riporto.",
        "prima si moltiplica, poi si aggiunge il riporto.", false, "Ashlock; Cox 1974"},
    MistakeRow{Mistake::CarryTimesDigit, 'x', "carry times digit", Applies::Always,
        "forse hai moltiplicato la cifra per il riporto? Si moltiplica per il moltiplicatore, poi si "
        "aggiunge "
        "il riporto.",
        "la cifra si moltiplica per il moltiplicatore, il riporto si aggiunge dopo.", false,
        "textbook exercise, error (i)"},
    MistakeRow{Mistake::NotShifted, 'x', "not shifted", Applies::LongMultiplier,
        "forse non hai spostato un prodotto parziale? Ogni prodotto parziale comincia una colonna pi\u00f9 a "
        "sinistra.",
        "ogni prodotto parziale comincia una colonna pi\u00f9 a sinistra del precedente.", false,
        "Ashlock; KIRA"},
    MistakeRow{Mistake::ZeroAsOne, 'x', "zero as one", Applies::ZeroInMultiplier,
        "forse hai moltiplicato per 0 come se fosse 1?",
        "moltiplicare per 0 non \u00e8 come moltiplicare per 1.", false, "Ashlock; Padberg and Benz 2011"},
    MistakeRow{Mistake::ZeroRowLeftOut, 'x', "zero row left out", Applies::ZeroInMultiplier,
        "forse hai saltato la riga dello 0 senza spostare quello che segue? Va spostato di una colonna in "
        "pi\u00f9.",
        "quando si salta lo 0 del moltiplicatore, il prodotto parziale che segue va spostato di una colonna "
        "in "
        "pi\u00f9.",
        false, "Ashlock; Padberg and Benz 2011"},
    MistakeRow{Mistake::PlaceByPlace, 'x', "place by place", Applies::LongMultiplier,
        "forse hai moltiplicato solo unit\u00e0 per unit\u00e0 e decine per decine? Ogni cifra si moltiplica "
        "per tutte le cifre dell'altro numero.",
        "ogni cifra del moltiplicatore si moltiplica per tutte le cifre del moltiplicando.", false,
        "textbook exercise, error (iv); KIRA"},
    MistakeRow{Mistake::ProductFact, 'x', "product fact", Applies::EachProduct,
        "forse hai sbagliato una tabellina? Controlla {fact}.", "ricontrolla quanto fa {fact}.", true,
        "Cox 1974"},
    MistakeRow{Mistake::SumCarryForgotten, 'x', "sum carry forgotten", Applies::LongMultiplier,
        "forse nella somma dei prodotti parziali hai dimenticato il riporto?",
        "nella somma dei prodotti parziali hai dimenticato il riporto.", false, "Ashlock"},
    MistakeRow{Mistake::ProductCommaAsInSum, 'x', "product comma as in a sum", Applies::EqualFactorDecimals,
        "forse hai messo la virgola come in un'addizione? Nel prodotto si contano le cifre dopo la virgola "
        "di tutti e due i fattori.",
        "nel prodotto le cifre dopo la virgola sono quelle dei due fattori insieme.", false,
        "class 4 and 5 worksheets on decimals (no text read here)"},
    MistakeRow{Mistake::OneFactorsDecimals, 'x', "one factor's decimals", Applies::EachDecimalFactor,
        "forse hai contato le cifre dopo la virgola di un fattore solo? Si contano quelle di tutti e due.",
        "si contano le cifre dopo la virgola di tutti e due i fattori.", false,
        "class 4 and 5 worksheets on decimals (no text read here)"},
    // Division
    MistakeRow{Mistake::ZeroLeftOut, ':', "zero left out", Applies::ZeroInQuotient,
        "forse il divisore non ci stava e nel quoziente non hai scritto niente? Anche allora si scrive una "
        "cifra.",
        "quando il divisore non ci sta, nel quoziente si scrive comunque una cifra.", false,
        "teachers' pages; Padberg and Benz 2011"},
    MistakeRow{Mistake::DigitTooSmall, ':', "digit too small", Applies::EachStepWithDigit,
        "forse questa cifra \u00e8 troppo piccola? Il resto deve essere pi\u00f9 piccolo del divisore.",
        "il resto deve essere pi\u00f9 piccolo del divisore.", false, "Ashlock"},
    MistakeRow{Mistake::DigitTooLarge, ':', "digit too large", Applies::EachStepBelowNine,
        "forse questa cifra \u00e8 troppo grande? Il divisore per questa cifra fa pi\u00f9 del numero da "
        "dividere.",
        "il divisore per questa cifra fa pi\u00f9 del numero che stai dividendo.", false, "Ashlock"},
    MistakeRow{Mistake::NotBroughtDown, ':', "not brought down", Applies::EachStepButLast,
        "forse non hai abbassato la cifra che segue?", "accanto al resto si abbassa la cifra che segue.",
        false, "Padberg and Benz 2011"},
    MistakeRow{Mistake::DigitByDigit, ':', "digit by digit", Applies::ShortDivisor,
        "forse hai diviso ogni cifra da sola? Il resto non si butta, va con la cifra che si abbassa.",
        "il resto non si butta, si mette davanti alla cifra che si abbassa.", false, "Ashlock"},
    MistakeRow{Mistake::DivisionFact, ':', "division fact", Applies::EachDivisionFact,
        "forse hai sbagliato una tabellina? Controlla {fact}, poi togli di nuovo.",
        "ricontrolla quanto fa {fact}, poi togli di nuovo.", true, "Cox 1974"},
    MistakeRow{Mistake::DivisorOnlyWhole, ':', "divisor only made whole", Applies::DecimalDivisor,
        "forse hai tolto la virgola solo al divisore? Il dividendo si moltiplica per lo stesso numero.",
        "il dividendo e il divisore si moltiplicano per lo stesso numero.", false,
        "class 5 worksheets on decimals (no text read here)"},
    // Times or divided by 10, 100, 1000
    MistakeRow{Mistake::ZeroAfterDecimals, 'x', "zero after the decimals", Applies::DecimalTimesPower,
        "forse hai aggiunto uno 0 dopo la virgola? Con un numero decimale la virgola si sposta a destra, "
        "di tanti posti quanti sono gli zeri.",
        "con un numero decimale non si aggiungono zeri, si sposta la virgola a destra.", false,
        "class 4 worksheets on decimals (no text read here)"},
    MistakeRow{Mistake::CommaMovedAnotherWay, ' ', "comma moved another way", Applies::EachOtherShift,
        "forse hai spostato la virgola dalla parte sbagliata, o di pi\u00f9 posti o di meno? Si sposta di "
        "tanti "
        "posti quanti sono gli zeri, a destra per moltiplicare e a sinistra per dividere.",
        "la virgola si sposta di tanti posti quanti sono gli zeri, a destra per moltiplicare e a sinistra "
        "per "
        "dividere.",
        false, "class 4 worksheets on decimals (no text read here)"},
    // Any operation with decimal numbers
    MistakeRow{Mistake::CommaForgotten, ' ', "comma forgotten", Applies::CommaInResult,
        "forse hai dimenticato la virgola?", "con i numeri decimali anche il risultato ha la virgola.", false,
        "class 3 to 5 worksheets on decimals (no text read here)"},
    // Numbers the child lines up
    MistakeRow{Mistake::NotUnderUnits, ' ', "not under the units", Applies::EachShorterNumber,
        "forse hai messo il numero in colonna partendo da sinistra? Le unit\u00e0 vanno sotto le unit\u00e0.",
        "le unit\u00e0 vanno sotto le unit\u00e0, le decine sotto le decine.", false,
        "pages on dyscalculia, \"difficolt\u00e0 a mettere i numeri in colonna\" (no text read here)"},
    MistakeRow{Mistake::NotUnderComma, ' ', "not under the comma", Applies::EachNumberWithFewerDecimals,
        "forse hai messo i numeri in colonna partendo da destra? La virgola va sotto la virgola.",
        "la virgola va sotto la virgola, le unit\u00e0 sotto le unit\u00e0.", false,
        "class 3 to 5 worksheets on decimals (no text read here)"},
};

// Runs while compiling, for the assertion below, so a misplaced row stops the build and costs
// nothing when the program runs. It compares each row's mistake with the row's own index, which
// also rules out duplicates, since one value cannot equal two indexes. Without this check rowOf
// would quietly hand back another mistake's sentences.
constexpr bool inOrder()
{
    // CarryForgotten has to be 0, WholeColumnSum 1 and CarryTooFarLeft 2. If the row of
    // WholeColumnSum were dropped, CarryTooFarLeft would sit at index 1 with the value 2 and the
    // check would fail there. If the first two rows changed places, it would fail at index 0.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (std::size_t(kRows[i].mistake) != i)
            return false;
    // Reaching this point says that the rows present have no gap and no swap, but not that the
    // list is complete: with its last row dropped, the remaining ones would still match their
    // indexes. The count below covers that case.
    return true;
}
// A new mistake in the middle of the enumeration shifts the values after it, so its row has to go
// in at the same position in the same change.
static_assert(inOrder(), "the catalogue's rows follow core::Mistake, one each");
// Closes the end of the list, which inOrder cannot see: the last value plus one, as values start
// at 0, must equal the number of rows. It counts on NotUnderComma being the last enumerator, so a
// mistake added after it has to be named here in its stead, together with its row.
static_assert(kRows.size() == std::size_t(Mistake::NotUnderComma) + 1, "a row for every mistake");
} // namespace

// The whole list in the enumeration's order, for callers that go through the mistakes one after
// another; rowOf serves those that already know which one they want. The reference stays good as
// long as the program runs.
const std::vector<MistakeRow> &catalogue()
{
    // The vector is filled from the array on the first call, and the language makes that first
    // filling happen once even when threads call together. These are copies of the rows: the row
    // found here and the one rowOf gives for the same mistake are equal in content but lie at
    // different addresses, so compare their mistake and not their pointers.
    static const std::vector<MistakeRow> rows(kRows.begin(), kRows.end());
    return rows;
}

// Takes the row straight from the array by the mistake's value, without a search, which is right
// only because the two assertions above tie positions to values. The row belongs to the array, so
// the reference never dangles and the caller has nothing to free.
const MistakeRow &rowOf(Mistake mistake)
{
    // The bounds are checked: a number cast to Mistake that lies past the last row throws
    // std::out_of_range instead of reading beyond the array. A negative one becomes a very large
    // index in the conversion and throws as well.
    return kRows.at(std::size_t(mistake));
}

} // namespace core
