// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads one accessible text the way a screen reader would get it. The result is an empty string
// when Qt has no accessible interface for the widget.
QString accessible(QWidget *w, QAccessible::Text what)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

} // namespace

// Checks what assistive tools get from the windows: names, values, roles, descriptions, shortcuts
// and input hints. Tests build their own Windows and bring it to a state with a script, whose
// steps are separated by '|': an operation sign, typed text, or a button such as OK1 or VAI. A
// slot ending in _data supplies the rows for the slot of the same name.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and before any window is built.
    void initTestCase() { initTestApplication(); }

    // The rows follow one exercise from the idle window to the answer, because the number boxes
    // come into view step by step and a single state would leave some of them out.
    void everyShownControlHasAnItalianName_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("idle") << "";
        QTest::newRow("first operand") << "x";
        QTest::newRow("second operand") << "x|3|OK1";
        QTest::newRow("answer") << "x|3|OK1|4|OK2";
    }

    void everyShownControlHasAnItalianName()
    {
        QFETCH(QString, script);
        Windows w;
        play(w, script);
        for (QWidget *c : w.exercise.findChildren<QWidget *>()) {
            // A control here is any button, or any other widget that can take the focus. Plain
            // labels and panels are left out, and so are controls hidden in the state the script
            // reached.
            const bool control = qobject_cast<QAbstractButton *>(c) || c->focusPolicy() != Qt::NoFocus;
            if (control && c->isVisible())
                QVERIFY2(!accessible(c, QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
        }
    }

    // The expected names are written out in full. A button's name does not depend on the exercise,
    // so its row needs a script only where the button has to be in view; a number box's name
    // changes with the operation and with the numbers typed before it.
    void names_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        QTest::newRow("plus") << ""
                              << "additionButton"
                              << "Addizione";
        QTest::newRow("minus") << ""
                               << "subtractionButton"
                               << "Sottrazione";
        QTest::newRow("times") << ""
                               << "multiplicationButton"
                               << "Moltiplicazione";
        QTest::newRow("divided") << ""
                                 << "divisionButton"
                                 << "Divisione";
        QTest::newRow("cancella") << ""
                                  << "cancellaButton"
                                  << "Cancella l'esercizio";
        QTest::newRow("esci") << ""
                              << "esciButton"
                              << "Esci dal programma";
        // A number box is heard with what comes before it in the column.
        QTest::newRow("first box: the question") << ":"
                                                 << "firstEntry"
                                                 << "sai dirmi il risultato della seguente divisione? "
                                                    "inserire il dividendo:";
        QTest::newRow("second box of a sum") << "+|12|OK1"
                                             << "secondEntry"
                                             << "12 pi\u00f9, inserire il secondo addendo";
        QTest::newRow("second box of a product") << "x|3|OK1"
                                                 << "secondEntry"
                                                 << "3 per, inserire il secondo fattore";
        QTest::newRow("answer box of a difference") << "-|9|OK1|4|OK2"
                                                    << "answerEntry"
                                                    << "9 meno 4 uguale, Qual' \u00e8 il risultato ?";
        QTest::newRow("answer box of a division") << ":|17|OK1|5|OK2"
                                                  << "answerEntry"
                                                  << "17 diviso 5 uguale, Qual' \u00e8 il risultato ?";
        QTest::newRow("vai") << "-|1|OK1|1|OK2"
                             << "vaiButton"
                             << "VAI, controlla il risultato";
    }

    void names()
    {
        QFETCH(QString, script);
        QFETCH(QString, widget);
        QFETCH(QString, name);
        Windows w;
        play(w, script);
        // The name is read after the whole script has run, because the number boxes take theirs
        // from the numbers confirmed on the way.
        QCOMPARE(accessible(w.inExercise(widget.toLatin1().constData()), QAccessible::Name), name);
    }

    void valueIsTheDisplayText()
    {
        Windows w;
        // From the second field three Tabs pass "Cancella" and "ESCI" and come to the first field.
        // The 7 is appended to the 12 already there, which gives 127 and does not start a new
        // number.
        play(w, "+|12|OK1|3|TAB|TAB|TAB|7");
        // Back in the first field: the child sees 127.
        QCOMPARE(accessible(w.inExercise("firstEntry"), QAccessible::Value), QStringLiteral("127"));
        // The second field keeps its 3 although the focus has left it.
        QCOMPARE(accessible(w.inExercise("secondEntry"), QAccessible::Value), QStringLiteral("3"));
    }

    // Covers the ways a display can change: untouched it is "0", typing replaces that zero,
    // backspace takes the last digit off (305 becomes 30), and a wrong answer puts the box back to
    // "0". In that last row 1 + 1 is 2 and the child answered 5.
    void numberBoxTextIsTheDisplay_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("fresh") << "+"
                               << "firstEntry"
                               << "0";
        QTest::newRow("typed") << "+|305"
                               << "firstEntry"
                               << "305";
        QTest::newRow("erased") << "+|305|\b"
                                << "firstEntry"
                                << "30";
        QTest::newRow("back by Tab, typed on") << "+|12|OK1|3|TAB|TAB|TAB|7"
                                               << "firstEntry"
                                               << "127";
        QTest::newRow("after a wrong answer") << "+|1|OK1|1|OK2|5|VAI"
                                              << "answerEntry"
                                              << "0";
    }

    void numberBoxTextIsTheDisplay()
    {
        QFETCH(QString, script);
        QFETCH(QString, box);
        QFETCH(QString, text);
        Windows w;
        play(w, script);
        QAccessibleInterface *iface
            = QAccessible::queryAccessibleInterface(w.inExercise(box.toLatin1().constData()));
        // Both pointers may be null, and the lines below use them unchecked, so the test has to
        // stop here if either is missing.
        QVERIFY(iface && iface->textInterface());
        // The end offset -1 is expected to mean the end of the text.
        QCOMPARE(iface->textInterface()->text(0, -1), text);
        QCOMPARE(iface->textInterface()->characterCount(), text.size());
        // textAtOffset needs somewhere to put the bounds of the line it found. Only the returned
        // text is compared, not these two.
        int start = -1;
        int end = -1;
        // What a screen reader reads as the line at the caret, after the last digit.
        QCOMPARE(iface->textInterface()->textAtOffset(
                     iface->textInterface()->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            text);
        // The entry control echoes nothing, yet the number is no password.
        QCOMPARE(iface->role(), QAccessible::EditableText);
        // A line edit that hides its echo can be reported as a password field, and a screen reader
        // would then not speak the digits.
        QVERIFY(!iface->state().passwordEdit);
    }

    // The role travels as an int and is cast again where it is compared. The rule between the
    // numbers is a separator with an empty name, so there is nothing to read out for it; the
    // panels are panes with a short name.
    void treeCarriesNoNoise_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("exercise window")
            << "ExerciseWindow" << int(QAccessible::Window) << "Contarello - esercizi";
        QTest::newRow("verdict window") << "VerdictWindow" << int(QAccessible::Window) << "Risultato";
        QTest::newRow("column rule") << "ruleLabel" << int(QAccessible::Separator) << "";
        QTest::newRow("first panel") << "firstBox" << int(QAccessible::Pane) << "primo numero";
        QTest::newRow("answer panel") << "answerBox" << int(QAccessible::Pane) << "risultato";
        QTest::newRow("selector box")
            << "divisionFrame" << int(QAccessible::Pane) << "riquadro della divisione";
    }

    void treeCarriesNoNoise()
    {
        QFETCH(QString, widget);
        QFETCH(int, role);
        QFETCH(QString, name);
        Windows w;
        // As a screen reader meets it: shown (Qt 6.11 names a window only once
        // it has been shown, and one never shown is not in the tree).
        if (widget == QLatin1String("VerdictWindow")) {
            // 1 + 1 answered with 2 is right, and VAI then opens the verdict window. The other
            // rows need no script, as their widgets belong to the exercise window.
            play(w, "+|1|OK1|1|OK2|2|VAI");
            QVERIFY(w.verdict.isVisible());
        }
        // The two windows are picked by name here; any other name is looked up inside the exercise
        // window.
        QWidget *target = widget == QLatin1String("ExerciseWindow") ? &w.exercise
            : widget == QLatin1String("VerdictWindow")              ? static_cast<QWidget *>(&w.verdict)
                                                       : w.inExercise(widget.toLatin1().constData());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The list of shortcuts goes with "ESCI", focused when the window opens
    // and reached by Tab: not with the window, whose description a screen
    // reader repeats at every return from the verdict window.
    void shortcutsAreDescribedOnce()
    {
        Windows w;
        // The whole text is compared, so a changed or added shortcut has to be changed here too.
        QCOMPARE(accessible(w.inExercise("esciButton"), QAccessible::Description),
            QStringLiteral("Alt+A addizione, Alt+S sottrazione, Alt+M moltiplicazione, Alt+D divisione, "
                           "Alt+O conferma il numero, Alt+V controlla il risultato."));
        QCOMPARE(accessible(&w.exercise, QAccessible::Description), QString());
    }

    // 12 + 30 is 42, so the answers 42 and 41 give the two captions the button can have.
    void verdictButtonSaysWhatItCloses_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption");
        QTest::newRow("right") << "+|12|OK1|30|OK2|42|VAI"
                               << "ESCI";
        QTest::newRow("wrong") << "+|12|OK1|30|OK2|41|VAI"
                               << "RIPROVA";
    }

    void verdictButtonSaysWhatItCloses()
    {
        QFETCH(QString, script);
        QFETCH(QString, caption);
        Windows w;
        play(w, script);
        QCOMPARE(
            w.inVerdict<QAbstractButton>("verdictButton")->text(), caption); // the caption stays as it is
        // The accessible name starts with the visible caption and adds where the button leads, for
        // example "RIPROVA, torna all'esercizio". The caption and the name are therefore set apart
        // from each other and are checked apart.
        QCOMPARE(accessible(w.inVerdict("verdictButton"), QAccessible::Name),
            caption + QStringLiteral(", torna all'esercizio"));
    }

    // One row for a right answer, one for a wrong one, and a division, whose remainder has to be
    // part of the same sentence: 17 : 5 is 3 with 2 left.
    void verdictIsAnnounced_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("right") << "+|12|OK1|30|OK2|42|VAI"
                               << "BRAVISSIMO, 42 \u00e8 il risultato giusto !";
        QTest::newRow("wrong") << "+|12|OK1|30|OK2|41|VAI"
                               << "ATTENZIONE, 41 non \u00e8 corretto!";
        QTest::newRow("division") << ":|17|OK1|5|OK2|3|VAI"
                                  << "BRAVISSIMO, 3 \u00e8 il risultato giusto ! ed il resto \u00e8 2";
    }

    void verdictIsAnnounced()
    {
        QFETCH(QString, script);
        QFETCH(QString, spoken);
        Windows w;
        play(w, script);
        // What a screen reader reads after the window's title when it is activated.
        QCOMPARE(accessible(&w.verdict, QAccessible::Description), spoken);
    }

    // The key is stored as an int and turned back into a Qt::Key in the test.
    void selectorShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sign");
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "+";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "-";
        QTest::newRow("Alt+M") << int(Qt::Key_M) << "x";
        QTest::newRow("Alt+D") << int(Qt::Key_D) << ":";
    }

    void selectorShortcuts()
    {
        QFETCH(int, key);
        QFETCH(QString, sign);
        Windows w;
        // Starting with 12 typed in an addition makes the Alt+A row count as well: the sign stays
        // "+" there, and only the display going from 12 to 0 shows that a fresh exercise began.
        play(w, "+|12"); // from inside a number field too
        QTest::keyClick(w.exercise.focusWidget(), Qt::Key(key), Qt::AltModifier);
        // QTRY_COMPARE keeps the event loop running until the display reads "0" or the time is up,
        // so the sign below is read after the shortcut has taken effect.
        QTRY_COMPARE(w.exerciseText("firstDisplay"), QStringLiteral("0")); // a fresh exercise
        QCOMPARE(QString::fromStdString(w.exercise.exercise().sign()), sign);
    }

    // What an on-screen keyboard is told: digits first, and no filter, no
    // hiding (the child may type anything, and the number is not a secret).
    void numberBoxesAskForDigitsFirst()
    {
        Windows w;
        // The script goes as far as the answer, so that the three number boxes are all in use when
        // they are asked.
        play(w, "+|1|OK1|2|OK2");
        for (const char *name : {"firstEntry", "secondEntry", "answerEntry"}) {
            // The hints are asked for with the event an input method sends, which tests what the
            // widget replies and not just a property set on it.
            QInputMethodQueryEvent query(Qt::ImHints);
            QCoreApplication::sendEvent(w.inExercise(name), &query);
            const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
            QVERIFY2(hints & Qt::ImhPreferNumbers, name);
            // One forbidden flag is enough to fail: the first two would keep letters and signs
            // such as "$" from being typed, the third marks the text as hidden.
            QVERIFY2(!(hints & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhHiddenText)), name);
        }
    }

    // Enter presses the focused push button, as Space does.
    void enterPressesTheFocusedButton_data()
    {
        // Return and the keypad's Enter are different keys in Qt, so both are tried. In the
        // verdict rows the answer 2 to 1 + 1 is right and 3 is wrong, which covers both uses of
        // the verdict button.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("verdictWindow"); // the button is the verdict window's
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("Cancella, Return") << "+|12" << false << "cancellaButton" << false;
        QTest::newRow("Cancella, keypad Enter") << "+|12" << false << "cancellaButton" << true;
        QTest::newRow("ESCI, Return") << "" << false << "esciButton" << false;
        QTest::newRow("verdict button, Return") << "+|1|OK1|1|OK2|2|VAI" << true << "verdictButton" << false;
        QTest::newRow("RIPROVA, keypad Enter") << "+|1|OK1|1|OK2|3|VAI" << true << "verdictButton" << true;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, script);
        QFETCH(bool, verdictWindow);
        QFETCH(QString, button);
        QFETCH(bool, keypad);
        Windows w;
        if (!script.isEmpty())
            play(w, script);
        QWidget *target = verdictWindow ? w.inVerdict(qPrintable(button)) : w.inExercise(qPrintable(button));
        QWidget *window = target->window();
        // The window must be open before the key is pressed, or the check that it has closed would
        // prove nothing.
        QVERIFY(window->isVisible());
        // The static_cast is valid because the widgets named in the rows are buttons. The spy has
        // to exist before the key press, since it records only the signals sent after it was made.
        QSignalSpy clicked(static_cast<QAbstractButton *>(target), &QAbstractButton::clicked);
        QTest::keyClick(
            target, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // Exactly one click: a key handled both by the button and by its window would give two.
        QCOMPARE(clicked.size(), 1);
        // "Cancella" leaves its window open and takes the exercise back to idle. The other buttons
        // in the rows close the window they stand in.
        if (button == QLatin1String("cancellaButton"))
            QCOMPARE(shownComponents(w), componentsOfState(QStringLiteral("idle")));
        else
            QVERIFY(!window->isVisible()); // ESCI ends the program; the verdict button closes its window
    }

    // Alt combinations are system keys and type nothing; other characters do.
    void altCombinationsTypeNothing()
    {
        Windows w;
        // The 7 gives the display a known text, so that a character typed by one of the Alt
        // combinations would show up next to it.
        play(w, "+|7");
        QWidget *edit = w.exercise.focusWidget();
        QTest::keyClick(edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(edit, Qt::Key_1, Qt::AltModifier);
        // '@' is no digit but is typed all the same; the field takes any character and a number is
        // checked only when it is confirmed.
        QTest::keyClick(edit, '@');
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("7@"));
    }

    // Plays a whole subtraction by keyboard alone, 729 - 61 = 668, without waiting between the
    // keys. A shortcut handled late would send the next digits to the wrong field.
    void keyboardAtFullSpeed()
    {
        Windows w;
        // No pause anywhere: a shortcut's click lands before the next key.
        const auto press
            = [&](Qt::Key key) { QTest::keyClick(w.exercise.focusWidget(), key, Qt::AltModifier); };
        press(Qt::Key_S);
        // Compared at once and without QTRY_COMPARE, as waiting here would hide a click that comes
        // late.
        QCOMPARE(w.exercise.exercise().sign(), std::string("-"));
        typeInto(&w.exercise, QStringLiteral("729"));
        press(Qt::Key_O);
        typeInto(&w.exercise, QStringLiteral("61"));
        press(Qt::Key_O);
        typeInto(&w.exercise, QStringLiteral("668"));
        press(Qt::Key_V);
        // The 9 still reaches the answer box, which then reads 6689, while the verdict goes on
        // showing 668: it holds the answer as it was when VAI was pressed.
        typeInto(&w.exercise, QStringLiteral("9")); // after the verdict, not part of it
        QVERIFY(w.verdict.isVisible());
        QCOMPARE(w.verdictText("headlineLabel"), QStringLiteral("BRAVISSIMO"));
        QCOMPARE(w.verdictText("answerLabel"), QStringLiteral("668"));
        QCOMPARE((QStringList{w.exerciseText("firstDisplay"), w.exerciseText("secondDisplay"),
                     w.exerciseText("answerDisplay")}),
            (QStringList{"729", "61", "6689"}));
        // The shortcut has to appear in the tool tip too, for those who use the keyboard but no
        // screen reader.
        for (const char *name : {"additionButton", "subtractionButton", "multiplicationButton",
                 "divisionButton", "firstOkButton", "secondOkButton", "vaiButton"})
            QVERIFY2(w.inExercise(name)->toolTip().contains(QLatin1String("(Alt+")), name);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
