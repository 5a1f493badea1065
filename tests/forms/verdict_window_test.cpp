// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include "toolkit/sound.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every sound the verdict window asked for, in order.
QList<int> requestedSounds(const QSignalSpy &spy)
{
    QList<int> ids;
    // Each spy entry holds the arguments of one emission; the first is the sound's number.
    for (const QList<QVariant> &args : spy)
        ids << args.at(0).toInt();
    return ids;
}

// A copy of the window's words, which stays as it was when the labels change later.
struct Verdict
{
    QString headline;
    QString answer;
    QString sentence;
    QString button;
    QString remainder; // empty when the remainder line is hidden
};

Verdict verdictOf(const Windows &w)
{
    // A hidden label counts as empty whatever text it still holds. The null string returned
    // compares equal to the "" in the data rows.
    const auto shown
        = [&](const char *name) { return w.inVerdict(name)->isHidden() ? QString() : w.verdictText(name); };
    return {shown("headlineLabel"), shown("answerLabel"), shown("sentenceLabel"),
        w.inVerdict<QPushButton>("verdictButton")->text(), shown("remainderLabel")};
}

// The sentences expected under a right and a wrong answer; verdicts() picks one by the headline.
const QString kRight = QStringLiteral("\u00e8 il risultato giusto !");
const QString kWrong = QStringLiteral("non \u00e8 corretto!");

} // namespace

// Lets a list of sounds be a test data column. The macro specialises a Qt template, so it has to
// stay outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<int>)

class VerdictWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void freshWindow()
    {
        Windows w;
        QCOMPARE(w.verdict.windowTitle(), QStringLiteral("Risultato"));
        QCOMPARE(w.verdict.size(), QSize(387, 226));
        QCOMPARE(w.verdict.palette().color(QPalette::Window), QColor(128, 255, 255));
        QCOMPARE(w.inVerdict<QPushButton>("verdictButton")->text(), QStringLiteral("CHIUDI"));
        // The labels must be hidden in their own right before the first verdict, or they would
        // appear as soon as the window is shown.
        for (const char *name : {"headlineLabel", "answerLabel", "sentenceLabel", "remainderLabel"})
            QVERIFY2(w.inVerdict(name)->isHidden(), name);
    }

    // Each row gives a script and all that must follow from it. A right answer goes with sound 1
    // and stays in its box; a wrong one goes with sound 2 and the box returns to 0.
    void verdicts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QList<int>>("sounds");
        QTest::addColumn<QString>("answerBoxAfter");

        const QString right = QStringLiteral("BRAVISSIMO");
        const QString wrong = QStringLiteral("ATTENZIONE");
        QTest::newRow("42 to 12 + 30") << "+|12|OK1|30|OK2|42|VAI" << right << "42"
                                       << "" << QList<int>{1} << "42";
        QTest::newRow("41 to 12 + 30") << "+|12|OK1|30|OK2|41|VAI" << wrong << "41"
                                       << "" << QList<int>{2} << "0";
        // 5 goes into 17 three times, 15 in all, which leaves 2.
        QTest::newRow("17 : 5 answered 3") << ":|17|OK1|5|OK2|3|VAI" << right << "3"
                                           << "ed il resto \u00e8: 2" << QList<int>{1} << "3";
        // A wrong quotient shows no remainder, which would help give the answer away.
        QTest::newRow("17 : 5 answered 4") << ":|17|OK1|5|OK2|4|VAI" << wrong << "4"
                                           << "" << QList<int>{2} << "0";
        // An exact division still shows its remainder line, with 0.
        QTest::newRow("8 : 4 answered 2") << ":|8|OK1|4|OK2|2|VAI" << right << "2"
                                          << "ed il resto \u00e8: 0" << QList<int>{1} << "2";
        // Division truncates towards zero: -17 : 5 is -3, and -17 - (-15) leaves -2. Rounding down
        // would give -4 and 3 instead.
        QTest::newRow("-17 : 5 answered -3") << ":|-17|OK1|5|OK2|-3|VAI" << right << "-3"
                                             << "ed il resto \u00e8: -2" << QList<int>{1} << "-3";
        // Nothing is typed, so both operands and the answer are the 0 the boxes start with.
        QTest::newRow("0 x 0 answered 0") << "x|OK1|OK2|VAI" << right << "0"
                                          << "" << QList<int>{1} << "0";
        // $2A is 2 x 16 + 10 = 42, which is 50 - 8. The verdict and the box keep the answer as
        // typed, not in decimal.
        QTest::newRow("answer in hexadecimal") << "-|50|OK1|8|OK2|$2A|VAI" << right << "$2A"
                                               << "" << QList<int>{1} << "$2A";
        // The first operand was changed after its OK (the entry text now reads 7,
        // the display 97): the remainder belongs to 97 : 4, the division judged.
        QTest::newRow("remainder of the division judged")
            << ":|9|OK1|4|OK2|TAB|TAB|TAB|7|TAB|TAB|24|VAI" << right << "24"
            << "ed il resto \u00e8: 1" << QList<int>{1} << "24";
    }

    void verdicts()
    {
        QFETCH(QString, script);
        QFETCH(QString, headline);
        QFETCH(QString, answer);
        QFETCH(QString, remainder);
        QFETCH(QList<int>, sounds);
        QFETCH(QString, answerBoxAfter);
        Windows w;
        // The spy has to be in place before the script runs, since it records only emissions made
        // after it is created.
        QSignalSpy spy(&w.verdict.sounds(), &toolkit::SoundPlayer::playRequested);
        // What the window says when its sound starts: the words come first.
        Verdict atSound;
        // Copies the words while the signal is being emitted. Without a signal atSound would stay
        // empty and the headline check below would fail.
        connect(
            &w.verdict.sounds(), &toolkit::SoundPlayer::playRequested, this, [&] { atSound = verdictOf(w); });
        play(w, script);
        QVERIFY(w.verdict.isVisible());
        const bool right = headline == QLatin1String("BRAVISSIMO");
        const Verdict v = verdictOf(w);
        QCOMPARE(atSound.headline, headline);
        QCOMPARE(atSound.answer, answer);
        // Compared with the final words, which are themselves checked against the expected ones
        // just below.
        QCOMPARE(atSound.sentence, v.sentence);
        QCOMPARE(atSound.button, v.button);
        QCOMPARE(v.headline, headline);
        QCOMPARE(v.answer, answer);
        QCOMPARE(v.sentence, right ? kRight : kWrong);
        QCOMPARE(v.button, right ? QStringLiteral("ESCI") : QStringLiteral("RIPROVA"));
        QCOMPARE(v.remainder, remainder);
        QCOMPARE(requestedSounds(spy), sounds);
        QCOMPARE(w.exerciseText("answerDisplay"), answerBoxAfter);
        // The exercise window stays in its answer state.
        QCOMPARE(shownComponents(w), componentsOfState(QStringLiteral("answer")));
    }

    // RIPROVA closes the window and leaves the exercise ready for another try at the same sum.
    void riprovaThenAFreshVerdict()
    {
        Windows w;
        QSignalSpy spy(&w.verdict.sounds(), &toolkit::SoundPlayer::playRequested);
        play(w, "+|12|OK1|30|OK2|41|VAI");
        clickOn(w.inVerdict("verdictButton"));
        QVERIFY(w.verdict.isHidden());
        // No deletion is needed before 42: the wrong answer has put the box back to 0, and the
        // focus must be in the answer entry again.
        play(w, "42|VAI");
        QVERIFY(w.verdict.isVisible());
        QCOMPARE(verdictOf(w).headline, QStringLiteral("BRAVISSIMO"));
        QCOMPARE(verdictOf(w).answer, QStringLiteral("42"));
        // One sound for each VAI, in order: 2 for 41, then 1 for 42.
        QCOMPARE(requestedSounds(spy), (QList<int>{2, 1}));
    }

    // With the window still open, each VAI states the verdict on the answer just checked.
    void openWindowGetsAFreshVerdict_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QList<int>>("sounds");
        // A right answer stays in its box, so two backspaces remove 42 before 41 is typed.
        QTest::newRow("right then wrong") << "+|12|OK1|30|OK2|42|VAI"
                                          << "\b\b41|VAI"
                                          << "ATTENZIONE"
                                          << "" << QList<int>{1, 2};
        // After a wrong answer the box is back at 0, so 42 is typed straight away.
        QTest::newRow("wrong then right") << "+|12|OK1|30|OK2|41|VAI"
                                          << "42|VAI"
                                          << "BRAVISSIMO"
                                          << "" << QList<int>{2, 1};
        // One backspace removes the 3. The remainder line shown for it must go once 4 is judged
        // wrong.
        QTest::newRow("division then wrong") << ":|17|OK1|5|OK2|3|VAI"
                                             << "\b4|VAI"
                                             << "ATTENZIONE"
                                             << "" << QList<int>{1, 2};
        // VAI on an unchanged answer is a full new verdict, with its own sound.
        QTest::newRow("right twice") << ":|17|OK1|5|OK2|3|VAI"
                                     << "VAI"
                                     << "BRAVISSIMO"
                                     << "ed il resto \u00e8: 2" << QList<int>{1, 1};
        // Choosing an operation starts a new exercise behind the open window. The sum showed no
        // remainder; 9 : 4 = 2 must now show 1.
        QTest::newRow("new division while open") << "+|1|OK1|1|OK2|2|VAI"
                                                 << ":|9|OK1|4|OK2|2|VAI"
                                                 << "BRAVISSIMO"
                                                 << "ed il resto \u00e8: 1" << QList<int>{1, 1};
    }

    void openWindowGetsAFreshVerdict()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, headline);
        QFETCH(QString, remainder);
        QFETCH(QList<int>, sounds);
        Windows w;
        // One spy covers both scripts, so the expected list holds the sounds of both verdicts.
        QSignalSpy spy(&w.verdict.sounds(), &toolkit::SoundPlayer::playRequested);
        play(w, first);
        QVERIFY(w.verdict.isVisible());
        play(w, second);
        QVERIFY(w.verdict.isVisible());
        QCOMPARE(verdictOf(w).headline, headline);
        QCOMPARE(verdictOf(w).remainder, remainder);
        QCOMPARE(requestedSounds(spy), sounds);
    }

    // Both ways of closing must leave the window in the same condition.
    void closingHidesTheRemainder_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("by its button") << true;
        QTest::newRow("by the close box") << false;
    }

    void closingHidesTheRemainder()
    {
        QFETCH(bool, byButton);
        Windows w;
        play(w, ":|17|OK1|5|OK2|3|VAI");
        // Makes sure the remainder was on show, or the check after closing would prove nothing.
        QVERIFY(!w.inVerdict("remainderLabel")->isHidden());
        if (byButton)
            clickOn(w.inVerdict("verdictButton"));
        else
            w.verdict.close();
        QVERIFY(w.verdict.isHidden());
        // In a closed window isVisible() is false for any label; isHidden() tells whether this one
        // was itself hidden.
        QVERIFY(w.inVerdict("remainderLabel")->isHidden());
        QVERIFY(w.exercise.isVisible());
        // The next verdict is of a sum: no remainder comes back.
        play(w, "+|1|OK1|1|OK2|2|VAI");
        QCOMPARE(verdictOf(w).remainder, QString());
    }

    // A division by zero stops the check before a verdict: the error box appears, the window stays
    // closed and the result of the last good division stands.
    void errorAtVaiKeepsTheLastVerdict()
    {
        Windows w;
        DialogWatcher watcher;
        play(w, ":|17|OK1|5|OK2|3|VAI");
        clickOn(w.inVerdict("verdictButton"));
        play(w, ":|7|OK1|0|OK2|1|VAI");
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Division by zero."));
        QVERIFY(w.verdict.isHidden());
        // Still 17 : 5 = 3, not a value from the failed 7 : 0.
        QCOMPARE(w.exercise.exercise().correctResult(), 3);
    }

    void centredFirstThenLeftWhereItWas()
    {
        Windows w;
        play(w, "+|1|OK1|1|OK2|2|VAI");
        // Centred by its frame, as the system centres a window: its client
        // area sits lower by half the title bar.
        const QPoint centre = w.verdict.screen()->availableGeometry().center();
        const QPoint at = w.verdict.frameGeometry().center();
        const QString where
            = QStringLiteral("%1,%2 vs %3,%4").arg(at.x()).arg(at.y()).arg(centre.x()).arg(centre.y());
        // The distances across and down are added, so together they may come to 10 pixels at most.
        QVERIFY2((at - centre).manhattanLength() <= 10, qPrintable(where));
        clickOn(w.inVerdict("verdictButton"));
        // Moved while closed, to a spot still in view, which the next verdict must respect.
        w.verdict.move(20, 30);
        play(w, "VAI");
        QVERIFY(w.verdict.isVisible());
        QCOMPARE(w.verdict.pos(), QPoint(20, 30));
    }

    // Two ways to lose the window, each tried closed and open: placed off the screen, or shrunk to
    // a strip 12 or 5 pixels high at a spot that is in view.
    void lostWindowComesBackIntoView_data()
    {
        QTest::addColumn<QRect>("lost"); // where the child left it
        QTest::addColumn<bool>("open"); // still open at the next verdict, or closed
        QTest::newRow("far off, closed") << QRect(-5000, -4000, 387, 226) << false;
        QTest::newRow("far off, open") << QRect(9000, 30, 387, 226) << true;
        QTest::newRow("a sliver, closed") << QRect(20, 30, 60, 12) << false;
        QTest::newRow("a sliver, open") << QRect(20, 30, 387, 5) << true;
    }

    void lostWindowComesBackIntoView()
    {
        QFETCH(QRect, lost);
        QFETCH(bool, open);
        Windows w;
        play(w, "+|1|OK1|1|OK2|2|VAI");
        // The first verdict centres the window, so its geometry here is what the rescue must
        // restore.
        const QRect placed = w.verdict.geometry();
        if (!open)
            clickOn(w.inVerdict("verdictButton"));
        // Set after the optional closing, so a closed window is lost while hidden and an open one
        // while on show.
        w.verdict.setGeometry(lost);
        play(w, "VAI");
        QVERIFY(w.verdict.isVisible());
        QCOMPARE(w.verdict.geometry(), placed); // centred again, at its own size
        QCOMPARE(w.verdictText("headlineLabel"), QStringLiteral("BRAVISSIMO"));
    }
};

QTEST_MAIN(VerdictWindowTest)
#include "verdict_window_test.moc"
