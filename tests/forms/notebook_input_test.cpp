// SPDX-License-Identifier: GPL-3.0-or-later
// What goes in a quaderno's square, and by which keys its buttons go: only
// digits and a decimal's comma, by key, keypad, paste, drop or input
// method; the classic window's Alt keys; and a teacher's link that cannot
// be worked, said in the window.
#include "harness.h"
#include "notebook_fixture.h"
#include "notebookwindow.h"
#include "platform/capabilities.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// The ways a text reaches the square that has the focus.
enum Route {
    Keys,
    AltKey,
    CtrlV,
    ShiftInsert,
    Dropped,
    InputMethod,
    KeyboardKeypad, // the keyboard's own keypad, its decimal key for the comma
};

void send(QWidget *square, Route route, const QString &text)
{
    switch (route) {
    case Keys:
        typeInto(square->window(), text);
        return;
    case AltKey:
        QTest::keyClick(square, text.at(0).toLatin1(), Qt::AltModifier);
        return;
    case CtrlV:
    case ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        if (route == CtrlV)
            QTest::keyClick(square, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(square, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case Dropped: {
        QMimeData data;
        data.setText(text);
        const QPoint at = square->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(square, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(square, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(square, &drop);
        return;
    }
    case InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(square, &commit);
        return;
    }
    case KeyboardKeypad:
        for (const QChar c : text) {
            QWidget *to = square->window()->focusWidget();
            const bool comma = c == QLatin1Char(',');
            const Qt::Key key = comma ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue());
            QTest::sendKeyEvent(
                QTest::Click, to, key, comma ? QStringLiteral(".") : QString(c), Qt::KeypadModifier);
        }
        return;
    }
}

} // namespace

class NotebookInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    // A digit goes in as a key puts it, whichever way it comes: the next
    // square to write takes the focus. The squares ask for an input method
    // as the classic boxes do, where the desktop wants one.
    void digitsByEveryRoute_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("a key") << int(Keys);
        QTest::newRow("Ctrl+V") << int(CtrlV);
        QTest::newRow("dropped") << int(Dropped);
        QTest::newRow("an input method") << int(InputMethod);
    }
    void digitsByEveryRoute()
    {
        QFETCH(int, route);
        Notebook n("47+38");
        QLineEdit *units = n.window.square("result", 0);
        QCOMPARE(units->testAttribute(Qt::WA_InputMethodEnabled), platform::inputMethodsWanted());
        send(units, Route(route), QStringLiteral("5"));
        QCOMPARE(units->text(), QStringLiteral("5"));
        QCOMPARE(n.focus(), n.window.square("result", 1));
    }

    // A decimal's comma goes in as its digits do, whichever way it comes
    // and whichever key writes it (",", ".", the keypads'): the number
    // written with it is right; left out, or pressed twice where it goes,
    // the verdict names the comma.
    void commaByEveryRoute_data()
    {
        QTest::addColumn<int>("route"); // -1: the window's keypad, by touch
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("written"); // from the units, as keys go
        QTest::addColumn<QString>("hint"); // empty: BRAVISSIMO
        const QString right;
        const QString forgotten = QStringLiteral("Guarda il risultato: forse hai dimenticato la virgola?");
        const QString sum = QStringLiteral("12,5+3,75");
        QTest::newRow("keys") << int(Keys) << sum << QStringLiteral("52,61") << right;
        QTest::newRow("a full stop") << int(Keys) << sum << QStringLiteral("52.61") << right;
        QTest::newRow("the keyboard's keypad")
            << int(KeyboardKeypad) << sum << QStringLiteral("52,61") << right;
        QTest::newRow("the window's keypad") << -1 << sum << QStringLiteral("52,61") << right;
        QTest::newRow("Ctrl+V") << int(CtrlV) << sum << QStringLiteral("52,61") << right;
        QTest::newRow("dropped") << int(Dropped) << sum << QStringLiteral("52,61") << right;
        QTest::newRow("an input method") << int(InputMethod) << sum << QStringLiteral("52,61") << right;
        QTest::newRow("a difference")
            << int(Keys) << QStringLiteral("5-2,35") << QStringLiteral("56,2") << right;
        QTest::newRow("a product") << int(Keys) << QStringLiteral("2,5x1,5") << QStringLiteral("52152\t57,3")
                                   << right;
        QTest::newRow("no comma") << int(Keys) << sum << QStringLiteral("5261") << forgotten;
        QTest::newRow("the comma twice") << int(Keys) << sum << QStringLiteral("52,,61") << forgotten;
        QTest::newRow("pasted, no comma") << int(CtrlV) << sum << QStringLiteral("5261") << forgotten;
    }
    void commaByEveryRoute()
    {
        QFETCH(int, route);
        QFETCH(QString, exercise);
        QFETCH(QString, written);
        QFETCH(QString, hint);
        Mode touch;
        touch.touchScreen = route < 0;
        Notebook n(exercise.toLatin1().constData(), touch);
        if (route < 0) {
            for (const QChar c : written) {
                const QByteArray key = c == QLatin1Char(',') ? "virgola" : QString(c).toLatin1();
                QVERIFY2(n.button(key.constData()), key.constData());
                n.press(key.constData());
            }
        } else {
            send(n.focus(), Route(route), written);
        }
        n.press("VAI");
        QCOMPARE(n.window.hint(), hint);
        QCOMPARE(n.window.headline(),
            hint.isEmpty() ? QStringLiteral("BRAVISSIMO") : QStringLiteral("ATTENZIONE"));
    }

    // Only digits go in a square: anything else, however it comes, changes
    // no square (a digit beside a letter included).
    void onlyDigitsGoIn_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("text");
        QTest::newRow("a letter") << int(Keys) << QStringLiteral("a");
        QTest::newRow("a symbol") << int(Keys) << QStringLiteral("%");
        QTest::newRow("a space") << int(Keys) << QStringLiteral(" ");
        QTest::newRow("Alt+V") << int(AltKey) << QStringLiteral("v");
        QTest::newRow("Alt+B") << int(AltKey) << QStringLiteral("b");
        QTest::newRow("Ctrl+V of 7a") << int(CtrlV) << QStringLiteral("7a");
        QTest::newRow("Shift+Insert of ab") << int(ShiftInsert) << QStringLiteral("ab");
        QTest::newRow("dropped 1a") << int(Dropped) << QStringLiteral("1a");
        QTest::newRow("an input method's 1a") << int(InputMethod) << QStringLiteral("1a");
    }
    void onlyDigitsGoIn()
    {
        QFETCH(int, route);
        QFETCH(QString, text);
        Notebook n("47+38");
        typeInto(&n.window, QStringLiteral("5"));
        const QStringList before = n.squares();
        send(n.focus(), Route(route), text);
        QCOMPARE(n.squares(), before);
    }

    // The classic window's keys: Alt+A, Alt+S, Alt+M, Alt+D choose the
    // operation, from a square as from anywhere.
    void operationByItsKey_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<int>("key");
        QTest::addColumn<char>("sign");
        QTest::newRow("Alt+A") << QStringLiteral("72-45") << int(Qt::Key_A) << '+';
        QTest::newRow("Alt+S") << QStringLiteral("47+38") << int(Qt::Key_S) << '-';
        QTest::newRow("Alt+M") << QStringLiteral("47+38") << int(Qt::Key_M) << 'x';
        QTest::newRow("Alt+D") << QStringLiteral("47+38") << int(Qt::Key_D) << ':';
    }
    void operationByItsKey()
    {
        QFETCH(QString, exercise);
        QFETCH(int, key);
        QFETCH(char, sign);
        Notebook n(exercise.toLatin1().constData());
        QTest::keyClick(n.focus(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(n.window.item().sign, sign);
    }

    // Alt+V is VAI, as Enter is.
    void vaiByAltV()
    {
        Notebook n("47+38");
        typeInto(&n.window, QStringLiteral("58"));
        QTest::keyClick(n.focus(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(n.window.headline(), QStringLiteral("BRAVISSIMO"));
        QCOMPARE(n.square("result", 1), QStringLiteral("8"));
    }

    // Each button's key shown as the classic window shows it, in its
    // tooltip; all of them said once, where Tab goes after the sheet.
    void shortcutsShown_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("+") << QStringLiteral("Addizione") << QStringLiteral("Addizione (Alt+A)");
        QTest::newRow("-") << QStringLiteral("Sottrazione") << QStringLiteral("Sottrazione (Alt+S)");
        QTest::newRow("x") << QStringLiteral("Moltiplicazione") << QStringLiteral("Moltiplicazione (Alt+M)");
        QTest::newRow(":") << QStringLiteral("Divisione") << QStringLiteral("Divisione (Alt+D)");
        QTest::newRow("VAI") << QStringLiteral("VAI") << QStringLiteral("Controlla il risultato (Alt+V)");
        QTest::newRow("Aiuto") << QStringLiteral("Aiuto") << QStringLiteral("Aiuto (Alt+U)");
        QTest::newRow("Guarda come si fa")
            << QStringLiteral("Guarda come si fa") << QStringLiteral("Guarda come si fa (Alt+G)");
        QTest::newRow("Tavola") << QStringLiteral("Tavola pitagorica")
                                << QStringLiteral("Tavola pitagorica (Alt+T)");
        QTest::newRow("Zoom") << QStringLiteral("Quadretti grandi")
                              << QStringLiteral("Quadretti grandi (Alt+Z)");
        QTest::newRow("Contrasto") << QStringLiteral("Contrasto alto")
                                   << QStringLiteral("Contrasto alto (Alt+C)");
        QTest::newRow("Incolonna tu")
            << QStringLiteral("Incolonna tu") << QStringLiteral("Scrivi tu i numeri in colonna (Alt+I)");
    }
    void shortcutsShown()
    {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        Notebook n("47+38");
        QCOMPARE(n.button(button.toLatin1().constData())->toolTip(), tip);
        QCOMPARE(n.button("Addizione")->accessibleDescription(),
            QStringLiteral("Alt+A addizione, Alt+S sottrazione, Alt+M moltiplicazione, Alt+D divisione, "
                           "Alt+I scrivi tu i numeri in colonna, Alt+V controlla il risultato, Alt+U aiuto, "
                           "Alt+R controllo a ogni cifra, Alt+G guarda come si fa, Alt+N avanti, "
                           "Alt+T tavola pitagorica, Alt+Z quadretti grandi, "
                           "Alt+C contrasto alto, Alt+L carattere per la dislessia."));
    }

    // A teacher's link that cannot be worked says why beside the exercise
    // opened instead, in words a screen reader finds, until the child
    // starts another exercise.
    void refusedLinkIsSaid_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("decimals"); // of the quotient, as the link gives them; null none
        QTest::addColumn<QString>("said");
        QTest::newRow("7:0") << QStringLiteral("7:0") << QString()
                             << QStringLiteral(
                                    "Il link chiede \u00ab7:0\u00bb, ma non si pu\u00f2 dividere per 0. Ecco "
                                    "un altro esercizio.");
        QTest::newRow("45-72") << QStringLiteral("45-72") << QString()
                               << QStringLiteral(
                                      "Il link chiede \u00ab45-72\u00bb, ma in una sottrazione del "
                                      "quaderno il primo numero non pu\u00f2 essere pi\u00f9 piccolo del "
                                      "secondo. Ecco un altro esercizio.");
        QTest::newRow("17:4 to 5 places")
            << QStringLiteral("17:4") << QStringLiteral("5")
            << QStringLiteral(
                   "Il link chiede \u00ab17:4\u00bb, ma le cifre dopo la virgola del quoziente sono "
                   "0, 1, 2 o 3, non \u00ab5\u00bb. Ecco un altro esercizio.");
        QTest::newRow("17:4 to no number")
            << QStringLiteral("17:4") << QStringLiteral("")
            << QStringLiteral("Il link chiede \u00ab17:4\u00bb, ma le cifre dopo la "
                              "virgola del quoziente sono 0, 1, 2 o 3. Ecco un altro "
                              "esercizio.");
    }
    void refusedLinkIsSaid()
    {
        QFETCH(QString, link);
        QFETCH(QString, decimals);
        QFETCH(QString, said);
        const std::string typed = decimals.toStdString();
        const core::ParsedItem parsed = core::parseLink(
            link.toStdString(), decimals.isNull() ? std::nullopt : std::optional<std::string_view>(typed));
        QVERIFY(!parsed.item);
        NotebookWindow window(Mode(), 1.0, parsed.item);
        window.refuseLink(link.toStdString(), parsed.error);
        window.show();
        activate(&window);
        const auto shown = [&]() -> const QLabel * {
            for (const QLabel *l : window.findChildren<QLabel *>())
                if (l->isVisible() && l->text() == said && l->accessibleName() == said)
                    return l;
            return nullptr;
        };
        QVERIFY(shown());
        QCOMPARE(window.accessibleDescription(), said);
        // Under the sheet, above the buttons.
        const QLineEdit *units = window.square("result", 0);
        QVERIFY(shown()->geometry().top() >= units->mapTo(&window, QPoint(0, units->height())).y());
        QPushButton *newItem = nullptr;
        for (QPushButton *b : window.findChildren<QPushButton *>())
            if (b->accessibleName() == QLatin1String("Nuovo esercizio"))
                newItem = b;
        QVERIFY(shown()->geometry().bottom() < newItem->geometry().top());
        clickOn(newItem);
        QVERIFY(!shown());
        QVERIFY(window.accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(NotebookInputTest)
#include "notebook_input_test.moc"
