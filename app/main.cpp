// Start-up: the application, the exercise window (the main one), the hidden
// verdict window, then the event loop until the exercise window closes.

#include "Unit1.h"
#include "Unit2.h"
#include "platform/labels.h"
#include "platform/shell.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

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
    QApplication app(qtArgc, qtArgv);
    platform::initApplication(app);

    TForm1 form1;
    TForm2 form2(&form1);
    form1.setVerdictWindow(&form2);

    form1.move(form1.screen()->availableGeometry().center() - form1.rect().center());
    form1.show();
    platform::afterFirstPaint(&form1, [&form1, &form2] {
        platform::setApplicationIcon();
        platform::warmFonts(&form1);
        form2.preload();
    });
    return app.exec();
}
