// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's ways of working, as a teacher sets them and a child meets
// them: "Incolonna tu" by its box or its key, the long form only where a
// division is written in columns, and a sheet's note above it, clear of
// its squares at any size.
#include "core/link.h"
#include "core/wording.h"
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookwindow.h"
#include "sheetview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

QCheckBox *lineUpBox(const NotebookWindow &window)
{
    for (QCheckBox *b : window.findChildren<QCheckBox *>())
        if (b->accessibleName() == QLatin1String("Incolonna tu"))
            return b;
    return nullptr;
}

QRect onWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class NotebookOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    // A sum's or a difference's numbers are the child's to write in their
    // columns, from the left, then the work; the other operations have
    // nothing to line up.
    void lineUpByItsKey_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("hint");
        QTest::newRow("47+38") << QStringLiteral("47+38") << true << QStringLiteral("473858\r")
                               << QStringLiteral("BRAVISSIMO") << QString();
        // 46 written from the left, under the hundreds.
        QTest::newRow("850+107+46")
            << QStringLiteral("850+107+46") << true << QStringLiteral("85010746\r")
            << QStringLiteral("ATTENZIONE")
            << QStringLiteral("Guarda il terzo numero: forse hai messo il numero in colonna partendo da "
                              "sinistra? Le unit\u00e0 vanno sotto le unit\u00e0.");
        QTest::newRow("52-17") << QStringLiteral("52-17") << true << QStringLiteral("521753\r")
                               << QStringLiteral("BRAVISSIMO") << QString();
        QTest::newRow("23x45") << QStringLiteral("23x45") << false << QString() << QString() << QString();
        QTest::newRow("17:5") << QStringLiteral("17:5") << false << QString() << QString() << QString();
    }
    void lineUpByItsKey()
    {
        QFETCH(QString, exercise);
        QFETCH(bool, enabled);
        QFETCH(QString, keys);
        QFETCH(QString, headline);
        QFETCH(QString, hint);
        Notebook n(exercise.toLatin1().constData());
        QCheckBox *box = lineUpBox(n.window);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Incolonna tu"));
        QCOMPARE(box->toolTip(), QStringLiteral("Scrivi tu i numeri in colonna (Alt+I)"));
        QCOMPARE(box->isEnabled(), enabled);
        QVERIFY(!box->isChecked());
        const QStringList printed = n.squares();
        const QString first = n.window.square("first", 0) ? n.square("first", 0) : QString();
        QTest::keyClick(n.focus(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(box->isChecked(), enabled);
        if (!enabled) {
            QCOMPARE(n.squares(), printed);
            return;
        }
        // The numbers gone from their columns, the cursor on the first
        // number's leftmost square.
        QVERIFY(n.square("first", 0).isEmpty());
        const int places = exercise.indexOf(QRegularExpression(QStringLiteral("[+-]")));
        QCOMPARE(n.focus(), n.window.square("first", places - 1));
        typeInto(&n.window, keys);
        QCOMPARE(n.window.headline(), headline);
        QCOMPARE(n.window.hint(), hint);
        // Off again by its box: the numbers printed.
        clickOn(box);
        QVERIFY(!box->isChecked());
        QCOMPARE(n.square("first", 0), first);
        QVERIFY(n.window.headline().isEmpty());
    }

    // Set as the program starts with --incolonna: on for the first sum and
    // for the next exercise; the prova's numbers are given.
    void lineUpFromTheStart()
    {
        Notebook n("47+38");
        n.window.setLineUp(true);
        QVERIFY(lineUpBox(n.window)->isChecked());
        QVERIFY(n.square("first", 1).isEmpty());
        typeInto(&n.window, QStringLiteral("473858\r"));
        QCOMPARE(n.window.headline(), QStringLiteral("BRAVISSIMO"));
        n.press("Prova");
        QVERIFY(!lineUpBox(n.window)->isEnabled());
        QVERIFY(!n.square("first", 0).isEmpty());
        n.press("Nuovo esercizio");
        QVERIFY(lineUpBox(n.window)->isChecked());
        QVERIFY(n.square("first", 0).isEmpty());
    }

    // A division done by moving the comma has no column work to write in
    // the long form.
    void longFormWhereColumnsAre_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("17:5") << QStringLiteral("17:5") << true;
        QTest::newRow("35:10") << QStringLiteral("35:10") << true;
        QTest::newRow("7,5:2,5") << QStringLiteral("7,5:2,5") << true;
        QTest::newRow("350:100") << QStringLiteral("350:100") << false;
        QTest::newRow("3,5:10") << QStringLiteral("3,5:10") << false;
        QTest::newRow("3,5x100") << QStringLiteral("3,5x100") << false;
        QTest::newRow("23x45") << QStringLiteral("23x45") << false;
    }
    void longFormWhereColumnsAre()
    {
        QFETCH(QString, exercise);
        QFETCH(bool, enabled);
        Notebook n(exercise.toLatin1().constData());
        QCOMPARE(n.button("Divisione in forma lunga")->isEnabled(), enabled);
        const core::Sheet before = n.window.sheet();
        n.press("Divisione in forma lunga");
        QCOMPARE(n.window.sheet().form == core::DivisionForm::Long, enabled);
        if (!enabled)
            QCOMPARE(n.window.sheet().squares.size(), before.squares.size());
    }

    // A decimal divisor: the note says to make both numbers whole first,
    // above the sheet, whole and clear of its squares, at the desktop's
    // size and at the board's.
    void noteAboveTheSheet_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("note");
        const QString byTen = QString::fromStdString(core::madeWholeNote(1));
        QTest::newRow("7,5:2,5") << QStringLiteral("7,5:2,5") << 1.0 << byTen;
        QTest::newRow("7,5:2,5 at the board") << QStringLiteral("7,5:2,5") << 2.38 << byTen;
        QTest::newRow("99999,9:9,9") << QStringLiteral("99999,9:9,9") << 1.0 << byTen;
        QTest::newRow("99999,9:9,9 at the board") << QStringLiteral("99999,9:9,9") << 2.38 << byTen;
        QTest::newRow("7:0,25") << QStringLiteral("7:0,25") << 1.0
                                << QString::fromStdString(core::madeWholeNote(2));
    }
    void noteAboveTheSheet()
    {
        QFETCH(QString, exercise);
        QFETCH(double, scale);
        QFETCH(QString, note);
        Notebook n(exercise.toLatin1().constData(), Mode(), false, scale);
        const QLabel *shown = nullptr;
        for (const QLabel *l : n.window.findChildren<QLabel *>())
            if (l->isVisible() && l->text() == note)
                shown = l;
        QVERIFY(shown);
        const QRect at = onWindow(shown);
        QVERIFY(n.window.rect().contains(at));
        // All of its words shown, not cut off at its foot.
        QVERIFY(shown->heightForWidth(shown->width()) <= shown->height());
        const auto *sheet = n.window.findChild<SheetView *>();
        QVERIFY(!at.intersects(onWindow(sheet)));
        QVERIFY(at.bottom() < onWindow(n.window.square("dividend", 0)).top());
        // Under the exercise's line.
        const QString title = QString::fromStdString(core::lineOf(n.window.item()));
        for (const QLabel *l : n.window.findChildren<QLabel *>())
            if (l->text() == title)
                QVERIFY(at.top() >= onWindow(l).bottom());
    }
};

QTEST_MAIN(NotebookOptionsTest)
#include "notebook_options_test.moc"
