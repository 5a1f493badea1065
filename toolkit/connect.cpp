// SPDX-License-Identifier: GPL-3.0-or-later
#include "connect.h"

#include "guard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QWidget>

namespace toolkit {

namespace {
class ShortcutClicker : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};
} // namespace

void clickShortcutsAtOnce(QWidget *form)
{
    auto *clicker = new ShortcutClicker(form);
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (!button->shortcut().isEmpty())
            button->installEventFilter(clicker);
}

QString describeShortcuts(QWidget *form)
{
    QStringList said;
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (button->shortcut().isEmpty())
            continue;
        const QString key = button->shortcut().toString(QKeySequence::NativeText);
        const QString words = button->toolTip();
        button->setToolTip(words + QStringLiteral(" (") + key + QLatin1Char(')'));
        // Two buttons doing the same with one key (the two "OK") are said once.
        const QString entry = key + QLatin1Char(' ') + words.left(1).toLower() + words.mid(1);
        if (!said.contains(entry))
            said << entry;
    }
    return said.join(QStringLiteral(", ")) + QLatin1Char('.');
}

namespace {
class EnterPresser : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
};
} // namespace

void pressFocusedButtonsOnEnter(QWidget *form)
{
    auto *presser = new EnterPresser(form);
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(presser);
    }
}

void connectClick(QAbstractButton *button, QObject *context, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context,
        [button, handler = std::move(handler)] { guard(button, handler); });
}

} // namespace toolkit
