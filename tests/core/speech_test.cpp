// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader calls each number box, from the exercise's values (the
// spoken verdict is in the verdict's table).
#include "core/speech.h"

#include <gtest/gtest.h>

namespace {

struct BoxCase
{
    const char *name;
    core::Casella casella;
    const char *sign;
    const char *primo;
    const char *secondo;
    const char *spoken;
};

class BoxName : public testing::TestWithParam<BoxCase>
{
};

TEST_P(BoxName, SaysWhatComesBeforeTheBox)
{
    const BoxCase &c = GetParam();
    EXPECT_EQ(core::nomeCasella(c.casella, *core::findOperation(c.sign), c.primo, c.secondo), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxName,
    testing::Values(BoxCase{"first_with_the_question", core::Casella::Primo, "+", "", "",
                        "sai dirmi il risultato della seguente addizione? inserire il primo addendo:"},
        BoxCase{"second_with_the_first_number_and_sign", core::Casella::Secondo, ":", "17", "",
            "17 diviso, inserire il divisore"},
        BoxCase{"answer_with_the_whole_sum", core::Casella::Risposta, "x", "6", "7",
            "6 per 7 uguale, Qual' \u00e8 il risultato ?"},
        BoxCase{"numbers_as_typed", core::Casella::Risposta, "-", "-5", "03",
            "-5 meno 03 uguale, Qual' \u00e8 il risultato ?"}),
    [](const testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

} // namespace
