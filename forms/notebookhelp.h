// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's help beside the window's own controls: "Aiuto", three
// steps at the place the cursor is at (core::Notebook::help), shown where
// the verdict's sentence goes, the third writing its place's digits; and
// "Controllo a ogni cifra", each digit marked the moment it is written
// wrong (core::wrongSoFar), silently and without the right digit.

#include "core/notebook.h"
#include "sheetsquares.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class SheetView;

class NotebookHelp : public QObject
{
public:
    struct Labels
    {
        QLabel *headline; // the verdict's
        QLabel *sentence; // where a step's text goes
    };
    // The button at aidAt and the check box at checkAt (before scaling),
    // with a key of the keypad when it stands at keypad; the step's text in
    // the sentence, after clearVerdict.
    NotebookHelp(QWidget *window, core::Notebook &notebook, SheetView *sheet, const Labels &labels,
        const Scaled &scale, QPoint aidAt, QPoint checkAt, std::optional<QPoint> keypad, bool check,
        std::function<void()> clearVerdict);

    void help(); // "Aiuto"
    void setDigitCheck(bool on);
    bool digitCheck() const { return check_; }
    QString sentence() const; // what the sentence's place shows

private:
    void checkDigits();

    QWidget *window_;
    core::Notebook &notebook_;
    SheetView *sheet_;
    QLabel *headline_;
    QLabel *sentence_;
    std::function<void()> clearVerdict_;
    QPushButton *button_ = nullptr;
    QCheckBox *checkBox_ = nullptr;
    bool check_ = false;
};
