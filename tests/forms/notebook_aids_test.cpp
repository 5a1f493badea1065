// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's aids as a child and a teacher meet them: each off until
// its button, its Alt key or the command line turns it on; the times table
// lit at the fact the sentence names; the zoomed sheet never cut off; the
// high contrast read from the pixels drawn; the font, or the present one.
#include "core/aids.h"
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookaids.h"
#include "notebookwindow.h"
#include "timestable.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
enum class Aid { Table, Zoom, Contrast, Font };

Mode withAids(const char *options)
{
    static std::deque<std::string> kept; // the words the views point into
    std::vector<std::string_view> line{"contarello"};
    for (const QString &o : QString::fromLatin1(options).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        line.push_back(kept.emplace_back(o.toStdString()));
    Mode mode;
    mode.aids = core::aidsAsked(line).aids;
    return mode;
}

double luminance(QRgb rgb)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// WCAG's contrast ratio of two colours.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text's contrast inside area of a picture: its background the commonest
// colour there, its ink the pixel that stands out from it most.
double textContrast(const QImage &picture, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb paper = 0;
    int most = 0;
    for (const auto &[rgb, n] : counts)
        if (n > most)
            std::tie(paper, most) = std::pair(rgb, n);
    double best = 1.0;
    for (const auto &[rgb, n] : counts)
        best = std::max(best, contrast(rgb, paper));
    return best;
}

// Where a widget stands in its window's picture, its edges left out.
QRect inWindow(const QWidget *w, int inset = 3)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()).adjusted(inset, inset, -inset, -inset);
}

QLabel *labelOf(const QWidget *window, const QString &text)
{
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->text() == text && l->isVisible())
            return l;
    return nullptr;
}

// How many pixels across the edge between two squares side by side stand
// out from white by 3:1, as a line between places must.
int edgeWidth(const QImage &picture, const QWidget *left, const QWidget *right)
{
    const QRect l = inWindow(left, 0), r = inWindow(right, 0);
    const int y = l.center().y() + l.height() / 4; // under the digit
    int dark = 0;
    for (int x = l.right() - 6; x <= r.left() + 6; ++x)
        dark += contrast(picture.pixel(x, y), qRgb(255, 255, 255)) >= 3.0;
    return dark;
}

bool isOn(Notebook &n, Aid aid)
{
    switch (aid) {
    case Aid::Table:
        return n.window.findChild<TimesTable *>()->isVisible();
    case Aid::Zoom:
        return n.window.square("result", 0)->width() > 40;
    case Aid::Contrast:
        return edgeWidth(n.window.grab().toImage(), n.window.square("first", 1), n.window.square("first", 0))
            >= 2;
    case Aid::Font:
        return QFontInfo(n.window.square("result", 0)->font()).family() == QLatin1String("OpenDyslexic");
    }
    return false;
}

bool installed()
{
    return QFontDatabase::hasFamily(QStringLiteral("OpenDyslexic"));
}
} // namespace

Q_DECLARE_METATYPE(Aid)

class NotebookAidsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    // Off in a fresh window; its button's Alt key turns it on, the button
    // shows it; asked on the command line, it is on from the start.
    void offUntilAsked_data()
    {
        QTest::addColumn<Aid>("aid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("option");
        QTest::newRow("the times table, Alt+T")
            << Aid::Table << "Tavola pitagorica" << int(Qt::Key_T) << "--tavola";
        QTest::newRow("larger squares, Alt+Z")
            << Aid::Zoom << "Quadretti grandi" << int(Qt::Key_Z) << "--zoom 2";
        QTest::newRow("high contrast, Alt+C")
            << Aid::Contrast << "Contrasto alto" << int(Qt::Key_C) << "--contrasto";
        QTest::newRow("the font, Alt+L")
            << Aid::Font << "Carattere per la dislessia" << int(Qt::Key_L) << "--dislessia";
    }
    void offUntilAsked()
    {
        QFETCH(Aid, aid);
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, option);
        if (aid == Aid::Font && !installed())
            QSKIP("OpenDyslexic is not installed (Debian's fonts-opendyslexic)");
        Notebook n("27x8");
        QVERIFY(n.button(name.toLatin1().constData()));
        QVERIFY(!isOn(n, aid));
        QTest::keyClick(&n.window, Qt::Key(key), Qt::AltModifier);
        QVERIFY(isOn(n, aid));
        QVERIFY(aid == Aid::Zoom || n.button(name.toLatin1().constData())->isChecked());
        // What was written stays through the change of look.
        typeInto(&n.window, QStringLiteral("6"));
        QCOMPARE(n.square("result", 0), QStringLiteral("6"));
        Notebook asked("27x8", withAids(option.toLatin1().constData()));
        QVERIFY(isOn(asked, aid));
    }

    // The fact of the tables the sentence names is lit on the table: its
    // row, its column and their cell; nothing for another mistake.
    void tableLightsTheFact_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("27 x 8 = 214: 7 x 8") << "27x8"
                                             << "412\r" << 7 << 8;
        QTest::newRow("38 x 7 = 264: 8 x 7") << "38x7"
                                             << "462\r" << 8 << 7;
        QTest::newRow("12 x 3 = 46, two facts fit: none") << "12x3"
                                                          << "64\r" << 0 << 0;
        QTest::newRow("47 + 38 = 75, a carry forgotten: none") << "47+38"
                                                               << "57\r" << 0 << 0;
        QTest::newRow("27 x 8 = 216: none") << "27x8"
                                            << "612\r" << 0 << 0;
    }
    void tableLightsTheFact()
    {
        QFETCH(QString, exercise);
        QFETCH(QString, keys);
        QFETCH(int, left);
        QFETCH(int, right);
        Notebook n(exercise.toLatin1().constData(), withAids("--tavola"));
        TimesTable *table = n.window.findChild<TimesTable *>();
        typeInto(&n.window, keys);
        if (left != 0)
            QVERIFY2(n.window.hint().endsWith(QStringLiteral("Controlla %1 x %2.").arg(left).arg(right)),
                qPrintable(n.window.hint()));
        QCOMPARE(table->lit(), std::pair(left, right));
        const QImage drawn = table->grab().toImage();
        const auto paper = [&](int line, int column) {
            return drawn.pixel(table->cellRect(line, column).topLeft() + QPoint(4, 4));
        };
        const QRgb plain = paper(2, 2);
        const int row = left ? left : 1, column = right ? right : 1;
        QCOMPARE(paper(row, column) != plain, left != 0);
        QCOMPARE(paper(row, 0) != paper(10, 0), left != 0 && row != 10);
        QCOMPARE(paper(0, column) != paper(0, 10), left != 0 && column != 10);
        QCOMPARE(table->accessibleDescription().isEmpty(), left == 0);
        // The next exercise starts with nothing lit.
        n.press("Nuovo esercizio");
        QCOMPARE(table->lit(), std::pair(0, 0));
    }

    // However large the squares, none is cut off: the window grows as far
    // as the screen holds it, and the sheet scrolls to the square being
    // written.
    void zoomCutsNothingOff_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("options");
        QTest::addColumn<double>("zoom");
        QTest::newRow("27 x 8 at 1,5x") << "27x8"
                                        << "--zoom 1,5" << 1.5;
        QTest::newRow("27 x 8 at 2x, with the table") << "27x8"
                                                      << "--zoom 2 --tavola" << 2.0;
        QTest::newRow("23 x 45 at 2x") << "23x45"
                                       << "--zoom 2" << 2.0;
        QTest::newRow("850 + 107 + 46 at 2x") << "850+107+46"
                                              << "--zoom 2" << 2.0;
        QTest::newRow("412 : 4 at 2x") << "412:4"
                                       << "--zoom 2" << 2.0;
    }
    void zoomCutsNothingOff()
    {
        QFETCH(QString, exercise);
        QFETCH(QString, options);
        QFETCH(double, zoom);
        Notebook plain(exercise.toLatin1().constData());
        Notebook n(exercise.toLatin1().constData(), withAids(options.toLatin1().constData()));
        const QLineEdit *first = plain.window.findChildren<QLineEdit *>().first();
        QCOMPARE(
            n.window.findChildren<QLineEdit *>().first()->width(), int(std::lround(first->width() * zoom)));
        const QRect screen = n.window.screen()->availableGeometry();
        QVERIFY(n.window.frameGeometry().width() <= screen.width());
        QVERIFY(n.window.frameGeometry().height() <= screen.height());
        QVERIFY(n.window.size().height() > plain.window.size().height());
        for (QLineEdit *square : n.window.findChildren<QLineEdit *>()) {
            if (square->focusPolicy() == Qt::NoFocus)
                continue;
            square->setFocus();
            QTRY_COMPARE(square->visibleRegion().boundingRect(), square->rect());
        }
        for (const char *name : {"VAI", "Tavola pitagorica", "Nuovo esercizio"}) {
            const QAbstractButton *b = n.button(name);
            QVERIFY(
                QRect(QPoint(), n.window.size()).contains(QRect(b->mapTo(&n.window, QPoint()), b->size())));
        }
    }

    // In high contrast every text reads at 4.5:1 at least, measured on the
    // pixels drawn, and the places stand apart by thick black edges.
    void contrastReadsAtAA_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a printed digit") << "printed";
        QTest::newRow("a digit the child wrote") << "written";
        QTest::newRow("a 0 that completes the decimals") << "filler";
        QTest::newRow("a place's head") << "head";
        QTest::newRow("a row's name") << "caption";
        QTest::newRow("the verdict") << "headline";
        QTest::newRow("the sentence") << "hint";
        QTest::newRow("a product on the table") << "product";
        QTest::newRow("the fact lit on the table") << "fact";
        QTest::newRow("the edge between two places") << "edge";
    }
    void contrastReadsAtAA()
    {
        QFETCH(QString, what);
        Notebook n("12,5+3,75", withAids("--contrasto --tavola"));
        typeInto(&n.window, QStringLiteral("5\r"));
        TimesTable *table = n.window.findChild<TimesTable *>();
        table->light(7, 8);
        const QImage drawn = n.window.grab().toImage();
        const auto tableCell = [&](int line, int column) {
            return table->cellRect(line, column).translated(table->pos()).adjusted(3, 3, -3, -3);
        };
        QRect area;
        if (what == QLatin1String("printed"))
            area = inWindow(n.window.square("first", 1));
        else if (what == QLatin1String("written"))
            area = inWindow(n.window.square("result", 0));
        else if (what == QLatin1String("filler"))
            area = inWindow(n.window.square("first", 0));
        else if (what == QLatin1String("head"))
            area = inWindow(labelOf(&n.window, QStringLiteral("da")), 1);
        else if (what == QLatin1String("caption"))
            area = inWindow(labelOf(&n.window, QStringLiteral("risultato")), 0);
        else if (what == QLatin1String("headline"))
            area = inWindow(labelOf(&n.window, n.window.headline()), 0);
        else if (what == QLatin1String("hint"))
            area = inWindow(labelOf(&n.window, n.window.hint()), 0);
        else if (what == QLatin1String("product"))
            area = tableCell(6, 9);
        else if (what == QLatin1String("fact"))
            area = tableCell(7, 8);
        if (what == QLatin1String("edge")) {
            QVERIFY(edgeWidth(drawn, n.window.square("first", 1), n.window.square("first", 0)) >= 2);
            return;
        }
        QVERIFY(area.isValid());
        const double ratio = textContrast(drawn, area);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
    }

    // The font for dyslexic readers where the system has it; where not,
    // the present one, and nothing else changes.
    void fontOrThePresentOne_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("found");
        QTest::newRow("OpenDyslexic") << "OpenDyslexic" << installed();
        QTest::newRow("a font no system has") << "Nessun Carattere Contarello" << false;
    }
    void fontOrThePresentOne()
    {
        QFETCH(QString, wanted);
        QFETCH(bool, found);
        QCOMPARE(NotebookAids::familyFor(wanted), found ? wanted : QString());
        Notebook plain("27x8");
        Notebook n("27x8", withAids("--dislessia"));
        const QString present = QFontInfo(plain.window.square("result", 0)->font()).family();
        const QString shown = QFontInfo(n.window.square("result", 0)->font()).family();
        QCOMPARE(shown, installed() ? QStringLiteral("OpenDyslexic") : present);
        QCOMPARE(QFontInfo(n.button("VAI")->font()).family(), shown);
        typeInto(&n.window, QStringLiteral("612\r"));
        QCOMPARE(n.window.headline(), QStringLiteral("BRAVISSIMO"));
    }
};

QTEST_MAIN(NotebookAidsTest)
#include "notebook_aids_test.moc"
