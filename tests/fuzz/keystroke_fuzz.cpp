// SPDX-License-Identifier: GPL-3.0-or-later
// Sequences of code points and Backspaces typed into a number field, checked
// against a model that keeps the display as a list of code points.

#include "core/keystroke.h"
#include "core/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string display = "0";
    std::vector<char32_t> model{U'0'};
    std::size_t i = 0;
    while (i < size) {
        // One byte picks the kind of key: Backspace, an ASCII character, or any
        // 21-bit value (surrogates and out-of-range values included).
        const std::uint8_t kind = data[i++];
        char32_t key = 0;
        if (kind % 4 == 0) {
            key = core::kBackspace;
        } else if (kind % 4 == 1) {
            key = kind >> 2;
        } else {
            for (int k = 0; k < 3 && i < size; ++k)
                key = (key << 8) | data[i++];
            key &= 0x1FFFFF;
        }

        display = core::typeKey(display, key);

        if (key == core::kBackspace) {
            model.pop_back();
            if (model.empty())
                model.push_back(U'0');
        } else {
            const char32_t shown = (key >= 0xD800 && key <= 0xDFFF) || key > 0x10FFFF ? 0xFFFD : key;
            if (model.size() == 1 && model[0] == U'0')
                model[0] = shown;
            else
                model.push_back(shown);
        }

        std::string expected;
        for (const char32_t c : model)
            expected += core::utf8::encode(c);
        if (display.empty() || !core::utf8::isValid(display) || display != expected)
            std::abort();
    }
    return 0;
}
