// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulecheck.h"

namespace platform {

bool sharedObjectIsWhole(const QString &, std::string *why)
{
    // A page opens no library file: its sound module is linked in.
    if (why)
        *why = "no shared libraries in a web page";
    return false;
}

} // namespace platform
