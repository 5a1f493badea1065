// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Forms drawn larger, as the classic toolkit scales a form: every position,
// size, font and frame width times one factor, so that text and frames are
// drawn at the new size instead of a small picture being stretched.

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace toolkit {

// The font times factor, in pixels or points as it is given.
QFont scaledFont(QFont font, double factor);

// Scales the places and sizes of a built form's controls, its own size and
// its frames' line widths by factor; its fonts are the caller's.
void scaleGeometry(QWidget *form, double factor);

// The factor the window holding widget was drawn at (finishForm), which a
// box opened over it takes; 1 for a window never scaled, or no widget.
double scaleOf(const QWidget *widget);
void setScaleOf(QWidget *window, double factor);

// The largest factor at which a window of client size, with frame around it,
// still fits inside available; never below floor (1: at least the classic
// size; 0 where the window may shrink below it).
double fillingScale(QSize client, const QRect &available, const QMargins &frame, double floor = 1.0);

// A frame that the usual window managers' frames fit in, for a window not yet
// framed.
QMargins frameAllowance();

// Whether the machine has a touch screen among its input devices.
bool hasTouchScreen();

} // namespace toolkit
