// SPDX-License-Identifier: GPL-3.0-or-later
#include "library_kind.h"

#include <QtEndian>

namespace libraryKind {

QByteArray forAnotherMachine(QByteArray library)
{
    // The PE file header's machine field, just after the "PE\0\0" signature.
    const auto pe = qFromLittleEndian<quint32>(library.constData() + 0x3c);
    qToLittleEndian<quint16>(0xaa64, library.data() + pe + 4); // ARM64
    return library;
}

const char *const notOurFormat = "not a PE file";
const char *const programRefused = "not a shared object";

} // namespace libraryKind
