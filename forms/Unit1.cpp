// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Unit2.h"
#include "core/integer_text.h"
#include "core/operations.h"
#include "core/speech.h"
#include "core/verdict.h"
#include "platform/connect.h"
#include "platform/dialogs.h"
#include "platform/formsetup.h"
#include "platform/labels.h"
#include "platform/text.h"
#include "ui_Unit1.h"

#include <QIcon>

namespace {
// Walks the child through one exercise as a small state machine. A selector resets the window and
// stores its operation; each confirmation then checks one field, prepares the wording of the next
// and reveals it through avanza and mostra. The last confirmation computes the result from the
// first two fields before the third is judged, so that order matters. The core decides on numbers
// and verdicts, while the code here keeps the widgets, the number fields and exercise_ in step.
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);

// The palette is copied, changed and set back, so the panel's other colours stay as they are.
void setPanelColour(QFrame *panel, const QColor &colour)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

// Runs inside the constructor's initialiser list, because primo_, secondo_ and risposta_ take
// pointers to widgets that exist only after setupUi. This depends on ui being declared before
// those fields in the class, since members are initialised in declaration order.
std::unique_ptr<Ui::TForm1> setUp(QWidget *form)
{
    form->setProperty("accessibleRole", QStringLiteral("window"));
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
    // The headings under the selectors come from the operation table.
    platform::AutoSizeLabel *const headings[] = {ui->Label1, ui->Label2, ui->Label3, ui->Label4};
    // The loop is bounded by the table while headings holds four labels, so the table must not
    // grow past four operations without more labels here.
    for (std::size_t i = 0; i < core::operations().size(); ++i)
        headings[i]->setCaption(platform::qs(core::operations()[i].heading));
    ui->Label10->setCaption(platform::qs(core::kRispostaPrompt));

    // The list of shortcuts is read with "ESCI", which has the focus when the
    // window opens and is reached again by Tab: a screen reader says it once
    // at the start and whenever asked, not at each return to this window.
    ui->Button1->setAccessibleDescription(platform::describeShortcuts(this));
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

// Defined here, where ui_Unit1.h is included, because unique_ptr needs the complete Ui::TForm1 to
// delete it and the header only forward-declares that type.
TForm1::~TForm1() = default;

void TForm1::mostra(Stato stato)
{
    // Which states show each component of an exercise: from the state that
    // reveals it to the last one (an "OK" goes with its own state only).
    struct Riga
    {
        QWidget *componente;
        Stato da;
        Stato a;
    };
    const Riga tabella[] = {
        {ui->Label5, Stato::Primo, Stato::Risposta},
        {ui->Label6, Stato::Primo, Stato::Risposta},
        {ui->Edit1, Stato::Primo, Stato::Risposta},
        {ui->Panel1, Stato::Primo, Stato::Risposta},
        {ui->Label13, Stato::Primo, Stato::Risposta},
        {ui->SpeedButton5, Stato::Primo, Stato::Primo},
        {ui->Label7, Stato::Secondo, Stato::Risposta},
        {ui->Label8, Stato::Secondo, Stato::Risposta},
        {ui->Edit2, Stato::Secondo, Stato::Risposta},
        {ui->Panel2, Stato::Secondo, Stato::Risposta},
        {ui->Label14, Stato::Secondo, Stato::Risposta},
        {ui->SpeedButton6, Stato::Secondo, Stato::Secondo},
        {ui->Label9, Stato::Risposta, Stato::Risposta},
        {ui->Label10, Stato::Risposta, Stato::Risposta},
        {ui->Label11, Stato::Risposta, Stato::Risposta},
        {ui->Edit3, Stato::Risposta, Stato::Risposta},
        {ui->Panel3, Stato::Risposta, Stato::Risposta},
        {ui->Label15, Stato::Risposta, Stato::Risposta},
        {ui->SpeedButton7, Stato::Risposta, Stato::Risposta},
    };
    // Relies on the order of Stato's values. In Secondo, for example, SpeedButton5 (Primo to
    // Primo) is hidden because its last state has passed, while Label5 (Primo to Risposta) stays.
    // Inattivo comes before every first state in the table, so it hides all the rows.
    for (const Riga &r : tabella)
        r.componente->setVisible(stato >= r.da && stato <= r.a);
}

// Resets the fields and panels but leaves exercise_ alone: the operation chosen last stays stored
// until a selector replaces it.
void TForm1::Pulisci()
{
    mostra(Stato::Inattivo);
    for (NumberField *field : {&primo_, &secondo_, &risposta_})
        field->reset();
    setPanelColour(ui->Panel1, kWhite);
    setPanelColour(ui->Panel2, kWhite);
}

void TForm1::iniziaEsercizio(const core::Operation &op)
{
    Pulisci();
    exercise_.scegli(op);
    ui->Label5->setCaption(platform::qs(op.question));
    ui->Label6->setCaption(platform::qs(op.firstPrompt));
    // A screen reader hears the question with the first box, and each later
    // box with the numbers and sign before it.
    ui->Edit1->setAccessibleName(QString::fromStdString(core::nomeCasella(core::Casella::Primo, op, {}, {})));
    // The question, prompt and accessible name are already set, so the first box appears with the
    // new operation's wording.
    mostra(Stato::Primo);
    ui->Edit1->setFocus();
}

void TForm1::SpeedButton1Click()
{
    // Rows are picked by position, so the table's order must match the selectors, as it must for
    // the headings set in the constructor.
    iniziaEsercizio(core::operations()[0]);
}

void TForm1::SpeedButton2Click()
{
    iniziaEsercizio(core::operations()[1]);
}

void TForm1::SpeedButton3Click()
{
    iniziaEsercizio(core::operations()[2]);
}

void TForm1::SpeedButton4Click()
{
    iniziaEsercizio(core::operations()[3]);
}

bool TForm1::confermaNumero(const NumberField &field)
{
    if (core::Valido(field.text()))
        return true;
    platform::ShowMessage(
        QLatin1Char(' ') + QString::fromStdString(field.text()) + QStringLiteral(" non \u00e8 un numero"));
    return false;
}

void TForm1::avanza(QFrame *confermato, Stato stato, QWidget *prossimo)
{
    setPanelColour(confermato, kSilver);
    mostra(stato);
    prossimo->setFocus();
}

void TForm1::SpeedButton5Click()
{
    // A rejected number ends the step here, with nothing revealed and the field left as typed.
    if (!confermaNumero(primo_))
        return;
    ui->Label7->setCaption(QString::fromStdString(exercise_.Segno()));
    if (const core::Operation *op = exercise_.operazione()) {
        ui->Label8->setCaption(platform::qs(op->secondPrompt));
        ui->Edit2->setAccessibleName(
            QString::fromStdString(core::nomeCasella(core::Casella::Secondo, *op, primo_.text(), {})));
    }
    avanza(ui->Panel1, Stato::Secondo, ui->Edit2);
}

void TForm1::SpeedButton6Click()
{
    if (!confermaNumero(secondo_))
        return;
    if (const core::Operation *op = exercise_.operazione())
        ui->Edit3->setAccessibleName(QString::fromStdString(
            core::nomeCasella(core::Casella::Risposta, *op, primo_.text(), secondo_.text())));
    avanza(ui->Panel2, Stato::Risposta, ui->Edit3);
}

void TForm1::SpeedButton7Click()
{
    if (!confermaNumero(risposta_))
        return;
    // Computed afresh on each press, and before the verdict is asked for, since the verdict is
    // judged against the result held in exercise_.
    exercise_.calcola(primo_.text(), secondo_.text());
    core::Verdetto verdetto = core::verdetto(exercise_, risposta_.text());
    // Read before std::move hands the verdict away, after which its contents must not be relied
    // on.
    const bool azzera = verdetto.azzeraRisposta;
    // With no verdict window set, the result is still computed and a wrong answer still cleared.
    if (form2_)
        form2_->mostraVerdetto(std::move(verdetto));
    // After a wrong answer the child starts the answer again from "0".
    if (azzera)
        risposta_.reset();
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
