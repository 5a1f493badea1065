// SPDX-License-Identifier: GPL-3.0-or-later
// What every desktop (Linux, Windows) can do alike; a page differs.
#include "capabilities.h"

#include <QGuiApplication>

namespace platform {

bool windowsPlacedByProgram()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool windowIsTheScreen()
{
    return false;
}

bool inputMethodsWanted()
{
    return true;
}

bool accessibleValueFollowsCaret()
{
    return false;
}

bool nestedEventLoops()
{
    return true;
}

bool touchScreen(bool qtListsOne)
{
    return qtListsOne;
}

} // namespace platform
