// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include <QTest>

void play(Windows &w, const QString &script)
{
    static const QMap<QString, const char *> buttons{
        {QStringLiteral("+"), "SpeedButton1"},
        {QStringLiteral("-"), "SpeedButton2"},
        {QStringLiteral("x"), "SpeedButton3"},
        {QStringLiteral(":"), "SpeedButton4"},
        {QStringLiteral("OK1"), "SpeedButton5"},
        {QStringLiteral("OK2"), "SpeedButton6"},
        {QStringLiteral("VAI"), "SpeedButton7"},
        {QStringLiteral("CANCELLA"), "Button2"},
        {QStringLiteral("ESCI"), "Button1"},
    };
    for (const QString &step : script.split(QLatin1Char('|'))) {
        if (const char *name = buttons.value(step))
            clickOn(w.f1(name));
        else if (step == QLatin1String("TAB"))
            typeInto(&w.form1, QStringLiteral("\t"));
        else
            typeInto(&w.form1, step);
    }
}

QStringList shownComponents(const Windows &w)
{
    static const char *const names[] = {
        "Label5",
        "Label6",
        "Label7",
        "Label8",
        "Label9",
        "Label10",
        "Label11",
        "Edit1",
        "Edit2",
        "Edit3",
        "Panel1",
        "Panel2",
        "Panel3",
        "Label13",
        "Label14",
        "Label15",
        "SpeedButton5",
        "SpeedButton6",
        "SpeedButton7",
    };
    QStringList shown;
    for (const char *name : names)
        if (!w.f1(name)->isHidden())
            shown << QLatin1String(name);
    shown.sort();
    return shown;
}

QStringList componentsOfState(const QString &state)
{
    QStringList c;
    if (state == QLatin1String("idle"))
        return c;
    c << QStringLiteral("Label5") << QStringLiteral("Label6") << QStringLiteral("Edit1")
      << QStringLiteral("Panel1") << QStringLiteral("Label13");
    if (state == QLatin1String("first")) {
        c << QStringLiteral("SpeedButton5");
    } else {
        c << QStringLiteral("Label7") << QStringLiteral("Label8") << QStringLiteral("Edit2")
          << QStringLiteral("Panel2") << QStringLiteral("Label14");
        if (state == QLatin1String("second"))
            c << QStringLiteral("SpeedButton6");
        else
            c << QStringLiteral("Label9") << QStringLiteral("Label10") << QStringLiteral("Label11")
              << QStringLiteral("Edit3") << QStringLiteral("Panel3") << QStringLiteral("Label15")
              << QStringLiteral("SpeedButton7");
    }
    c.sort();
    return c;
}
