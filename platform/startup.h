// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program's start differs in from one system to the next: whether
// there is a screen, the character set, the fonts, when a paint has been
// shown.

#include <functional>
#include <string>
#include <thread>

class QObject;

namespace platform {

// Whether the environment names any screen to open. Qt would end the process
// with abort() on none; false, with why in the words of the line printed
// ("... non sono impostati"), lets the program say so in one line first.
bool screenConfigured(std::string *why);

// The settings that chose the screen, as they stand ("NAME=value, ..."), for
// the line printed when it cannot be opened.
std::string screenSettings();

// In a locale whose character set is not UTF-8 (no LANG at all, C, POSIX),
// Qt switches the character type to UTF-8 and prints four lines about it at
// every start. This makes the same switch first, through the environment Qt
// reads: the locale's own UTF-8 form for LC_CTYPE, else C.UTF-8, every other
// category as it was. Call before the application is made.
void preferUtf8Locale();

// Reads the font system's configuration and caches on a thread of its own
// while Qt connects to the display: 6 ms that would otherwise stand between
// the application and the forms. Join before the forms are built.
class FontWarmup
{
public:
    FontWarmup();
    ~FontWarmup() { join(); }
    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;
    void join()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

// Makes "MS Sans Serif", which the forms and the dialogs name, and any font
// the program carries with it, available as this system has them.
void installFonts();

// Runs work once what has been painted is on the screen, unless context is
// gone by then: on a desktop as soon as control is back in the event loop,
// the paint having reached the screen as it was done; in a web page after
// the browser has shown its next frame, which the page's paints wait for.
void afterPresented(QObject *context, std::function<void()> work);

} // namespace platform
