/*
 * Works out a number field's next text from one key, leaving the given text untouched and cutting
 * whole UTF-8 characters.
 */
#include "number_field.h"

#include "utf8.h"

namespace core {

std::string typeKey(std::string_view display, char32_t key)
{
    if (key == kBackspace) {
        display.remove_suffix(utf8::lastCodePointSize(display));
        return display.empty() ? std::string("0") : std::string(display);
    }
    if (display == "0" || display.empty())
        return utf8::encode(key);
    return std::string(display) + utf8::encode(key);
}

} // namespace core
