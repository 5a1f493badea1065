// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's set-up and the work deferred past its first frame.

#include <functional>

class QApplication;
class QWidget;

namespace toolkit {

// Style, title (from the executable's name) and desktop name of the program.
void initApplication(QApplication &app);

// The window icon; not needed for the first frame.
void setApplicationIcon();

// Runs work once, as soon as window has painted for the first time: what the
// first frame does not need waits until the child can see the window.
void afterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace toolkit
