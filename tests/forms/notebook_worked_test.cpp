// SPDX-License-Identifier: GPL-3.0-or-later
// "Guarda come si fa" on the real quaderno: the sheet emptied, then each
// "Avanti" writes one square more of the core's worked example, in its
// order, with the step's sentence shown and said, up to the right work.
#include "core/sheet.h"
#include "core/worked.h"
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookhelp.h"
#include "notebookwindow.h"
#include "sheetview.h"

#include <QPushButton>
#include <QTest>

#include <vector>

namespace {
// The written squares of a writing.
int countWritten(const core::Writing &w)
{
    int n = 0;
    for (const core::Digit &d : w)
        n += d.has_value();
    return n;
}

core::Writing rightWork(const core::Sheet &sheet)
{
    core::Writing right = core::rightWritingOf(sheet);
    for (std::size_t i = 0; i < right.size(); ++i)
        if (sheet.squares[i].ink == core::Ink::Printed)
            right[i].reset();
    return right;
}
} // namespace

class NotebookWorkedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void squareBySquare_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<bool>("byKeys"); // Alt+G and Alt+N, else clicks
        QTest::newRow("47+38 by clicks") << "47+38" << false;
        QTest::newRow("305-128 by keys") << "305-128" << true;
        QTest::newRow("47x36 by clicks") << "47x36" << false;
        QTest::newRow("756:12 by keys") << "756:12" << true;
    }
    void squareBySquare()
    {
        QFETCH(QString, exercise);
        QFETCH(bool, byKeys);
        Notebook n(exercise.toLatin1().constData());
        QTRY_VERIFY(n.focus() != nullptr);
        typeInto(&n.window, QStringLiteral("9")); // the child's own digit goes
        const auto press = [&](const char *name, Qt::Key key) {
            if (byKeys)
                QTest::keyClick(n.focus(), key, Qt::AltModifier);
            else
                n.press(name);
        };
        press("Guarda come si fa", Qt::Key_G);
        QCOMPARE(countWritten(n.window.writing()), 0);
        QVERIFY(n.button("Avanti")->isVisible());
        const std::vector<core::HelpStep> steps = core::workedExample(n.window.sheet());
        QVERIFY(!steps.empty());
        int written = 0;
        for (const core::HelpStep &step : steps)
            for (const int square : step.squares) {
                press("Avanti", Qt::Key_N);
                ++written;
                QCOMPARE(countWritten(n.window.writing()), written);
                QCOMPARE(n.window.writing().at(std::size_t(square)), step.writing.at(std::size_t(square)));
                QCOMPARE(n.window.help().sentence(), QString::fromStdString(step.text));
                QCOMPARE(n.window.accessibleDescription(), QString::fromStdString(step.text));
            }
        QCOMPARE(n.window.writing(), rightWork(n.window.sheet()));
        QVERIFY(!n.button("Avanti")->isVisible());
        QVERIFY(n.button("Guarda come si fa")->isVisible());
    }

    // On la prova del nove's cross there is nothing to show or help with:
    // what the child wrote there stays, and so does the sentence.
    void nothingOnTheCross_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Guarda come si fa") << QStringLiteral("Guarda come si fa");
        QTest::newRow("Aiuto") << QStringLiteral("Aiuto");
    }
    void nothingOnTheCross()
    {
        QFETCH(QString, button);
        Notebook n("23x45");
        QTRY_VERIFY(n.focus() != nullptr);
        typeInto(&n.window, QStringLiteral("511"));
        typeInto(&n.window, QStringLiteral("29\t5301\r"));
        n.press("Prova");
        typeInto(&n.window, QStringLiteral("53109\t5301\r"));
        n.press("Prova");
        QVERIFY(n.window.sheet().nines);
        typeInto(&n.window, QStringLiteral("50"));
        const core::Writing written = n.window.writing();
        QCOMPARE(countWritten(written), 2);
        n.press(button.toLatin1().constData());
        QCOMPARE(n.window.writing(), written);
        QVERIFY(!n.button("Avanti")->isVisible());
        QVERIFY(n.window.help().sentence().isEmpty());
    }
};

QTEST_MAIN(NotebookWorkedTest)
#include "notebook_worked_test.moc"
