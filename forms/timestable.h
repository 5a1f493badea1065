// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The times table (tavola pitagorica) beside the quaderno's grid: the
// products of 1 x 1 to 10 x 10 under their headers. Where the judge's
// sentence names a fact of the tables, that fact's row, its column and
// their cell are lit, so that the child finds it there.

#include "sheetsquares.h"

#include <QWidget>

#include <utility>

class TimesTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSize = 11; // the headers and ten products a line
    static constexpr int kCell = 30; // a cell's side, in pixels before scaling

    TimesTable(const Scaled &scale, QWidget *parent);

    // Cells of side pixels before scaling, at scale's factor and in its letters.
    void setLook(const Scaled &scale, int side, bool contrast);
    int side() const { return side_; }
    // Lights left x right (1 to 10 each); anything else, nothing.
    void light(int left, int right);
    void unlight() { light(0, 0); }
    std::pair<int, int> lit() const { return lit_; }
    // Where a cell is drawn: line and column 0 are the headers.
    QRect cellRect(int line, int column) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Scaled scale_;
    int side_ = kCell;
    bool contrast_ = false;
    std::pair<int, int> lit_{0, 0};
};
