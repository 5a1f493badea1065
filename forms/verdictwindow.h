// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict window. Every "VAI" that reaches it hands it a fresh verdict,
// computed by the core (core::Verdict); drawVerdict draws it: headline, answer,
// sentence, button, remainder of a correct division, then the sound.

#include "core/verdict.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class VerdictWindow;
}
namespace toolkit {
class SoundPlayer;
}

class VerdictWindow : public QWidget
{
    Q_OBJECT

public:
    // Drawn scale times larger than its classic size.
    explicit VerdictWindow(double scale = 1.0, QWidget *parent = nullptr);
    ~VerdictWindow() override;

    // States this verdict now and brings the window to the front.
    void showVerdict(core::Verdict verdict);

    // Readies the sounds and the fonts of a verdict, so that the first one
    // appears and sounds at once.
    void preload();

    void drawVerdict();
    void closeVerdict();

    toolkit::SoundPlayer &sounds() { return *sounds_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const std::unique_ptr<Ui::VerdictWindow> ui;
    std::optional<core::Verdict> verdict_;
    toolkit::SoundPlayer *const sounds_;
    void bringIntoView();

    bool placed_ = false;
    QSize layoutSize_;
};
