// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QApplication;
class QAbstractButton;
class QObject;
class QWidget;

namespace platform {

// Style, title (from the executable's name) and desktop name of the program.
void initApplication(QApplication &app);

// The window icon; not needed for the first frame.
void setApplicationIcon();

// Runs work once, as soon as window has painted for the first time: what the
// first frame does not need waits until the child can see the window.
void afterFirstPaint(QWidget *window, std::function<void()> work);

QString applicationTitle();

// A modal message with one "OK", centred on the screen, captioned with the title.
void ShowMessage(const QString &text);

// The box in which an error that escaped a handler is shown.
void showErrorBox(const QString &message);

// Runs one event handler; an error escaping it goes to the error box and the
// program carries on. Nothing is ever thrown through Qt's event loop.
void guard(const std::function<void()> &handler) noexcept;

// A button's keyboard shortcut clicks it at once, where Qt would first animate
// the press for 100 ms: keys typed right after it must land after the click.
void clickShortcutsAtOnce(QWidget *form);

// Binds a button's click to a handler method, through guard().
void connectClick(QAbstractButton *button, QObject *context, std::function<void()> handler);

template <typename Form> void connectClick(QAbstractButton *button, Form *form, void (Form::*handler)())
{
    connectClick(button, form, [form, handler] { (form->*handler)(); });
}

} // namespace platform
