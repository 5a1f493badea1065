// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include <QWindow>

namespace platform {

bool frameKnownBeforeShowing()
{
    return true;
}

// The system draws the frame from the window's style, known once the
// platform window exists.
QMargins frameBeforeShowing(QWindow *window)
{
    if (!window)
        return {};
    const QMargins frame = window->frameMargins();
    const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return plausible ? frame : QMargins();
}

} // namespace platform
