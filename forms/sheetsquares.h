// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the quaderno paints: its squares, the rules, a division's arc and
// the commas over them, the faint squared paper, the place-value colours;
// and the window's pixels before scaling, times its factor.

#include <QFont>
#include <QLine>
#include <QLineEdit>
#include <QRect>

#include <utility>
#include <vector>

// Sizes in the quaderno's pixels before scaling, at the window's factor.
struct Scaled
{
    Scaled(double factor = 1.0, QString family = {}) : factor(factor), family(std::move(family)) { }
    double factor;
    QString family; // the letters' family; empty: the program's own
    int px(double value) const;
    QFont font(double pixels, bool bold = false) const;
};

// The place-value colours of Italian classrooms by power of ten: units
// light blue, tens red, hundreds green, thousands yellow, and on round the
// classes again; after the comma decimi lilac, centesimi peach, millesimi
// aqua, light enough for dark digits.
QColor placeColour(int power);

// One square of the sheet: its digit centred on its place's colour (grey
// where it only completes the decimal places), a thin rule round it, a
// thick one where the cursor is (red where marked), a dash where a place
// is kept empty; in high contrast, black edges and a darker grey. Drawn
// here rather than by a style sheet: forty of those cost the window a
// sixth of its start.
class Square : public QLineEdit
{
public:
    explicit Square(QWidget *parent) : QLineEdit(parent) { }
    void setLook(
        const QColor &paper, bool marked, int thick, bool dash, bool filler = false, bool contrast = false);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor paper_ = Qt::white;
    bool filler_ = false;
    bool marked_ = false;
    int thick_ = 3;
    bool dash_ = false;
    bool contrast_ = false;
};

// A comma's place on the right edge of a square, as the overlay draws it.
struct CommaPlace
{
    QPoint corner; // the square's bottom right corner
    bool written = false; // printed, or the child's
    bool marked = false; // where the verdict says to look
};

// The rules, a division's arc and the commas, drawn over the squares whose
// edges they run along; taps go through to the squares.
class Rules : public QWidget
{
public:
    explicit Rules(QWidget *parent);
    std::vector<QLine> rules;
    QRect arc;
    int thick = 3;
    QRect squared; // the squared paper's lines, one square apart
    int side = 0;
    std::vector<CommaPlace> commas;
    // In high contrast, the edges between places, drawn black and thick.
    std::vector<QLine> placeEdges;
    std::vector<int> placeThick;

protected:
    void paintEvent(QPaintEvent *) override;
};
