// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's aids (core/aids.h), beside the window's own controls:
// their row of buttons, the times table beside the grid, lit where the
// judge's sentence names a fact of the tables, the sheet zoomed, the high
// contrast and the font. The window grows into the screen's free room for
// the table and the zoomed sheet; what still does not fit, the sheet,
// scrolls, with the square being written kept in view.

#include "core/aids.h"
#include "core/judge.h"
#include "sheetsquares.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <map>

class QPushButton;
class QScrollArea;
class QWidget;
class SheetView;
class TimesTable;

class NotebookAids : public QObject
{
public:
    static constexpr int kRowHeight = 50; // the aids' buttons, under the window's
    // A window of size (before scaling) with the aids asked at its start.
    static QSize baseSize(QSize size, const core::Aids &aids);
    // The family the font aid takes: wanted where the system has it, else
    // empty (the program's own).
    static QString familyFor(const QString &wanted);

    // The buttons from rowTop (before scaling), in window, whose sheet is
    // sheet; the aids asked put on once the sheet is laid out.
    NotebookAids(QWidget *window, SheetView *sheet, const Scaled &scale, int rowTop, core::Aids aids);

    // The sheet's place in the window (before the zoom), which a note above
    // it moves down and shortens; the zoomed sheet in it, or scrolling.
    void placeSheet(const QRect &paper);
    // After the window has laid a sheet out: the lit fact goes.
    void sheetLaidOut();
    // After VAI: the fact of the tables the sentence names, lit.
    void judged(const core::Judgement &judgement);

    const core::Aids &aids() const { return aids_; }
    TimesTable *table() const { return table_; }
    void setTimesTable(bool on);
    void setZoom(double zoom);
    void setContrast(bool on);
    void setDyslexicFont(bool on);

private:
    void addButtons(int rowTop);
    void applyLook();
    void applyLettering();
    void keepInView(QWidget *square);
    // The window's size and its controls' places for the table and the
    // sheet's zoom, as far as the screen holds them.
    void grow();
    QRect placed(QWidget *child, int dx, int dy, double down);

    QWidget *window_;
    SheetView *sheet_;
    Scaled scale_;
    core::Aids aids_;
    QString family_; // the font aid's, where the system has it
    QSize classic_; // the window's size without the aids' room
    QRect paper_; // where the sheet stands unzoomed
    TimesTable *table_ = nullptr;
    QPointer<QScrollArea> scroll_; // while the sheet is zoomed
    QPushButton *tableButton_ = nullptr;
    QPushButton *zoomButton_ = nullptr;
    QPushButton *contrastButton_ = nullptr;
    QPushButton *dyslexicButton_ = nullptr;
    bool lettered_ = false; // the window's letters as the font aid has them
    // The controls' places as the window put them, and as grown.
    std::map<QWidget *, QRect> base_, grown_;
};
