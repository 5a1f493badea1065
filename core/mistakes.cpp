// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes.h"

#include "divisionsteps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace core {

namespace {
// Each mistake in a child's words: once as a question, with "forse"; on a
// second item as a statement. Never a digit of the answer.
constexpr std::array kRows{
    MistakeRow{Mistake::CarryForgotten, '+', "carry forgotten", Applies::Always,
        "forse hai dimenticato il riporto?", "hai dimenticato il riporto.", false},
    MistakeRow{Mistake::WholeColumnSum, '+', "whole column sum", Applies::Always,
        "forse hai scritto tutta la somma in un quadretto? Ci va una cifra sola, l'altra \u00e8 il riporto.",
        "in un quadretto va una cifra sola: l'altra \u00e8 il riporto.", false},
    MistakeRow{Mistake::CarryTooFarLeft, '+', "carry too far left", Applies::Always,
        "forse hai messo il riporto una colonna troppo a sinistra?",
        "il riporto va nella colonna subito a sinistra.", false},
    MistakeRow{Mistake::SmallerFromLarger, '-', "smaller from larger", Applies::Always,
        "forse hai tolto la cifra pi\u00f9 piccola dalla pi\u00f9 grande? Sopra c'\u00e8 la pi\u00f9 "
        "piccola: "
        "serve il cambio.",
        "sopra c'\u00e8 la cifra pi\u00f9 piccola: serve il cambio.", false},
    MistakeRow{Mistake::BorrowNotTaken, '-', "borrow not taken", Applies::Always,
        "forse hai fatto il cambio senza togliere 1 dalla cifra accanto?",
        "col cambio la cifra accanto diventa pi\u00f9 piccola di 1.", false},
    MistakeRow{Mistake::ZeroNotPassedOn, '-', "zero not passed on", Applies::Always,
        "forse lo 0 \u00e8 diventato 9, ma la cifra dopo lo 0 \u00e8 rimasta uguale?",
        "quando lo 0 diventa 9, la cifra dopo lo 0 diventa pi\u00f9 piccola di 1.", false},
    MistakeRow{Mistake::ZeroLeftAsItIs, '-', "zero left as it is", Applies::Always,
        "forse nel cambio hai lasciato lo 0 com'era? Lo 0 diventa 9.", "nel cambio lo 0 diventa 9.", false},
    MistakeRow{Mistake::ZeroMinusDigit, '-', "zero minus digit", Applies::Always,
        "forse hai scritto la cifra di sotto perch\u00e9 sopra c'era 0? Da 0 non si toglie: serve il cambio.",
        "da 0 non si toglie: serve il cambio.", false},
    MistakeRow{Mistake::DigitMinusZero, '-', "digit minus zero", Applies::Always,
        "forse hai scritto 0 togliendo 0? Togliere 0 non cambia la cifra.", "togliere 0 non cambia la cifra.",
        false},
    MistakeRow{Mistake::ProductCarryForgotten, 'x', "product carry forgotten", Applies::Always,
        "forse hai dimenticato il riporto del prodotto?", "nel prodotto hai dimenticato il riporto.", false},
    MistakeRow{Mistake::CarryAddedFirst, 'x', "carry added first", Applies::Always,
        "forse hai aggiunto il riporto prima di moltiplicare? Prima si moltiplica, poi si aggiunge il "
        "riporto.",
        "prima si moltiplica, poi si aggiunge il riporto.", false},
    MistakeRow{Mistake::NotShifted, 'x', "not shifted", Applies::LongMultiplier,
        "forse non hai spostato un prodotto parziale? Ogni prodotto parziale comincia una colonna pi\u00f9 a "
        "sinistra.",
        "ogni prodotto parziale comincia una colonna pi\u00f9 a sinistra del precedente.", false},
    MistakeRow{Mistake::ZeroAsOne, 'x', "zero as one", Applies::ZeroInMultiplier,
        "forse hai moltiplicato per 0 come se fosse 1?",
        "moltiplicare per 0 non \u00e8 come moltiplicare per 1.", false},
    MistakeRow{Mistake::ProductFact, 'x', "product fact", Applies::EachProduct,
        "forse hai sbagliato una tabellina? Controlla {fact}.", "controlla la tabellina: {fact}.", true},
    MistakeRow{Mistake::SumCarryForgotten, 'x', "sum carry forgotten", Applies::LongMultiplier,
        "forse nella somma dei prodotti parziali hai dimenticato il riporto?",
        "nella somma dei prodotti parziali hai dimenticato il riporto.", false},
    MistakeRow{Mistake::ZeroLeftOut, ':', "zero left out", Applies::ZeroInQuotient,
        "forse il divisore non ci stava e nel quoziente non hai scritto niente? Anche allora si scrive una "
        "cifra.",
        "quando il divisore non ci sta, nel quoziente si scrive comunque una cifra.", false},
    MistakeRow{Mistake::DigitTooSmall, ':', "digit too small", Applies::EachStepWithDigit,
        "forse questa cifra \u00e8 troppo piccola? Il resto deve essere pi\u00f9 piccolo del divisore.",
        "il resto deve essere pi\u00f9 piccolo del divisore.", false},
    MistakeRow{Mistake::DigitTooLarge, ':', "digit too large", Applies::EachStepBelowNine,
        "forse questa cifra \u00e8 troppo grande? Prova con un numero in meno.",
        "il divisore per questa cifra non ci sta: prova con un numero in meno.", false},
    MistakeRow{Mistake::NotBroughtDown, ':', "not brought down", Applies::EachStepButLast,
        "forse non hai abbassato la cifra che segue?", "accanto al resto si abbassa la cifra che segue.",
        false},
    MistakeRow{Mistake::DivisionFact, ':', "division fact", Applies::EachDivisionFact,
        "forse hai sbagliato una tabellina? Controlla {fact}, poi togli di nuovo.",
        "controlla la tabellina: {fact}, poi togli di nuovo.", true},
};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (std::size_t(kRows[i].mistake) != i)
            return false;
    return true;
}
static_assert(inOrder(), "the catalogue's rows follow core::Mistake, one each");
static_assert(kRows.size() == std::size_t(Mistake::DivisionFact) + 1, "a row for every mistake");

// A wrong product of the tables is tried within ten of the right one.
constexpr int kFactReach = 10;

void productFacts(const Sheet &sheet, Mistake mistake, std::vector<Finding> &out)
{
    const std::vector<int> a = digitsOf(sheet.item.first), b = digitsOf(sheet.item.second);
    for (std::size_t k = 0; k < b.size(); ++k)
        for (std::size_t c = 0; c < a.size(); ++c) {
            const int p = a[c] * b[k];
            for (int w = std::max(0, p - kFactReach); w <= p + kFactReach; ++w)
                if (w != p)
                    out.push_back({mistake, int(k), int(c), w, a[c], b[k]});
        }
}

// The wrong products a step of a division can take: the remainder is what
// is left of the partial dividend.
void factsOfStep(Mistake mistake, int step, const DivisionStep &s, int divisor, std::vector<Finding> &out)
{
    const int p = s.quotient * divisor;
    const int highest = std::min(int(s.partial), p + kFactReach);
    for (int w = std::max(0, p - kFactReach); w <= highest; ++w)
        if (w != p)
            out.push_back({mistake, step, -1, w, s.quotient, divisor});
}

void perStep(const Sheet &sheet, const MistakeRow &row, std::vector<Finding> &out)
{
    const std::uint32_t divisor = sheet.item.second;
    const std::vector<DivisionStep> steps = divide(sheet.item.first, divisor);
    for (int i = 0; i < int(steps.size()); ++i) {
        const DivisionStep &s = steps[std::size_t(i)];
        const bool last = i + 1 == int(steps.size());
        switch (row.applies) {
        case Applies::EachStepWithDigit:
            if (s.quotient >= 1)
                out.push_back({row.mistake, i});
            break;
        case Applies::EachStepBelowNine:
            if (s.quotient <= 8)
                out.push_back({row.mistake, i});
            break;
        case Applies::EachStepButLast:
            if (!last)
                out.push_back({row.mistake, i});
            break;
        case Applies::EachDivisionFact:
            // With two digits the divisor's products are not facts of the tables.
            if (divisor > 9 || s.quotient < 1)
                break;
            factsOfStep(row.mistake, i, s, int(divisor), out);
            break;
        default:
            break;
        }
    }
}
} // namespace

const std::vector<MistakeRow> &catalogue()
{
    static const std::vector<MistakeRow> rows(kRows.begin(), kRows.end());
    return rows;
}

const MistakeRow &rowOf(Mistake mistake)
{
    return kRows.at(std::size_t(mistake));
}

std::vector<Finding> findingsOn(const Sheet &sheet)
{
    std::vector<Finding> out;
    if (sheet.nines)
        return out;
    const std::vector<int> multiplier = digitsOf(sheet.item.second);
    for (const MistakeRow &row : kRows) {
        if (row.sign != sheet.item.sign)
            continue;
        switch (row.applies) {
        case Applies::Always:
            out.push_back({row.mistake});
            break;
        case Applies::ZeroInMultiplier:
            if (std::find(multiplier.begin(), multiplier.end(), 0) != multiplier.end())
                out.push_back({row.mistake});
            break;
        case Applies::LongMultiplier:
            if (multiplier.size() > 1)
                out.push_back({row.mistake});
            break;
        case Applies::EachProduct:
            productFacts(sheet, row.mistake, out);
            break;
        case Applies::ZeroInQuotient:
            if (zeroInside(divide(sheet.item.first, sheet.item.second)))
                out.push_back({row.mistake});
            break;
        default:
            perStep(sheet, row, out);
            break;
        }
    }
    return out;
}

} // namespace core
