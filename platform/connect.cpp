// SPDX-License-Identifier: GPL-3.0-or-later
#include "connect.h"

#include "guard.h"

#include <QAbstractButton>
#include <QShortcutEvent>
#include <QWidget>

namespace platform {

namespace {
// Turns button shortcuts and clicks into immediate handler calls. One filter, owned by the form,
// serves its buttons and calls click() in place of the animated press Qt gives a shortcut;
// connectClick() runs the handler inside guard().
class ShortcutClicker : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An ambiguous shortcut, shared by several widgets, stays with the button's own handling.
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (button->isEnabled())
            button->click();
        // Consumed even when the button is disabled, so Qt's animated click never follows.
        return true;
    }
};
} // namespace

void clickShortcutsAtOnce(QWidget *form)
{
    auto *clicker = new ShortcutClicker(form);
    // Covers only buttons that exist and have a shortcut at this moment, so call it once the form
    // is built.
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (!button->shortcut().isEmpty())
            button->installEventFilter(clicker);
}

void connectClick(QAbstractButton *button, QObject *context, std::function<void()> handler)
{
    QObject::connect(
        button, &QAbstractButton::clicked, context, [handler = std::move(handler)] { guard(handler); });
}

} // namespace platform
