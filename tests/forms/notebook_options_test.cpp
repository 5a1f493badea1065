// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's ways of working, as a teacher sets them and a child meets
// them: the long form only where a division is written in columns, and a
// sheet's note above it, clear of its squares at any size.
#include "core/link.h"
#include "core/wording.h"
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookwindow.h"
#include "sheetview.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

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
