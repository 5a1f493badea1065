// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application, the exercise window (the main one), the hidden
// verdict window, then the event loop until the exercise window closes.

#include "core/aids.h"
#include "core/link.h"
#include "exercisewindow.h"
#include "mode.h"
#include "notebookwindow.h"
#include "platform/capabilities.h"
#include "platform/startup.h"
#include "toolkit/application.h"
#include "toolkit/formsetup.h"
#include "toolkit/placement.h"
#include "toolkit/scaling.h"
#include "toolkit/text.h"
#include "verdictwindow.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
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
    std::fprintf(
        stderr, "contarello: impossibile aprire lo schermo (%s)\n", platform::screenSettings().c_str());
    // Qt's own reasons stay, indented under ours, for whoever has to mend it.
    heldMessages.emplace_back(type, message);
    for (const auto &held : heldMessages) {
        for (const QString &line : held.second.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            std::fprintf(stderr, "  %s\n", qUtf8Printable(line));
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// Where option stands on the command line; 0 when it is not there.
int optionAt(int argc, char *argv[], const char *option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return i;
    return 0;
}

// What any desktop program answers from a console, without opening a screen.
// Anything else on the command line but --lim, --quaderno, --decimali,
// --incolonna and the quaderno's aids (core/aids.h) is ignored.
bool answeredFromConsole(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("contarello %s\n", CONTARELLO_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(
                "Uso: contarello [--lim] [--quaderno [ESERCIZIO] [--decimali N] [--incolonna] [AIUTI]]\n"
                "     contarello --help | --version\n"
                "Esercizi delle quattro operazioni in colonna, per la scuola primaria.\n"
                "\n"
                "  --lim        per la lavagna interattiva (LIM): finestre grandi quanto lo\n"
                "               schermo e un tastierino per scrivere i numeri toccando\n"
                "  --quaderno   il quaderno: l'operazione in colonna, cifra per cifra, con\n"
                "               l'errore trovato e la prova; ESERCIZIO la prepara, per\n"
                "               esempio 47+38, 850+107+46, 72-45, 23x45, 412:4, e con la\n"
                "               virgola 12,5+3,75, 2,5x1,5, 7,5:2,5 oppure 3,5x100\n"
                "  --decimali N con --quaderno, una divisione con il quoziente fino a N cifre\n"
                "               dopo la virgola (da 0 a 3), per esempio 17:4 --decimali 2\n"
                "  --incolonna  con --quaderno, \"Incolonna tu\": nell'addizione e nella\n"
                "               sottrazione il bambino scrive anche i numeri in colonna\n"
                "\n"
                "Gli AIUTI del quaderno (legge 170/2010), anche dalla finestra:\n");
            std::fputs(core::aidsHelp().data(), stdout);
            std::printf("\n"
                        "  --help       mostra questo aiuto\n"
                        "  --version    mostra la versione\n"
                        "\n"
                        "Su uno schermo tattile il tastierino compare anche senza --lim.\n");
            return true;
        }
    }
    return false;
}
// Shows the program's main window centred; in a page it stays centred as
// the browser's area changes (a window resized, a tablet turned).
void showMain(QWidget *window, const Mode &mode)
{
    toolkit::centreOnScreen(window);
    toolkit::showWindow(window);
    if (mode.place == Mode::Place::Page)
        QObject::connect(window->screen(), &QScreen::availableGeometryChanged, window,
            [window] { toolkit::centreOnScreen(window); });
}

// What follows an option on the command line, unless it is another option.
const char *valueAfter(int argc, char *argv[], int at)
{
    return at != 0 && at + 1 < argc && argv[at + 1][0] != '-' ? argv[at + 1] : nullptr;
}

// How a teacher prepared the quaderno: the exercise (when given), the
// quotient's decimal places as typed (when asked), "Incolonna tu".
struct Prepared
{
    const char *exercise = nullptr;
    std::optional<std::string_view> quotientDecimals;
    bool lineUp = false;
};

// The quaderno, with the exercise a teacher prepared laid out, until its
// window closes.
int runNotebook(QApplication &app, const Mode &mode, const Prepared &prepared)
{
    core::ParsedItem parsed;
    const char *text = prepared.exercise;
    if (text) {
        parsed = core::parseLink(text, prepared.quotientDecimals);
        if (!parsed.item)
            std::fprintf(stderr, "contarello: %s\n", parsed.error.c_str());
    }
    // As large as the screen holds it, with the keypad beside the grid or,
    // where that holds it larger (an upright tablet), under it.
    const auto filling = [&](bool below) {
        return toolkit::fillingScale(NotebookWindow::baseSize(mode, below),
            app.primaryScreen()->availableGeometry(),
            mode.frameless() ? QMargins() : toolkit::frameAllowance(), mode.leastScale());
    };
    const bool below = mode.fillsScreen() && mode.keypad() && filling(true) > filling(false);
    const double scale = mode.fillsScreen() ? filling(below) : 1.0;
    NotebookWindow notebook(mode, scale, parsed.item, below);
    notebook.setLineUp(prepared.lineUp);
    // Said in the window too, where the teacher looks.
    if (!parsed.error.empty())
        notebook.refuseLink(text, parsed.error);
    showMain(&notebook, mode);
    toolkit::afterFirstPaint(&notebook, [&notebook] {
        toolkit::setApplicationIcon();
        notebook.preload();
    });
    return app.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    if (answeredFromConsole(argc, argv))
        return 0;
    if (std::string why; !platform::screenConfigured(&why)) {
        std::fprintf(stderr, "contarello: nessuno schermo disponibile (%s)\n", why.c_str());
        return 1;
    }

    platform::preferUtf8Locale();

    const bool lim = optionAt(argc, argv, "--lim") != 0;
    const int quaderno = optionAt(argc, argv, "--quaderno");
    Prepared prepared;
    prepared.exercise = valueAfter(argc, argv, quaderno);
    if (const int at = optionAt(argc, argv, "--decimali"); at != 0) {
        const char *typed = valueAfter(argc, argv, at);
        prepared.quotientDecimals = typed ? std::string_view(typed) : std::string_view();
    }
    prepared.lineUp = optionAt(argc, argv, "--incolonna") != 0;

    // Qt sees only the program's name: no option of Qt's applies here.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    platform::FontWarmup fonts;
    QApplication app(qtArgc, qtArgv);
    fonts.join();
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : heldMessages) {
        // A console without a login session (su, ssh -T) has no runtime
        // folder; Qt falls back to one of its own and need not say so.
        if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
            continue;
        qt_message_output(type, QMessageLogContext(), message);
    }
    heldMessages.clear();
    toolkit::initApplication(app);

    // At the board: a keypad to type by touch, and every window at the scale
    // that fills the screen with the exercise window; on a touch screen, the
    // keypad. Where the window is the whole screen (a web page), it fills it.
    Mode mode;
    mode.place = platform::windowIsTheScreen() ? Mode::Place::Page
        : lim                                  ? Mode::Place::Board
                                               : Mode::Place::Desktop;
    mode.touchScreen = toolkit::hasTouchScreen();
    // The aids a teacher asked for, in a desktop shortcut or a link.
    const core::AskedAids aids = core::aidsAsked(std::vector<std::string_view>(argv, argv + argc));
    if (!aids.error.empty())
        std::fprintf(stderr, "contarello: %s\n", aids.error.c_str());
    mode.aids = aids.aids;
    if (quaderno != 0)
        return runNotebook(app, mode, prepared);
    ExerciseWindow exercise(mode);
    VerdictWindow verdict(exercise.scale());
    exercise.setVerdictWindow(&verdict);

    showMain(&exercise, mode);
    toolkit::afterFirstPaint(&exercise, [&exercise, &verdict] {
        toolkit::setApplicationIcon();
        toolkit::warmFonts(&exercise);
        verdict.preload();
    });
    return app.exec();
}
