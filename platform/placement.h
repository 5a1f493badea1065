// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// Centres window on its screen by its outer size, the window manager's frame
// included. The frame is known only once a window has been framed: until
// then the frame of another of our windows stands in for it (none for the
// first window), and for up to a second after it is shown the window is
// centred again by its own frame and size, until it stands still centred.
void centreOnScreen(QWidget *window);

} // namespace platform
