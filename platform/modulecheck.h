// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a file is a whole shared library for this machine. Opening a
// truncated one maps pages past its end, and the first touch of them kills
// the program (SIGBUS on Linux): an interrupted upgrade or a full disk must
// not. Each desktop checks its own format (an ELF shared object, a DLL) over
// the byte checks of imagecheck.h, which know no system.

#include <string>

class QString;

namespace platform {

// False, with the reason, unless the file is a shared library of this
// program's class, byte order and machine whose headers and loaded parts all
// lie inside it.
bool sharedObjectIsWhole(const QString &path, std::string *why);

} // namespace platform
