// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

namespace platform {

bool frameKnownBeforeShowing()
{
    return false;
}

// A page's windows are placed by the program alone, frame and all, as soon
// as they are shown: nothing to ask beforehand.
QMargins frameBeforeShowing(QWindow *)
{
    return {};
}

} // namespace platform
