// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "platform/capabilities.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace toolkit {
namespace {

const char kDisplayProperty[] = "contarelloDisplay";
const char kRoleProperty[] = "accessibleRole";

QLabel *displayOf(const QObject *entry)
{
    return qobject_cast<QLabel *>(entry->property(kDisplayProperty).value<QObject *>());
}

// The entry control as a text: its field's display text.
class NumberBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit NumberBoxAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return display();
        return QAccessibleWidget::text(t);
    }

    // A name given in code (the question, the numbers before) replaces the
    // prompt label, which a screen reader would otherwise read instead.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        if (!widget()->accessibleName().isEmpty())
            all.removeIf([](const auto &r) { return r.second.testFlag(QAccessible::Label); });
        return all;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface: no selection, the caret after the last digit.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override
    {
        const QString all = display();
        start = qBound(0, start, int(all.size()));
        end = end < 0 ? int(all.size()) : qBound(start, end, int(all.size()));
        return all.mid(start, end - start);
    }
    // A number is one line: a screen reader reading the line at the caret
    // (after the last digit) hears all of it.
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        if (boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        const QString all = display();
        *start = 0;
        *end = int(all.size());
        return all;
    }
    int characterCount() const override { return int(display().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return characterCount(); }
    void scrollToSubstring(int, int) override { }
    // One run of plain text: a screen reader splits what it reads by these runs.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString display() const
    {
        const QLabel *label = displayOf(widget());
        return label ? label->text() : QString();
    }
};

// A widget whose role its form names; name and description as Qt gives them.
class RoleAccessible : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) { }

    QString text(QAccessible::Text t) const override
    {
        // A separator's text is its drawing (a row of underscores), not words.
        if (role() == QAccessible::Separator && t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessible::Role roleNamed(const QString &name)
{
    static const struct
    {
        const char *name;
        QAccessible::Role role;
    } roles[] = {
        {"window", QAccessible::Window},
        {"panel", QAccessible::Pane},
        {"separator", QAccessible::Separator},
    };
    for (const auto &r : roles)
        if (name == QLatin1String(r.name))
            return r.role;
    return QAccessible::NoRole;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("toolkit::EntryControl"))
        return new NumberBoxAccessible(widget);
    // Asked once, for the most derived class first.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (role.isValid()) {
        if (const QAccessible::Role r = roleNamed(role.toString()); r != QAccessible::NoRole)
            return new RoleAccessible(widget, r);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleDisplay(QWidget *entry, QLabel *display)
{
    entry->setProperty(kDisplayProperty, QVariant::fromValue<QObject *>(display));
}

void displayTextChanged(QWidget *entry, int position, const QString &removed, const QString &inserted)
{
    // Where the value is copied only at a caret move, the move is all there
    // is to send; a screen reader that hears edits would read it aloud.
    if (platform::accessibleValueFollowsCaret()) {
        QAccessibleTextCursorEvent moved(entry, position + int(inserted.size()));
        QAccessible::updateAccessibility(&moved);
        return;
    }
    if (!QAccessible::isActive()) // no assistive technology listening: skip the work
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(entry, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(entry, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(entry, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void announce(QWidget *window, const QString &text)
{
    window->setAccessibleDescription(text);
}

} // namespace toolkit
