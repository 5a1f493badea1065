// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include "core/errors.h"
#include "toolkit/connect.h"
#include "toolkit/dialogs.h"

#include <QPushButton>
#include <QTest>

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void titleComesFromTheExecutableName()
    {
        QCOMPARE(toolkit::applicationTitle(), QStringLiteral("shell_test"));
    }

    void errorInAHandlerGoesToTheErrorBox_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("division by zero") << 0 << QStringLiteral("Division by zero.");
        QTest::newRow("invalid integer") << 1 << QStringLiteral("'7a' is not a valid integer value.");
        QTest::newRow("overflow") << 2 << QStringLiteral("Integer overflow.");
        QTest::newRow("not a std::exception") << 3 << QStringLiteral("Unknown error.");
    }

    void errorInAHandlerGoesToTheErrorBox()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QWidget window;
        auto *failing = new QPushButton(QStringLiteral("fail"), &window);
        auto *working = new QPushButton(QStringLiteral("work"), &window);
        working->move(0, 40);
        int worked = 0;
        toolkit::connectClick(failing, &window, [&] {
            if (which == 0)
                throw core::DivisionByZero();
            if (which == 1)
                throw core::InvalidInteger("7a");
            if (which == 2)
                throw core::IntegerOverflow();
            throw 42;
        });
        toolkit::connectClick(working, &window, [&] { ++worked; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        DialogWatcher watcher;
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        const SeenDialog &box = watcher.seen.constFirst();
        QCOMPARE(box.title, QStringLiteral("shell_test"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, text);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});

        // The program carries on: both buttons still answer.
        QTest::mouseClick(working, Qt::LeftButton);
        QCOMPARE(worked, 1);
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
    }

    void showMessageHasOneOkAndTheTitle()
    {
        DialogWatcher watcher;
        toolkit::ShowMessage(nullptr, QStringLiteral(" 12a non \u00e8 un numero"));
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("shell_test"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral(" 12a non \u00e8 un numero"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(watcher.seen[0].buttons, QStringList{QStringLiteral("OK")});
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
