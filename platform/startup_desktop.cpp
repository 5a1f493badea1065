// SPDX-License-Identifier: GPL-3.0-or-later
// What every desktop (Linux, Windows) answers alike; a page answers
// otherwise.
#include "startup.h"

#include <QTimer>

namespace platform {

void afterPresented(QObject *context, std::function<void()> work)
{
    QTimer::singleShot(0, context, std::move(work));
}

} // namespace platform
