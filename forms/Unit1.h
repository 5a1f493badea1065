// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercise window. A selector (SpeedButton1..4) clears the window and
// stores the sign; each key typed into a number field goes through the core's
// keystroke rule into the field's display label; "OK" validates a display text
// and reveals the next field; "VAI" computes the correct result into the
// exercise and asks the verdict window to judge the answer.

#include "core/exercise.h"
#include "numberfield.h"

#include <QWidget>

#include <memory>
#include <string_view>

namespace Ui {
class TForm1;
}
class QFrame;
class QLabel;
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

    // What the verdict window reads and resets of the answer field.
    QString risposta() const;
    void azzeraRisposta();

    static bool Valido(const QString &text);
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
    void iniziaEsercizio(std::string_view sign);
    // False (after telling the child) when the display text is not a number.
    bool confermaNumero(const QLabel *display);

    const std::unique_ptr<Ui::TForm1> ui;
    NumberField primo_;
    NumberField secondo_;
    NumberField risposta_;
    core::Exercise exercise_;
    TForm2 *form2_ = nullptr;
};
