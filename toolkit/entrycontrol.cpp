// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrycontrol.h"

#include "guard.h"
#include "platform/capabilities.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace toolkit {

EntryControl::EntryControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Input methods (compose, dead keys, on-screen keyboards) talk only to
    // widgets that say they take text, where the system's are wanted.
    setAttribute(Qt::WA_InputMethodEnabled, platform::inputMethodsWanted());
    // On-screen keyboards offer digits first, yet any character is still taken.
    setInputMethodHints(Qt::ImhPreferNumbers);
}

void EntryControl::setKeyHandler(KeyHandler handler)
{
    keyHandler_ = std::move(handler);
}

void EntryControl::report(const QString &typed)
{
    for (const char32_t c : typed.toUcs4()) {
        // Delete is a key, not a character.
        if (c == 0x7F)
            continue;
        if (keyHandler_)
            guard(this, [&] { keyHandler_(c); });
    }
}

void EntryControl::keyPressEvent(QKeyEvent *event)
{
    // Alt combinations are the system's keys, never typed characters; the
    // program's own shortcuts have had them already. (AltGr is not Alt: its
    // characters, @ # [ ] and the euro sign on an Italian keyboard, are typed.)
    // A key that types nothing (an arrow, a function key) is not ours either.
    if ((event->modifiers() & Qt::AltModifier) || event->text().isEmpty()) {
        event->ignore();
        return;
    }
    report(event->text());
    event->accept();
}

void EntryControl::inputMethodEvent(QInputMethodEvent *event)
{
    report(event->commitString());
    event->accept();
}

} // namespace toolkit
