// SPDX-License-Identifier: GPL-3.0-or-later
// A restless child: a seeded stream of clicks anywhere a button or a box
// stands, any character typed or held down, the verdict window closed by its
// button or its close box, every dialog dismissed. After every event the
// windows must be in one of the exercise's states, no display text may be
// empty, every dialog must be one the program can legitimately show, and a
// visible verdict must be the core's verdict on the answer it shows.
//
// CONTARELLO_RANDOM_SEED and CONTARELLO_RANDOM_EVENTS pick the stream.

#include "script.h"

#include "core/errors.h"
#include "core/exercise.h"
#include "core/integer_text.h"
#include "core/operations.h"
#include "core/verdict.h"
#include "toolkit/dialogs.h"
#include "toolkit/sound.h"
#include "toolkit/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <random>
#include <vector>

namespace {

// Plays a reproducible list of events and, when one breaks an invariant, cuts the list down to a
// short reproduction. makeEvents turns a seed and a count into Event values; firstFailure replays
// a list on a new Child, whose act performs one event and ends in check. The dialog watcher, the
// sound spy and judged_ carry what happened during an event over to the checks. restlessChild runs
// the full list first, and on failure passes the part up to the failing event to shrink, which
// replays candidates through firstFailure as well.
enum class Kind { Click, Type, Hold, VerdictButton, VerdictCloseBox, RightAnswer };

struct Event
{
    Kind kind;
    // Index into kClickable for Click and into kKeys for Type and Hold; the other kinds carry a
    // drawn value that is ignored.
    int arg;
};

// The order is part of the contract: the click weights in makeEvents and kVai go by position, so a
// name added or moved here needs both brought into line.
const char *const kClickable[] = {"additionButton", "subtractionButton", "multiplicationButton",
    "divisionButton", "firstOkButton", "secondOkButton", "vaiButton", "cancellaButton", "firstBox",
    "secondBox", "answerBox", "questionLabel"};
// Position of "vaiButton" in kClickable.
constexpr int kVai = 6;

// The first twenty entries must stay the digits, since makeEvents weights them by position.
// Backspace is recognised by value, and its three entries each get their own weight.
const char32_t kKeys[] = {U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'0', U'1', U'2', U'3',
    U'4', U'5', U'6', U'7', U'8', U'9', U'-', U'+', U'$', U'x', U'A', U'a', U' ', 8, 8, 8, 13, 27, 9,
    U'\u00e8', U'\u20ac', U'\U0001F600', U'.', U':', U'\'', U'%'};

QString describe(const Event &e)
{
    switch (e.kind) {
    case Kind::Click:
        return QStringLiteral("click %1").arg(QLatin1String(kClickable[e.arg]));
    case Kind::Type:
    case Kind::Hold: {
        const char32_t c = kKeys[e.arg];
        // At least four hex digits, zero-padded: Backspace is described as "type U+0008", the
        // digit 1 as "type U+0031".
        return QStringLiteral("%1 U+%2")
            .arg(e.kind == Kind::Type ? QStringLiteral("type") : QStringLiteral("hold"))
            .arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    case Kind::VerdictButton:
        return QStringLiteral("verdict window button");
    case Kind::VerdictCloseBox:
        return QStringLiteral("verdict window close box");
    case Kind::RightAnswer:
        return QStringLiteral("erase and type the right result");
    }
    return {};
}

// The same seed and count give the same list under one standard library. The engine's numbers are
// fixed by the C++ standard, but how the distributions use them is not, so another library may
// turn the same seed into other events.
std::vector<Event> makeEvents(quint32 seed, int count)
{
    std::mt19937 rng(seed);
    // Weighted so that the stream gets through whole exercises often: the
    // "OK" buttons and "VAI" more than a fresh selector, digits more than the rest.
    std::discrete_distribution<int> kind({30, 60, 2, 3, 3, 2});
    // One weight for each kClickable entry, in its order. They add up to 31, so the "VAI" button
    // gets 10/31, about a third of the clicks.
    std::discrete_distribution<int> click({0.3, 0.3, 0.3, 0.3, 8, 8, 10, 0.3, 1, 1, 1, 0.5});
    std::vector<double> keyWeights(std::size(kKeys), 1.0);
    // Digits weigh 20 x 10 = 200, the Backspaces 3 x 12 = 36 and the other 17 entries 1 each: 253
    // in all, so about four keys in five are digits.
    for (size_t i = 0; i < std::size(kKeys); ++i)
        keyWeights[i] = i < 20 ? 10.0 : kKeys[i] == 8 ? 12.0 : 1.0;
    std::discrete_distribution<int> key(keyWeights.begin(), keyWeights.end());
    std::vector<Event> events;
    events.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // The drawn position is cast straight to Kind, so the weights of kind must follow the
        // enumerators' order. They add up to 100 and read as percentages: 60 for Type, 2 for Hold.
        const auto k = Kind(kind(rng));
        events.push_back({k, k == Kind::Click ? click(rng) : key(rng)});
    }
    return events;
}

class Child
{
public:
    Child() : sounds_(&w_.verdict.sounds(), &toolkit::SoundPlayer::playRequested) { }

    int dialogs = 0;
    // The spy's list is never cleared, so this covers the whole replay, one verdict for each sound
    // requested.
    int verdicts() const { return int(sounds_.size()); }
    int rightVerdicts() const
    {
        return int(std::count_if(sounds_.cbegin(), sounds_.cend(),
            [](const QList<QVariant> &args) { return args.at(0).toInt() == 1; }));
    }
    QMap<QString, int> states;

    // Empty when every invariant holds after the event.
    QString act(const Event &e)
    {
        switch (e.kind) {
        case Kind::Click: {
            // Answer, button state and sound count are read before the click, because the click
            // may change them and the checks below compare against the old values.
            const QString answer = w_.exerciseText("answerDisplay");
            const bool vaiShown = !w_.inExercise("vaiButton")->isHidden();
            const auto played = sounds_.size();
            clickOn(w_.inExercise(kClickable[e.arg]));
            // The exercise as this verdict judged it, whatever the child does next.
            if (e.arg == kVai && sounds_.size() > played)
                judged_ = w_.exercise.exercise();
            // A VAI that raised no dialog has judged the answer it found, now.
            if (e.arg == kVai && vaiShown && watcher_.seen.isEmpty()) {
                // check empties the watcher's list after each event, so an empty list here speaks
                // of this click alone. With 4 sounds before it there must now be 5: none means no
                // verdict, two means it was given twice.
                if (sounds_.size() != played + 1)
                    return QStringLiteral("VAI on %1 played %2 sounds")
                        .arg(answer)
                        .arg(sounds_.size() - played);
                if (!w_.verdict.isVisible() || w_.verdictText("answerLabel") != answer)
                    return QStringLiteral("VAI on %1 shows the verdict on %2")
                        .arg(answer, w_.verdictText("answerLabel"));
            }
            break;
        }
        case Kind::Type:
            typeInto(&w_.exercise, QString::fromUcs4(&kKeys[e.arg], 1));
            break;
        case Kind::Hold:
            hold(kKeys[e.arg]);
            break;
        case Kind::VerdictButton:
            if (w_.verdict.isVisible())
                clickOn(w_.inVerdict("verdictButton"));
            break;
        case Kind::VerdictCloseBox:
            w_.verdict.close();
            break;
        case Kind::RightAnswer:
            typeRightAnswer();
            break;
        }
        // Even an event that did nothing, such as the button of a hidden verdict window, is
        // followed by the full check.
        return check();
    }

private:
    // A child who knows the sum: clears the focused field and types the result
    // of the operands on show, when there is one.
    void typeRightAnswer()
    {
        // The operands come from the displays, as a child would read them, while the sign comes
        // from the exercise itself. If either display holds no integer or the sign has no
        // operation, nothing is typed.
        const auto a = core::parseInteger(w_.exerciseText("firstDisplay").toStdString());
        const auto b = core::parseInteger(w_.exerciseText("secondDisplay").toStdString());
        const core::Operation *op = core::findOperation(w_.exercise.exercise().sign());
        if (!a || !b || !op)
            return;
        std::int32_t result = 0;
        try {
            // An operation that throws, for want of a result, leaves the field as it was: the
            // erasing starts only afterwards.
            result = core::apply(*op, *a, *b);
        } catch (const core::Error &) {
            return;
        }
        // Four holds of twelve presses make 48 Backspaces.
        for (int i = 0; i < 4; ++i)
            hold(8);
        typeInto(&w_.exercise, QString::number(result));
    }

    void hold(char32_t c)
    {
        // A key held down: one press, then auto-repeated presses, one release.
        activate(&w_.exercise);
        // Chosen once, unlike in typeInto: all presses and the release go to the same widget even
        // if the focus moves meanwhile.
        QWidget *target = w_.exercise.focusWidget() ? w_.exercise.focusWidget() : &w_.exercise;
        const QString text = QString::fromUcs4(&c, 1);
        const Qt::Key code = c == 8 ? Qt::Key_Backspace : Qt::Key_unknown;
        for (int i = 0; i < 12; ++i) {
            // The first press is an ordinary one; the other eleven carry the auto-repeat flag.
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text, i > 0);
            // sendEvent delivers before it returns and does not take ownership, so an event on the
            // stack will do.
            QApplication::sendEvent(target, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    QString check()
    {
        for (const SeenDialog &d : std::as_const(watcher_.seen)) {
            // Accepts, for example, " a non è un numero" in a box without an icon; the part
            // between the leading space and the ending is not examined.
            const bool refusal = d.icon == QMessageBox::NoIcon && d.text.startsWith(QLatin1Char(' '))
                && d.text.endsWith(QStringLiteral(" non \u00e8 un numero"));
            const bool error = d.icon == QMessageBox::Critical
                && (d.text == QLatin1String("Division by zero.")
                    || d.text == QLatin1String("Integer overflow.")
                    || (d.text.startsWith(QLatin1Char('\''))
                        && d.text.endsWith(QLatin1String("' is not a valid integer value."))));
            if ((!refusal && !error) || d.title != toolkit::applicationTitle())
                return QStringLiteral("unexpected dialog: ") + d.text;
        }
        // Counted and cleared only once all have passed, so that the next event is judged on its
        // own dialogs.
        dialogs += int(watcher_.seen.size());
        watcher_.seen.clear();

        for (const char *name : {"firstDisplay", "secondDisplay", "answerDisplay"})
            if (w_.exerciseText(name).isEmpty())
                return QStringLiteral("%1 is empty").arg(QLatin1String(name));

        const QStringList shown = shownComponents(w_);
        bool known = false;
        for (const char *state : {"idle", "first", "second", "answer"}) {
            // Whole lists are compared, so a component too many, too few or out of order matches
            // no state.
            if (shown == componentsOfState(QLatin1String(state))) {
                known = true;
                ++states[QLatin1String(state)];
            }
        }
        if (!known)
            return QStringLiteral("components shown match no state: ") + shown.join(QLatin1Char(' '));

        for (const QList<QVariant> &args : std::as_const(sounds_))
            if (args.at(0).toInt() != 1 && args.at(0).toInt() != 2)
                return QStringLiteral("unknown sound");

        if (w_.verdict.isVisible())
            return checkVerdict();
        return {};
    }

    // The window must draw the core's verdict on the answer it shows.
    QString checkVerdict()
    {
        // Declared outside the try because the comparisons below need it; the handler returns, so
        // past it the value is set.
        std::optional<core::Verdict> v;
        try {
            // Judged against the copy taken at the click on "VAI", not the live exercise, which
            // the child may have changed while the verdict window stayed open.
            v = core::judge(judged_, w_.verdictText("answerLabel").toStdString());
        } catch (const core::InvalidInteger &) {
            return QStringLiteral("verdict on a non-number");
        }
        using toolkit::qs;
        if (w_.verdictText("headlineLabel") != qs(v->headline)
            || w_.verdictText("sentenceLabel") != qs(v->sentence))
            return QStringLiteral("headline or sentence disagree with the verdict on ")
                + w_.verdictText("answerLabel");
        if (w_.inVerdict<QPushButton>("verdictButton")->text() != qs(v->button))
            return QStringLiteral("button caption disagrees with the verdict");
        if (sounds_.isEmpty() || sounds_.constLast().at(0).toInt() != int(v->sound))
            return QStringLiteral("last sound disagrees with the verdict");
        const bool remainderShown = !w_.inVerdict("remainderLabel")->isHidden();
        // Fails both ways. A line shown without a remainder reads "shown=1 for a verdict without
        // one".
        if (remainderShown != v->remainder.has_value())
            return QStringLiteral("remainder line shown=%1 for a verdict with%2 one")
                .arg(remainderShown)
                .arg(v->remainder ? QString() : QStringLiteral("out"));
        if (v->remainder && w_.verdictText("remainderLabel") != qs(core::remainderText(*v->remainder)))
            return QStringLiteral("remainder line '%1', expected '%2'")
                .arg(w_.verdictText("remainderLabel"), qs(core::remainderText(*v->remainder)));
        return {};
    }

    // The order of these members matters: the spy is constructed on an object inside w_, so w_
    // must be declared before it.
    Windows w_;
    DialogWatcher watcher_;
    QSignalSpy sounds_;
    core::Exercise judged_;
};

// Index of the first event after which an invariant fails, or -1.
int firstFailure(const std::vector<Event> &events, QString *why, bool report = false)
{
    // New windows for every replay, so the outcome depends on the list and not on earlier replays.
    Child child;
    for (size_t i = 0; i < events.size(); ++i) {
        const QString error = child.act(events[i]);
        if (!error.isEmpty()) {
            // shrink passes null, as it needs only the index.
            if (why)
                *why = error;
            return int(i);
        }
    }
    if (report) {
        QStringList visits;
        for (auto it = child.states.cbegin(); it != child.states.cend(); ++it)
            visits << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("%d dialogs, %d verdicts (%d right); events ending in each state: %s", child.dialogs,
            child.verdicts(), child.rightVerdicts(), qPrintable(visits.join(QStringLiteral(", "))));
    }
    return -1;
}

// Drops whatever events the failure does not need (delta debugging), within a
// bounded number of replays.
std::vector<Event> shrink(std::vector<Event> events)
{
    int replays = 0;
    // Chunks halve down to single events: 100 events are tried in chunks of 50, 25, 12, 6, 3 and
    // 1, then 0 ends the loop. A list of one event is returned as it came. The limit of 400
    // replays is shared by all passes.
    for (size_t chunk = events.size() / 2; chunk >= 1 && replays < 400; chunk /= 2) {
        for (size_t start = 0; start < events.size() && replays < 400;) {
            std::vector<Event> candidate(events.begin(), events.begin() + std::ptrdiff_t(start));
            // The candidate is the list without the events from start to start + chunk. min keeps
            // the last chunk inside the list: with 10 events, start 8 and chunk 5, only the first
            // 8 remain.
            candidate.insert(candidate.end(),
                events.begin() + std::ptrdiff_t(std::min(events.size(), start + chunk)), events.end());
            ++replays;
            // Any broken invariant counts, not only the one first reported. A failing candidate
            // replaces the list, cut after its failing event, and start stays put because new
            // events have moved into that place; otherwise the chunk was needed and is stepped
            // over.
            const int at = firstFailure(candidate, nullptr);
            if (at >= 0)
                events.assign(candidate.begin(), candidate.begin() + at + 1);
            else
                start += chunk;
        }
    }
    return events;
}

} // namespace

class RandomUseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void restlessChild()
    {
        // Without the variable the seed is fixed, so ordinary runs all play the same stream. A
        // value that is set but is not an integer reads as 0.
        const quint32 seed = qEnvironmentVariableIsSet("CONTARELLO_RANDOM_SEED")
            ? quint32(qEnvironmentVariableIntValue("CONTARELLO_RANDOM_SEED"))
            : 20261215u;
        const int count = qEnvironmentVariableIsSet("CONTARELLO_RANDOM_EVENTS")
            ? qEnvironmentVariableIntValue("CONTARELLO_RANDOM_EVENTS")
            : 20000;
        qInfo("seed %u, %d events", seed, count);
        const std::vector<Event> events = makeEvents(seed, count);

        QString why;
        const int at = firstFailure(events, &why, true);
        if (at < 0)
            return;
        // at counts from 0, hence the + 1 to keep the failing event itself; what came after it
        // played no part.
        const std::vector<Event> shortest
            = shrink(std::vector<Event>(events.begin(), events.begin() + at + 1));
        QStringList steps;
        for (const Event &e : shortest)
            steps << describe(e);
        const QString failure
            = QStringLiteral("seed %1, event %2: %3\nshortest reproduction (%4 events):\n  %5")
                  .arg(seed)
                  .arg(at)
                  .arg(why)
                  .arg(shortest.size())
                  .arg(steps.join(QStringLiteral("\n  ")));
        QFAIL(qPrintable(failure));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // What QTEST_MAIN would do; main is written out here to add the option below.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // A long run meets the offscreen platform's warnings by the thousand; past
    // QtTest's default limit of 2,000 its summary would never be printed.
    std::vector<char *> args(argv, argv + argc);
    // Writable arrays, because the argument vector holds plain char pointers; they must live until
    // qExec returns.
    char option[] = "-maxwarnings", none[] = "0";
    // Placed right after the program name, ahead of the caller's own options: an argc of 3 becomes
    // 5 arguments.
    args.insert(args.begin() + (argc > 0 ? 1 : 0), {option, none});
    RandomUseTest test;
    return QTest::qExec(&test, static_cast<int>(args.size()), args.data());
}
#include "random_use_test.moc"
