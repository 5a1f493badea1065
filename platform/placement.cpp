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
    // A window's position is its frame's top-left corner.
    window->move(centredFrameOrigin(window, knownFrame()));
    // The frame appears a moment after the window is shown, and a window may
    // still settle its size on showing: watch for the frame for a second, then
    // centre again by it and the size the window ended with.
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
            if (const QPoint settled = centredFrameOrigin(target, frameOf(target)); settled != target->pos())
                target->move(settled);
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace platform
