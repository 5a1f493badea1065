// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace core::utf8 {

// UTF-8 bytes of one code point; surrogates and values past U+10FFFF become U+FFFD.
std::string encode(char32_t codePoint);

// Length in bytes of the last code point of a valid UTF-8 text (0 when empty).
std::size_t lastCodePointSize(std::string_view text);

bool isValid(std::string_view text);

} // namespace core::utf8
