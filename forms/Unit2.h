// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict window. Every "VAI" that reaches it hands it a fresh verdict,
// computed by the core (core::Verdetto); FormShow draws it: headline, answer,
// sentence, button, remainder of a correct division, then the sound.

#include "core/verdict.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TForm2;
}
namespace platform {
class SoundPlayer;
}

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // States this verdict now and brings the window to the front.
    void mostraVerdetto(core::Verdetto verdetto);

    // Readies the sounds and the fonts of a verdict, so that the first one
    // appears and sounds at once.
    void preload();

    void FormShow();
    void Button1Click();

    platform::SoundPlayer &sounds() { return *sounds_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm2> ui;
    std::optional<core::Verdetto> verdetto_;
    platform::SoundPlayer *const sounds_;
    void bringIntoView();

    bool placed_ = false;
    QSize layoutSize_;
};
