// SPDX-License-Identifier: GPL-3.0-or-later
// What every desktop system answers alike (Linux, Windows); a web page
// answers otherwise (startup_web.cpp).
#include "startup.h"

#include <QTimer>

namespace platform {

bool inWebPage()
{
    return false;
}

bool nestedEventLoops()
{
    return true;
}

void afterPresented(QObject *context, std::function<void()> work)
{
    QTimer::singleShot(0, context, std::move(work));
}

bool touchScreen(bool qtListsOne)
{
    return qtListsOne;
}

} // namespace platform
