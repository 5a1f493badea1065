// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise at a touch panel: whole exercises by taps alone on the keypad
// and the buttons, one press for one tap, the focus where the keys leave it,
// and the forms drawn larger.

#include "harness.h"
#include "toolkit/dialogs.h"
#include "toolkit/labels.h"
#include "toolkit/scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>

#include <cmath>

namespace {
QPointingDevice *touchScreen = nullptr;

// A finger's tap in the middle of a control.
void tap(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::touchEvent(window, touchScreen).press(0, at, window);
    QTest::touchEvent(window, touchScreen).release(0, at, window);
}

// The keypad key that types c ('\b': the one that deletes).
const char *keyFor(QChar c)
{
    static const char *const digits[] = {"digitKey0", "digitKey1", "digitKey2", "digitKey3", "digitKey4",
        "digitKey5", "digitKey6", "digitKey7", "digitKey8", "digitKey9"};
    if (c == u'-')
        return "minusKey";
    if (c == u'\b')
        return "deleteKey";
    return digits[c.digitValue()];
}

struct TouchWindows : Windows
{
    explicit TouchWindows(double scale = 1.0) : Windows(scale) { exercise.showKeypad(true); }

    void tapKeys(const QString &keys)
    {
        for (const QChar c : keys)
            tap(inExercise(keyFor(c)));
    }
    void tapOn(const char *name) { tap(inExercise(name)); }
};
} // namespace

class TouchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestApplication();
        touchScreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    }

    void touchScreenIsFound() { QVERIFY(toolkit::hasTouchScreen()); }

    void wholeExerciseByTaps_data()
    {
        QTest::addColumn<QByteArray>("operation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("remainder");
        QTest::newRow("12 + 30 = 42") << QByteArray("additionButton") << "12"
                                      << "30"
                                      << "42"
                                      << "BRAVISSIMO"
                                      << "";
        // A slip mended with the delete key, and a negative answer.
        QTest::newRow("12 - 30 = -18") << QByteArray("subtractionButton") << "12"
                                       << "30"
                                       << "-19\b8"
                                       << "BRAVISSIMO"
                                       << "";
        QTest::newRow("6 x 7 = 41, wrong") << QByteArray("multiplicationButton") << "6"
                                           << "7"
                                           << "41"
                                           << "ATTENZIONE"
                                           << "";
        QTest::newRow("17 : 5 = 3 remainder 2") << QByteArray("divisionButton") << "17"
                                                << "5"
                                                << "3"
                                                << "BRAVISSIMO"
                                                << "ed il resto \u00e8: 2";
        QTest::newRow("-8 x -3 = 24") << QByteArray("multiplicationButton") << "-8"
                                      << "-3"
                                      << "24"
                                      << "BRAVISSIMO"
                                      << "";
    }

    void wholeExerciseByTaps()
    {
        QFETCH(QByteArray, operation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        QFETCH(QString, headline);
        QFETCH(QString, remainder);
        TouchWindows w;
        DialogWatcher watcher;
        w.tapOn(operation.constData());
        w.tapKeys(first);
        w.tapOn("firstOkButton");
        w.tapKeys(second);
        w.tapOn("secondOkButton");
        QCOMPARE(w.exerciseText("firstDisplay"), first);
        QCOMPARE(w.exerciseText("secondDisplay"), second);
        w.tapKeys(answer);
        w.tapOn("vaiButton");
        QTRY_VERIFY(w.verdict.isVisible());
        QCOMPARE(watcher.seen.size(), 0);
        // The answer as typed, the slip mended.
        QString typed;
        for (const QChar c : answer)
            if (c == u'\b')
                typed.chop(1);
            else
                typed.append(c);
        QCOMPARE(w.verdictText("answerLabel"), typed);
        QCOMPARE(w.verdictText("headlineLabel"), headline);
        if (remainder.isEmpty())
            QVERIFY(!w.inVerdict("remainderLabel")->isVisible());
        else
            QCOMPARE(w.verdictText("remainderLabel"), remainder);
        // Closed by a tap on its button, back to the exercise.
        tap(w.inVerdict("verdictButton"));
        QTRY_VERIFY(!w.verdict.isVisible());
        QVERIFY(w.exercise.isVisible());
    }

    // A tap is one press, never one more from the mouse event Qt makes of it.
    void oneTapOnePress()
    {
        TouchWindows w;
        DialogWatcher watcher;
        w.tapOn("additionButton");
        w.tapKeys("5");
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("5"));
        w.tapKeys("5\b\b-");
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("-"));
        // "-" is no number: one tap on OK, one message.
        w.tapOn("firstOkButton");
        // (The box is modal: by the time the tap is handled, it came and went.)
        QCoreApplication::processEvents();
        QCOMPARE(watcher.seen.size(), 1);
        QVERIFY(w.inExercise("firstOkButton")->isVisible());
    }

    // The keys never take the focus: the box keeps it, Tab never meets a key,
    // and with no box focused a key does nothing.
    void keysLeaveTheFocus()
    {
        TouchWindows w;
        for (QAbstractButton *key : w.inExercise("keypad")->findChildren<QAbstractButton *>())
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        QWidget *before = QApplication::focusWidget();
        w.tapKeys("7");
        QCOMPARE(QApplication::focusWidget(), before);
        QCOMPARE(w.inExercise("firstBox")->isVisible(), false);

        w.tapOn("additionButton");
        QWidget *first = w.inExercise("firstEntry");
        QCOMPARE(QApplication::focusWidget(), first);
        w.tapKeys("3");
        QCOMPARE(QApplication::focusWidget(), first);
        w.tapOn("firstOkButton");
        QCOMPARE(QApplication::focusWidget(), w.inExercise("secondEntry"));
        w.tapKeys("4");
        QCOMPARE(w.exerciseText("secondDisplay"), QStringLiteral("4"));
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("3"));

        // Tab's round: ESCI, the two boxes, Cancella, and no key.
        QStringList round;
        for (int i = 0; i < 4; ++i) {
            typeInto(&w.exercise, QStringLiteral("\t"));
            round << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(round, QStringList({"cancellaButton", "esciButton", "firstEntry", "secondEntry"}));
        // On "Cancella" no box has the focus: the keys type nowhere.
        typeInto(&w.exercise, QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cancellaButton"));
        w.tapKeys("9\b");
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("3"));
        QCOMPARE(w.exerciseText("secondDisplay"), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cancellaButton"));
    }

    // While the verdict is on show, a key types into the answer, as a key
    // would once the child comes back to the exercise.
    void keyWithTheVerdictOnShow()
    {
        TouchWindows w;
        w.tapOn("additionButton");
        w.tapKeys("1");
        w.tapOn("firstOkButton");
        w.tapKeys("1");
        w.tapOn("secondOkButton");
        w.tapKeys("3");
        w.tapOn("vaiButton");
        QTRY_VERIFY(w.verdict.isActiveWindow());
        QCOMPARE(w.exerciseText("answerDisplay"), QStringLiteral("0"));
        w.tapKeys("2");
        QCOMPARE(w.exerciseText("answerDisplay"), QStringLiteral("2"));
    }

    // A finger held down, or a second finger, is still one press of the first key.
    void longPressAndTwoFingers()
    {
        TouchWindows w;
        w.tapOn("additionButton");
        QWidget *seven = w.inExercise("digitKey7");
        QWidget *eight = w.inExercise("digitKey8");
        const QPoint at7 = seven->mapTo(&w.exercise, seven->rect().center());
        const QPoint at8 = eight->mapTo(&w.exercise, eight->rect().center());
        QTest::touchEvent(&w.exercise, touchScreen).press(0, at7, &w.exercise);
        // Held past the press-and-hold time: the hold is the input here.
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("0"));
        QTest::touchEvent(&w.exercise, touchScreen).release(0, at7, &w.exercise);
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("7"));

        QTest::touchEvent(&w.exercise, touchScreen).press(0, at7, &w.exercise);
        QTest::touchEvent(&w.exercise, touchScreen).stationary(0).press(1, at8, &w.exercise);
        QTest::touchEvent(&w.exercise, touchScreen).release(0, at7, &w.exercise).stationary(1);
        QTest::touchEvent(&w.exercise, touchScreen).release(1, at8, &w.exercise);
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("77"));
    }

    // Hidden, the keypad leaves the classic window as it was, to the pixel.
    void hiddenKeypadLeavesTheClassicWindow()
    {
        Windows classic;
        const QImage before = classic.exercise.grab().toImage();
        QCOMPARE(classic.exercise.size(), QSize(603, 366));
        QVERIFY(!classic.inExercise("keypad")->isVisible());
        classic.exercise.showKeypad(true);
        QCOMPARE(classic.exercise.size(), QSize(799, 366));
        classic.exercise.showKeypad(false);
        QCOMPARE(classic.exercise.size(), QSize(603, 366));
        QCOMPARE(classic.exercise.grab().toImage(), before);
    }

    // Scaled, every control keeps its place and size times the factor, text and
    // frames included.
    void scaledForm_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("2") << 2.0;
        QTest::newRow("2.37 (1920 x 1080)") << 2.37;
        QTest::newRow("4.78 (3840 x 2160)") << 4.78;
    }

    void scaledForm()
    {
        QFETCH(double, factor);
        TouchWindows plain;
        TouchWindows scaled(factor);
        const auto near = [factor](int got, int base) { return std::abs(got - base * factor) <= 1.0; };
        QVERIFY(near(scaled.exercise.width(), plain.exercise.width()));
        QVERIFY(near(scaled.exercise.height(), plain.exercise.height()));
        for (QWidget *w : plain.exercise.findChildren<QWidget *>()) {
            if (qobject_cast<toolkit::AutoSizeLabel *>(w))
                continue; // sized by their text, below
            const QWidget *big = scaled.inExercise(w->objectName().toLatin1().constData());
            QVERIFY2(big, qPrintable(w->objectName()));
            const QRect a = w->geometry(), b = big->geometry();
            QVERIFY2(near(b.x(), a.x()) && near(b.y(), a.y()) && near(b.width(), a.width())
                    && near(b.height(), a.height()),
                qPrintable(w->objectName()));
            QVERIFY2(std::abs(big->font().pixelSize() - w->font().pixelSize() * factor) <= 0.5,
                qPrintable(w->objectName()));
        }
        // A heading fits its larger text.
        const QWidget *heading = scaled.inExercise("multiplicationHeading");
        QVERIFY(heading->width() >= plain.inExercise("multiplicationHeading")->width() * factor * 0.9);
        // The panels' sunken frame, drawn thicker.
        QCOMPARE(scaled.inExercise<QFrame>("firstBox")->lineWidth(), int(std::lround(2 * factor)));
        // Typed into, the number keeps its right edge where it was, times the factor.
        for (TouchWindows *w : {&plain, &scaled}) {
            w->tapOn("additionButton");
            w->tapKeys("1234");
        }
        QCOMPARE(scaled.exerciseText("firstDisplay"), QStringLiteral("1234"));
        const QRect small = plain.inExercise("firstDisplay")->geometry();
        const QRect large = scaled.inExercise("firstDisplay")->geometry();
        QVERIFY(near(large.x() + large.width(), small.x() + small.width()));
        QVERIFY(large.width() >= small.width() * factor * 0.9);
    }

    // As large as the screen holds, frame included: never beyond its available
    // area, and at least 80% of its width or height.
    void fillingTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::newRow("1920 x 1080, panel below") << QRect(0, 0, 1920, 1040);
        QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160);
        QTest::newRow("1366 x 768, second screen") << QRect(1920, 0, 1366, 768);
        QTest::newRow("1024 x 768, a 4:3 projector") << QRect(0, 0, 1024, 768);
        QTest::newRow("1080 x 1920, upright") << QRect(0, 0, 1080, 1920);
    }

    void fillingTheScreen()
    {
        QFETCH(QRect, available);
        const QMargins frame = toolkit::frameAllowance();
        const double factor = toolkit::fillingScale(TouchWindows().exercise.size(), available, frame);
        TouchWindows w(factor);
        const QSize outer = w.exercise.size().grownBy(frame);
        QVERIFY2(outer.width() <= available.width() && outer.height() <= available.height(),
            qPrintable(QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height())));
        QVERIFY(outer.width() >= 0.8 * available.width() || outer.height() >= 0.8 * available.height());
    }

    // A screen smaller than the window keeps the classic size.
    void neverShrinks()
    {
        QCOMPARE(
            toolkit::fillingScale(QSize(799, 366), QRect(0, 0, 640, 480), toolkit::frameAllowance()), 1.0);
    }

    // A message and the error box take the forms' scale whole: their size,
    // their button's, and the button's outline, as the windows do.
    void boxAtScale_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<double>("factor");
        QTest::newRow("message at 2.38") << false << 2.382;
        QTest::newRow("error box at 2.38") << true << 2.382;
        QTest::newRow("error box at 4.79") << true << 4.785;
    }
    void boxAtScale()
    {
        QFETCH(bool, error);
        QFETCH(double, factor);
        const auto open = [error](const QWidget *over) {
            if (error)
                toolkit::showErrorBox(over, QStringLiteral("Division by zero"));
            else
                toolkit::ShowMessage(over, QStringLiteral(" - non \u00e8 un numero"));
        };
        DialogWatcher watcher;
        QWidget plain, board;
        toolkit::setScaleOf(&board, factor);
        open(&plain);
        open(&board);
        QCOMPARE(watcher.seen.size(), 2);
        const auto scaled = [factor](QSize plain, QSize big, const char *what) {
            const QString sizes = QStringLiteral("%1: %2 x %3 against %4 x %5 times %6")
                                      .arg(QLatin1String(what))
                                      .arg(big.width())
                                      .arg(big.height())
                                      .arg(plain.width())
                                      .arg(plain.height())
                                      .arg(factor);
            const bool near = std::abs(big.width() - factor * plain.width()) <= 0.06 * factor * plain.width()
                && std::abs(big.height() - factor * plain.height()) <= 0.06 * factor * plain.height();
            QVERIFY2(near, qPrintable(sizes));
        };
        scaled(watcher.seen[0].frame.size(), watcher.seen[1].frame.size(), "the box");
        scaled(watcher.seen[0].button.size(), watcher.seen[1].button.size(), "its button");
        QCOMPARE(outlineWidth(watcher.seen[0].button), 1);
        QVERIFY2(outlineWidth(watcher.seen[1].button) >= std::lround(factor),
            qPrintable(QString::number(outlineWidth(watcher.seen[1].button))));
    }

private:
    // How many pixels the darker outline is thick at the button's left edge,
    // on its middle row, against the face just inside it.
    static int outlineWidth(const QImage &button)
    {
        const int y = button.height() / 2;
        const int face = qGray(button.pixel(button.width() / 4, y));
        int x = 0;
        while (x < button.width() / 4 && qGray(button.pixel(x, y)) >= face - 8)
            ++x; // the background the button stands on, if any
        int width = 0;
        while (x + width < button.width() / 4 && qGray(button.pixel(x + width, y)) < face - 40)
            ++width;
        return width;
    }
};

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
