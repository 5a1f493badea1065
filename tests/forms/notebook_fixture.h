// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A quaderno for a window test: shown and active, its buttons found by
// their accessible names (a check box's too).

#include "core/link.h"
#include "harness.h"
#include "notebookwindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>

struct Notebook
{
    explicit Notebook(const char *exercise, Mode mode = Mode(), bool keypadBelow = false, double scale = 1.0)
        : window(mode, scale, core::parseItem(exercise).item, keypadBelow)
    {
        window.show();
        activate(&window);
    }
    QAbstractButton *button(const char *name) const
    {
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>())
            if (b->accessibleName() == QLatin1String(name))
                return b;
        return nullptr;
    }
    void press(const char *name) { clickOn(button(name)); }
    QString square(const char *row, int place) const { return window.square(row, place)->text(); }
    QWidget *focus() const { return window.focusWidget(); }
    // What every square of the sheet shows, printed or the child's.
    QStringList squares() const
    {
        QStringList texts;
        for (const QLineEdit *s : window.findChildren<QLineEdit *>())
            texts << s->text();
        return texts;
    }
    NotebookWindow window;
};
