// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's set-up and the two dialogs every error and refusal uses.

#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace platform {

// Style, title (from the executable's name) and desktop name of the program.
void initApplication(QApplication &app);

// The window icon; not needed for the first frame.
void setApplicationIcon();

// Runs work once, as soon as window has painted for the first time: what the
// first frame does not need waits until the child can see the window.
void afterFirstPaint(QWidget *window, std::function<void()> work);

QString applicationTitle();

// A modal message with one "OK", centred on the screen, captioned with the title.
void ShowMessage(const QString &text);

// The box in which an error that escaped a handler is shown.
void showErrorBox(const QString &message);

} // namespace platform
