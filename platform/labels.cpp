#include "labels.h"

#include <QVariant>
#include <QWidget>

namespace platform {

void AutoSizeLabel::setCaption(const QString &text)
{
    setText(text);
    fit();
}

void AutoSizeLabel::fit()
{
    adjustSize();
}

void DisplayLabel::fit()
{
    const int right = geometry().right();
    const int width = sizeHint().width();
    setGeometry(right - width + 1, y(), width, height());
}

void finishForm(QWidget *form)
{
    // The form first: children inherit whatever of its font they do not set.
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *w : QList<QWidget *>{form} + widgets) {
        const QVariant size = w->property("pixelSize");
        if (size.isValid()) {
            QFont font = w->font();
            font.setPixelSize(size.toInt());
            w->setFont(font);
        }
    }
    for (AutoSizeLabel *label : form->findChildren<AutoSizeLabel *>())
        label->fit();
}

} // namespace platform
