// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling.h"

#include "platform/capabilities.h"

#include <QFrame>
#include <QInputDevice>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {
// Kept on the window it belongs to, for the boxes opened over it.
constexpr char kScaleProperty[] = "contarelloScale";

int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

// Both edges scaled, so that neighbours that touched still touch.
QRect scaled(const QRect &r, double factor)
{
    const int left = scaled(r.x(), factor), top = scaled(r.y(), factor);
    return {left, top, scaled(r.x() + r.width(), factor) - left, scaled(r.y() + r.height(), factor) - top};
}
} // namespace

QFont scaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

void scaleGeometry(QWidget *form, double factor)
{
    if (factor == 1.0)
        return;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        w->setGeometry(scaled(w->geometry(), factor));
        if (auto *frame = qobject_cast<QFrame *>(w); frame && frame->frameShape() != QFrame::NoFrame) {
            frame->setLineWidth(std::max(1, scaled(frame->lineWidth(), factor)));
            frame->setMidLineWidth(scaled(frame->midLineWidth(), factor));
        }
    }
    form->resize(scaled(QRect(QPoint(), form->size()), factor).size());
}

double scaleOf(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    const QVariant factor = widget->window()->property(kScaleProperty);
    return factor.isValid() ? factor.toDouble() : 1.0;
}

void setScaleOf(QWidget *window, double factor)
{
    window->setProperty(kScaleProperty, factor);
}

double fillingScale(QSize client, const QRect &available, const QMargins &frame, double floor)
{
    if (client.isEmpty())
        return 1.0;
    // One pixel to spare each way: rounding each edge can add one.
    const double across = double(available.width() - frame.left() - frame.right() - 1) / client.width();
    const double down = double(available.height() - frame.top() - frame.bottom() - 1) / client.height();
    const double factor = std::min(across, down);
    return std::max(floor, factor);
}

QMargins frameAllowance()
{
    // Title bars of the desktops in schools (Xfce, openbox, KDE, GNOME's
    // client-side ones, Windows) are under 48 pixels, borders under 8.
    return {8, 48, 8, 8};
}

bool hasTouchScreen()
{
    const auto devices = QInputDevice::devices();
    return platform::touchScreen(std::any_of(devices.begin(), devices.end(),
        [](const QInputDevice *d) { return d->type() == QInputDevice::DeviceType::TouchScreen; }));
}

} // namespace toolkit
