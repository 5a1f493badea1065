// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QFont>
#include <QFontDatabase>

#include <emscripten.h>

namespace platform {

bool screenConfigured()
{
    return true; // the page is the screen
}

void preferUtf8Locale()
{
    // The browser hands Qt text as UTF-16: nothing to switch.
}

FontWarmup::FontWarmup() = default; // the fonts are in the program: nothing to read ahead

void installFonts()
{
    // A browser lends a page none of the machine's fonts: they travel in the
    // program's resources. "MS Sans Serif" is drawn as Arial's metric twin.
    for (const char *file : {":/contarello/fonts/LiberationSans-Regular.ttf",
             ":/contarello/fonts/LiberationSans-Bold.ttf", ":/contarello/fonts/ComicNeue-Regular.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

bool inWebPage()
{
    return true;
}

bool nestedEventLoops()
{
    return false;
}

bool touchScreen(bool)
{
    // Qt's web platform lists a touch screen on every device; the browser
    // knows whether the pointer in use is a finger.
    return MAIN_THREAD_EM_ASM_INT({
        return (matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0) ? 1 : 0;
    }) != 0;
}

} // namespace platform
