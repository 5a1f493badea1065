// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include "toolkit/dialogs.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {
// Gives the background colour set in the panel's palette. It reads the setting and not the pixels,
// so nothing has to be painted first.
QColor panelColour(const Windows &w, const char *panel)
{
    return w.inExercise(panel)->palette().color(QPalette::Window);
}
// A panel is white while its number is still open and turns silver once that number has been
// confirmed.
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
} // namespace

// Checks the exercise window as the child uses it: which parts are shown, where the focus is, what
// typing does to the displays, and how the numbers are laid out and painted. The tests drive a
// fresh pair of windows by script, then read the widgets and the exercise behind them. A few
// compare grabbed pixels, because geometry alone cannot tell whether something was painted.
class ExerciseWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the application is set up before the first
    // window exists.
    void initTestCase() { initTestApplication(); }

    void freshWindow()
    {
        Windows w;
        QCOMPARE(w.exercise.windowTitle(), QStringLiteral("Contarello - esercizi"));
        QCOMPARE(w.exercise.size(), QSize(603, 366));
        QCOMPARE(w.exercise.palette().color(QPalette::Window), QColor(255, 183, 183));
        // shownComponents reports only the parts that come and go with the exercise. The list is
        // empty here although the buttons and headings checked below are visible.
        QCOMPARE(shownComponents(w), QStringList());
        QVERIFY(w.verdict.isHidden());
        for (const char *name : {"additionButton", "subtractionButton", "multiplicationButton",
                 "divisionButton", "esciButton", "cancellaButton", "additionHeading", "subtractionHeading",
                 "multiplicationHeading", "divisionHeading", "creditLabel", "logo"})
            QVERIFY2(w.inExercise(name)->isVisible(), name);
        QCOMPARE(w.inExercise<QLabel>("logo")->pixmap().size(), QSize(88, 32));
    }

    // One row for each state and two ways back out of the answer. After "Cancella" or a new sign
    // the two silver panels must be white again, or the new exercise would look half done.
    void states_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("panel1");
        QTest::addColumn<QColor>("panel2");
        QTest::addColumn<QString>("focus");
        QTest::newRow("idle") << ""
                              << "idle" << kWhite << kWhite << "esciButton";
        QTest::newRow("first operand") << "+"
                                       << "first" << kWhite << kWhite << "firstEntry";
        QTest::newRow("second operand") << "+|12|OK1"
                                        << "second" << kSilver << kWhite << "secondEntry";
        QTest::newRow("answer") << "+|12|OK1|30|OK2"
                                << "answer" << kSilver << kSilver << "answerEntry";
        QTest::newRow("cancella from answer") << "+|12|OK1|30|OK2|CANCELLA"
                                              << "idle" << kWhite << kWhite << "cancellaButton";
        QTest::newRow("selector from answer") << "-|12|OK1|30|OK2|x"
                                              << "first" << kWhite << kWhite << "firstEntry";
    }

    void states()
    {
        QFETCH(QString, script);
        QFETCH(QString, state);
        QFETCH(QColor, panel1);
        QFETCH(QColor, panel2);
        QFETCH(QString, focus);
        Windows w;
        play(w, script);
        QCOMPARE(shownComponents(w), componentsOfState(state));
        QCOMPARE(panelColour(w, "firstBox"), panel1);
        QCOMPARE(panelColour(w, "secondBox"), panel2);
        // The answer has no OK that would turn its panel silver, so it is expected white in every
        // row.
        QCOMPARE(panelColour(w, "answerBox"), kWhite);
        // The lines below dereference the focus widget, so a window without one has to fail here.
        QVERIFY(w.exercise.focusWidget());
        // A hidden control keeps no focus that typing could reach.
        if (!w.exercise.focusWidget()->isVisible())
            QCOMPARE(state, QStringLiteral("idle"));
        else
            QCOMPARE(w.exercise.focusWidget()->objectName(), focus);
    }

    // Whole exercises from start to end, with everything they leave behind. correctResult is 0 in
    // the rows where no result was reached, and displays lists the first number, the second and
    // the answer in that order.
    void flows_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("verdictShown");
        QTest::addColumn<int>("correctResult");
        QTest::addColumn<QString>("sign");

        const QStringList none;
        QTest::newRow("12 + 30 = 42")
            << "+|12|OK1|30|OK2|42|VAI"
            << "answer" << QStringList{"12", "30", "42"} << none << true << 42 << "+";
        // Nothing is typed, so the three boxes keep their initial "0", which is a valid number: 0
        // x 0 = 0 and the answer 0 is right.
        QTest::newRow("x and OK at once")
            << "x|OK1|OK2|VAI"
            << "answer" << QStringList{"0", "0", "0"} << none << true << 0 << "x";
        QTest::newRow("a is not a number") << "+|a|OK1"
                                           << "first" << QStringList{"a", "0", "0"}
                                           << QStringList{" a non \u00e8 un numero"} << false << 0 << "+";
        QTest::newRow("12a is not a number") << "-|12a|OK1"
                                             << "first" << QStringList{"12a", "0", "0"}
                                             << QStringList{" 12a non \u00e8 un numero"} << false << 0 << "-";
        // A space after the digits is refused. The message repeats the text as typed, so two
        // spaces follow the 4: the child's own and the one that belongs to the message.
        QTest::newRow("second operand refused")
            << ":|9|OK1|4 |OK2"
            << "second" << QStringList{"9", "4 ", "0"} << QStringList{" 4  non \u00e8 un numero"} << false
            << 0 << ":";
        // Enter is typed into the field as "\r" and does not confirm the number. VAI then refuses
        // "7\r", and correctResult is still 0 although 1 + 1 could have been worked out.
        QTest::newRow("enter in the answer") << "+|1|OK1|1|OK2|7\r|VAI"
                                             << "answer" << QStringList{"1", "1", "7\r"}
                                             << QStringList{" 7\r non \u00e8 un numero"} << false << 0 << "+";
        // A new sign throws away the numbers typed so far, confirmed or not, and goes back to the
        // first one.
        QTest::newRow("division in the middle of an addition")
            << "+|12|OK1|30|:"
            << "first" << QStringList{"0", "0", "0"} << none << false << 0 << ":";
        // OK1 accepted 12, but three Tabs lead back to the first field and the "b" makes it 12b.
        // VAI reads the displays again, so the error comes up there, in other words than an OK
        // button uses.
        QTest::newRow("operand changed after its OK")
            << "+|12|OK1|30|OK2|42|TAB|TAB|TAB|b|VAI"
            << "answer" << QStringList{"12b", "30", "42"}
            << QStringList{"'12b' is not a valid integer value."} << false << 0 << "+";
        // The zero is a valid number and passes OK2; the error comes only when VAI does the
        // division.
        QTest::newRow("division by zero") << ":|7|OK1|0|OK2|1|VAI"
                                          << "answer" << QStringList{"7", "0", "1"}
                                          << QStringList{"Division by zero."} << false << 0 << ":";
        // 2147483647 is the largest 32-bit signed value, so adding 1 must be reported and must not
        // wrap round to a negative result.
        QTest::newRow("overflow") << "+|2147483647|OK1|1|OK2|5|VAI"
                                  << "answer" << QStringList{"2147483647", "1", "5"}
                                  << QStringList{"Integer overflow."} << false << 0 << "+";
        // "$A" and "x2" are hexadecimal for 10 and 2, so 20 is right. The step "x2" is typed as
        // text; only "x" alone chooses the multiplication.
        QTest::newRow("hexadecimal operands")
            << "x|$A|OK1|x2|OK2|20|VAI"
            << "answer" << QStringList{"$A", "x2", "20"} << none << true << 20 << "x";
        // -7 : 2 is -3.5 and is cut towards zero, giving -3; rounding down would give -4.
        QTest::newRow("negative quotient")
            << ":|-7|OK1|2|OK2|-3|VAI"
            << "answer" << QStringList{"-7", "2", "-3"} << none << true << -3 << ":";
    }

    void flows()
    {
        QFETCH(QString, script);
        QFETCH(QString, state);
        QFETCH(QStringList, displays);
        QFETCH(QStringList, messages);
        QFETCH(bool, verdictShown);
        QFETCH(int, correctResult);
        QFETCH(QString, sign);
        Windows w;
        // The watcher has to exist before the script runs, since the dialogs appear while it is
        // playing.
        DialogWatcher watcher;
        play(w, script);
        QStringList seen;
        for (const SeenDialog &d : watcher.seen)
            seen << d.text;
        // The lists are compared whole, so a dialog too many, or two in the wrong order, fails the
        // row as well.
        QCOMPARE(seen, messages);
        QCOMPARE(shownComponents(w), componentsOfState(state));
        QCOMPARE((QStringList{w.exerciseText("firstDisplay"), w.exerciseText("secondDisplay"),
                     w.exerciseText("answerDisplay")}),
            displays);
        QCOMPARE(w.verdict.isVisible(), verdictShown);
        QCOMPARE(w.exercise.exercise().correctResult(), correctResult);
        QCOMPARE(QString::fromStdString(w.exercise.exercise().sign()), sign);
        // The sign between the numbers is compared only where the script reached the answer
        // without an error message.
        if (state == QLatin1String("answer") && messages.isEmpty())
            QCOMPARE(w.exerciseText("signLabel"), sign);
    }

    void refusedNumberLeavesTheFieldFocusedAndUnchanged()
    {
        Windows w;
        DialogWatcher watcher;
        // "a" can be typed but not confirmed, so OK1 shows one dialog and the exercise stays at
        // the first number.
        play(w, "+|a|OK1");
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, toolkit::applicationTitle());
        QCOMPARE(w.exercise.focusWidget(), w.inExercise("firstEntry"));
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("a"));
        // The child goes on typing into the same field.
        play(w, "\b5|OK1");
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("5"));
        QCOMPARE(shownComponents(w), componentsOfState(QStringLiteral("second")));
    }

    // "Cancella" is tried from each stage of an exercise, and also after a verdict, when a result
    // has already been worked out: 8 : 4 = 2.
    void cancellaClearsEveryState_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("idle") << "";
        QTest::newRow("first operand") << "+|12";
        QTest::newRow("second operand") << "+|12|OK1|34";
        QTest::newRow("answer") << "x|12|OK1|34|OK2|56";
        QTest::newRow("after a verdict") << ":|8|OK1|4|OK2|2|VAI";
    }

    void cancellaClearsEveryState()
    {
        QFETCH(QString, script);
        Windows w;
        play(w, script);
        // Kept from before the click, because "Cancella" clears the numbers but must leave the
        // chosen sign as it was.
        const std::string sign = w.exercise.exercise().sign();
        play(w, QStringLiteral("CANCELLA"));
        QCOMPARE(shownComponents(w), QStringList());
        QCOMPARE(w.exercise.exercise().sign(), sign);
        // Choosing an operation starts the next exercise, which must show none of the old numbers
        // and have both panels white.
        play(w, QStringLiteral("+"));
        QCOMPARE((QStringList{w.exerciseText("firstDisplay"), w.exerciseText("secondDisplay"),
                     w.exerciseText("answerDisplay")}),
            (QStringList{"0", "0", "0"}));
        QCOMPARE(panelColour(w, "firstBox"), kWhite);
        QCOMPARE(panelColour(w, "secondBox"), kWhite);
    }

    // The display starts at "0", and the first character typed replaces that zero: "05" gives "5"
    // and "-5" stays "-5". Removing the last character brings the zero back, and a backspace on it
    // changes nothing. Enter and Escape are added like any other character. An emoji takes two
    // UTF-16 units in a QString, so one backspace has to remove both.
    void keystrokes_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("123") << "123"
                             << "123";
        QTest::newRow("backspace") << "123\b"
                                   << "12";
        QTest::newRow("backspace to zero") << "123\b\b\b"
                                           << "0";
        QTest::newRow("backspace on zero") << "\b"
                                           << "0";
        QTest::newRow("typing after backspace") << "12\b3"
                                                << "13";
        QTest::newRow("leading zero") << "05"
                                      << "5";
        QTest::newRow("minus then digit") << "-5"
                                          << "-5";
        QTest::newRow("letter") << "a"
                                << "a";
        QTest::newRow("enter appended") << "7\r"
                                        << "7\r";
        QTest::newRow("escape appended") << "7\x1b"
                                         << "7\x1b";
        QTest::newRow("accented letter") << "1\u00e8"
                                         << "1\u00e8";
        QTest::newRow("accented letter removed whole") << "1\u00e8\b"
                                                       << "1";
        QTest::newRow("emoji") << "\U0001F600"
                                  "2"
                               << "\U0001F600"
                                  "2";
        QTest::newRow("emoji removed whole") << "2\U0001F600\b"
                                             << "2";
        QTest::newRow("euro sign") << "\u20ac"
                                   << "\u20ac";
    }

    void keystrokes()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        Windows w;
        // The number boxes come into use only with an operation, so one is chosen before the keys
        // are sent.
        play(w, QStringLiteral("+"));
        typeInto(&w.exercise, keys);
        QCOMPARE(w.exerciseText("firstDisplay"), display);
        // The other fields are untouched.
        QCOMPARE(w.exerciseText("secondDisplay"), QStringLiteral("0"));
    }

    void refusalQuotesTheTextWhole()
    {
        Windows w;
        DialogWatcher watcher;
        play(w, "+|\u00e8\U0001F600|OK1");
        QCOMPARE(watcher.seen.size(), 1);
        // The accented letter and the emoji must come through unharmed: cutting the text by bytes
        // or by single UTF-16 units would break one of them.
        QCOMPARE(watcher.seen[0].text, QStringLiteral(" \u00e8\U0001F600 non \u00e8 un numero"));
    }

    // The lists start with the control reached by the first Tab and end with "cancellaButton"
    // again, which shows that the order goes round. With the first number open, the other two
    // entries are not stops yet. The selector and OK buttons are not in the order at all.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first operand")
            << "+" << QStringList{"cancellaButton", "esciButton", "firstEntry", "cancellaButton"};
        QTest::newRow("answer") << "+|1|OK1|2|OK2"
                                << QStringList{"cancellaButton", "esciButton", "firstEntry", "secondEntry",
                                       "answerEntry", "cancellaButton"};
    }

    void tabOrder()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, order);
        Windows w;
        play(w, script);
        QStringList seen;
        // Tab is pressed exactly as often as the row has names, so the last press is the one that
        // closes the circle.
        for (int i = 0; i < order.size(); ++i) {
            typeInto(&w.exercise, QStringLiteral("\t"));
            seen << w.exercise.focusWidget()->objectName();
        }
        QCOMPARE(seen, order);
    }

    void clickOnAPanelDoesNotReachItsEntryControl()
    {
        Windows w;
        play(w, "+|12|OK1");
        // The click goes to the panel and then to the label inside it, as either one could pass it
        // on to the entry control.
        clickOn(w.inExercise("firstBox"));
        clickOn(w.inExercise("firstDisplay"));
        QCOMPARE(w.exercise.focusWidget(), w.inExercise("secondEntry"));
        // Typing shows where the keys really go: the 3 must land in the second box and leave the
        // 12 alone.
        play(w, "3");
        QCOMPARE(w.exerciseText("firstDisplay"), QStringLiteral("12"));
        QCOMPARE(w.exerciseText("secondDisplay"), QStringLiteral("3"));
        // The panel covers its entry control completely.
        for (const char *pair : {"firstEntry firstBox", "secondEntry secondBox", "answerEntry answerBox"}) {
            const QStringList names = QString::fromLatin1(pair).split(QLatin1Char(' '));
            QWidget *edit = w.inExercise(names[0].toLatin1().constData());
            QWidget *panel = w.inExercise(names[1].toLatin1().constData());
            // geometry() is given in the parent's coordinates, so this comparison relies on the
            // entry and its panel having the same parent.
            QVERIFY(panel->geometry().contains(edit->geometry()));
        }
    }

    void longNumberGrowsLeftAndIsClippedByItsPanel()
    {
        Windows w;
        play(w, "+");
        auto *label = w.inExercise<QLabel>("firstDisplay");
        // Taken while the display still shows "0"; this edge must stay where it is as the number
        // grows.
        const int right = label->geometry().right();
        play(w, "1");
        const int oneDigitWidth = label->width();
        play(w, "23456");
        QCOMPARE(label->text(), QStringLiteral("123456"));
        QCOMPARE(label->geometry().right(), right);
        // Six digits need more than four times the width of one. The lower factor leaves room for
        // digits of different widths.
        QVERIFY(label->width() > 4 * oneDigitWidth);
        QVERIFY2(label->x() < 0, "the leftmost digits stand past the panel's left edge");
        // A child widget is painted only inside its parent, so being the panel's child is what
        // cuts off the digits at a negative x.
        QCOMPARE(label->parentWidget(), w.inExercise("firstBox"));
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignBottom);
    }

    // An Enter at the end opens a new, empty line, which is why those lists end in "". A space is
    // a place to wrap, and the wrapped line does not show it: "1 2" becomes "1" and "2".
    void lineBreaksGrowTheDisplayDownward_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown"); // the lines, as the display shows them
        QTest::newRow("one line") << "123" << QStringList{"123"};
        QTest::newRow("Enter") << "12\r" << QStringList{"12", ""};
        QTest::newRow("Enter, then a digit") << "12\r3" << QStringList{"12", "3"};
        QTest::newRow("two Enters") << "4\r\r" << QStringList{"4", "", ""};
        QTest::newRow("a space wraps at the label's width") << "1 2" << QStringList{"1", "2"};
        // Lines wrap at the width the form gave the label, not at the width
        // an earlier, longer line gave it.
        QTest::newRow("after a long line, a space still wraps")
            << "12345\r1 2" << QStringList{"12345", "1", "2"};
    }

    void lineBreaksGrowTheDisplayDownward()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Windows w;
        play(w, "+");
        auto *label = w.inExercise<QLabel>("firstDisplay");
        // The geometry of the initial single line, against which growth is measured.
        const QRect before = label->geometry();
        play(w, typed);
        const QFontMetrics fm = label->fontMetrics();
        QVERIFY(label->wordWrap());
        // Top and right edge held: the first line stays whole where it was.
        QCOMPARE(label->y(), before.y());
        QCOMPARE(label->geometry().right(), before.right());
        // One line spacing is added for each line after the first: "12\r3" shows two lines and
        // adds one, "4\r\r" shows three and adds two.
        QCOMPARE(label->height(), before.height() + int(shown.size() - 1) * fm.lineSpacing());
        // As wide as its widest line (digits need not all be as wide as each other).
        int widest = 0;
        for (const QString &line : shown)
            widest = std::max(widest, fm.horizontalAdvance(line));
        QCOMPARE(label->width(), widest);
        // The first line is drawn where the child sees it: in the panel, from the label's top.
        const QImage shot = w.inExercise("firstBox")->grab().toImage();
        // "12345" is wider than the panel, so the label begins at a negative x. Intersecting with
        // the image keeps the loops below to pixels that exist.
        const QRect firstLine = QRect(label->x(), label->y(), label->width(), fm.height()) & shot.rect();
        // Counts pixels whose brightness is under 100 of 255. More than 20 of them are asked for,
        // so that a few stray dark pixels do not pass for a digit.
        int ink = 0;
        for (int y = firstLine.top(); y <= firstLine.bottom(); ++y)
            for (int x = firstLine.left(); x <= firstLine.right(); ++x)
                ink += shot.pixelColor(x, y).value() < 100 ? 1 : 0;
        QVERIFY2(ink > 20, qPrintable(QStringLiteral("%1 dark pixels in the first line").arg(ink)));
    }

    void ruleShowsBetweenTheSecondOperandAndTheAnswer()
    {
        Windows w;
        play(w, "+|1|OK1|2|OK2");
        // The underscores are drawn in the gap between Panel2 and Panel3.
        const QImage shot = w.exercise.grab().toImage();
        // QRect::bottom() is the last row inside the rectangle, so the gap starts one below it.
        // The loop stops before the top row of the answer's panel.
        const int top = w.inExercise("secondBox")->geometry().bottom() + 1;
        const int bottom = w.inExercise("answerBox")->geometry().top();
        // One pixel of exactly this colour is enough, and both loops end as soon as it is found.
        // Only the columns from 250 to 309 are searched.
        bool found = false;
        for (int y = top; y < bottom && !found; ++y)
            for (int x = 250; x < 310 && !found; ++x)
                found = shot.pixelColor(x, y) == QColor(128, 0, 0);
        QVERIFY2(found, "no maroon rule between the operand and the answer");
    }

    void esciClosesTheWindow()
    {
        Windows w;
        // 1 + 2 is 3, so the verdict window is open when "ESCI" is clicked; the exercise window
        // must close even then.
        play(w, "+|1|OK1|2|OK2|3|VAI");
        QVERIFY(w.verdict.isVisible());
        play(w, "ESCI");
        QVERIFY(!w.exercise.isVisible());
    }
};

QTEST_MAIN(ExerciseWindowTest)
#include "exercise_window_test.moc"
