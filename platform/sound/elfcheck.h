// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a file is a whole shared object for this machine. Opening a
// truncated one maps pages past its end, and the first touch of them kills
// the program with SIGBUS: an interrupted upgrade or a full disk must not.

#include <string>

namespace platform {

// False, with the reason, unless the file is an ELF shared object of this
// program's class, byte order and machine whose headers and loadable segments
// all lie inside it.
bool sharedObjectIsWhole(const std::string &path, std::string *why);

} // namespace platform
