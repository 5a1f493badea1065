// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for driving the real windows headless, as a child would: clicks land
// on whatever is on top at a point, keys go to the focused control, and modal
// boxes are read and dismissed by a watcher that polls while they run.

#include "exercisewindow.h"
#include "verdictwindow.h"

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

struct SeenDialog
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    QRect frame; // where the box stood, frame included
    QImage button; // its first button as drawn
};

class DialogWatcher : public QObject
{
public:
    DialogWatcher();
    QList<SeenDialog> seen;

private:
    void poll();
    QTimer timer_;
};

// A fresh pair of windows, wired as the program wires them, the exercise window shown.
struct Windows
{
    // Drawn scale times their classic size.
    explicit Windows(double scale = 1.0);
    ExerciseWindow exercise;
    VerdictWindow verdict;

    template <typename T = QWidget> T *inExercise(const char *name) const
    {
        return exercise.findChild<T *>(QLatin1String(name));
    }
    template <typename T = QWidget> T *inVerdict(const char *name) const
    {
        return verdict.findChild<T *>(QLatin1String(name));
    }
    QString exerciseText(const char *name) const;
    QString verdictText(const char *name) const;
};

// Clicks the topmost visible widget at pos (window coordinates) of window.
void clickAt(QWidget *window, QPoint pos);
// Clicks where widget stands in its window: hidden or covered, the click lands elsewhere.
void clickOn(QWidget *widget);
// Makes window the active one, as a click on it would, and waits for it.
void activate(QWidget *window);
// Types each character of keys into the focused control of window (\b is Backspace,
// \r Enter, \x1b Escape, \t Tab).
void typeInto(QWidget *window, const QString &keys);

// Sets the application up as the program does (title, style, icon).
void initTestApplication();
