// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two dialogs every refusal and every escaped error uses.

#include <QString>

class QWidget;

namespace toolkit {

// The program's title, from the executable's name: every box's caption.
QString applicationTitle();

// A modal message with one "OK", centred on the screen, captioned with the
// title, at the scale of the window of over (scaling.h).
void ShowMessage(const QWidget *over, const QString &text);

// The box in which an error that escaped a handler of over is shown.
void showErrorBox(const QWidget *over, const QString &message);

} // namespace toolkit
