// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercise window, and where every exercise's data flow starts. An
// operation button clears the window and hands its operation to the exercise;
// each key typed into a number box goes through the core's keystroke rule into
// the box (NumberBox: the one place its number lives); "OK" validates a box
// and reveals the next step of the window; "VAI" reads the answer once,
// computes the correct result, asks the core for the verdict (core::judge)
// and hands that value to the verdict window (VerdictWindow::showVerdict),
// which only draws it; after a wrong answer this window clears its own answer.

#include "core/exercise.h"
#include "mode.h"
#include "numberbox.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class ExerciseWindow;
}
class QFrame;
class VerdictWindow;

class ExerciseWindow : public QWidget
{
    Q_OBJECT

public:
    // Shown as mode says: with the keypad beside the exercise (or under it,
    // where that lets an upright screen hold it larger), and as large as the
    // screen's free area holds it.
    explicit ExerciseWindow(Mode mode, QWidget *parent = nullptr) : ExerciseWindow(mode, std::nullopt, parent)
    {
    }
    explicit ExerciseWindow(QWidget *parent = nullptr) : ExerciseWindow(Mode(), parent) { }
    // At a scale of the caller's, whatever the screen holds.
    ExerciseWindow(Mode mode, double scale, QWidget *parent = nullptr)
        : ExerciseWindow(mode, std::optional<double>(scale), parent)
    {
    }
    ~ExerciseWindow() override;

    // The scale the window is drawn at (1: its classic size), which the
    // other windows take.
    double scale() const { return scale_; }

    void setVerdictWindow(VerdictWindow *verdict) { verdict_ = verdict; }

    core::Exercise &exercise() { return exercise_; }
    const core::Exercise &exercise() const { return exercise_; }

    void clearExercise();

    // The keypad beside the exercise (or under it), for a touch screen with
    // no keyboard in reach; the window grows to hold it. Hidden, the window
    // is the classic one.
    void showKeypad(bool shown);
    // A keypad key: its character goes to the focused number box as if typed
    // there; with no number box focused it does nothing.
    void pressKeypadKey(QChar key);

    // A fresh exercise of op, as its selector starts one.
    void chooseOperation(const core::Operation &op);
    void confirmFirst();
    void confirmSecond();
    void checkAnswer();
    void quit();

private:
    ExerciseWindow(Mode mode, std::optional<double> scale, QWidget *parent);
    void drawLogo();
    // The window's size with the keypad beside the exercise, and under it.
    QSize keypadBesideSize() const;
    QSize keypadBelowSize() const;
    // Between the sum and the keypad, beside it or under it.
    int keypadGap() const;
    // Where an exercise stands, in order: which of its controls are shown.
    enum class Step { Idle, First, Second, Answer };
    void showStep(Step step);

    // The box's number; none (after telling the child) when it is not a number.
    std::optional<std::int32_t> confirmNumber(const NumberBox &box);
    // After an "OK": the confirmed box turns silver, the next step shows and
    // its entry takes the focus.
    void advance(QFrame *confirmed, Step step, QWidget *next);
    // The number box entry that has this window's focus, if any.
    QWidget *focusedEntry() const;
    // The keypad's keys work only while a number box has the focus.
    void updateKeypad();

    const std::unique_ptr<Ui::ExerciseWindow> ui;
    NumberBox first_;
    NumberBox second_;
    NumberBox answer_;
    core::Exercise exercise_;
    VerdictWindow *verdict_ = nullptr;
    QSize classicSize_;
    double scale_ = 1.0;
    bool keypadBelow_ = false;
    QMetaObject::Connection focusWatch_;
};
