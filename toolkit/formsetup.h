// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window built from a form gets once it is built.

class QWidget;

namespace toolkit {

// Completes a window built from a form at factor: fonts get the pixel sizes
// its widgets carry in their "pixelSize" property, then every label on show
// fits its text, and the whole form is drawn factor times larger (scaling.h);
// boxes opened over it take the same factor (scaleOf).
void finishForm(QWidget *form, double factor);

// Loads every font a window uses, ahead of its first use.
void warmFonts(QWidget *form);

} // namespace toolkit
