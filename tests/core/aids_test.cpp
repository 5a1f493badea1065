// SPDX-License-Identifier: GPL-3.0-or-later
// The aids a teacher asks for on the command line, or in a link whose
// names the page passes on as the same options.
#include "core/aids.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// One command line and what must be read from it. Where error is true, aids still counts: it holds
// what has to come through in spite of the bad option.
struct Asked
{
    const char *name;
    std::vector<std::string_view> arguments; // after the program's name
    core::Aids aids;
    // Only whether there is a message is compared; its words are just printed when the check
    // fails.
    bool error;
};

class AidsAsked : public testing::TestWithParam<Asked>
{
};

TEST_P(AidsAsked, FromTheArguments)
{
    const Asked &a = GetParam();
    // The rows leave the program's name out, so it is put in front here. The views point at string
    // literals, which last for the whole run.
    std::vector<std::string_view> line{"contarello"};
    line.insert(line.end(), a.arguments.begin(), a.arguments.end());
    const core::AskedAids asked = core::aidsAsked(line);
    EXPECT_EQ(asked.aids.timesTable, a.aids.timesTable);
    // Exact equality holds for doubles here, since 1, 1.5 and 2 have exact binary forms.
    EXPECT_EQ(asked.aids.zoom, a.aids.zoom);
    EXPECT_EQ(asked.aids.highContrast, a.aids.highContrast);
    EXPECT_EQ(asked.aids.dyslexicFont, a.aids.dyslexicFont);
    EXPECT_EQ(asked.aids.digitCheck, a.aids.digitCheck);
    EXPECT_EQ(!asked.error.empty(), a.error) << asked.error;
}

// Sets each field the test compares, so no expected value leans on a default of core::Aids.
core::Aids with(bool table, double zoom, bool contrast, bool font, bool check = false)
{
    core::Aids aids;
    aids.digitCheck = check;
    aids.timesTable = table;
    aids.zoom = zoom;
    aids.highContrast = contrast;
    aids.dyslexicFont = font;
    return aids;
}

// In "zoom_of_none" the 3 is refused and zoom stays 1, yet the --tavola after it still counts. The
// first string ends up in the test's name, so it must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Options, AidsAsked,
    testing::Values(Asked{"none", {"--quaderno", "27x8"}, with(false, 1, false, false), false},
        Asked{"tavola", {"--quaderno", "27x8", "--tavola"}, with(true, 1, false, false), false},
        Asked{"zoom_2", {"--zoom", "2", "--quaderno"}, with(false, 2, false, false), false},
        Asked{"zoom_comma", {"--quaderno", "--zoom", "1,5"}, with(false, 1.5, false, false), false},
        Asked{"zoom_point", {"--zoom", "1.5"}, with(false, 1.5, false, false), false},
        Asked{"zoom_of_none", {"--zoom", "3", "--tavola"}, with(true, 1, false, false), true},
        Asked{"zoom_alone", {"--zoom"}, with(false, 1, false, false), true},
        Asked{"contrasto", {"--contrasto"}, with(false, 1, true, false), false},
        Asked{"dislessia", {"--dislessia"}, with(false, 1, false, true), false},
        Asked{"controllo", {"--quaderno", "47+38", "--controllo"}, with(false, 1, false, false, true), false},
        Asked{"all",
            {"--quaderno", "27x8", "--tavola", "--zoom", "2", "--contrasto", "--dislessia", "--controllo"},
            with(true, 2, true, true, true), false}),
    [](const testing::TestParamInfo<Asked> &info) { return std::string(info.param.name); });

struct Said
{
    int left, right;
    const char *words;
};

class FactLit : public testing::TestWithParam<Said>
{
};

// "dell'8" before a vowel, "del 7" before a consonant.
TEST_P(FactLit, SaysTheRowAndTheColumn)
{
    // Compares text only while factLit returns a string class; between two char pointers EXPECT_EQ
    // would compare addresses.
    EXPECT_EQ(core::factLit(GetParam().left, GetParam().right), GetParam().words);
}

// The three rows cover the article elided in the column alone, in both places and in neither.
INSTANTIATE_TEST_SUITE_P(Facts, FactLit,
    testing::Values(Said{7, 8, "la riga del 7 e la colonna dell'8"},
        Said{8, 1, "la riga dell'8 e la colonna dell'1"}, Said{3, 4, "la riga del 3 e la colonna del 4"}));

TEST(Zoom, StepsRoundToTheFirst)
{
    // The steps form a ring: 1, 1.5, 2, then 1 again.
    EXPECT_EQ(core::nextZoom(1.0), 1.5);
    EXPECT_EQ(core::nextZoom(1.5), 2.0);
    EXPECT_EQ(core::nextZoom(2.0), 1.0);
    EXPECT_EQ(core::zoomCaption(1.5), "Zoom 1,5x");
}

} // namespace
