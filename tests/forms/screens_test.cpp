// SPDX-License-Identifier: GPL-3.0-or-later
// Placement with two screens (a desk monitor and a projector to its right,
// from the offscreen platform's configuration file): the verdict window and
// the message boxes open on the screen the exercise window stands on.
#include "script.h"

#include "toolkit/placement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// True when rect, frame included, stands centred on screen (within rounding).
bool centredOn(const QRect &rect, const QScreen *screen)
{
    return (rect.center() - screen->availableGeometry().center()).manhattanLength() <= 2;
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("desk"));
    }

    void firstWindowOnThePrimaryScreen()
    {
        ExerciseWindow exercise;
        toolkit::centreOnScreen(&exercise);
        exercise.show();
        QVERIFY(QTest::qWaitForWindowExposed(&exercise));
        QTRY_VERIFY2(centredOn(exercise.frameGeometry(), QGuiApplication::primaryScreen()),
            qPrintable(describe(exercise.frameGeometry())));
    }

    void laterWindowsOnTheExerciseWindowsScreen_data()
    {
        QTest::addColumn<int>("screen"); // where the child put the exercise window
        QTest::newRow("desk") << 0;
        QTest::newRow("projector") << 1;
    }

    void laterWindowsOnTheExerciseWindowsScreen()
    {
        QFETCH(int, screen);
        const QScreen *target = QGuiApplication::screens().at(screen);
        Windows w;
        w.exercise.move(target->availableGeometry().topLeft() + QPoint(40, 30));
        QTRY_COMPARE(QGuiApplication::screenAt(w.exercise.frameGeometry().center()), target);

        play(w, "+|1|OK1|1|OK2|2|VAI");
        QVERIFY(w.verdict.isVisible());
        QTRY_VERIFY2(
            centredOn(w.verdict.frameGeometry(), target), qPrintable(describe(w.verdict.frameGeometry())));

        clickOn(w.inVerdict("verdictButton"));
        DialogWatcher watcher;
        play(w, "-|a|OK1");
        QTRY_COMPARE(watcher.seen.size(), 1);
        QVERIFY2(centredOn(watcher.seen[0].frame, target), qPrintable(describe(watcher.seen[0].frame)));
    }

    // A verdict window closed at once and then moved by the child stays
    // where the child left it at the next verdict: nothing from its first
    // showing brings it back to the centre.
    void movedWindowLeftAlone()
    {
        Windows w;
        QElapsedTimer sinceShown;
        sinceShown.start();
        play(w, "+|1|OK1|1|OK2|2|VAI");
        clickOn(w.inVerdict("verdictButton"));
        QVERIFY(w.verdict.isHidden());
        const QPoint left(60, 50);
        w.verdict.move(left);
        play(w, "VAI");
        QVERIFY(w.verdict.isVisible());
        // Whatever would move it again acts within a second of its first
        // showing: watch it for that long.
        QVERIFY2(!QTest::qWaitFor([&] { return w.verdict.pos() != left; }, 1200 - int(sinceShown.elapsed())),
            qPrintable(describe(w.verdict.frameGeometry())));
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
