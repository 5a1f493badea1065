// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace platform {
namespace {

// Lets assistive technology read an entry's value from the label that shows it. The link is a
// dynamic property on the entry: setAccessibleDisplay() writes it, and both the accessible
// interface and announceValue() read it back through displayOf(). The interface comes from a
// factory, which installAccessibility() registers with Qt.
const char kDisplayProperty[] = "contarelloDisplay";

QLabel *displayOf(const QObject *entry)
{
    // An entry without the property yields an invalid variant and so a null pointer here, which is
    // why callers test the result.
    return qobject_cast<QLabel *>(entry->property(kDisplayProperty).value<QObject *>());
}

class NumberFieldAccessible : public QAccessibleWidget
{
public:
    explicit NumberFieldAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            if (const QLabel *display = displayOf(widget()))
                return display->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        return s;
    }
};

QAccessibleInterface *numberFieldFactory(const QString &className, QObject *object)
{
    // Qt asks with the class names of an object from the most derived upwards, so the full name
    // with its namespace must match; null leaves the object to other factories.
    if (className == QLatin1String("platform::EntryControl") && object && object->isWidgetType())
        return new NumberFieldAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The initialiser of a static runs once, so further calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(numberFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleDisplay(QWidget *entry, QLabel *display)
{
    entry->setProperty(kDisplayProperty, QVariant::fromValue<QObject *>(display));
}

void announceValue(QWidget *entry)
{
    if (!QAccessible::isActive()) // no assistive technology listening: skip the work
        return;
    if (const QLabel *display = displayOf(entry)) {
        QAccessibleValueChangeEvent event(entry, display->text());
        QAccessible::updateAccessibility(&event);
    }
}

void announce(QWidget *window, const QString &text)
{
    // Set before the event, which carries no text of its own: a reader finds the words in the
    // window's description.
    window->setAccessibleDescription(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
