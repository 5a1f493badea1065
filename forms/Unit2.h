// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict window. Every "VAI" that reaches it states a fresh verdict on the
// answer just checked (FormShow): headline, answer, sentence, sound, and the
// remainder of a correct division; a wrong answer clears the exercise window's
// answer field for another try.

#include <QWidget>

#include <memory>

namespace Ui {
class TForm2;
}
class TForm1;

namespace platform {
class SoundPlayer;
}

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(TForm1 *form1, QWidget *parent = nullptr);
    ~TForm2() override;

    // Judges the answer now and brings the window to the front.
    void mostraVerdetto();

    // Readies the sounds and the fonts of a verdict, so that the first one
    // appears and sounds at once.
    void preload();

    void FormShow();
    void Button1Click();

    platform::SoundPlayer &sounds() { return *sounds_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm2> ui;
    TForm1 *const form1_;
    platform::SoundPlayer *const sounds_;
    void bringIntoView();

    bool placed_ = false;
    QSize layoutSize_;
};
