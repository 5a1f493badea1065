// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keystroke.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr char32_t BS = core::kBackspace;

struct Case
{
    const char *name;
    std::vector<char32_t> keys;
    std::string display;
};

class TypeKeys : public testing::TestWithParam<Case>
{
};

TEST_P(TypeKeys, FromZero)
{
    std::string display = "0";
    for (const char32_t k : GetParam().keys) {
        display = core::typeKey(display, k);
        ASSERT_FALSE(display.empty());
        ASSERT_TRUE(core::utf8::isValid(display));
    }
    EXPECT_EQ(display, GetParam().display);
}

const Case kCases[] = {
    {"Digits", {'1', '2', '3'}, "123"},
    {"Backspace", {'1', '2', '3', BS}, "12"},
    {"BackspaceToZero", {'1', '2', '3', BS, BS, BS}, "0"},
    {"BackspaceOnZero", {BS, BS}, "0"},
    {"ZeroDoesNotPileUp", {'0', '0', '5'}, "5"},
    {"MinusReplacesZero", {'-', '5'}, "-5"},
    {"LetterReplacesZero", {'a'}, "a"},
    {"EnterIsAppended", {'7', 13}, "7\r"},
    {"EscapeIsAppended", {'7', 27}, "7\x1b"},
    {"ControlCharacterFirst", {13}, "\r"},
    {"AccentedLetter", {'1', U'\u00e8'}, "1\xc3\xa8"},
    {"BackspaceRemovesWholeAccent", {'1', U'\u00e8', BS}, "1"},
    {"EmojiBeyondBmp", {U'\U0001F600', '2'},
        "\xf0\x9f\x98\x80"
        "2"},
    {"BackspaceRemovesWholeEmoji", {'2', U'\U0001F600', BS}, "2"},
    {"LoneMultiByteThenBackspace", {U'\u20ac', BS}, "0"},
    {"SurrogateBecomesReplacement", {char32_t{0xD800}}, "\xef\xbf\xbd"},
    {"OutOfRangeBecomesReplacement", {char32_t{0x110000}}, "\xef\xbf\xbd"},
    {"ZeroAfterDigits", {'1', '0'}, "10"},
};

INSTANTIATE_TEST_SUITE_P(NumberBox, TypeKeys, testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

struct EffectCase
{
    const char *name;
    std::string before;
    char32_t key;
    core::KeyEffect effect;
};

class KeyEffects : public testing::TestWithParam<EffectCase>
{
};

TEST_P(KeyEffects, SayWhatChanged)
{
    std::string display = GetParam().before;
    EXPECT_EQ(core::typeKeyInPlace(display, GetParam().key), GetParam().effect);
    EXPECT_EQ(display, core::typeKey(GetParam().before, GetParam().key));
}

const EffectCase kEffects[] = {
    {"DigitOnZero", "0", '5', core::KeyEffect::Replaced},
    {"DigitAppended", "12", '3', core::KeyEffect::Appended},
    {"BackspaceDrops", "12", BS, core::KeyEffect::DroppedLast},
    {"BackspaceToZero", "7", BS, core::KeyEffect::Replaced},
    {"BackspaceOnZero", "0", BS, core::KeyEffect::Replaced},
    {"BackspaceDropsEmoji", "1\xf0\x9f\x98\x80", BS, core::KeyEffect::DroppedLast},
};

INSTANTIATE_TEST_SUITE_P(NumberBox, KeyEffects, testing::ValuesIn(kEffects),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TypeKey, EmptyDisplayIsTreatedAsZero)
{
    EXPECT_EQ(core::typeKey("", '5'), "5");
    EXPECT_EQ(core::typeKey("", BS), "0");
}

struct Utf8Case
{
    const char *name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Validity, Decides)
{
    EXPECT_EQ(core::utf8::isValid(GetParam().bytes), GetParam().valid);
}

const Utf8Case kUtf8[] = {
    {"Ascii", "12a", true},
    {"TwoBytes", "\xc3\xa8", true},
    {"ThreeBytes", "\xe2\x82\xac", true},
    {"FourBytes", "\xf0\x9f\x98\x80", true},
    {"Empty", "", true},
    {"LoneContinuation", "\x80", false},
    {"FiveByteLead", "\xf8\x88\x80\x80\x80", false},
    {"Truncated", "\xe2\x82", false},
    {"BadContinuation", "\xc3\x28", false},
    {"Overlong", "\xc0\xaf", false},
    {"Surrogate", "\xed\xa0\x80", false},
    {"PastUnicode", "\xf4\x90\x80\x80", false},
};

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Validity, testing::ValuesIn(kUtf8),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Utf8, LastCodePointOfBrokenTextIsAtMostFourBytes)
{
    EXPECT_EQ(core::utf8::lastCodePointSize("\x80\x80\x80\x80\x80"), 4u);
    EXPECT_EQ(core::utf8::lastCodePointSize(""), 0u);
    EXPECT_EQ(core::utf8::lastCodePointSize("a\xf0\x9f\x98\x80"), 4u);
}

} // namespace
