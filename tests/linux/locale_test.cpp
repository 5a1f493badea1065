// SPDX-License-Identifier: GPL-3.0-or-later
// The switch to a UTF-8 character type before Qt starts: what the C library
// then gives Qt, category by category, from the environments a fresh root,
// a console or a school's old configuration hand the program.
#include "platform/startup.h"

#include <QTest>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace {
// Runs one data-driven test: a row's settings go into the environment, platform::preferUtf8Locale
// acts on them, and the locale is then adopted from the environment and read back by category.
// Environment and locale belong to the process and outlast a row, so both are reset before the
// next one is tried. The variables listed here are cleared for that, which also keeps the
// machine's own settings out of the results.
const char *const variables[]
    = {"LANG", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES",
        "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
}

class LocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void characterTypeBecomesUtf8_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("messages");
        const auto row = [](const char *name, const QStringList &environment, const char *ctype,
                             const char *time, const char *messages) {
            // The values must follow the order and types of the columns added above.
            QTest::newRow(name) << environment << QString::fromLatin1(ctype) << QString::fromLatin1(time)
                                << QString::fromLatin1(messages);
        };
        row("nothing set, as on a fresh root", {}, "C.UTF-8", "C", "C");
        row("LANG=C", {QStringLiteral("LANG=C")}, "C.UTF-8", "C", "C");
        // LC_TIME outranks LANG for its own category, so the time stays C.UTF-8 while messages
        // fall back to POSIX, which reads back as C.
        row("LANG=POSIX, LC_TIME=C.UTF-8 kept",
            {QStringLiteral("LANG=POSIX"), QStringLiteral("LC_TIME=C.UTF-8")}, "C.UTF-8", "C.UTF-8", "C");
        // LC_TIME must not come into force once the character type has changed: the time is still
        // C.
        row("LC_ALL=C outranks LC_TIME=C.UTF-8",
            {QStringLiteral("LC_ALL=C"), QStringLiteral("LC_TIME=C.UTF-8")}, "C.UTF-8", "C", "C");
        row("LC_ALL=C.UTF-8 untouched", {QStringLiteral("LC_ALL=C.UTF-8")}, "C.UTF-8", "C.UTF-8", "C.UTF-8");
        row("LANG names no installed locale", {QStringLiteral("LANG=xx_YY.ISO-8859-1")}, "C.UTF-8", "C", "C");
        row("LC_CTYPE=C beside LC_MESSAGES=C.UTF-8",
            {QStringLiteral("LC_CTYPE=C"), QStringLiteral("LC_MESSAGES=C.UTF-8")}, "C.UTF-8", "C", "C.UTF-8");
    }

    void characterTypeBecomesUtf8()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, ctype);
        QFETCH(QString, time);
        QFETCH(QString, messages);
        for (const char *variable : variables)
            unsetenv(variable);
        for (const QString &setting : environment) {
            // Each setting needs its equals sign, since parts.at(1) is read unconditionally.
            const QStringList parts = setting.split(QLatin1Char('='));
            setenv(qPrintable(parts.at(0)), qPrintable(parts.at(1)), 1);
        }
        // Back to the locale every C program starts in, or the previous row's would still be in
        // force.
        std::setlocale(LC_ALL, "C");

        platform::preferUtf8Locale();

        // What Qt then does first, and finds.
        QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
        QCOMPARE(QString::fromLatin1(nl_langinfo(CODESET)), QStringLiteral("UTF-8"));
        // A null locale name only asks for the current setting and changes nothing.
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_CTYPE, nullptr)), ctype);
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_TIME, nullptr)), time);
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_MESSAGES, nullptr)), messages);
    }
};

// No application object is created, so Qt's own locale setup does not run ahead of the test.
QTEST_APPLESS_MAIN(LocaleTest)
#include "locale_test.moc"
