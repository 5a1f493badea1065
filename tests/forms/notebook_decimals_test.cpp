// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers in the quaderno as the child sees them: the commas drawn
// on the squares' edges, and a comma's place marked where the verdict says
// to look.
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookwindow.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The window as it is drawn.
QImage drawn(QWidget &window)
{
    return window.grab().toImage();
}

QRect onWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

int count(const QImage &image, const QRect &area, const std::function<bool(QColor)> &kind)
{
    int n = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += kind(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool ink(QColor c)
{
    return std::max({c.red(), c.green(), c.blue()}) < 0x50;
}

bool markRed(QColor c)
{
    return c.red() > 0xa0 && c.green() < 0x50 && c.blue() < 0x50;
}

// Round the foot of a square's right edge, where its comma goes.
QRect commaPlace(const QLineEdit *square)
{
    const QRect r = onWindow(square);
    const int side = r.width();
    return QRect(r.right() + 1 - side / 4, r.bottom() + 1 - side / 2, side / 2, side / 2 + side / 6);
}

} // namespace

class NotebookDecimalsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    // A comma is drawn at the foot of its square's right edge. The place of
    // a comma missing is marked there, and nothing is drawn in it that the
    // child did not write.
    void commasOnTheEdges_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("place"); // of the square whose edge is looked at
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("marked");
        const QString sum = QStringLiteral("12,5+3,75"), first = QStringLiteral("first"),
                      result = QStringLiteral("result");
        QTest::newRow("printed") << sum << QString() << first << 2 << true << false;
        QTest::newRow("printed, not after the 5") << sum << QString() << first << 1 << false << false;
        QTest::newRow("a factor's") << QStringLiteral("2,5x1,5") << QString() << first << 1 << true << false;
        QTest::newRow("not written") << sum << QStringLiteral("52") << result << 2 << false << false;
        QTest::newRow("forgotten, marked") << sum << QStringLiteral("5261\r") << result << 2 << false << true;
    }
    void commasOnTheEdges()
    {
        QFETCH(QString, exercise);
        QFETCH(QString, typed);
        QFETCH(QString, row);
        QFETCH(int, place);
        QFETCH(bool, comma);
        QFETCH(bool, marked);
        Notebook n(exercise.toLatin1().constData());
        typeInto(&n.window, typed);
        const QLineEdit *square = n.window.square(row.toLatin1().constData(), place);
        QVERIFY(square);
        const QImage image = drawn(n.window);
        QCOMPARE(count(image, commaPlace(square), ink) > 8, comma);
        QCOMPARE(count(image, commaPlace(square), markRed) > 8, marked);
    }
};

QTEST_MAIN(NotebookDecimalsTest)
#include "notebook_decimals_test.moc"
