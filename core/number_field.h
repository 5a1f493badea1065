#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr char32_t kBackspace = 8;

// The display text after typing key into a number field showing display:
// Backspace drops the last character (never leaving it empty), any other
// character replaces a lone "0" or is appended. Works on whole code points.
std::string typeKey(std::string_view display, char32_t key);

} // namespace core
