// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QtGlobal>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

namespace platform {

bool screenConfigured(std::string *)
{
    return true; // the page is the screen
}

std::string screenSettings()
{
    return "QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM").toStdString();
}

void preferUtf8Locale()
{
    // The browser hands Qt text as UTF-16: nothing to switch.
}

FontWarmup::FontWarmup() = default; // the fonts are in the program: nothing to read ahead

void installFonts()
{
    // A browser lends a page none of the machine's fonts: they travel in the
    // program's resources. "MS Sans Serif" is drawn as Arial's metric twin.
    for (const char *file : {":/contarello/fonts/LiberationSans-Regular.ttf",
             ":/contarello/fonts/LiberationSans-Bold.ttf", ":/contarello/fonts/ComicNeue-Regular.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

namespace {
struct Presented
{
    QPointer<QObject> context;
    std::function<void()> work;
};
} // namespace

void afterPresented(QObject *context, std::function<void()> work)
{
    // The page's paints reach the canvas in the browser's next animation
    // frame; a task queued from that frame runs once it has been shown.
    emscripten_request_animation_frame(
        [](double, void *pending) -> EM_BOOL {
            emscripten_async_call(
                [](void *p) {
                    const std::unique_ptr<Presented> presented(static_cast<Presented *>(p));
                    if (presented->context)
                        presented->work();
                },
                pending, 0);
            return EM_FALSE;
        },
        new Presented{context, std::move(work)});
}

} // namespace platform
