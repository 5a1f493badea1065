// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QtGlobal>

namespace platform {

bool screenConfigured(std::string *)
{
    return true; // there is always the desktop
}

std::string screenSettings()
{
    return "QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM").toStdString();
}

void preferUtf8Locale()
{
    // Qt takes text from Windows as UTF-16: nothing to switch.
}

FontWarmup::FontWarmup() = default; // Qt uses the system's fonts: nothing to read ahead

void installFonts()
{
    // Windows has "MS Sans Serif" itself, in exactly the forms' sizes; one
    // without it gets Arial's, or Liberation Sans. Comic Neue travels with
    // the program, in the fonts folder beside it.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file :
        fonts.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
}

} // namespace platform
