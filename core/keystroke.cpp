// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystroke.h"

#include "utf8.h"

namespace core {

KeyEffect typeKeyInPlace(std::string &display, char32_t key)
{
    if (key == kBackspace) {
        // An empty text has a last size of 0, so nothing is cut and it becomes "0".
        display.resize(display.size() - utf8::lastCodePointSize(display));
        // "12" becomes "1" and counts as DroppedLast; "1" becomes "0" and counts as Replaced.
        if (!display.empty())
            return KeyEffect::DroppedLast;
        display = "0";
        return KeyEffect::Replaced;
    }
    if (display == "0" || display.empty()) {
        display = utf8::encode(key);
        return KeyEffect::Replaced;
    }
    display += utf8::encode(key);
    return KeyEffect::Appended;
}

std::string typeKey(std::string_view display, char32_t key)
{
    std::string text(display);
    typeKeyInPlace(text, key);
    return text;
}

} // namespace core
