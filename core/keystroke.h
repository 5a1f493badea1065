// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr char32_t kBackspace = 8;

// What a keystroke did to a display text, so that a view of it can follow in
// constant time however long the text is.
enum class KeyEffect {
    Replaced, // the text is now a single character (or "0")
    Appended, // the key's character was added at the end
    DroppedLast, // the last character was removed
};

// The keystroke rule of a number field, applied in place: Backspace drops the
// last character (never leaving the text empty), any other character replaces
// a lone "0" or is appended. Works on whole code points of UTF-8 text.
KeyEffect typeKeyInPlace(std::string &display, char32_t key);

// The same rule on a copy: the display text after typing key.
std::string typeKey(std::string_view display, char32_t key);

} // namespace core
