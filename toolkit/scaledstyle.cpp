// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaledstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace toolkit {

ScaledStyle::ScaledStyle(double factor)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), factor_(factor)
{
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return int(std::lround(base * factor_));
}

QSize ScaledStyle::sizeFromContents(
    ContentsType type, const QStyleOption *option, const QSize &contents, const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The style's own floor for a captioned button (80 px wide) is a size too.
    if (type == CT_PushButton)
        size = size.expandedTo(QSize(int(std::lround(80 * factor_)), 0));
    return size;
}

void ScaledStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The classic panel, its shading and its 1 px outline at the factor:
    // drawn here, since the base style's cache would stretch a small picture.
    const double line = std::max(1.0, std::round(factor_));
    const QPalette &palette = option->palette;
    const bool sunken = option->state & (State_Sunken | State_On);
    const bool focused = option->state & State_HasFocus;
    const QColor face = palette.button().color();
    QLinearGradient shade(option->rect.topLeft(), option->rect.bottomLeft());
    shade.setColorAt(0, sunken ? face.darker(110) : face.lighter(124));
    shade.setColorAt(1, sunken ? face.darker(102) : face.lighter(102));
    const QColor outline
        = focused ? palette.highlight().color().darker(125) : palette.window().color().darker(140);
    const QRectF box = QRectF(option->rect).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const double corner = 2 * factor_;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(outline, line));
    painter->setBrush(shade);
    painter->drawRoundedRect(box, corner, corner);
    if (focused) {
        // The inner ring of a focused button, as the base style draws it.
        QColor ring = palette.highlight().color();
        ring.setAlpha(80);
        painter->setPen(QPen(ring, line));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(line, line, -line, -line), corner, corner);
    }
    painter->restore();
}

void applyScaledStyle(QWidget *widget, double factor)
{
    auto *style = new ScaledStyle(factor);
    style->setParent(widget);
    widget->setStyle(style);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->setStyle(style);
}

} // namespace toolkit
