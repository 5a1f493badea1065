// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A box drawn at the forms' scale the way a form is: the style's sizes and
// spacings times the factor, and a push button's panel drawn with its
// outline that much thicker, so that nothing in a large box stays at the
// classic desktop's pixel size.

#include <QProxyStyle>

namespace toolkit {

class ScaledStyle : public QProxyStyle
{
public:
    explicit ScaledStyle(double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
        const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override;

private:
    double factor_;
};

// Gives widget and every widget inside it the style, owned by widget.
void applyScaledStyle(QWidget *widget, double factor);

} // namespace toolkit
