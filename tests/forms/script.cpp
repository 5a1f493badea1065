// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include "core/operations.h"

#include <QTest>

void play(Windows &w, const QString &script)
{
    static const QMap<QString, const char *> buttons{
        {QStringLiteral("OK1"), "firstOkButton"},
        {QStringLiteral("OK2"), "secondOkButton"},
        {QStringLiteral("VAI"), "vaiButton"},
        {QStringLiteral("CANCELLA"), "cancellaButton"},
        {QStringLiteral("ESCI"), "esciButton"},
    };
    for (const QString &step : script.split(QLatin1Char('|'))) {
        // A sign clicks its operation's selector.
        if (const core::Operation *op = core::findOperation(step.toStdString()))
            clickOn(w.exercise.findChild<QWidget *>(
                QString::fromUtf8(op->name.data(), qsizetype(op->name.size())) + QStringLiteral("Button")));
        else if (const char *name = buttons.value(step))
            clickOn(w.inExercise(name));
        else if (step == QLatin1String("TAB"))
            typeInto(&w.exercise, QStringLiteral("\t"));
        else
            typeInto(&w.exercise, step);
    }
}

QStringList shownComponents(const Windows &w)
{
    static const char *const names[] = {
        "questionLabel",
        "firstPrompt",
        "signLabel",
        "secondPrompt",
        "equalsLabel",
        "answerPrompt",
        "ruleLabel",
        "firstEntry",
        "secondEntry",
        "answerEntry",
        "firstBox",
        "secondBox",
        "answerBox",
        "firstDisplay",
        "secondDisplay",
        "answerDisplay",
        "firstOkButton",
        "secondOkButton",
        "vaiButton",
    };
    QStringList shown;
    for (const char *name : names)
        if (!w.inExercise(name)->isHidden())
            shown << QLatin1String(name);
    shown.sort();
    return shown;
}

QStringList componentsOfState(const QString &state)
{
    QStringList c;
    if (state == QLatin1String("idle"))
        return c;
    c << QStringLiteral("questionLabel") << QStringLiteral("firstPrompt") << QStringLiteral("firstEntry")
      << QStringLiteral("firstBox") << QStringLiteral("firstDisplay");
    if (state == QLatin1String("first")) {
        c << QStringLiteral("firstOkButton");
    } else {
        c << QStringLiteral("signLabel") << QStringLiteral("secondPrompt") << QStringLiteral("secondEntry")
          << QStringLiteral("secondBox") << QStringLiteral("secondDisplay");
        if (state == QLatin1String("second"))
            c << QStringLiteral("secondOkButton");
        else
            c << QStringLiteral("equalsLabel") << QStringLiteral("answerPrompt")
              << QStringLiteral("ruleLabel") << QStringLiteral("answerEntry") << QStringLiteral("answerBox")
              << QStringLiteral("answerDisplay") << QStringLiteral("vaiButton");
    }
    c.sort();
    return c;
}
