// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application, the exercise window (the main one), the hidden
// verdict window, then the event loop until the exercise window closes.

#include "Unit1.h"
#include "Unit2.h"
#include "platform/application.h"
#include "platform/formsetup.h"
#include "platform/placement.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {
// Qt's platform plugin ends the process with abort() when no screen can be
// opened (a DISPLAY set to a server that is gone, a platform that cannot
// load). Until the application stands, its messages are held back; a fatal
// one becomes the same single line as for no screen at all.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.emplace_back(type, message);
        return;
    }
    std::fprintf(stderr,
        "contarello: impossibile aprire lo schermo (DISPLAY=%s, WAYLAND_DISPLAY=%s, QT_QPA_PLATFORM=%s)\n",
        qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData(),
        qgetenv("QT_QPA_PLATFORM").constData());
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("contarello: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostati)\n",
            stderr);
        return 1;
    }

    // The program takes no arguments: Qt sees only its name.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
    platform::initApplication(app);

    TForm1 form1;
    TForm2 form2;
    form1.setVerdictWindow(&form2);

    platform::centreOnScreen(&form1);
    form1.show();
    platform::afterFirstPaint(&form1, [&form1, &form2] {
        platform::setApplicationIcon();
        platform::warmFonts(&form1);
        form2.preload();
    });
    return app.exec();
}
