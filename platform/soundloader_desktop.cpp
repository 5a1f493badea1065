// SPDX-License-Identifier: GPL-3.0-or-later
// The desktops keep the module as a library file beside the program's own
// libraries; a page links it in.
#include "soundloader.h"

#include "modulecheck.h"
#include "soundmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace platform {

QString soundModulePath()
{
    // Only ever next to the program: no absolute path is compiled in, so an
    // installed program never reaches into the folder it was built in.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QStringLiteral(CONTARELLO_SOUND_MODULE_FROM_BINDIR);
}

const ContarelloSoundModule *openSoundModule(const QString &path, QString *why)
{
    const auto refuse = [why](const QString &reason) -> const ContarelloSoundModule * {
        *why = reason;
        return nullptr;
    };
    if (!QFile::exists(path))
        return refuse(QStringLiteral("not found"));
    std::string broken;
    if (!sharedObjectIsWhole(path, &broken))
        return refuse(QString::fromStdString(broken));
    QLibrary library(path);
    if (!library.load())
        return refuse(library.errorString());
    const auto entry = reinterpret_cast<ContarelloSoundEntry>(library.resolve(CONTARELLO_SOUND_ENTRY));
    if (!entry)
        return refuse(QStringLiteral("no symbol " CONTARELLO_SOUND_ENTRY));
    const ContarelloSoundModule *module = entry();
    if (!module || module->interfaceVersion != CONTARELLO_SOUND_INTERFACE) {
        const int version = module ? module->interfaceVersion : 0;
        return refuse(
            QStringLiteral("interface version %1, %2 expected").arg(version).arg(CONTARELLO_SOUND_INTERFACE));
    }
    return module;
}

} // namespace platform
