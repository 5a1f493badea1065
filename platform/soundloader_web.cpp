// SPDX-License-Identifier: GPL-3.0-or-later
// A page loads no library of its own at run time: its module (Web Audio) is
// linked into the program.
#include "soundloader.h"

#include "soundmodule.h"

extern "C" const ContarelloSoundModule *contarello_sound_module();

namespace platform {

QString soundModulePath()
{
    return {};
}

const ContarelloSoundModule *openSoundModule(const QString &, QString *)
{
    return contarello_sound_module();
}

} // namespace platform
