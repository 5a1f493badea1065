// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module as an administrator may leave it: missing, empty, cut short
// by a full disk, built for another machine or another version. None of these
// may do more than silence the program.

#include "library_kind.h"
#include "toolkit/sound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SoundModuleTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    QByteArray realModule() const
    {
        QFile f(toolkit::SoundPlayer::defaultModulePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString fixture(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void damagedModulesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        const QByteArray real = realModule();
        QVERIFY(real.size() > 16384);
        const QByteArray otherMachine = libraryKind::forAnotherMachine(real);
        const auto name
            = [](const char *base) { return QLatin1String(base) + QStringLiteral(CONTARELLO_MODULE_SUFFIX); };

        QTest::newRow("missing") << dir_.filePath(name("none")) << "not found";
        QTest::newRow("empty") << fixture(name("empty"), {}) << "too short";
        QTest::newRow("cut at 8 KB") << fixture(name("cut"), real.left(8192)) << "truncated";
        QTest::newRow("cut in its headers") << fixture(name("head"), real.left(100)) << "cut off";
        QTest::newRow("a text file") << fixture(name("text"), QByteArray(200, 'x'))
                                     << libraryKind::notOurFormat;
        QTest::newRow("another machine") << fixture(name("arm"), otherMachine) << "another kind";
        QTest::newRow("another interface")
            << QStringLiteral(CONTARELLO_OTHER_SOUND_MODULE) << "interface version 3, 2 expected";
        QTest::newRow("a library, not a module")
            << QStringLiteral(CONTARELLO_NO_ENTRY_MODULE) << "no symbol contarello_sound_module";
        QTest::newRow("a program, not a library")
            << QStringLiteral(CONTARELLO_APP_BINARY) << libraryKind::programRefused;
    }

    void damagedModulesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        toolkit::SoundPlayer player;
        QVERIFY(!player.load(path));
        QVERIFY2(player.lastError().contains(reason), qPrintable(player.lastError()));
        player.play(core::Sound::Right); // silently nothing
        player.play(core::Sound::Wrong);
    }

    void theRealModuleLoads()
    {
        toolkit::SoundPlayer player;
        QVERIFY2(player.load(), qPrintable(player.lastError()));
    }

    // An installed program never reaches back into the folder it was built
    // in: every string in it that names the module is a relative path, in
    // either encoding a string literal may take (QStringLiteral is UTF-16).
    void theModuleIsNamedOnlyByARelativePath()
    {
        QFile program(QStringLiteral(CONTARELLO_APP_BINARY));
        QVERIFY(program.open(QIODevice::ReadOnly));
        const QByteArray bytes = program.readAll();
        const QString name = QStringLiteral("contarello_sound" CONTARELLO_MODULE_SUFFIX);
        int found = 0;
        for (const int width : {1, 2}) {
            const QByteArray needle = width == 1
                ? name.toUtf8()
                : QByteArray(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
            for (qsizetype at = bytes.indexOf(needle); at >= 0; at = bytes.indexOf(needle, at + 1)) {
                // Back to the start of the string: the first character before
                // it that is not printable ASCII.
                qsizetype start = at;
                while (start >= width && bytes[start - width] >= ' ' && bytes[start - width] <= '~'
                    && (width == 1 || bytes[start - 1] == 0))
                    start -= width;
                const auto *utf16 = reinterpret_cast<const char16_t *>(bytes.constData() + start);
                const QString text = width == 1 ? QString::fromLatin1(bytes.mid(start, at - start))
                                                : QString::fromUtf16(utf16, (at - start) / 2);
                // Neither /usr/... nor C:/... or C:\\...
                QVERIFY2(
                    !text.startsWith(QLatin1Char('/')) && !(text.size() > 1 && text[1] == QLatin1Char(':')),
                    qPrintable(text + name));
                ++found;
            }
        }
        QVERIFY(found > 0); // the relative path itself is there
    }
};

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "sound_module_test.moc"
