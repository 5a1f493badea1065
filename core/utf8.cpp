// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

namespace core::utf8 {

std::string encode(char32_t cp)
{
    // Surrogates and values past the last code point have no UTF-8 form; they become U+FFFD, so
    // the output is always valid.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte takes the high bits, the next byte the low six: U+00E8 gives C3 A8.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

namespace {
bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}
} // namespace

// For "è" (C3 A8) it passes A8, stops at C3 and returns 2. Empty text gives 0, and the result
// never exceeds the text's size, so callers can cut that many bytes.
std::size_t lastCodePointSize(std::string_view text)
{
    std::size_t n = 0;
    // Step back over continuation bytes to the lead byte (at most 4 bytes).
    while (n < text.size() && n < 4) {
        ++n;
        if (!isContinuation(static_cast<unsigned char>(text[text.size() - n])))
            break;
    }
    return n;
}

bool isValid(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A character cut off at the end of the text is invalid; testing here also keeps the loop
        // below within bounds.
        if (i + len > text.size())
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(cc))
                return false;
            // Each continuation byte adds six bits: C3 A8 starts at 3 and becomes 0xE8.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to
        // 0, below 0x80, so this overlong form is refused.
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

} // namespace core::utf8
