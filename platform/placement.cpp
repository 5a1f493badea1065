// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The frame as the window system reports it now. A widget's own frame
// geometry is no use here: for a moment after it is framed, the widget still
// holds an old or unset frame (seen as 0,0,-160,-71), and so does its pos().
QMargins frameOf(const QWidget *w)
{
    const QWindow *handle = w->windowHandle();
    if (!handle || !w->isVisible())
        return {};
    const QMargins frame = handle->frameMargins();
    const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return plausible ? frame : QMargins();
}

// The frame around any of our windows already on screen (the window manager
// frames them all alike), or none.
QMargins knownFrame()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (const QMargins frame = frameOf(w); !frame.isNull())
            return frame;
    return {};
}

// Where the window's client area goes for its outer rectangle to be centred.
QPoint centredClientOrigin(const QWidget *window, const QMargins &frame)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    return {screen.x() + (screen.width() - outer.width()) / 2 + frame.left(),
        screen.y() + (screen.height() - outer.height()) / 2 + frame.top()};
}

// Puts the client area at client, the frame being frame. Before the window
// exists, move() takes the frame's corner; after, the corner as the widget
// believes it to be, which for a moment may be wrong: whatever it believes,
// the client area goes where move() adds its idea of the frame.
void moveClientTo(QWidget *window, const QPoint &client, const QMargins &frame)
{
    if (!window->testAttribute(Qt::WA_WState_Created))
        window->move(client - QPoint(frame.left(), frame.top()));
    else
        window->move(client - (window->geometry().topLeft() - window->pos()));
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QMargins guess = knownFrame();
    moveClientTo(window, centredClientOrigin(window, guess), guess);
    // The frame appears a moment after the window is shown, and a window may
    // still settle its size and place on showing: for up to a second, centre
    // it again by its own frame and size until it has stood centred on a few
    // checks in a row (one check can see a state the next event overturns).
    auto *timer = new QTimer(window);
    timer->setInterval(20);
    QPointer<QWidget> target(window);
    int ticks = 0;
    int steady = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, target, ticks, steady]() mutable {
        if (!target || (target->isVisible() && ++ticks > 50)) {
            timer->deleteLater();
            return;
        }
        const QMargins frame = frameOf(target);
        if (frame.isNull())
            return;
        if (const QPoint settled = centredClientOrigin(target, frame);
            settled != target->geometry().topLeft()) {
            moveClientTo(target, settled, frame);
            steady = 0;
        } else if (++steady == 5) {
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace platform
