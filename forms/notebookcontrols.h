// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno's labels, push buttons and check boxes as it draws them, and its keypad:
// places and sizes in pixels before scaling, times the window's factor.

#include "sheetsquares.h"

#include <QRect>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// A label of the window, its text pixels high.
QLabel *addLabel(QWidget *window, const Scaled &scale, QRect at, int pixels, bool bold = false);

// A button of the window, 40 high; name is what a screen reader calls it.
QPushButton *addButton(
    QWidget *window, const Scaled &scale, const QString &caption, const QString &name, QPoint at, int width);

// A check box of the window, as high as a button; its caption is its name.
QCheckBox *addCheckBox(QWidget *window, const Scaled &scale, const QString &caption, QPoint at, int width);

// The keypad's keys from topLeft, three a row: the digits, "togli la
// cifra" (Backspace), "a capo" (Tab, on to the next row) and under the 0
// the comma. Each hands its key, and what it types, to press.
void addKeypad(QWidget *window, const Scaled &scale, QPoint topLeft,
    std::function<void(int key, const QString &text)> press);
