// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {

// The program's two sounds, by their identifiers: which one goes with a
// verdict is the core's, the clip each plays the player's.
enum class Sound { Right = 1, Wrong = 2 };

} // namespace core
