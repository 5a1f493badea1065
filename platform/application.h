// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's set-up and the work deferred past its first frame.

#include <functional>
#include <thread>

class QApplication;
class QWidget;

namespace platform {

// Whether the environment names any screen to open. Qt would end the process
// with abort() on none; false lets the program say so in one line first.
// (On Windows there is always the desktop.)
bool screenConfigured();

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
    ~FontWarmup();
    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;
    void join();

private:
    std::thread thread_;
};

// Style, title (from the executable's name) and desktop name of the program.
void initApplication(QApplication &app);

// The window icon; not needed for the first frame.
void setApplicationIcon();

// Runs work once, as soon as window has painted for the first time: what the
// first frame does not need waits until the child can see the window.
void afterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace platform
