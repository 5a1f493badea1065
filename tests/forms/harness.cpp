// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include "toolkit/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

// Drives the forms as a user would, with clicks, keys and answers to message boxes. The watcher
// polls every 5 ms from a timer, which also fires inside a modal box's own event loop, so a test
// is not left waiting on a box. Keys go through activate first, then to whichever widget has the
// focus.
DialogWatcher::DialogWatcher()
{
    connect(&timer_, &QTimer::timeout, this, &DialogWatcher::poll);
    timer_.start(5);
}

void DialogWatcher::poll()
{
    // Null for a modal window of another kind, which is left open.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Copied out before the click below, which may close the box and end its life.
    SeenDialog d{box->windowTitle(), box->text(), box->icon(), {}, box->frameGeometry(),
        box->buttons().constFirst()->grab().toImage()};
    for (QAbstractButton *b : box->buttons())
        d.buttons << b->text();
    seen << d;
    box->buttons().constFirst()->click();
}

Windows::Windows(double scale) : exercise(Mode(), scale), verdict(scale)
{
    // Connected before the exercise window is shown.
    exercise.setVerdictWindow(&verdict);
    exercise.show();
    exercise.activateWindow();
    if (!QTest::qWaitForWindowActive(&exercise))
        qWarning("exercise window not active");
}

QString Windows::exerciseText(const char *name) const
{
    QWidget *w = inExercise(name);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return {};
}

QString Windows::verdictText(const char *name) const
{
    return inVerdict<QLabel>(name) ? inVerdict<QLabel>(name)->text() : QString();
}

void clickAt(QWidget *window, QPoint pos)
{
    // childAt gives null where no child lies, so the window itself takes the click.
    QWidget *target = window->childAt(pos);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

void clickOn(QWidget *widget)
{
    QWidget *window = widget->window();
    // Goes through the window's coordinates, so a widget covering the centre receives the click
    // instead.
    clickAt(window, widget->mapTo(window, widget->rect().center()));
}

void activate(QWidget *window)
{
    // A closed window cannot become active; keys are sent to it all the same.
    if (!window->isVisible() || window->isActiveWindow())
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s not active", qPrintable(window->objectName()));
}

void typeInto(QWidget *window, const QString &keys)
{
    // Whole code points: a character outside the basic plane is sent once, not as two halves.
    for (const char32_t c : keys.toUcs4()) {
        activate(window);
        // Looked up anew for each key, since the one before, a Tab for instance, may have moved
        // the focus.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        switch (c) {
        case 8:
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case 9:
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case 13:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case 27:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        default:
            if (c >= 0x20 && c < 0x7F)
                QTest::keyClick(target, static_cast<char>(c));
            else
                QTest::sendKeyEvent(
                    QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
    }
}

void initTestApplication()
{
    toolkit::initApplication(*qApp);
}
