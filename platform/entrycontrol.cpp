// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrycontrol.h"

#include "guard.h"

#include <QKeyEvent>

namespace platform {

EntryControl::EntryControl(QWidget *parent) : QLineEdit(parent)
{
    // Its panel always covers it: drawing its text would only cost a layout of
    // the whole text on every change.
    setEchoMode(QLineEdit::NoEcho);
    // On-screen keyboards offer digits first, yet any character is still taken
    // (NoEcho alone would ask them for a hidden, unpredicted text).
    setInputMethodHints(Qt::ImhPreferNumbers);
}

void EntryControl::setKeyHandler(KeyHandler handler)
{
    keyHandler_ = std::move(handler);
}

bool EntryControl::report(const QString &typed)
{
    bool backspace = false;
    for (const char32_t c : typed.toUcs4()) {
        // Delete is a key, not a character: it reaches the control alone.
        if (c == 0x7F)
            continue;
        backspace = backspace || c == 8;
        if (keyHandler_)
            guard([&] { keyHandler_(c); });
    }
    return backspace;
}

void EntryControl::keyPressEvent(QKeyEvent *event)
{
    // Alt combinations are the system's keys, never typed characters; the
    // program's own shortcuts have had them already. (AltGr is not Alt: its
    // characters, @ # [ ] and the euro sign on an Italian keyboard, are typed.)
    if (event->modifiers() & Qt::AltModifier) {
        event->ignore();
        return;
    }
    // The handler has already put the shortened text in place, caret at the end:
    // letting the control's own Backspace run too would take a second character.
    if (report(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryControl::inputMethodEvent(QInputMethodEvent *event)
{
    report(event->commitString());
    QLineEdit::inputMethodEvent(event);
}

void EntryControl::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // QLineEdit selects all only when reached by Tab; the next key must replace
    // the text however the focus came here.
    selectAll();
}

} // namespace platform
