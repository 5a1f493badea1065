// SPDX-License-Identifier: GPL-3.0-or-later
#include "capabilities.h"

#include <emscripten.h>

namespace platform {

bool windowIsTheScreen()
{
    return true; // the page's area
}

bool windowsPlacedByProgram()
{
    return true;
}

bool inputMethodsWanted()
{
    // Qt's web platform types through a hidden text field of its own.
    return false;
}

bool accessibleValueFollowsCaret()
{
    // Qt's web platform copies a box's value to the page's mirror of it only
    // when the caret moves (and says no screen reader listens).
    return true;
}

bool nestedEventLoops()
{
    return false; // a handler must return to the browser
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
