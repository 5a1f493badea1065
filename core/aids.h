// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's aids for learning disorders (law 170/2010), each off
// until a teacher asks for it on the command line (a link's names become
// the same options) or a child turns it on in the window: the times
// table beside the grid, larger squares, a high-contrast scheme, a font
// for dyslexic readers. Nothing is saved. Their options and their Italian
// words live here.

#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Aids
{
    bool timesTable = false; // --tavola
    double zoom = 1.0; // --zoom 1, 1,5 or 2: the sheet's squares
    bool highContrast = false; // --contrasto
    bool dyslexicFont = false; // --dislessia
    bool digitCheck = false; // --controllo: a digit marked as soon as it is written wrong
};

// The zoom's steps, from the classic squares up.
const std::vector<double> &zoomSteps();
// The step after zoom, round to the first.
double nextZoom(double zoom);

struct AskedAids
{
    Aids aids;
    std::string error; // a zoom that is none of the steps: said, then 1
};
// The aids named among a command line's arguments (the program's name
// first); every other argument is someone else's.
AskedAids aidsAsked(const std::vector<std::string_view> &arguments);

// The options as --help lists them, a line each.
std::string_view aidsHelp();

// The controls' captions and what a screen reader calls them.
std::string_view timesTableCaption(); // "Tavola"
std::string_view timesTableName(); // "Tavola pitagorica"
std::string zoomCaption(double zoom); // "Zoom 1,5x"
std::string_view zoomName(); // "Quadretti grandi"
std::string_view contrastCaption();
std::string_view contrastName();
std::string_view dyslexicCaption();
std::string_view dyslexicName();
std::string_view digitCheckCaption(); // "Controllo a ogni cifra"
std::string_view digitCheckName();
// Said of the font's control where the font is not installed.
std::string_view dyslexicMissing();
// The times table's description where the judge's sentence names a fact
// of it: "la riga del 7 e la colonna dell'8".
std::string factLit(int left, int right);

} // namespace core
