// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include "platform/capabilities.h"
#include "platform/frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {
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

// The screen a window stands on, by where its frame's centre is; a window
// that stands on none keeps the screen Qt gave it.
QScreen *screenUnder(const QWidget *w)
{
    QScreen *screen = QGuiApplication::screenAt(w->frameGeometry().center());
    return screen ? screen : w->screen();
}

// A verdict or a message belongs on the screen of the window the child is
// working in (the exercise window, moved perhaps to a projector): the active
// window, else any other of ours on screen. The first window goes where Qt
// puts new windows, the primary screen.
QScreen *screenFor(const QWidget *window)
{
    if (const QWidget *active = QApplication::activeWindow(); active && active != window)
        return screenUnder(active);
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            return screenUnder(w);
    return window->screen();
}

// Where the window's client area goes for its outer rectangle to be centred.
QPoint centredClientOrigin(const QWidget *window, const QScreen *on, const QMargins &frame)
{
    const QRect screen = on->availableGeometry();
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
    else if (!window->isVisible())
        // The client area's own place: the window manager keeps it there
        // when it frames the window.
        window->setGeometry(QRect(client, window->size()));
    else
        window->move(client - (window->geometry().topLeft() - window->pos()));
}

// The frame appears a moment after the window is shown, and a window may
// still settle its size and place on showing: once the window is on screen
// (framed or exposed), for about a second of checks, the watch centres it
// again by its own frame and size until it has stood centred on a few checks
// in a row (one check can see a state the next event overturns). The second
// counts from the window being on screen, not from its showing: on a busy
// machine the window manager can take longer than that to frame it, and the
// child cannot have moved it before. It ends when the window hides, so it
// never resumes at a later showing and moves a window the child has placed
// since; and at once when the exposed window has no frame, where the first
// placing was exact.
class CentringWatch : public QObject
{
public:
    static inline const QString name = QStringLiteral("toolkit-centring-watch");

    CentringWatch(QWidget *window, QScreen *screen) : QObject(window), window_(window), screen_(screen)
    {
        setObjectName(name);
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &CentringWatch::check);
        window->installEventFilter(this);
        if (window->isVisible())
            start();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !timer_.isActive())
            start();
        else if (event->type() == QEvent::Hide)
            finish();
        return false;
    }

private:
    void start()
    {
        shown_.start();
        checksOnScreen_ = 0;
        timer_.start();
    }
    void finish()
    {
        timer_.stop();
        window_->removeEventFilter(this);
        deleteLater();
    }
    void check()
    {
        if (!screen_)
            return finish();
        const QWindow *handle = window_->windowHandle();
        const QMargins frame = frameOf(window_);
        const bool exposed = handle && handle->isExposed();
        if (frame.isNull() && !exposed) {
            // Not on screen yet; a window that never comes stops the watch.
            if (shown_.hasExpired(60000))
                finish();
            return;
        }
        if (++checksOnScreen_ > 50)
            return finish();
        if (frame.isNull()) {
            moveClientTo(window_, centredClientOrigin(window_, screen_, frame), frame);
            return finish();
        }
        if (const QPoint settled = centredClientOrigin(window_, screen_, frame);
            settled != window_->geometry().topLeft()) {
            moveClientTo(window_, settled, frame);
            steady_ = 0;
        } else if (++steady_ == 5) {
            finish();
        }
    }

    QWidget *window_;
    QPointer<QScreen> screen_;
    QTimer timer_;
    QElapsedTimer shown_;
    int checksOnScreen_ = 0;
    int steady_ = 0;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = screenFor(window);
    QMargins guess = knownFrame();
    // The first window: its frame asked for before it is shown, so that it
    // maps once at its place instead of moving there after its first paint.
    if (guess.isNull() && !window->isVisible() && platform::frameKnownBeforeShowing()) {
        window->winId();
        guess = platform::frameBeforeShowing(window->windowHandle());
    }
    moveClientTo(window, centredClientOrigin(window, screen, guess), guess);
    // One watch per window: a new centring replaces one still running.
    for (QObject *old : window->findChildren<QObject *>(CentringWatch::name, Qt::FindDirectChildrenOnly))
        delete old;
    // Where the program cannot place its windows, there is nothing to watch.
    if (platform::windowsPlacedByProgram())
        new CentringWatch(window, screen);
}

void showWindow(QWidget *window)
{
    if (QGuiApplication::styleHints()->showIsFullScreen())
        window->showNormal();
    else
        window->show();
}

} // namespace toolkit
