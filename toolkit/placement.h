// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace toolkit {

// Centres window by its outer size, the window manager's frame included, on
// the screen of the window the child is working in (the primary screen for
// the first window). The frame is known only once a window has been framed:
// until then the frame of another of our windows stands in for it (none for
// the first window, whose frame the window manager is asked for before it
// is shown, where it can say), and for up to a second after it is shown the window is
// centred again by its own frame and size, until it stands still centred.
void centreOnScreen(QWidget *window);

// Shows window as a window, in its normal state, also where the platform
// shows every plain window full-screen.
void showWindow(QWidget *window);

} // namespace toolkit
