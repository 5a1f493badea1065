// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// The whole-number rule: leading spaces, then a signed decimal in 32-bit range
// or an unsigned hexadecimal of at most eight digits ("$", "x", "X", "0x", "0X").
std::optional<std::int32_t> parseInteger(std::string_view text);

// Like parseInteger, but an invalid text raises InvalidInteger quoting it.
std::int32_t toInteger(std::string_view text);

} // namespace core
