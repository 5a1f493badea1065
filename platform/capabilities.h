// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the system the program runs on can do, asked by what it is, never by
// which system it is: the toolkit and the start-up branch on these alone.

namespace platform {

// Whether the program's main window is all that its screen shows (a web
// page's area): it fills it, frameless, and is centred again as it changes.
bool windowIsTheScreen();

// Whether the program can place its windows on the screen itself (a
// Wayland compositor places them as it likes).
bool windowsPlacedByProgram();

// Whether text controls should talk to the system's input methods (compose,
// dead keys, on-screen keyboards). Where the only input method types
// through a hidden text field of its own, which a screen reader offers as
// one more box and which calls up a tablet's keyboard over the windows,
// plain keys serve better.
bool inputMethodsWanted();

// Whether assistive technology copies a text control's value only when its
// caret moves (rather than hearing each insertion and removal).
bool accessibleValueFollowsCaret();

// Whether a handler may wait in a nested event loop (a modal box's exec()),
// rather than having to return at once.
bool nestedEventLoops();

// Whether the screen is touched rather than pointed at: qtListsOne (a touch
// screen among Qt's input devices), unless the system knows better.
bool touchScreen(bool qtListsOne);

} // namespace platform
