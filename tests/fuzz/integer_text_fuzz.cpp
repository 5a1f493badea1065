// SPDX-License-Identifier: GPL-3.0-or-later
// The integer text rule against a reference written another way: one pass
// over the bytes with a small state machine, the value kept in __int128.

#include "core/integer_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Gives the same bytes to core::parseInteger and to a reference parser, and aborts unless both
// yield the same number or both yield none. The reference skips leading spaces, takes a hex prefix
// or a decimal sign, then gathers digits and checks the range at the end. A character that is no
// digit becomes -1, which rejects the whole text.
int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> reference(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i == s.size())
        return std::nullopt;

    bool hex = false;
    if (s[i] == '$' || s[i] == 'x' || s[i] == 'X') {
        hex = true;
        i += 1;
    } else if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    bool negative = false;
    // After a bare hex prefix i may equal the size, so !hex has to be tested before s[i] is read.
    if (!hex && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;

    __int128 value = 0;
    int significant = 0;
    for (; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int d = hex ? hexValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (d < 0)
            return std::nullopt;
        // Leading zeros do not count, so any number of them is accepted. Thirty hex digits take
        // 120 bits, which still fit.
        if (value != 0 || d != 0)
            ++significant;
        if (significant > 30) // far past any range: stop before __int128 could overflow
            return std::nullopt;
        value = value * (hex ? 16 : 10) + d;
    }
    if (hex) {
        if (significant > 8)
            return std::nullopt;
        // Eight hex digits are read as two's complement: FFFFFFFF is 4294967295, less 4294967296
        // gives -1.
        if (value >= (__int128{1} << 31))
            value -= (__int128{1} << 32);
        return static_cast<std::int32_t>(value);
    }
    // Negated before the range check, so that -2147483648 passes while 2147483648 does not.
    if (negative)
        value = -value;
    if (value < -(__int128{1} << 31) || value > (__int128{1} << 31) - 1)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto got = core::parseInteger(text);
    if (got != reference(text))
        std::abort();
    return 0;
}
