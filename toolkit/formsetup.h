// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window built from a form gets once it is built.

class QWidget;

namespace toolkit {

// Completes a window built from a form: fonts get the pixel sizes its widgets
// carry in their "pixelSize" property, then every label on show fits its text,
// and the whole form takes the forms' scale (scaling.h).
void finishForm(QWidget *form);

// Loads every font a window uses, ahead of its first use.
void warmFonts(QWidget *form);

} // namespace toolkit
