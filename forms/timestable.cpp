// SPDX-License-Identifier: GPL-3.0-or-later
#include "timestable.h"

#include "core/aids.h"
#include "toolkit/text.h"

#include <QPainter>

namespace {
// Black on each of them reads at well over 4.5:1.
const QColor kHeader(0xe4, 0xe8, 0xee);
const QColor kLine(0xff, 0xec, 0xb3); // the fact's row and column
const QColor kFact(0xff, 0xb7, 0x4d); // the fact itself
} // namespace

TimesTable::TimesTable(const Scaled &scale, QWidget *parent) : QWidget(parent), scale_(scale)
{
    setAccessibleName(toolkit::qs(core::timesTableName()));
    setFocusPolicy(Qt::NoFocus);
    // Gives the widget its first size, as setLook is where resize is called.
    setLook(scale, kCell, false);
}

void TimesTable::setLook(const Scaled &scale, int side, bool contrast)
{
    scale_ = scale;
    side_ = side;
    contrast_ = contrast;
    // One pixel larger each way than the far edge of the last cell.
    resize(scale_.px(kSize * side_) + 1, scale_.px(kSize * side_) + 1);
    update();
}

// A cell's size is the difference between two scaled edges, not a scaled side, so neighbours meet
// without gap or overlap. With side 30 at a factor of 1.25, column 1 starts at 37.5 and column 2
// at 75, so whole-pixel widths can't all be equal.
QRect TimesTable::cellRect(int line, int column) const
{
    const int x = scale_.px(column * side_), y = scale_.px(line * side_);
    return QRect(x, y, scale_.px((column + 1) * side_) - x, scale_.px((line + 1) * side_) - y);
}

void TimesTable::light(int left, int right)
{
    // Both factors must be 1 to 10: light(10, 10) lights the last cell, while light(11, 3) or
    // light(0, 5) puts out what was lit. The pair (0, 0) stands for nothing lit, and paintEvent
    // tests only its first half.
    const bool onTable = left >= 1 && left < kSize && right >= 1 && right < kSize;
    lit_ = onTable ? std::pair(left, right) : std::pair(0, 0);
    setAccessibleDescription(onTable ? toolkit::qs(core::factLit(left, right)) : QString());
    update();
}

void TimesTable::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const auto [row, column] = lit_;
    const int thin = std::max(1, scale_.px(1));
    const int thick = std::max(2, scale_.px(3));
    for (int line = 0; line < kSize; ++line) {
        for (int c = 0; c < kSize; ++c) {
            const QRect at = cellRect(line, c);
            const bool header = line == 0 || c == 0;
            // Without the test on row, the unlit pair (0, 0) would match the corner cell here and
            // both headers below.
            const bool fact = row != 0 && line == row && c == column;
            const bool crossed = row != 0 && (line == row || c == column);
            QColor paper = Qt::white, ink = Qt::black;
            if (contrast_) {
                if (fact)
                    std::swap(paper, ink);
            } else if (fact) {
                // The order matters: the fact is also on the crossed lines, and a lit line's
                // header is also a header, so the narrower case comes first.
                paper = kFact;
            } else if (crossed) {
                paper = kLine;
            } else if (header) {
                paper = kHeader;
            }
            p.fillRect(at, paper);
            p.setPen(QPen(contrast_ ? QColor(Qt::black) : QColor(0x8a, 0x96, 0xa3), thin));
            // An outline reaches a pen's width past its rectangle's size, so it is shrunk to stay
            // off the next cell.
            p.drawRect(at.adjusted(0, 0, -thin, -thin));
            p.setFont(scale_.font(side_ * 0.46, header || fact));
            p.setPen(ink);
            const QString text = line == 0 && c == 0 ? QStringLiteral("x")
                : line == 0                          ? QString::number(c)
                : c == 0                             ? QString::number(line)
                                                     : QString::number(line * c);
            p.drawText(at, Qt::AlignCenter, text);
        }
    }
    // The headers apart from the products, and in high contrast the lit
    // row and column framed, as the colours frame them otherwise.
    p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Drawn after all the cells, whose fills would otherwise cover the thick lines.
    const QRect all = cellRect(0, 0).united(cellRect(kSize - 1, kSize - 1));
    p.drawLine(cellRect(0, 1).bottomLeft(), QPoint(all.right(), cellRect(0, 1).bottom()));
    p.drawLine(cellRect(1, 0).topRight(), QPoint(cellRect(1, 0).right(), all.bottom()));
    if (row == 0)
        return;
    p.setBrush(Qt::NoBrush);
    if (contrast_) {
        p.drawRect(cellRect(row, 0).united(cellRect(row, kSize - 1)));
        p.drawRect(cellRect(0, column).united(cellRect(kSize - 1, column)));
    }
    p.drawRect(cellRect(row, column));
}
