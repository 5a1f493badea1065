// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader calls each number box, from the exercise's values (the
// spoken verdict is in the verdict's table).
#include "core/speech.h"

#include <gtest/gtest.h>

namespace {

// One number box and the exercise's values around it. first and second are texts, not numbers, and
// stay empty where the child has not reached them yet.
struct BoxCase
{
    const char *name;
    core::Box box;
    const char *sign;
    const char *first;
    const char *second;
    const char *spoken;
};

class BoxName : public testing::TestWithParam<BoxCase>
{
};

TEST_P(BoxName, SaysWhatComesBeforeTheBox)
{
    const BoxCase &c = GetParam();
    // The result of findOperation is dereferenced unchecked, so a row's sign must be one of the
    // known operations.
    EXPECT_EQ(core::boxName(c.box, *core::findOperation(c.sign), c.first, c.second), c.spoken);
}

// A later box is named by more of the column: the second takes the first number and the sign, the
// answer takes both numbers. "03" must come back as "03", since the name repeats what was typed
// and not its value 3.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxName,
    testing::Values(BoxCase{"first_with_the_question", core::Box::First, "+", "", "",
                        "sai dirmi il risultato della seguente addizione? inserire il primo addendo:"},
        BoxCase{"second_with_the_first_number_and_sign", core::Box::Second, ":", "17", "",
            "17 diviso, inserire il divisore"},
        BoxCase{"answer_with_the_whole_sum", core::Box::Answer, "x", "6", "7",
            "6 per 7 uguale, Qual' \u00e8 il risultato ?"},
        BoxCase{"numbers_as_typed", core::Box::Answer, "-", "-5", "03",
            "-5 meno 03 uguale, Qual' \u00e8 il risultato ?"}),
    [](const testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

} // namespace
