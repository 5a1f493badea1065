// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "accessibility.h"
#include "core/shell_text.h"
#include "guard.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#ifndef Q_OS_WIN
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>
#endif

namespace platform {

bool screenConfigured()
{
#ifdef Q_OS_WIN
    return true;
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

#ifndef Q_OS_WIN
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
#endif

void preferUtf8Locale()
{
#ifndef Q_OS_WIN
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
#endif
}

FontWarmup::FontWarmup()
{
#ifndef Q_OS_WIN
    // (Fontconfig is thread-safe.) Windows has nothing to read ahead.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmup::~FontWarmup()
{
    join();
}

void FontWarmup::join()
{
    if (thread_.joinable())
        thread_.join();
}

namespace {
// The classic desktop's default system colours: what the forms mean by the
// window-text colour and the button face. Taken from the desktop's scheme
// instead, a dark one would put white digits on the forms' white boxes.
QPalette classicPalette()
{
    const QColor black(0, 0, 0), white(255, 255, 255), face(192, 192, 192), shadow(128, 128, 128);
    QPalette p;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? shadow : black;
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Base, disabled ? face : white);
        p.setColor(group, QPalette::AlternateBase, QColor(224, 224, 224));
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Dark, shadow);
        p.setColor(group, QPalette::Shadow, black);
        p.setColor(group, QPalette::BrightText, white);
        // Selection and focus frame: navy under white text, readable on
        // every background the forms set.
        p.setColor(group, QPalette::Highlight, disabled ? shadow : QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, shadow);
    }
    return p;
}

// The forms name the original desktop's fonts. Where a machine lacks one, its
// stand-in takes its place (Qt looks at substitutes only for a family it does
// not have): Liberation Sans, Arial's metric twin, for "Arial" and "MS Sans
// Serif" on Linux, and Comic Neue for "Balloon" everywhere. Windows has the
// first two itself (its "MS Sans Serif" comes in exactly the forms' sizes);
// one without them gets Arial's, or Liberation Sans. Comic Neue
// travels with the Windows program, in the fonts folder beside it.
void installFonts()
{
#ifdef Q_OS_WIN
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file :
        fonts.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
#else
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
#endif
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Balloon"), QStringLiteral("Comic Neue"));
}
} // namespace

void initApplication(QApplication &app)
{
    // One look on every desktop, whatever theme the machine has: the style,
    // the system colours and the dialogs' font ("MS Sans Serif" 11 px).
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(classicPalette());
    installFonts();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    app.setApplicationName(QString::fromStdString(core::titleFromPath(path)));
    app.setDesktopFileName(QStringLiteral("io.github.contarello.contarello"));
    installAccessibility();
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/contarello/icon.png")));
}

namespace {
class FirstPaintFilter : public QObject
{
public:
    FirstPaintFilter(QWidget *window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen, not in the middle of it.
            QTimer::singleShot(0, parent(), [work = std::move(work_)] { guard(work); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};
} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    window->installEventFilter(new FirstPaintFilter(window, std::move(work)));
}

} // namespace platform
