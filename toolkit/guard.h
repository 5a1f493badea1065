// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace toolkit {

// Runs one event handler; an error escaping it goes to the error box and the
// program carries on. Nothing is ever thrown through Qt's event loop.
void guard(const std::function<void()> &handler) noexcept;

} // namespace toolkit
