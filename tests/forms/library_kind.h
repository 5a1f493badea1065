// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sound module's test needs to know of this system's libraries;
// tests/linux/library_kind.cpp and tests/windows/library_kind.cpp answer.

#include <QByteArray>

namespace libraryKind {

// The same library, its header saying it was built for another machine.
QByteArray forAnotherMachine(QByteArray library);

// What the module check says of a file that is not of this system's format.
extern const char *const notOurFormat;

// What a program, not a library, is refused with.
extern const char *const programRefused;

} // namespace libraryKind
