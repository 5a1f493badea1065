// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the sound module is and how it is opened: a library found beside
// the program and checked whole before it is loaded, or one linked in.

#include <QString>

struct ContarelloSoundModule;

namespace platform {

// Where the module is looked for, relative to the executable, in a build
// tree and an installation alike; empty where it is linked in.
QString soundModulePath();

// The module's entry, or null with the reason in why. path is ignored where
// the module is linked in.
const ContarelloSoundModule *openSoundModule(const QString &path, QString *why);

} // namespace platform
