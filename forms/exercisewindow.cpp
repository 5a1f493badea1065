// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisewindow.h"

#include "core/integer_text.h"
#include "core/operations.h"
#include "core/speech.h"
#include "core/verdict.h"
#include "toolkit/connect.h"
#include "toolkit/dialogs.h"
#include "toolkit/formsetup.h"
#include "toolkit/labels.h"
#include "toolkit/scaling.h"
#include "toolkit/text.h"
#include "ui_exercisewindow.h"
#include "verdictwindow.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);

void setPanelColour(QFrame *panel, const QColor &colour)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

std::unique_ptr<Ui::ExerciseWindow> setUp(QWidget *form)
{
    form->setProperty("accessibleRole", QStringLiteral("window"));
    auto ui = std::make_unique<Ui::ExerciseWindow>();
    ui->setupUi(form);
    return ui;
}
} // namespace

ExerciseWindow::ExerciseWindow(Mode mode, std::optional<double> scale, QWidget *parent)
    : QWidget(parent),
      ui(setUp(this)),
      first_(ui->firstDisplay, ui->firstEntry),
      second_(ui->secondDisplay, ui->secondEntry),
      answer_(ui->answerDisplay, ui->answerEntry),
      classicSize_(size())
{
    if (mode.frameless())
        setWindowFlag(Qt::FramelessWindowHint);
    if (scale) {
        scale_ = *scale;
    } else if (mode.fillsScreen()) {
        const QRect available = screen()->availableGeometry();
        const QMargins frame = mode.frameless() ? QMargins() : toolkit::frameAllowance();
        const double least = mode.leastScale();
        scale_ = toolkit::fillingScale(mode.keypad() ? keypadBesideSize() : size(), available, frame, least);
        if (mode.keypad()) {
            const double below = toolkit::fillingScale(keypadBelowSize(), available, frame, least);
            if (below > scale_) {
                // The keypad under the sum, centred, as far below it as it
                // stands beside it.
                ui->keypad->move((width() - ui->keypad->width()) / 2, height() + keypadGap());
                keypadBelow_ = true;
                scale_ = below;
            }
        }
    }
    // Built at its scale: each font set once, at its final size.
    toolkit::finishForm(this, scale_);
    classicSize_ = size();
    showKeypad(mode.keypad());
    drawLogo();
    // Each operation's selector and the heading under it, by their names in
    // the operation table.
    for (const core::Operation &op : core::operations()) {
        const QString name = toolkit::qs(op.name);
        auto *button = findChild<QAbstractButton *>(name + QStringLiteral("Button"));
        auto *heading = findChild<toolkit::AutoSizeLabel *>(name + QStringLiteral("Heading"));
        if (!button || !heading)
            qFatal("the exercise window's form has no %sButton or %sHeading", qPrintable(name),
                qPrintable(name));
        heading->setCaption(toolkit::qs(op.heading));
        toolkit::connectClick(button, this, [this, &op] { chooseOperation(op); });
    }
    ui->answerPrompt->setCaption(toolkit::qs(core::kAnswerPrompt));

    // The list of shortcuts is read with "ESCI", which has the focus when the
    // window opens and is reached again by Tab: a screen reader says it once
    // at the start and whenever asked, not at each return to this window.
    ui->esciButton->setAccessibleDescription(toolkit::describeShortcuts(this));
    toolkit::connectClick(ui->firstOkButton, this, &ExerciseWindow::confirmFirst);
    toolkit::connectClick(ui->secondOkButton, this, &ExerciseWindow::confirmSecond);
    toolkit::connectClick(ui->vaiButton, this, &ExerciseWindow::checkAnswer);
    toolkit::connectClick(ui->esciButton, this, &ExerciseWindow::quit);
    toolkit::connectClick(ui->cancellaButton, this, &ExerciseWindow::clearExercise);

    for (QPushButton *key : ui->keypad->findChildren<QPushButton *>()) {
        // The delete key's caption is an arrow; it hands on Backspace.
        const QChar typed = key == ui->deleteKey ? QChar(u'\b') : key->text().at(0);
        toolkit::connectClick(key, this, [this, typed] { pressKeypadKey(typed); });
    }
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { updateKeypad(); });
    updateKeypad();
}

ExerciseWindow::~ExerciseWindow()
{
    // Closing the window moves the focus once more, after this part of the
    // object is gone and before QObject would end the connection.
    disconnect(focusWatch_);
}

void ExerciseWindow::drawLogo()
{
    // Through QIcon the logo's "@2x" drawing is used on high-density screens
    // and, enlarged, in a form drawn larger.
    const QSize size = ui->logo->size();
    QPixmap logo = QIcon(QStringLiteral(":/contarello/logo.gif")).pixmap(size);
    // QIcon never draws a picture beyond its largest drawing.
    if (logo.deviceIndependentSize().toSize().width() < size.width()) {
        const qreal ratio = logo.devicePixelRatio();
        logo = logo.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        logo.setDevicePixelRatio(ratio);
    }
    ui->logo->setPixmap(logo);
}

int ExerciseWindow::keypadGap() const
{
    const QRect keypad = ui->keypad->geometry();
    return keypadBelow_ ? keypad.y() - classicSize_.height() : keypad.x() - classicSize_.width();
}

// Either way as wide a margin again past the keypad as between it and the sum.
QSize ExerciseWindow::keypadBesideSize() const
{
    return {classicSize_.width() + keypadGap() + ui->keypad->width() + keypadGap(), classicSize_.height()};
}

QSize ExerciseWindow::keypadBelowSize() const
{
    return {classicSize_.width(), classicSize_.height() + keypadGap() + ui->keypad->height() + keypadGap()};
}

void ExerciseWindow::showKeypad(bool shown)
{
    ui->keypad->setVisible(shown);
    resize(shown ? (keypadBelow_ ? keypadBelowSize() : keypadBesideSize()) : classicSize_);
}

QWidget *ExerciseWindow::focusedEntry() const
{
    // The window's own focus, kept while another window is active: a tap
    // here while the verdict is on show types into the answer as before.
    QWidget *focused = focusWidget();
    for (QWidget *entry : {ui->firstEntry, ui->secondEntry, ui->answerEntry})
        if (focused == entry && entry->isVisible())
            return entry;
    return nullptr;
}

void ExerciseWindow::updateKeypad()
{
    ui->keypad->setEnabled(focusedEntry() != nullptr);
}

void ExerciseWindow::pressKeypadKey(QChar key)
{
    QWidget *entry = focusedEntry();
    if (!entry)
        return;
    // The same key event a keyboard would send, so that the box applies every
    // rule of its own as for a typed key.
    const int code = key == u'\b' ? Qt::Key_Backspace
        : key == u'-'             ? Qt::Key_Minus
                                  : Qt::Key_0 + key.digitValue();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    QApplication::sendEvent(entry, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(key));
    QApplication::sendEvent(entry, &release);
}

void ExerciseWindow::showStep(Step step)
{
    // Which states show each component of an exercise: from the state that
    // reveals it to the last one (an "OK" goes with its own state only).
    struct Row
    {
        QWidget *widget;
        Step da;
        Step a;
    };
    const Row rows[] = {
        {ui->questionLabel, Step::First, Step::Answer},
        {ui->firstPrompt, Step::First, Step::Answer},
        {ui->firstEntry, Step::First, Step::Answer},
        {ui->firstBox, Step::First, Step::Answer},
        {ui->firstDisplay, Step::First, Step::Answer},
        {ui->firstOkButton, Step::First, Step::First},
        {ui->signLabel, Step::Second, Step::Answer},
        {ui->secondPrompt, Step::Second, Step::Answer},
        {ui->secondEntry, Step::Second, Step::Answer},
        {ui->secondBox, Step::Second, Step::Answer},
        {ui->secondDisplay, Step::Second, Step::Answer},
        {ui->secondOkButton, Step::Second, Step::Second},
        {ui->equalsLabel, Step::Answer, Step::Answer},
        {ui->answerPrompt, Step::Answer, Step::Answer},
        {ui->ruleLabel, Step::Answer, Step::Answer},
        {ui->answerEntry, Step::Answer, Step::Answer},
        {ui->answerBox, Step::Answer, Step::Answer},
        {ui->answerDisplay, Step::Answer, Step::Answer},
        {ui->vaiButton, Step::Answer, Step::Answer},
    };
    for (const Row &r : rows)
        r.widget->setVisible(step >= r.da && step <= r.a);
}

void ExerciseWindow::clearExercise()
{
    showStep(Step::Idle);
    for (NumberBox *field : {&first_, &second_, &answer_})
        field->reset();
    setPanelColour(ui->firstBox, kWhite);
    setPanelColour(ui->secondBox, kWhite);
    updateKeypad();
}

void ExerciseWindow::chooseOperation(const core::Operation &op)
{
    clearExercise();
    exercise_.choose(op);
    ui->questionLabel->setCaption(toolkit::qs(op.question));
    ui->firstPrompt->setCaption(toolkit::qs(op.firstPrompt));
    // A screen reader hears the question with the first box, and each later
    // box with the numbers and sign before it.
    ui->firstEntry->setAccessibleName(QString::fromStdString(core::boxName(core::Box::First, op, {}, {})));
    showStep(Step::First);
    ui->firstEntry->setFocus();
    updateKeypad();
}

std::optional<std::int32_t> ExerciseWindow::confirmNumber(const NumberBox &box)
{
    if (const std::optional<std::int32_t> number = core::parseInteger(box.text()))
        return number;
    toolkit::ShowMessage(this,
        QLatin1Char(' ') + QString::fromStdString(box.text()) + QStringLiteral(" non \u00e8 un numero"));
    return std::nullopt;
}

void ExerciseWindow::advance(QFrame *confirmed, Step step, QWidget *next)
{
    setPanelColour(confirmed, kSilver);
    showStep(step);
    next->setFocus();
    updateKeypad();
}

void ExerciseWindow::confirmFirst()
{
    if (!confirmNumber(first_))
        return;
    ui->signLabel->setCaption(QString::fromStdString(exercise_.sign()));
    if (const core::Operation *op = exercise_.operation()) {
        ui->secondPrompt->setCaption(toolkit::qs(op->secondPrompt));
        ui->secondEntry->setAccessibleName(
            QString::fromStdString(core::boxName(core::Box::Second, *op, first_.text(), {})));
    }
    advance(ui->firstBox, Step::Second, ui->secondEntry);
}

void ExerciseWindow::confirmSecond()
{
    if (!confirmNumber(second_))
        return;
    if (const core::Operation *op = exercise_.operation())
        ui->answerEntry->setAccessibleName(
            QString::fromStdString(core::boxName(core::Box::Answer, *op, first_.text(), second_.text())));
    advance(ui->secondBox, Step::Answer, ui->answerEntry);
}

void ExerciseWindow::checkAnswer()
{
    const std::optional<std::int32_t> answer = confirmNumber(answer_);
    if (!answer)
        return;
    exercise_.compute(first_.text(), second_.text());
    core::Verdict verdict = core::judge(exercise_, answer_.text(), *answer);
    const bool clearAnswer = verdict.clearAnswer;
    if (verdict_)
        verdict_->showVerdict(std::move(verdict));
    // After a wrong answer the child starts the answer again from "0".
    if (clearAnswer)
        answer_.reset();
}

void ExerciseWindow::quit()
{
    close();
}
