// SPDX-License-Identifier: GPL-3.0-or-later
#include "formsetup.h"

#include "connect.h"
#include "labels.h"
#include "scaling.h"

#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

namespace toolkit {

void finishForm(QWidget *form, double factor)
{
    setScaleOf(form, factor);
    // The form first: children inherit whatever of its font they do not set.
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *w : QList<QWidget *>{form} + widgets) {
        const QVariant size = w->property("pixelSize");
        if (size.isValid()) {
            QFont font = w->font();
            font.setPixelSize(size.toInt());
            w->setFont(scaledFont(font, factor));
        }
    }
    scaleGeometry(form, factor);
    for (AutoSizeLabel *label : form->findChildren<AutoSizeLabel *>())
        if (label->isVisibleTo(form))
            label->fit();
    clickShortcutsAtOnce(form);
    pressFocusedButtonsOnEnter(form);
}

void warmFonts(QWidget *form)
{
    for (const QWidget *w : form->findChildren<QWidget *>())
        QFontMetrics(w->font()).horizontalAdvance(
            QStringLiteral("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ \u00e8"));
}

} // namespace toolkit
