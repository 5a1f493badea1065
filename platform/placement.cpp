// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

QMargins frameOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

// The frame around any of our windows already on screen (the window manager
// frames them all alike), or none.
QMargins knownFrame()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !frameOf(w).isNull())
            return frameOf(w);
    return {};
}

QPoint centredFrameOrigin(const QWidget *window, const QMargins &frame)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    return {screen.x() + (screen.width() - outer.width()) / 2,
        screen.y() + (screen.height() - outer.height()) / 2};
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QMargins frame = knownFrame();
    // A window's position is its frame's top-left corner.
    const QPoint origin = centredFrameOrigin(window, frame);
    window->move(origin);
    if (!frame.isNull())
        return;
    // The frame appears a moment after the window is shown; watch for it for a
    // second, then centre again by it.
    auto *timer = new QTimer(window);
    timer->setInterval(20);
    QPointer<QWidget> target(window);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, target, ticks]() mutable {
        if (!target || (target->isVisible() && ++ticks > 50)) {
            timer->deleteLater();
            return;
        }
        if (target->isVisible() && !frameOf(target).isNull()) {
            target->move(centredFrameOrigin(target, frameOf(target)));
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace platform
