// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the program was started, and what follows from it for its windows:
// computed once at start-up and handed to each window as it is built.

#include "core/aids.h"

struct Mode
{
    // Where the windows stand: on a desktop at their classic size, at the
    // board (--lim) as large as the screen holds them, or as a web page's
    // whole area.
    enum class Place { Desktop, Board, Page };

    Place place = Place::Desktop;
    // A touch screen, wherever the windows stand: the keypad shows.
    bool touchScreen = false;
    // The quaderno's aids a teacher asked for (core/aids.h).
    core::Aids aids;

    bool keypad() const { return touchScreen || place == Place::Board; }
    // The exercise window as large as the screen's free area holds it, and
    // every other window and box at its scale.
    bool fillsScreen() const { return place != Place::Desktop; }
    // No frame of its own: the window is all the page shows.
    bool frameless() const { return place == Place::Page; }
    // The least scale filling the screen may give: the classic size, except
    // in a page, which is all the window has (a phone's may be smaller).
    double leastScale() const { return place == Place::Page ? 0.0 : 1.0; }
};
