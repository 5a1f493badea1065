// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "core/speech.h"
#include "platform/accessibility.h"
#include "platform/connect.h"
#include "platform/formsetup.h"
#include "platform/placement.h"
#include "platform/sound/sound.h"
#include "platform/text.h"
#include "ui_Unit2.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TForm2::TForm2(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm2>()), sounds_(new platform::SoundPlayer(this))
{
    setProperty("accessibleRole", QStringLiteral("window"));
    ui->setupUi(this);
    platform::finishForm(this);
    // Closing this window never ends the program; only the exercise window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    platform::connectClick(ui->Button1, this, &TForm2::Button1Click);
    layoutSize_ = size();
}

TForm2::~TForm2() = default;

void TForm2::mostraVerdetto(core::Verdetto verdetto)
{
    verdetto_ = std::move(verdetto);
    bringIntoView();
    if (isMinimized())
        showNormal();
    else
        show();
    // Drawn here, whether the window was open or not: it paints only once
    // control is back in the event loop, so the old verdict is never seen.
    FormShow();
    raise();
    activateWindow();
}

void TForm2::bringIntoView()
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
    platform::centreOnScreen(this);
    placed_ = true;
}

void TForm2::preload()
{
    sounds_->load();
    platform::warmFonts(this);
}

void TForm2::FormShow()
{
    if (!verdetto_)
        return;
    const core::Verdetto &v = *verdetto_;
    ui->Label2->setCaption(QString::fromStdString(v.risposta));
    ui->Label2->show();
    ui->Label1->setCaption(platform::qs(v.titolo));
    ui->Label1->show();
    ui->Label3->setCaption(platform::qs(v.frase));
    ui->Label3->show();
    ui->Button1->setText(platform::qs(v.pulsante));
    // Heard, "ESCI" must not sound like leaving the program: it closes this window only.
    ui->Button1->setAccessibleName(ui->Button1->text() + QStringLiteral(", torna all'esercizio"));
    // Only a correct division has a remainder line; any other verdict hides
    // one left from before.
    if (v.resto) {
        ui->Label4->setCaption(QString::fromStdString(core::restoText(*v.resto)));
        ui->Label4->show();
    } else {
        ui->Label4->hide();
    }
    // After the words: whatever becomes of the sound, the verdict stands written.
    sounds_->play(static_cast<int>(v.suono));
    platform::announce(this, QString::fromStdString(core::verdettoParlato(v)));
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // By the button or the close box alike, no remainder outlives its verdict.
    ui->Label4->hide();
    QWidget::closeEvent(event);
}
