// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercise window, and where every exercise's data flow starts. A selector
// (SpeedButton1..4) clears the window and hands its operation to the exercise;
// each key typed into a number field goes through the core's keystroke rule
// into the field (NumberField: the one place its number lives); "OK" validates
// a field and reveals the next state of the window; "VAI" computes the correct
// result, asks the core for the verdict on the answer (core::verdetto) and
// hands that value to the verdict window (TForm2::mostraVerdetto), which only
// draws it; after a wrong answer this window clears its own answer field.

#include "core/exercise.h"
#include "numberfield.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}
class QFrame;
class TForm2;

namespace platform {
class DisplayLabel;
class EntryControl;
} // namespace platform

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void setVerdictWindow(TForm2 *form2) { form2_ = form2; }

    core::Exercise &exercise() { return exercise_; }
    const core::Exercise &exercise() const { return exercise_; }

    void Pulisci();

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void Button1Click();
    void Button2Click();

    void Edit1KeyPress(char32_t key);
    void Edit2KeyPress(char32_t key);
    void Edit3KeyPress(char32_t key);

private:
    // Where an exercise stands, in order: which of its components are shown.
    enum class Stato { Inattivo, Primo, Secondo, Risposta };
    void mostra(Stato stato);

    void iniziaEsercizio(const core::Operation &op);
    // False (after telling the child) when the field's number is not a number.
    bool confermaNumero(const NumberField &field);
    // After an "OK": the confirmed panel turns silver, the next state shows
    // and its field takes the focus.
    void avanza(QFrame *confermato, Stato stato, QWidget *prossimo);

    const std::unique_ptr<Ui::TForm1> ui;
    NumberField primo_;
    NumberField secondo_;
    NumberField risposta_;
    core::Exercise exercise_;
    TForm2 *form2_ = nullptr;
};
