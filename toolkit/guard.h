// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace toolkit {

// Runs one event handler of over; an error escaping it goes to the error
// box, over over's window, and the program carries on. Nothing is ever
// thrown through Qt's event loop.
void guard(const QWidget *over, const std::function<void()> &handler) noexcept;

} // namespace toolkit
