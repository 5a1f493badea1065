// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How buttons reach their handlers.

#include <QString>

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace toolkit {

// A button's keyboard shortcut clicks it at once, where Qt would first animate
// the press for 100 ms: keys typed right after it must land after the click.
void clickShortcutsAtOnce(QWidget *form);

// Every button's shortcut written into its tooltip ("Addizione (Alt+A)"), and
// returned as one sentence for a screen reader: "Alt+A addizione, ...,
// Alt+V controlla il risultato." A shortcut is written once, in the form.
QString describeShortcuts(QWidget *form);

// Enter (Return or the keypad's) presses a focused push button, as Space does:
// the convention of the desktop this program comes from. No button becomes a
// default button, so Enter typed in a number box stays a typed character.
void pressFocusedButtonsOnEnter(QWidget *form);

// Binds a button's click to a handler method, through guard().
void connectClick(QAbstractButton *button, QObject *context, std::function<void()> handler);

template <typename Form> void connectClick(QAbstractButton *button, Form *form, void (Form::*handler)())
{
    connectClick(button, form, [form, handler] { (form->*handler)(); });
}

} // namespace toolkit
