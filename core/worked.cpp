// SPDX-License-Identifier: GPL-3.0-or-later
#include "worked.h"

namespace core {

// Lays out a sheet's work in the order helpPlaces gives: workedExample takes step 3 of each place
// over an empty writing, and fadedWriting copies the right values into the first k places'
// squares.
std::vector<HelpStep> workedExample(const Sheet &sheet)
{
    const Writing none(sheet.squares.size());
    std::vector<HelpStep> steps;
    for (const HelpPlace &place : helpPlaces(sheet))
        steps.push_back(helpStep(sheet, none, place, 3));
    return steps;
}

Writing fadedWriting(const Sheet &sheet, int k)
{
    const Writing right = rightWritingOf(sheet);
    Writing w(sheet.squares.size());
    const std::vector<HelpPlace> places = helpPlaces(sheet);
    for (int n = 0; n < k && n < int(places.size()); ++n)
        for (const int i : places[std::size_t(n)].squares)
            w[std::size_t(i)] = right[std::size_t(i)];
    return w;
}

} // namespace core
