// SPDX-License-Identifier: GPL-3.0-or-later
// "Aiuto" and "Controllo a ogni cifra" on the real quaderno: the help's
// three steps at the cursor's place, by the button, its Alt key or the
// keypad's key, the third writing its digits; the verdict "con un aiuto"
// after it; each digit written wrong marked at once, a right one never.
#include "core/aids.h"
#include "core/help.h"
#include "core/sheet.h"
#include "core/wording.h"
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookhelp.h"
#include "notebookwindow.h"
#include "sheetview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <string>
#include <vector>

namespace {
enum class Ask { Button, AltKey, KeypadKey };

Mode withOptions(const char *options, bool touch = false)
{
    static std::deque<std::string> kept; // the words the views point into
    std::vector<std::string_view> line{"contarello"};
    for (const QString &o : QString::fromLatin1(options).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        line.push_back(kept.emplace_back(o.toStdString()));
    Mode mode;
    mode.touchScreen = touch;
    mode.aids = core::aidsAsked(line).aids;
    return mode;
}

void ask(Notebook &n, Ask way)
{
    if (way == Ask::Button)
        n.press("Aiuto");
    else if (way == Ask::AltKey)
        QTest::keyClick(n.focus(), Qt::Key_U, Qt::AltModifier);
    else
        clickOn(n.window.findChild<QPushButton *>(QStringLiteral("aiutoKey")));
}

// The step the core gives at the cursor's place, on what is written now.
core::HelpStep expected(const Notebook &n, int cursor, int step)
{
    const core::Sheet &sheet = n.window.sheet();
    const std::vector<core::HelpPlace> places = core::helpPlaces(sheet);
    const int place = core::placeOf(sheet, places, cursor);
    return core::helpStep(sheet, n.window.writing(), places.at(std::size_t(place)), step);
}

SheetView *viewOf(const Notebook &n)
{
    return n.window.findChild<SheetView *>();
}

// The right work in the child's squares, the printed ones left out.
core::Writing rightWork(const core::Sheet &sheet)
{
    core::Writing right = core::rightWritingOf(sheet);
    for (std::size_t i = 0; i < right.size(); ++i)
        if (sheet.squares[i].ink == core::Ink::Printed)
            right[i].reset();
    return right;
}

// The child's squares the right work writes that are still empty, each
// digit typed after a click on its square; after each key, check().
// Nothing to look at after each digit.
void noCheck()
{
}

template <typename Check> void writeTheRest(Notebook &n, Check check)
{
    const core::Sheet &sheet = n.window.sheet();
    const core::Writing right = core::rightWritingOf(sheet);
    // In the order of writing, then the carries and borrows, which are not in it.
    std::vector<int> order;
    for (const std::vector<int> &run : core::writingOrder(sheet))
        order.insert(order.end(), run.begin(), run.end());
    for (std::size_t i = 0; i < right.size(); ++i)
        order.push_back(int(i));
    for (const int i : order) {
        const core::Digit &digit = right[std::size_t(i)];
        if (!digit || n.window.writing()[std::size_t(i)])
            continue;
        for (const QChar c : QString::number(*digit)) {
            clickOn(viewOf(n)->squareAt(i));
            typeInto(&n.window, QString(c));
            check();
        }
    }
}
} // namespace

class NotebookHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    // Each press at the same place gives the next step, shown where the
    // sentence goes and said; the third writes the place's right digits
    // and takes the cursor where the core says.
    void threeSteps_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<Ask>("way");
        QTest::addColumn<bool>("touch");
        QTest::newRow("47+38 by the button") << "47+38" << Ask::Button << false;
        QTest::newRow("47+38 by Alt+U") << "47+38" << Ask::AltKey << false;
        QTest::newRow("47+38 by the keypad's key") << "47+38" << Ask::KeypadKey << true;
        QTest::newRow("52-17 by the button") << "52-17" << Ask::Button << false;
        QTest::newRow("23x4 by Alt+U") << "23x4" << Ask::AltKey << false;
        QTest::newRow("84:4 by the keypad's key") << "84:4" << Ask::KeypadKey << true;
    }
    void threeSteps()
    {
        QFETCH(QString, exercise);
        QFETCH(Ask, way);
        QFETCH(bool, touch);
        Notebook n(exercise.toLatin1().constData(), withOptions("", touch));
        QTRY_VERIFY(n.window.sheet().squares.size() > 0 && n.focus());
        const SheetView *view = viewOf(n);
        const int cursor = view->cursor();
        QVERIFY(cursor >= 0);
        for (int step = 1; step <= 3; ++step) {
            const core::HelpStep want = expected(n, cursor, step);
            ask(n, way);
            QCOMPARE(n.window.help().sentence(), QString::fromStdString(want.text));
            QCOMPARE(n.window.accessibleDescription(), QString::fromStdString(want.text));
            if (step < 3)
                continue;
            const core::Writing written = n.window.writing();
            QVERIFY(!want.squares.empty());
            for (const int s : want.squares)
                QCOMPARE(written.at(std::size_t(s)), want.writing.at(std::size_t(s)));
            if (want.square >= 0)
                QCOMPARE(view->cursor(), want.square);
        }
        QVERIFY(n.window.headline().isEmpty());
    }

    // Finished after the last step, the verdict says it came with help;
    // after the first two only, it is the plain one.
    void verdictWithHelp_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("helped");
        QTest::newRow("three steps: con un aiuto") << 3 << true;
        QTest::newRow("two steps: the plain verdict") << 2 << false;
        QTest::newRow("no help: the plain verdict") << 0 << false;
    }
    void verdictWithHelp()
    {
        QFETCH(int, steps);
        QFETCH(bool, helped);
        Notebook n("47+38");
        QTRY_VERIFY(n.focus() != nullptr);
        for (int i = 0; i < steps; ++i)
            n.press("Aiuto");
        writeTheRest(n, noCheck);
        QCOMPARE(n.window.writing(), rightWork(n.window.sheet()));
        n.press("VAI");
        QCOMPARE(n.window.headline(), QString::fromStdString(std::string(core::headlineOf(true))));
        QCOMPARE(n.window.help().sentence(),
            QString::fromStdString(std::string(core::verdictSentence(true, helped))));
    }

    // With everything written and judged right, Aiuto leaves the verdict
    // and its "Prova" as they are.
    void verdictStaysWhenAllWritten_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::newRow("47+38") << QStringLiteral("47+38");
        QTest::newRow("23x4") << QStringLiteral("23x4");
        QTest::newRow("84:4") << QStringLiteral("84:4");
    }
    void verdictStaysWhenAllWritten()
    {
        QFETCH(QString, exercise);
        Notebook n(exercise.toLatin1().constData());
        QTRY_VERIFY(n.focus() != nullptr);
        writeTheRest(n, noCheck);
        n.press("VAI");
        const QString headline = n.window.headline(), sentence = n.window.help().sentence();
        QVERIFY(n.button("Prova")->isEnabled());
        n.press("Aiuto");
        QCOMPARE(n.window.headline(), headline);
        QCOMPARE(n.window.help().sentence(), sentence);
        QVERIFY(n.button("Prova")->isEnabled());
    }

    // Every right digit, typed one by one with the check on, leaves no
    // square marked.
    void neverMarksARightDigit_data()
    {
        QTest::addColumn<QString>("exercise");
        for (const char *e :
            {"47+38", "999+1", "52-17", "305-128", "1000-1", "23x4", "47x36", "84:4", "756:12", "1008:9"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void neverMarksARightDigit()
    {
        QFETCH(QString, exercise);
        Notebook n(exercise.toLatin1().constData(), withOptions("--controllo"));
        QTRY_VERIFY(n.focus() != nullptr);
        QVERIFY(n.window.help().digitCheck());
        writeTheRest(n, [&n] { QCOMPARE(viewOf(n)->markedWrong(), std::vector<int>()); });
        QCOMPARE(n.window.writing(), rightWork(n.window.sheet()));
    }

    // A wrong digit is marked the moment it is written, in its own square,
    // with no verdict and its own digit shown; made right, the mark goes.
    void marksAWrongDigit_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("turnOn"); // "option", "click", "alt" or "" (left off)
        QTest::newRow("47+38 --controllo") << "47+38"
                                           << "option";
        QTest::newRow("52-17 by its check box") << "52-17"
                                                << "click";
        QTest::newRow("23x4 by Alt+R") << "23x4"
                                       << "alt";
        QTest::newRow("84:4 --controllo") << "84:4"
                                          << "option";
        QTest::newRow("47+38 left off") << "47+38"
                                        << "";
    }
    void marksAWrongDigit()
    {
        QFETCH(QString, exercise);
        QFETCH(QString, turnOn);
        Notebook n(exercise.toLatin1().constData(),
            withOptions(turnOn == QLatin1String("option") ? "--controllo" : ""));
        QTRY_VERIFY(n.focus() != nullptr);
        QCheckBox *box = nullptr;
        for (QCheckBox *b : n.window.findChildren<QCheckBox *>())
            if (b->accessibleName() == QLatin1String("Controllo a ogni cifra"))
                box = b;
        QVERIFY(box);
        QWidget *start = n.focus();
        if (turnOn == QLatin1String("click"))
            clickOn(box);
        else if (turnOn == QLatin1String("alt"))
            QTest::keyClick(start, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(box->isChecked(), !turnOn.isEmpty());
        const int at = viewOf(n)->cursor();
        QVERIFY(at >= 0);
        const int right = *core::rightWritingOf(n.window.sheet())[std::size_t(at)];
        const int wrong = right == 9 ? 1 : right + 1;
        clickOn(viewOf(n)->squareAt(at));
        typeInto(&n.window, QString::number(wrong));
        const std::vector<int> marked = turnOn.isEmpty() ? std::vector<int>() : std::vector<int>{at};
        QCOMPARE(viewOf(n)->markedWrong(), marked);
        QCOMPARE(viewOf(n)->squareAt(at)->text(), QString::number(wrong));
        QVERIFY(n.window.headline().isEmpty());
        QVERIFY(n.window.help().sentence().isEmpty());
        clickOn(viewOf(n)->squareAt(at));
        typeInto(&n.window, QString::number(right));
        QCOMPARE(viewOf(n)->markedWrong(), std::vector<int>());
    }
};

QTEST_MAIN(NotebookHelpTest)
#include "notebook_help_test.moc"
