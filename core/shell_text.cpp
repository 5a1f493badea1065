// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_text.h"

namespace core {

std::string titleFromPath(std::string_view path)
{
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    path = path.substr(0, path.find('.'));

    std::string title(path);
    for (std::size_t i = 1; i < title.size(); ++i) {
        const auto c = static_cast<unsigned char>(title[i]);
        if (c >= 'A' && c <= 'Z') {
            title[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < title.size()) {
            // UTF-8 of U+00C0..U+00DE: the accented capitals of Latin-1, bar U+00D7.
            const auto next = static_cast<unsigned char>(title[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                title[i + 1] = static_cast<char>(next + 0x20);
            if ((next & 0xC0) == 0x80)
                ++i;
        }
    }
    return title;
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes: any non-ASCII last character sorts after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace core
