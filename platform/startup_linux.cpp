// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QFont>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>

namespace platform {

bool screenConfigured(std::string *why)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    *why = "DISPLAY e WAYLAND_DISPLAY non sono impostati";
    return false;
}

std::string screenSettings()
{
    return "DISPLAY=" + qgetenv("DISPLAY").toStdString()
        + ", WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY").toStdString()
        + ", QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM").toStdString();
}

namespace {
const char *const localeVariables[]
    = {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
        "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

bool utf8Codeset()
{
    const char *codeset = nl_langinfo(CODESET);
    return qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0;
}
} // namespace

void preferUtf8Locale()
{
    const bool named = std::setlocale(LC_ALL, "") != nullptr;
    if (utf8Codeset())
        return;
    std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    ctype = ctype.substr(0, ctype.find_first_of(".@")) + ".UTF-8";
    const char *chosen = std::setlocale(LC_CTYPE, ctype.c_str());
    for (const char *fallback : {"C.UTF-8", "C.utf8"})
        if (!chosen)
            chosen = std::setlocale(LC_CTYPE, fallback);
    if (!chosen)
        return; // No UTF-8 locale at all: Qt's own warning is then the right word.
    ctype = chosen;

    // LC_ALL outranks LC_CTYPE; where it is set (or names no installed
    // locale, so that everything fell back to C) its value moves to LANG,
    // the lowest rank, and the categories it overrode lose their variables.
    const char *all = std::getenv("LC_ALL");
    if (!named || (all && *all)) {
        const std::string base = named ? all : "C";
        for (const char *variable : localeVariables)
            unsetenv(variable);
        setenv("LANG", base.c_str(), 1);
    }
    setenv("LC_CTYPE", ctype.c_str(), 1);
    std::setlocale(LC_ALL, "");
}

FontWarmup::FontWarmup() : thread_([] { FcInit(); }) // (Fontconfig is thread-safe.)
{
}

void installFonts()
{
    // Arial's metric twin, as Debian installs it.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace platform
