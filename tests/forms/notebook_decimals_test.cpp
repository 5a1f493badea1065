// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers in the quaderno as the child sees and hears them: the
// heads and colours of the places after the comma, the grey zeros that
// complete a number's decimals, the commas drawn on the squares' edges and
// said with their digit, and a comma's place marked where the verdict
// says to look.
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>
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

bool grey(QColor c)
{
    return c.red() > 0x60 && c.red() < 0xa8 && std::abs(c.red() - c.green()) < 12
        && std::abs(c.red() - c.blue()) < 12;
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

// A square's paper, clear of its digit and its rule.
QColor paperOf(const QImage &image, const QWidget *square)
{
    const QRect r = onWindow(square);
    return image.pixelColor(r.topLeft() + QPoint(r.width() / 6, r.height() / 6));
}

// The topmost text above a square, in its column: its head.
const QLabel *headAbove(const QLineEdit *square)
{
    const QLabel *head = nullptr;
    const int x = square->geometry().center().x();
    for (const QLabel *l :
        square->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (l->geometry().left() <= x && x <= l->geometry().right()
            && l->geometry().bottom() < square->geometry().top()
            && (!head || l->geometry().top() < head->geometry().top()))
            head = l;
    return head;
}

} // namespace

class NotebookDecimalsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    // Each column is headed by the place it stands for, after the comma
    // d, c, m, on its place's colour.
    void headsByPlace_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<int>("place"); // of the first number's square
        QTest::addColumn<QString>("head");
        QTest::newRow("12,5 + 3,75: centesimi") << QStringLiteral("12,5+3,75") << 0 << QStringLiteral("c");
        QTest::newRow("12,5 + 3,75: decimi") << QStringLiteral("12,5+3,75") << 1 << QStringLiteral("d");
        QTest::newRow("12,5 + 3,75: units") << QStringLiteral("12,5+3,75") << 2 << QStringLiteral("u");
        QTest::newRow("12,5 + 3,75: tens") << QStringLiteral("12,5+3,75") << 3 << QStringLiteral("da");
        QTest::newRow("1,125 + 2,5: millesimi") << QStringLiteral("1,125+2,5") << 0 << QStringLiteral("m");
        QTest::newRow("5 - 2,35: centesimi") << QStringLiteral("5-2,35") << 0 << QStringLiteral("c");
        QTest::newRow("47 + 38: units") << QStringLiteral("47+38") << 0 << QStringLiteral("u");
    }
    void headsByPlace()
    {
        QFETCH(QString, exercise);
        QFETCH(int, place);
        QFETCH(QString, head);
        Notebook n(exercise.toLatin1().constData());
        const QLineEdit *square = n.window.square("first", place);
        QVERIFY(square);
        const QLabel *above = headAbove(square);
        QVERIFY(above);
        QCOMPARE(above->text(), head);
        const QImage image = drawn(n.window);
        QCOMPARE(paperOf(image, above), paperOf(image, square));
    }

    // The decimal places have colours of their own: no decimi, centesimi
    // or millesimi passes for a whole place, nor for one another.
    void decimalColoursAreTheirOwn()
    {
        Notebook n("1234,125+1");
        const QImage image = drawn(n.window);
        QSet<QRgb> colours;
        for (int place = 0; place < 7; ++place)
            colours.insert(paperOf(image, n.window.square("first", place)).rgb());
        QCOMPARE(colours.size(), 7);
        QVERIFY(!colours.contains(QColor(Qt::white).rgb()));
    }

    // The 0 that only completes a number's decimals is grey; the number's
    // own digits, 0 included, are dark.
    void fillerZerosAreGrey_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<bool>("filler");
        QTest::newRow("the 0 of 12,50") << QStringLiteral("12,5+3,75") << 0 << QStringLiteral("0") << true;
        QTest::newRow("the 5 of 12,50") << QStringLiteral("12,5+3,75") << 1 << QStringLiteral("5") << false;
        QTest::newRow("a 0 of 5,00") << QStringLiteral("5-2,35") << 1 << QStringLiteral("0") << true;
        QTest::newRow("the 0 of 10,25") << QStringLiteral("10,25+1,5") << 2 << QStringLiteral("0") << false;
    }
    void fillerZerosAreGrey()
    {
        QFETCH(QString, exercise);
        QFETCH(int, place);
        QFETCH(QString, digit);
        QFETCH(bool, filler);
        Notebook n(exercise.toLatin1().constData());
        const QLineEdit *square = n.window.square("first", place);
        QVERIFY(square);
        QCOMPARE(square->text(), digit);
        const QImage image = drawn(n.window);
        // The darkest of the digit's pixels is its ink.
        const QRect glyph = onWindow(square).adjusted(4, 4, -4, -4);
        QColor darkest = Qt::white;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x)
                if (image.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = image.pixelColor(x, y);
        QCOMPARE(grey(darkest), filler);
        QCOMPARE(ink(darkest), !filler);
    }

    // A comma is drawn at the foot of its square's right edge, printed or
    // the child's; pressed again, or its empty square erased, it goes. The
    // place of a comma missing or misplaced is marked there, and nothing is
    // drawn in it that the child did not write.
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
        QTest::newRow("written") << sum << QStringLiteral("52,") << result << 2 << true << false;
        QTest::newRow("written, then its digit")
            << sum << QStringLiteral("52,6") << result << 2 << true << false;
        QTest::newRow("not written") << sum << QStringLiteral("52") << result << 2 << false << false;
        QTest::newRow("written twice") << sum << QStringLiteral("52,,") << result << 2 << false << false;
        QTest::newRow("erased") << sum << QStringLiteral("52,\b") << result << 2 << false << false;
        QTest::newRow("a product's") << QStringLiteral("2,5x1,5") << QStringLiteral("52152\t57,") << result
                                     << 2 << true << false;
        QTest::newRow("forgotten, marked") << sum << QStringLiteral("5261\r") << result << 2 << false << true;
        QTest::newRow("misplaced, marked") << sum << QStringLiteral("526,1\r") << result << 3 << true << true;
        QTest::newRow("misplaced, the right place")
            << sum << QStringLiteral("526,1\r") << result << 2 << false << false;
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

    // After VAI the focus is where the comma key writes the marked comma,
    // with the verdict for a screen reader; the key mends it there.
    void markedCommaMendedWhereTheFocusIs_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("focus"); // the result's place
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("after"); // the hint once "," is pressed there
        const QString forgotten = QStringLiteral("Guarda il risultato: forse hai dimenticato la virgola?");
        QTest::newRow("forgotten") << QStringLiteral("5261\r") << 2 << forgotten << QString();
        QTest::newRow("misplaced") << QStringLiteral(
            "526,1\r") << 3 << QStringLiteral("Guarda il risultato: la virgola non \u00e8 al posto giusto.")
                                   << forgotten;
    }
    void markedCommaMendedWhereTheFocusIs()
    {
        QFETCH(QString, typed);
        QFETCH(int, focus);
        QFETCH(QString, hint);
        QFETCH(QString, after);
        Notebook n("12,5+3,75");
        typeInto(&n.window, typed);
        QCOMPARE(n.window.hint(), hint);
        QLineEdit *square = n.window.square("result", focus);
        QCOMPARE(n.window.marked(), square);
        QCOMPARE(n.focus(), square);
        QVERIFY(square->accessibleDescription().endsWith(hint));
        typeInto(&n.window, QStringLiteral(","));
        QCOMPARE(count(drawn(n.window), commaPlace(square), markRed), 0);
        QCOMPARE(n.window.marked(), nullptr);
        n.press("VAI");
        QCOMPARE(n.window.hint(), after);
    }

    // A square is heard with the comma after it: a screen reader says what
    // the child sees.
    void commaIsSaid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("said");
        const QString first = QStringLiteral("first"), result = QStringLiteral("result");
        QTest::newRow("a printed comma") << QString() << first << 2 << QStringLiteral("virgola");
        QTest::newRow("a printed digit") << QString() << first << 1 << QString();
        QTest::newRow("a digit and its comma")
            << QStringLiteral("52,6") << result << 2 << QStringLiteral("6 virgola");
        QTest::newRow("a comma, no digit yet")
            << QStringLiteral("52,") << result << 2 << QStringLiteral("virgola");
        QTest::newRow("a digit alone") << QStringLiteral("52,6") << result << 1 << QStringLiteral("2");
        QTest::newRow("the comma gone") << QStringLiteral("52,,") << result << 2 << QString();
    }
    void commaIsSaid()
    {
        QFETCH(QString, typed);
        QFETCH(QString, row);
        QFETCH(int, place);
        QFETCH(QString, said);
        Notebook n("12,5+3,75");
        typeInto(&n.window, typed);
        QCOMPARE(n.window.square(row.toLatin1().constData(), place)->accessibleDescription(), said);
    }
};

QTEST_MAIN(NotebookDecimalsTest)
#include "notebook_decimals_test.moc"
