// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two dialogs every refusal and every escaped error uses.

#include <QString>

namespace toolkit {

// The program's title, from the executable's name: every box's caption.
QString applicationTitle();

// A modal message with one "OK", centred on the screen, captioned with the title.
void ShowMessage(const QString &text);

// The box in which an error that escaped a handler is shown.
void showErrorBox(const QString &message);

} // namespace toolkit
