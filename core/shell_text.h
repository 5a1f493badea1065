// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace core {

// The application title from the executable's path: the file name cut at its
// first ".", every character after the first in lower case.
std::string titleFromPath(std::string_view path);

// The error box's text: a "." is added unless the message is empty or already
// ends in "." or a character that sorts before it.
std::string errorBoxText(std::string_view message);

} // namespace core
