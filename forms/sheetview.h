// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet on squared paper: a core::Sheet laid out as squares, rules and
// signs, the cursor moving through the child's squares in the order of
// writing. Only digits go in a square and commas on their edges, by key,
// keypad, input method, paste or drop; what the child wrote is read back
// as a core::Writing.

#include "core/sheet.h"
#include "core/typing.h"
#include "sheetsquares.h"

#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

class QDropEvent;
class QKeyEvent;
class QLabel;

class SheetView : public QWidget
{
    Q_OBJECT

public:
    // At the window's factor.
    SheetView(double scale, QWidget *parent);

    // Lays sheet out afresh, empty for the child to write, nothing marked,
    // on an area of size (in pixels before scaling).
    void layOut(core::Sheet sheet, QSize area);
    const core::Sheet &sheet() const { return sheet_; }
    // Where the squared paper round the sheet ends, in pixels before scaling.
    int paperDepth() const { return std::min(area_.height() / side_, sheet_.lines + 1) * side_; }

    // What the child has written, square by square of the sheet.
    core::Writing writing() const;
    // The square of a row at a place (0 = units); null when there is none.
    QLineEdit *square(const char *row, int place) const;
    // The square of the sheet's index; null for a comma's place.
    QLineEdit *squareAt(int index) const { return squares_.at(std::size_t(index)); }
    // A row's n-th square from the left (a quotient's); null when none.
    QLineEdit *nthSquare(const char *row, int n) const;
    // Marks a square of the sheet (-1: none) until the child changes it; a
    // comma's place is marked on its edge.
    void mark(int index);
    // The marked square; for a comma's place, the square where the comma
    // key writes it.
    QLineEdit *marked() const;
    void setColoured(bool coloured);
    // The aids' look (core/aids.h): the whole sheet zoomed, black on white
    // with the places by thick edges, the letters' family (empty: the
    // program's own); laid out again with what is written, the mark and
    // the cursor kept.
    void setLook(double zoom, bool contrast, const QString &family);
    // Its size at the zoom.
    QSize zoomedSize() const { return {scale_.px(area_.width()), scale_.px(area_.height())}; }
    // The cursor to the first square to write.
    void focusStart();
    // A keypad's key, as if typed into the square that has the focus.
    void press(int key, const QString &text);
    // The child's square that has the focus; -1 none.
    int cursor() const { return indexOf(window()->focusWidget()); }
    // The help's digits written in (core::SheetTyping::put), the cursor to
    // square.
    void put(const core::Writing &digits, int square);
    void clearWriting(); // everything the child wrote, gone
    // "Controllo a ogni cifra": these squares marked as written wrong, until
    // the next call; the verdict's own mark apart.
    void markWrong(std::vector<int> squares);
    const std::vector<int> &markedWrong() const { return wrong_; }

signals:
    void enterPressed(); // in a square: "VAI"
    void written(); // a digit or a comma written or erased by the child

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clear();
    // The widgets of the sheet laid out, showing what is written.
    void build();
    void addHeadsAndSigns();
    void addSquares();
    void addPaper();
    void addPlaceEdges(Rules &paper) const;
    QRect cell(int line, int column) const;
    QLabel *addText(const QString &text, const QRect &at, double pixels, bool bold, std::optional<int> power);
    QColor paperOf(const core::Square &square) const;
    void paintSquares();
    int indexOf(const QWidget *widget) const;
    // The child's square whose comma key reaches a comma's place; -1 none.
    int keyedFrom(int comma) const;
    bool onKey(int index, const QKeyEvent &key);
    void onDrop(int index, QDropEvent &drop);
    // Digits and commas typed one after another as keys would; anything
    // else, nothing.
    void write(const QString &text);
    void type(int index, int digit);
    void writeComma(int index);
    void erase(int index);
    void move(int index, core::Key key);
    // The squares and commas show what the core's writing holds; a mark
    // changed has done its work.
    void showWriting();
    void focusCursor();
    // To the start of the next run, as Tab goes on to a new line; false
    // after the last.
    bool moveToNextRun(int index);

    Scaled scale_;
    double factor_; // the window's, before the zoom
    bool contrast_ = false;
    QSize area_; // in pixels before scaling
    core::Sheet sheet_;
    int side_ = 0; // a square's side, in pixels before scaling
    int left_ = 0; // where the first column starts
    std::unique_ptr<core::SheetTyping> typing_; // what is written, and where the cursor goes

    std::vector<QLineEdit *> squares_; // one a square of the sheet, null a comma's place
    std::vector<int> commaOf_; // per square, the comma's place on its right edge; -1 none
    core::Writing shown_; // what the squares and commas show
    Rules *paper_ = nullptr;
    int marked_ = -1; // its description is the verdict, not its digit
    std::vector<int> wrong_; // marked as written wrong so far
    bool coloured_ = true;
};
