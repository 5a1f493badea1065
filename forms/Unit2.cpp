// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "Unit1.h"
#include "core/exercise.h"
#include "platform/accessibility.h"
#include "platform/labels.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "ui_Unit2.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {
constexpr int kSoundGiusto = 1;
constexpr int kSoundSbagliato = 2;
} // namespace

TForm2::TForm2(TForm1 *form1, QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm2>()),
      form1_(form1),
      sounds_(new platform::SoundPlayer(this))
{
    ui->setupUi(this);
    platform::finishForm(this);
    // Closing this window never ends the program; only the exercise window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    platform::connectClick(ui->Button1, this, &TForm2::Button1Click);
    layoutSize_ = size();
}

TForm2::~TForm2() = default;

void TForm2::mostraVerdetto()
{
    bringIntoView();
    if (isVisible()) {
        FormShow();
        if (isMinimized())
            showNormal();
    } else {
        show(); // FormShow runs from showEvent
    }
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
    move(screen()->availableGeometry().center() - rect().center());
    placed_ = true;
}

void TForm2::preload()
{
    sounds_->load();
    platform::warmFonts(this);
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows are the window system's (de-iconify), not a new verdict.
    if (!event->spontaneous())
        platform::guard([this] { FormShow(); });
}

void TForm2::FormShow()
{
    const QString risposta = form1_->risposta();
    ui->Label2->setCaption(risposta);
    ui->Label2->show();
    const core::Exercise &exercise = form1_->exercise();
    const std::string text = risposta.toStdString();
    const bool giusto = exercise.giusto(text);
    ui->Label1->setCaption(giusto ? QStringLiteral("BRAVISSIMO") : QStringLiteral("ATTENZIONE"));
    ui->Label1->show();
    ui->Label3->setCaption(
        giusto ? QStringLiteral("\u00e8 il risultato giusto !") : QStringLiteral("non \u00e8 corretto!"));
    ui->Label3->show();
    ui->Button1->setText(giusto ? QStringLiteral("ESCI") : QStringLiteral("RIPROVA"));
    // After the words: whatever becomes of the sound, the verdict stands written.
    sounds_->play(giusto ? kSoundGiusto : kSoundSbagliato);
    // Only a correct division has a remainder line; any other verdict hides
    // one left from before.
    if (const auto resto = giusto ? exercise.resto(text) : std::nullopt) {
        ui->Label4->setCaption(QString::fromStdString(core::restoText(*resto)));
        ui->Label4->show();
    } else {
        ui->Label4->hide();
    }
    if (!giusto)
        form1_->azzeraRisposta();
    QString spoken
        = ui->Label1->text() + QLatin1Char(' ') + risposta + QStringLiteral(": ") + ui->Label3->text();
    if (!ui->Label4->isHidden())
        spoken += QLatin1Char(' ') + ui->Label4->text();
    platform::announce(this, spoken);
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
