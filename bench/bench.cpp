// SPDX-License-Identifier: GPL-3.0-or-later
// In-process benchmarks of the real windows, headless: the cost of one
// keystroke in a number field whatever the length of its text, and the time
// from "VAI" to the verdict window painted. Prints min/median/max over runs.
//   contarello_bench keystroke|verdict [RUNS]

#include "core/classes.h"
#include "core/judge.h"
#include "core/layout.h"
#include "core/operations.h"
#include "exercisewindow.h"
#include "toolkit/application.h"
#include "toolkit/formsetup.h"
#include "toolkit/labels.h"
#include "verdictwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Stats
{
    double min, median, max;
};

// The vector comes in by value, so sorting leaves the caller's order alone; verdict() still reads
// its first run from ms.front() afterwards. It must not be empty. An even count averages the two
// middle values: 1, 2, 4, 10 gives 3.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

// Two windows joined as the application joins them, with fonts and verdict window prepared in the
// constructor, so that this one-time work stays out of the measured runs.
struct Windows
{
    Windows()
    {
        exercise.setVerdictWindow(&verdict);
        exercise.show();
        exercise.activateWindow();
        // An inactive window is only reported; the run goes on.
        if (!QTest::qWaitForWindowActive(&exercise))
            std::fprintf(stderr, "the exercise window was not active\n");
        verdict.preload();
        toolkit::warmFonts(&exercise);
    }
    // Looks a child up by object name and type, giving null when none matches. The callers use the
    // result unchecked, so the names here must stay those the exercise window sets.
    template <typename T = QWidget> T *inExercise(const char *name)
    {
        return exercise.findChild<T *>(QLatin1String(name));
    }
    ExerciseWindow exercise;
    VerdictWindow verdict;
};

// Microseconds per keystroke (handler, relayout and repaint), by text length.
int keystroke(int runs)
{
    std::printf("keystroke: microseconds per key, %d runs of 200 keys each (min / median / max)\n", runs);
    for (const int length : {10, 1000, 10000, 100000}) {
        Windows w;
        w.exercise.chooseOperation(*core::findOperation("+"));
        QWidget *edit = w.inExercise("firstEntry");
        // The text a held key builds, in one input method commit: each of its
        // characters goes the way a typed key does.
        QInputMethodEvent commit;
        commit.setCommitString(QString(length, QLatin1Char('7')));
        QCoreApplication::sendEvent(edit, &commit);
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
        if (w.inExercise<QLabel>("firstDisplay")->text().size() != length) {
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
    w.verdict.installEventFilter(&spy);

    w.exercise.chooseOperation(*core::findOperation("+"));
    w.inExercise<toolkit::DisplayLabel>("firstDisplay")->setCaption(QStringLiteral("12"));
    w.exercise.confirmFirst();
    w.inExercise<toolkit::DisplayLabel>("secondDisplay")->setCaption(QStringLiteral("30"));
    w.exercise.confirmSecond();
    auto *vai = w.inExercise<QAbstractButton>("vaiButton");
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        w.inExercise<toolkit::DisplayLabel>("answerDisplay")
            ->setCaption(run % 2 ? QStringLiteral("41") : QStringLiteral("42"));
        painted = false;
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(vai, Qt::LeftButton);
        while (!painted && t.elapsed() < 5000)
            QCoreApplication::processEvents();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        w.verdict.closeVerdict();
        QCoreApplication::processEvents();
    }
    const Stats s = stats(ms);
    std::printf(
        "verdict: milliseconds from VAI to the verdict window painted, %d runs (min / median / max)\n", runs);
    std::printf("  %8.2f / %8.2f / %8.2f   (first: %.2f)\n", s.min, s.median, s.max, ms.front());
    return 0;
}

} // namespace

// The quaderno's "VAI" on 7-digit operands: writing the item out and
// diagnosing a wrong answer against every mistake of the catalogue.
// VAI on each of the items; a run that names no mistake measured nothing.
template <typename Items, typename Judge> double microsecondsPerVai(const Items &items, Judge judge)
{
    QElapsedTimer t;
    t.start();
    std::size_t named = 0;
    for (const auto &item : items)
        named += judge(item);
    const double perCall = double(t.nsecsElapsed()) / 1000.0 / double(items.size());
    if (named == 0)
        std::fprintf(stderr, "no mistake named: the benchmark measured nothing\n");
    return perCall;
}

void printVai(const char *what, int runs, int calls, const std::vector<double> &perCall)
{
    const Stats s = stats(perCall);
    std::printf("quaderno: microseconds per VAI, %s, %d runs of %d (min / median / max)\n"
                "  %8.2f / %8.2f / %8.2f\n",
        what, runs, calls, s.min, s.median, s.max);
}

// A child's work with one mistake in it, the rest done right: where the
// mistake says nothing (the quotient's digits after a step taken wrong),
// the right digits.
core::Writing withMistake(const core::Sheet &sheet, core::Mistake mistake)
{
    const core::Writing right = core::rightWritingOf(sheet);
    for (const core::Finding &f : core::findingsOn(sheet))
        if (f.mistake == mistake)
            if (const std::optional<core::Written> buggy = core::workWith(sheet, f)) {
                core::Writing w = buggy->writing;
                for (std::size_t i = 0; i < w.size(); ++i)
                    if (buggy->silent[i])
                        w[i] = right[i];
                return w;
            }
    return right;
}

int diagnosis(int runs)
{
    std::mt19937 random(5);
    // Sums and differences of 7-digit operands; the largest sheets: a
    // 7-digit dividend by a two-digit divisor, in both forms; a
    // multiplication by three digits with a 7-digit product; the largest
    // decimal divisions, seven digits with the zeros added for a quotient
    // to three places, by a whole divisor and by one made whole.
    const struct
    {
        const char *what;
        char sign;
        core::DivisionForm form;
        core::Mistake mistake;
        int calls;
        int divisorDecimals = -1; // a decimal division: its divisor's places
    } sheets[]
        = {{"on 7-digit operands, sums", '+', core::DivisionForm::Short, core::Mistake::CarryForgotten, 2000},
            {"on 7-digit operands, differences", '-', core::DivisionForm::Short,
                core::Mistake::SmallerFromLarger, 2000},
            {"7-digit dividend : 2-digit divisor, short form", ':', core::DivisionForm::Short,
                core::Mistake::DigitTooSmall, 200},
            {"7-digit dividend : 2-digit divisor, long form", ':', core::DivisionForm::Long,
                core::Mistake::DigitTooSmall, 200},
            {"5-digit x 3-digit, 7-digit product", 'x', core::DivisionForm::Short, core::Mistake::NotShifted,
                200},
            {"4-digit dividend to 3 decimal places : 2-digit divisor, long form", ':',
                core::DivisionForm::Long, core::Mistake::DigitTooSmall, 200, 0},
            {"99,99 : 9,9 made whole, to 3 decimal places, long form", ':', core::DivisionForm::Long,
                core::Mistake::DigitTooSmall, 200, 1}};
    for (const auto &kind : sheets) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            std::vector<std::pair<core::Sheet, core::Writing>> work;
            for (int i = 0; i < kind.calls; ++i) {
                core::ColumnItem item = core::makeItem(5, kind.sign, random);
                if (kind.sign == ':') {
                    item = {':', std::uint32_t(1'000'000 + random() % 9'000'000),
                        std::uint32_t(10 + random() % 90)};
                    if (kind.divisorDecimals >= 0) {
                        item.first = std::uint32_t(1'000 + random() % 9'000);
                        item.second = std::uint32_t(11 + random() % 89);
                        item.decimals = {2 * kind.divisorDecimals, kind.divisorDecimals};
                        item.quotientDecimals = 3;
                    }
                } else if (kind.sign == 'x') {
                    while (std::uint64_t(item.first) * item.second < 1'000'000 || core::movesTheComma(item)
                        || core::hasDecimals(item))
                        item = core::makeItem(5, kind.sign, random);
                }
                core::Sheet sheet = core::sheetOf(item, kind.form);
                core::Writing w = withMistake(sheet, kind.mistake);
                work.emplace_back(std::move(sheet), std::move(w));
            }
            times.push_back(microsecondsPerVai(work,
                [](const auto &item) { return core::judge(item.first, item.second).candidates.size(); }));
        }
        printVai(kind.what, runs, kind.calls, times);
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    toolkit::initApplication(app);
    if (mode == "keystroke")
        return keystroke(runs);
    if (mode == "verdict")
        return verdict(runs);
    if (mode == "diagnosis")
        return diagnosis(runs);
    std::fprintf(stderr, "usage: contarello_bench keystroke|verdict|diagnosis [RUNS]\n");
    return 2;
}
