// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame a window manager will put around a window, asked before the
// window is shown, so that it can be placed once, frame and all, and never
// hop to its place after its first paint.

#include <QMargins>

class QWindow;

namespace platform {

// Whether frameBeforeShowing can answer here: the window manager of an X
// display can; a Wayland compositor or a web page places windows itself.
bool frameKnownBeforeShowing();

// The frame the window will get, or none where the system cannot say before
// showing it (no window manager answers, the compositor places windows, or
// it does not answer in time). window must exist, unshown.
QMargins frameBeforeShowing(QWindow *window);

} // namespace platform
