// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdictwindow.h"

#include "core/speech.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/formsetup.h"
#include "toolkit/placement.h"
#include "toolkit/sound.h"
#include "toolkit/text.h"
#include "ui_verdictwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

VerdictWindow::VerdictWindow(double scale, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::VerdictWindow>()), sounds_(new toolkit::SoundPlayer(this))
{
    setProperty("accessibleRole", QStringLiteral("window"));
    ui->setupUi(this);
    toolkit::finishForm(this, scale);
    // Closing this window never ends the program; only the exercise window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    toolkit::connectClick(ui->verdictButton, this, &VerdictWindow::closeVerdict);
    layoutSize_ = size();
}

VerdictWindow::~VerdictWindow() = default;

void VerdictWindow::showVerdict(core::Verdict verdict)
{
    verdict_ = std::move(verdict);
    bringIntoView();
    if (isMinimized())
        showNormal();
    else
        toolkit::showWindow(this);
    // Drawn here, whether the window was open or not: it paints only once
    // control is back in the event loop, so the old verdict is never seen.
    drawVerdict();
    raise();
    activateWindow();
}

void VerdictWindow::bringIntoView()
{
    // Centred the first time; later where the child left it, unless that is
    // off every screen or too small to read, where a verdict would go unseen.
    bool onAScreen = false;
    for (const QScreen *s : QGuiApplication::screens())
        onAScreen = onAScreen || s->availableGeometry().intersects(frameGeometry());
    const bool tooSmall = width() < layoutSize_.width() || height() < layoutSize_.height();
    if (placed_ && onAScreen && !tooSmall)
        return;
    resize(layoutSize_);
    toolkit::centreOnScreen(this);
    placed_ = true;
}

void VerdictWindow::preload()
{
    sounds_->load();
    toolkit::warmFonts(this);
}

void VerdictWindow::drawVerdict()
{
    if (!verdict_)
        return;
    const core::Verdict &v = *verdict_;
    ui->answerLabel->setCaption(QString::fromStdString(v.answer));
    ui->answerLabel->show();
    ui->headlineLabel->setCaption(toolkit::qs(v.headline));
    ui->headlineLabel->show();
    ui->sentenceLabel->setCaption(toolkit::qs(v.sentence));
    ui->sentenceLabel->show();
    ui->verdictButton->setText(toolkit::qs(v.button));
    // Heard, "ESCI" must not sound like leaving the program: it closes this window only.
    ui->verdictButton->setAccessibleName(ui->verdictButton->text() + QStringLiteral(", torna all'esercizio"));
    // Only a correct division has a remainder line; any other verdict hides
    // one left from before.
    if (v.remainder) {
        ui->remainderLabel->setCaption(QString::fromStdString(core::remainderText(*v.remainder)));
        ui->remainderLabel->show();
    } else {
        ui->remainderLabel->hide();
    }
    // After the words: whatever becomes of the sound, the verdict stands written.
    sounds_->play(v.sound);
    toolkit::announce(this, QString::fromStdString(core::spokenVerdict(v)));
}

void VerdictWindow::closeVerdict()
{
    close();
}

void VerdictWindow::closeEvent(QCloseEvent *event)
{
    // By the button or the close box alike, no remainder outlives its verdict.
    ui->remainderLabel->hide();
    QWidget::closeEvent(event);
}
