// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Guarda come si fa" on the quaderno: the sheet's work shown a square at
// a time, each press of "Avanti" writing the next square of the core's
// worked example (core/worked.h), the step's sentence where the verdict's
// goes.

#include "core/notebook.h"
#include "sheetsquares.h"

#include <QObject>
#include <QPoint>

#include <cstddef>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;
class SheetView;

class NotebookWorked : public QObject
{
public:
    // Its two buttons at one place, at (before scaling); the step's text in
    // sentence, after clearVerdict.
    NotebookWorked(QWidget *window, core::Notebook &notebook, SheetView *sheet, QLabel *sentence,
        const Scaled &scale, QPoint at, std::function<void()> clearVerdict);

    void showHow(); // "Guarda come si fa": the sheet emptied, nothing written yet
    void next(); // "Avanti": the next square
    // The sheet laid out afresh: the example, if any, is over.
    void sheetLaidOut();

private:
    void showing(bool on);

    QWidget *window_;
    core::Notebook &notebook_;
    SheetView *sheet_;
    QLabel *sentence_;
    std::function<void()> clearVerdict_;
    QPushButton *showButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    std::vector<core::HelpStep> steps_;
    std::size_t step_ = 0, square_ = 0; // the next square to write
};
