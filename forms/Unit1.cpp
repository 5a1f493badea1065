// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Unit2.h"
#include "core/integer_text.h"
#include "core/operations.h"
#include "platform/shell.h"
#include "ui_Unit1.h"

#include <QIcon>

namespace {
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);

void setPanelColour(QFrame *panel, const QColor &colour)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::unique_ptr<Ui::TForm1> setUp(QWidget *form)
{
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(form);
    return ui;
}
} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      ui(setUp(this)),
      primo_(ui->Label13, ui->Edit1),
      secondo_(ui->Label14, ui->Edit2),
      risposta_(ui->Label15, ui->Edit3)
{
    platform::finishForm(this);
    // Through QIcon the logo's "@2x" drawing is used on high-density screens.
    ui->Image1->setPixmap(QIcon(QStringLiteral(":/contarello/logo.gif")).pixmap(ui->Image1->size()));

    platform::connectClick(ui->SpeedButton1, this, &TForm1::SpeedButton1Click);
    platform::connectClick(ui->SpeedButton2, this, &TForm1::SpeedButton2Click);
    platform::connectClick(ui->SpeedButton3, this, &TForm1::SpeedButton3Click);
    platform::connectClick(ui->SpeedButton4, this, &TForm1::SpeedButton4Click);
    platform::connectClick(ui->SpeedButton5, this, &TForm1::SpeedButton5Click);
    platform::connectClick(ui->SpeedButton6, this, &TForm1::SpeedButton6Click);
    platform::connectClick(ui->SpeedButton7, this, &TForm1::SpeedButton7Click);
    platform::connectClick(ui->Button1, this, &TForm1::Button1Click);
    platform::connectClick(ui->Button2, this, &TForm1::Button2Click);
    ui->Edit1->setKeyHandler([this](char32_t k) { Edit1KeyPress(k); });
    ui->Edit2->setKeyHandler([this](char32_t k) { Edit2KeyPress(k); });
    ui->Edit3->setKeyHandler([this](char32_t k) { Edit3KeyPress(k); });
}

TForm1::~TForm1() = default;

QString TForm1::risposta() const
{
    return ui->Label15->text();
}

void TForm1::azzeraRisposta()
{
    risposta_.clearAnswer();
}

bool TForm1::Valido(const QString &text)
{
    return core::Valido(text.toStdString());
}

void TForm1::Pulisci()
{
    for (QWidget *w : {ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10, ui->Label11})
        w->hide();
    for (platform::EntryControl *e : {ui->Edit1, ui->Edit2, ui->Edit3})
        e->hide();
    for (QWidget *w : {ui->SpeedButton7, ui->SpeedButton6, ui->SpeedButton5})
        w->hide();
    for (QWidget *w : {ui->Panel1, ui->Panel2, ui->Panel3})
        w->hide();
    for (platform::DisplayLabel *l : {ui->Label13, ui->Label14, ui->Label15})
        l->hide();
    for (NumberField *field : {&primo_, &secondo_, &risposta_})
        field->reset();
    setPanelColour(ui->Panel1, kWhite);
    setPanelColour(ui->Panel2, kWhite);
}

void TForm1::iniziaEsercizio(std::string_view sign)
{
    const core::Operation *op = core::findOperation(sign);
    Pulisci();
    exercise_.setSegno(sign);
    ui->Label5->setCaption(qs(op->question));
    ui->Label5->show();
    ui->Label6->setCaption(qs(op->firstPrompt));
    ui->Label6->show();
    for (QWidget *w : {static_cast<QWidget *>(ui->Edit1), static_cast<QWidget *>(ui->SpeedButton5),
             static_cast<QWidget *>(ui->Panel1), static_cast<QWidget *>(ui->Label13)})
        w->show();
    ui->Edit1->setFocus();
}

void TForm1::SpeedButton1Click()
{
    iniziaEsercizio("+");
}

void TForm1::SpeedButton2Click()
{
    iniziaEsercizio("-");
}

void TForm1::SpeedButton3Click()
{
    iniziaEsercizio("x");
}

void TForm1::SpeedButton4Click()
{
    iniziaEsercizio(":");
}

bool TForm1::confermaNumero(const QLabel *display)
{
    if (Valido(display->text()))
        return true;
    platform::ShowMessage(QLatin1Char(' ') + display->text() + QStringLiteral(" non \u00e8 un numero"));
    return false;
}

void TForm1::SpeedButton5Click()
{
    if (!confermaNumero(ui->Label13))
        return;
    ui->SpeedButton5->hide();
    ui->Label7->setCaption(QString::fromStdString(exercise_.Segno()));
    ui->Label7->show();
    if (const core::Operation *op = core::findOperation(exercise_.Segno()))
        ui->Label8->setCaption(qs(op->secondPrompt));
    ui->Label8->show();
    setPanelColour(ui->Panel1, kSilver);
    ui->Edit2->show();
    ui->Panel2->show();
    ui->Label14->show();
    ui->Edit2->setFocus();
    ui->SpeedButton6->show();
}

void TForm1::SpeedButton6Click()
{
    if (!confermaNumero(ui->Label14))
        return;
    ui->SpeedButton6->hide();
    ui->Label9->show();
    ui->Label10->show();
    ui->Label11->show();
    setPanelColour(ui->Panel2, kSilver);
    ui->Edit3->show();
    ui->Edit3->setFocus();
    ui->SpeedButton7->show();
    ui->Panel3->show();
    ui->Label15->show();
}

void TForm1::SpeedButton7Click()
{
    if (!confermaNumero(ui->Label15))
        return;
    exercise_.calcola(primo_.text(), secondo_.text());
    if (form2_)
        form2_->mostraVerdetto();
}

void TForm1::Button1Click()
{
    close();
}

void TForm1::Button2Click()
{
    Pulisci();
}

void TForm1::Edit1KeyPress(char32_t key)
{
    primo_.type(key);
}

void TForm1::Edit2KeyPress(char32_t key)
{
    secondo_.type(key);
}

void TForm1::Edit3KeyPress(char32_t key)
{
    risposta_.type(key);
}
