// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetsquares.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

int Scaled::px(double value) const
{
    return int(std::lround(value * factor));
}

QFont Scaled::font(double pixels, bool bold) const
{
    QFont f(family.isEmpty() ? QStringLiteral("MS Sans Serif") : family);
    f.setPixelSize(std::max(1, px(pixels)));
    f.setBold(bold);
    return f;
}

namespace {
// Every digit and comma is written in the same dark ink, printed or the
// child's; a 0 that only completes the decimal places is grey.
const QColor kInk(Qt::black);
const QColor kFillerInk(0x80, 0x80, 0x80);
// Grey that still reads at 4.5:1 on white.
const QColor kContrastFillerInk(0x59, 0x59, 0x59);
const QColor kMarked(0xc0, 0x00, 0x00);
} // namespace

QColor placeColour(int power)
{
    static const std::array<QColor, 4> colours{QColor(0xcf, 0xe8, 0xff), QColor(0xff, 0xd3, 0xd3),
        QColor(0xd4, 0xf2, 0xd4), QColor(0xff, 0xf1, 0xb0)};
    // Hues none of the whole places has: the decimals never pass for one.
    static const std::array<QColor, 3> decimals{
        QColor(0xe2, 0xd4, 0xfa), QColor(0xff, 0xdc, 0xb8), QColor(0xc4, 0xee, 0xe8)};
    if (power < 0)
        return -power <= int(decimals.size()) ? decimals[std::size_t(-power - 1)] : QColor(Qt::white);
    return power == 0 ? colours[0] : colours[std::size_t(1 + (power - 1) % 3)];
}

void Square::setLook(const QColor &paper, bool marked, int thick, bool dash, bool filler, bool contrast)
{
    contrast_ = contrast;
    paper_ = paper;
    marked_ = marked;
    thick_ = thick;
    dash_ = dash;
    filler_ = filler;
    update();
}

void Square::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), paper_);
    const bool bold = marked_ || hasFocus();
    const int width = bold ? thick_ : 1;
    QColor edge = contrast_ ? QColor(Qt::black) : QColor(0x99, 0xaa, 0xbb);
    if (hasFocus())
        edge = QColor(0x1a, 0x5f, 0xb4);
    if (marked_)
        edge = kMarked;
    p.setPen(QPen(edge, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    p.setFont(font());
    if (text().isEmpty() && dash_) {
        p.setPen(contrast_ ? kInk : QColor(0x55, 0x55, 0x55));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("\u2013"));
        return;
    }
    p.setPen(!filler_ ? kInk : contrast_ ? kContrastFillerInk : kFillerInk);
    p.drawText(rect(), Qt::AlignCenter, text());
}

namespace {
// A comma as written on squared paper: a dot at the foot of the line
// between two squares, its tail dipping to the left below it.
void drawComma(QPainter &p, const CommaPlace &comma, int side, bool halo)
{
    const double r = std::max(2.0, side * 0.09);
    const QPointF dot(comma.corner.x(), comma.corner.y() - side * 0.16);
    if (comma.marked) {
        // Where to look, with nothing in it that the child did not write.
        p.setPen(QPen(kMarked, std::max(2.0, side / 11.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(dot + QPointF(0, r * 0.5), side * 0.3, side * 0.3);
    }
    if (!comma.written)
        return;
    QPainterPath tail(dot + QPointF(r * 0.75, r * 0.1));
    tail.quadTo(dot + QPointF(r * 0.7, r * 2.0), dot + QPointF(-r * 1.1, r * 2.7));
    if (halo) {
        // Over a thick black edge, a comma stands out by a white rim.
        p.setPen(QPen(Qt::white, r * 0.95 + 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::white);
        p.drawEllipse(dot, r + 2, r + 2);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tail);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(dot, r, r);
    p.setPen(QPen(kInk, r * 0.95, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
}
} // namespace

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
    for (std::size_t i = 0; i < placeEdges.size(); ++i) {
        p.setPen(QPen(Qt::black, placeThick[i], Qt::SolidLine, Qt::FlatCap));
        p.drawLine(placeEdges[i]);
    }
    if (arc.isValid()) {
        p.setPen(QPen(QColor(0x1a, 0x5f, 0xb4), std::max(1, thick - 1)));
        p.drawArc(arc, 0, 180 * 16);
    }
    for (const CommaPlace &comma : commas)
        drawComma(p, comma, side, !placeEdges.empty());
}
