// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids.h"

#include <cmath>
#include <cstdio>

namespace core {

namespace {
// "1,5" as a child's teacher writes it, or "1.5".
std::string decimal(double value)
{
    // Sixteen characters hold whatever "%g" can give: at most six significant digits, a sign, a
    // point and an exponent.
    char text[16];
    // "%g" drops trailing zeros, so 2.0 comes out as "2" and 1.5 as "1.5". The loop below then
    // turns the point into a comma.
    std::snprintf(text, sizeof text, "%g", value);
    std::string s(text);
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

// Matches the text against the written steps instead of parsing a number, so "2.0" or "1,50" is
// refused although its value is a step. On false, *zoom keeps what it held.
bool readZoom(std::string_view text, double *zoom)
{
    for (const double step : zoomSteps()) {
        const std::string written = decimal(step);
        std::string pointed = written;
        // Undoes the comma for the second accepted spelling: 1.5 is taken as "1,5" or "1.5", while
        // 1 and 2 have one spelling each.
        for (char &c : pointed)
            if (c == ',')
                c = '.';
        if (text == written || text == pointed) {
            *zoom = step;
            return true;
        }
    }
    return false;
}

// "del 7", "dell'8": the article a number takes as said ("uno", "otto",
// "undici" begin with a vowel).
std::string ofNumber(int n)
{
    const bool vowel = n == 1 || n == 8 || n == 11;
    return (vowel ? "dell'" : "del ") + std::to_string(n);
}
} // namespace

const std::vector<double> &zoomSteps()
{
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    // The order matters: nextZoom steps along it and wraps to the first entry.
    static const std::vector<double> steps{1.0, 1.5, 2.0};
    return steps;
}

double nextZoom(double zoom)
{
    const std::vector<double> &steps = zoomSteps();
    // Stops one short of the end, so the last step finds no match and falls through to the first:
    // 1.0 gives 1.5, 1.5 gives 2.0, 2.0 gives 1.0. A value that is no step also gives 1.0.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        if (std::abs(steps[i] - zoom) < 1e-9)
            return steps[i + 1];
    return steps.front();
}

AskedAids aidsAsked(const std::vector<std::string_view> &arguments)
{
    AskedAids asked;
    // Starts after the program's name; an empty list simply leaves the defaults.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        if (a == "--tavola")
            asked.aids.timesTable = true;
        else if (a == "--contrasto")
            asked.aids.highContrast = true;
        else if (a == "--dislessia")
            asked.aids.dyslexicFont = true;
        else if (a == "--controllo")
            asked.aids.digitCheck = true;
        else if (a == "--zoom") {
            // When --zoom is the last argument the value is empty, which matches no step and so
            // ends in the error.
            const std::string_view value = i + 1 < arguments.size() ? arguments[i + 1] : std::string_view();
            // The value is skipped only when it was read. After "--zoom --tavola" the error is
            // set, yet --tavola is still seen on the next turn. A later good --zoom sets the zoom
            // but leaves the error standing.
            if (!readZoom(value, &asked.aids.zoom))
                asked.error = "--zoom vuole 1, 1,5 oppure 2: i quadretti restano come sono";
            else
                ++i;
        }
    }
    return asked;
}

std::string_view aidsHelp()
{
    // Adjacent literals join into one text. Descriptions and their continuation lines start at the
    // same column, so a longer option name means moving them all.
    return "  --tavola     la tavola pitagorica accanto ai quadretti; dopo VAI vi si\n"
           "               illumina la tabellina sbagliata\n"
           "  --zoom Z     quadretti pi\u00f9 grandi: Z \u00e8 1, 1,5 oppure 2\n"
           "  --contrasto  nero su bianco: le colonne del valore di posto segnate da\n"
           "               bordi spessi invece che dai colori\n"
           "  --dislessia  il carattere OpenDyslexic, dove \u00e8 installato\n"
           "  --controllo  controllo a ogni cifra: una cifra sbagliata \u00e8 segnata\n"
           "               appena scritta, senza suono e senza la cifra giusta\n";
}

std::string_view timesTableCaption()
{
    return "Tavola";
}

std::string_view timesTableName()
{
    return "Tavola pitagorica";
}

std::string zoomCaption(double zoom)
{
    // Uses the same spelling readZoom accepts, so 2.0 reads "Zoom 2x".
    return "Zoom " + decimal(zoom) + "x";
}

std::string_view zoomName()
{
    return "Quadretti grandi";
}

std::string_view contrastCaption()
{
    return "Contrasto";
}

std::string_view contrastName()
{
    return "Contrasto alto";
}

std::string_view dyslexicCaption()
{
    return "Dislessia";
}

std::string_view dyslexicName()
{
    return "Carattere per la dislessia";
}

std::string_view digitCheckCaption()
{
    return "Controllo a ogni cifra";
}

std::string_view digitCheckName()
{
    return "Controllo a ogni cifra";
}

std::string_view dyslexicMissing()
{
    return "Il carattere OpenDyslexic non \u00e8 installato: resta quello di sempre.";
}

std::string factLit(int left, int right)
{
    // Each number gets its own article: 1 and 7 give "la riga dell'1 e la colonna del 7".
    return "la riga " + ofNumber(left) + " e la colonna " + ofNumber(right);
}

} // namespace core
