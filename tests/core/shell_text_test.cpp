// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell_text.h"

#include <gtest/gtest.h>

namespace {

// One row for either suite below: the text passed in and the exact bytes expected back. name
// becomes part of the test's name, so it must be unique in its table and hold only letters, digits
// and underscores.
struct Case
{
    const char *name;
    const char *input;
    const char *output;
};

class Title : public testing::TestWithParam<Case>
{
};

TEST_P(Title, FromExecutablePath)
{
    EXPECT_EQ(core::titleFromPath(GetParam().input), GetParam().output);
}

// The folder goes first, so the dot in "y.z" does not count; then the name ends at its first dot
// and all but its first character is lowered. Literals are split before "B" because a hex escape
// would take it as one more digit.
const Case kTitles[] = {
    {"WindowsStyleName", "/opt/bin/ESERCIZI.EXE", "Esercizi"},
    {"OurExecutable", "/usr/bin/contarello", "contarello"},
    {"CutAtFirstDot", "/x/y.z/CONTA.tar.gz", "Conta"},
    {"NoFolder", "PROVA", "Prova"},
    {"FirstCharacterKept", "/a/eSERCIZI", "esercizi"},
    {"AccentedCapitals", "/a/CITT\xc3\x80", "Citt\xc3\xa0"},
    {"LowerAccentKept",
        "/a/CAF\xc3\xa9"
        "B",
        "Caf\xc3\xa9"
        "b"},
    {"MultiplicationSignKept",
        "/a/A\xc3\x97"
        "B",
        "A\xc3\x97"
        "b"},
    {"DotFirst", "/a/.hidden", ""},
    // Linux file names need not be UTF-8: stray bytes are kept as they are.
    {"TruncatedUtf8", "/a/AB\xc3", "Ab\xc3"},
    {"BrokenUtf8",
        "/a/A\xc3"
        "B",
        "A\xc3"
        "b"},
};

INSTANTIATE_TEST_SUITE_P(
    Rule, Title, testing::ValuesIn(kTitles), [](const auto &info) { return std::string(info.param.name); });

class ErrorBox : public testing::TestWithParam<Case>
{
};

TEST_P(ErrorBox, FullStopRule)
{
    EXPECT_EQ(core::errorBoxText(GetParam().input), GetParam().output);
}

// The stop is added when the last byte sorts after '.' (0x2E): '/' is 0x2F and gets one, ')' is
// 0x29 and does not. The last byte of "citt\xc3\xa0" is 0xA0, which must compare as unsigned to
// count as greater.
const Case kMessages[] = {
    {"Added", "Division by zero", "Division by zero."},
    {"NotDoubled", "Done.", "Done."},
    {"Empty", "", ""},
    {"AfterQuote", "'a' is not a valid integer value", "'a' is not a valid integer value."},
    {"ClosingParenSortsBefore", "odd (x)", "odd (x)"},
    {"SpaceSortsBefore", "trailing ", "trailing "},
    {"SlashSortsAfter", "a/", "a/."},
    {"NonAsciiSortsAfter", "citt\xc3\xa0", "citt\xc3\xa0."},
};

INSTANTIATE_TEST_SUITE_P(Rule, ErrorBox, testing::ValuesIn(kMessages),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
