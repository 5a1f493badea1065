// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetsquares.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

int Scaled::px(double value) const
{
    return int(std::lround(value * factor));
}

QFont Scaled::font(double pixels, bool bold) const
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(std::max(1, px(pixels)));
    f.setBold(bold);
    return f;
}

QColor placeColour(int place)
{
    static const std::array<QColor, 4> colours{QColor(0xcf, 0xe8, 0xff), QColor(0xff, 0xd3, 0xd3),
        QColor(0xd4, 0xf2, 0xd4), QColor(0xff, 0xf1, 0xb0)};
    if (place < 0)
        return Qt::white;
    return place == 0 ? colours[0] : colours[std::size_t(1 + (place - 1) % 3)];
}

void Square::setLook(const QColor &paper, bool marked, int thick, bool dash)
{
    paper_ = paper;
    marked_ = marked;
    thick_ = thick;
    dash_ = dash;
    update();
}

void Square::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), paper_);
    const bool bold = marked_ || hasFocus();
    const int width = bold ? thick_ : 1;
    QColor edge(0x99, 0xaa, 0xbb);
    if (hasFocus())
        edge = QColor(0x1a, 0x5f, 0xb4);
    if (marked_)
        edge = QColor(0xc0, 0x00, 0x00);
    p.setPen(QPen(edge, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    p.setFont(font());
    if (text().isEmpty() && dash_) {
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("\u2013"));
        return;
    }
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, text());
}

Rules::Rules(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Rules::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (side > 0) {
        // Faint, as the exercise book's are, on the edges of the squares.
        p.setPen(QPen(QColor(0xc8, 0xd4, 0xe0), 1));
        for (int x = squared.left(); x <= squared.right() + 1; x += side)
            p.drawLine(x, squared.top(), x, squared.bottom());
        for (int y = squared.top(); y <= squared.bottom() + 1; y += side)
            p.drawLine(squared.left(), y, squared.right(), y);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::FlatCap));
    for (const QLine &line : rules)
        p.drawLine(line);
    if (arc.isValid()) {
        p.setPen(QPen(QColor(0x1a, 0x5f, 0xb4), std::max(1, thick - 1)));
        p.drawArc(arc, 0, 180 * 16);
    }
}
