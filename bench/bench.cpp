// SPDX-License-Identifier: GPL-3.0-or-later
// In-process benchmarks of the real windows, headless: the cost of one
// keystroke in a number field whatever the length of its text, and the time
// from "VAI" to the verdict window painted. Prints min/median/max over runs.
//   contarello_bench keystroke|verdict [RUNS]

#include "Unit1.h"
#include "Unit2.h"
#include "platform/application.h"
#include "platform/formsetup.h"
#include "platform/labels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Stats
{
    double min, median, max;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

struct Windows
{
    Windows()
    {
        form1.setVerdictWindow(&form2);
        form1.show();
        form1.activateWindow();
        if (!QTest::qWaitForWindowActive(&form1))
            std::fprintf(stderr, "the exercise window was not active\n");
        form2.preload();
        platform::warmFonts(&form1);
    }
    template <typename T = QWidget> T *f1(const char *name)
    {
        return form1.findChild<T *>(QLatin1String(name));
    }
    TForm1 form1;
    TForm2 form2;
};

// Microseconds per keystroke (handler, relayout and repaint), by text length.
int keystroke(int runs)
{
    std::printf("keystroke: microseconds per key, %d runs of 200 keys each (min / median / max)\n", runs);
    for (const int length : {10, 1000, 10000, 100000}) {
        Windows w;
        w.form1.SpeedButton1Click();
        for (int i = 0; i < length; ++i) // straight to the handler: the text a held key builds
            w.form1.Edit1KeyPress(U'7');
        QWidget *edit = w.f1("Edit1");
        edit->setFocus();
        QCoreApplication::processEvents();
        std::vector<double> perKey;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < 100; ++i) {
                QTest::keyClick(edit, '1');
                QCoreApplication::processEvents();
                QTest::keyClick(edit, Qt::Key_Backspace);
                QCoreApplication::processEvents();
            }
            perKey.push_back(double(t.nsecsElapsed()) / 1000.0 / 200.0);
        }
        if (w.f1<QLabel>("Label13")->text().size() != length) {
            std::fprintf(stderr, "keystroke: the display text changed length\n");
            return 1;
        }
        const Stats s = stats(perKey);
        std::printf("  %6d characters: %8.1f / %8.1f / %8.1f\n", length, s.min, s.median, s.max);
    }
    return 0;
}

// Milliseconds from the click on "VAI" to the verdict window's first paint.
int verdict(int runs)
{
    Windows w;
    bool painted = false;
    struct PaintSpy : QObject
    {
        bool *painted;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } spy;
    spy.painted = &painted;
    w.form2.installEventFilter(&spy);

    w.form1.SpeedButton1Click();
    w.f1<platform::DisplayLabel>("Label13")->setCaption(QStringLiteral("12"));
    w.form1.SpeedButton5Click();
    w.f1<platform::DisplayLabel>("Label14")->setCaption(QStringLiteral("30"));
    w.form1.SpeedButton6Click();
    auto *vai = w.f1<QAbstractButton>("SpeedButton7");
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        w.f1<platform::DisplayLabel>("Label15")->setCaption(
            run % 2 ? QStringLiteral("41") : QStringLiteral("42"));
        painted = false;
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(vai, Qt::LeftButton);
        while (!painted && t.elapsed() < 5000)
            QCoreApplication::processEvents();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        w.form2.Button1Click();
        QCoreApplication::processEvents();
    }
    const Stats s = stats(ms);
    std::printf(
        "verdict: milliseconds from VAI to the verdict window painted, %d runs (min / median / max)\n", runs);
    std::printf("  %8.2f / %8.2f / %8.2f   (first: %.2f)\n", s.min, s.median, s.max, ms.front());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    platform::initApplication(app);
    if (mode == "keystroke")
        return keystroke(runs);
    if (mode == "verdict")
        return verdict(runs);
    std::fprintf(stderr, "usage: contarello_bench keystroke|verdict [RUNS]\n");
    return 2;
}
