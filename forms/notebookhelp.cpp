// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookhelp.h"

#include "core/aids.h"
#include "core/digitcheck.h"
#include "core/helpwording.h"
#include "notebookcontrols.h"
#include "sheetview.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kSentenceHeight = 82; // the sentence's line and the hint's two: a step's words
}

NotebookHelp::NotebookHelp(QWidget *window, core::Notebook &notebook, SheetView *sheet, const Labels &labels,
    const Scaled &scale, QPoint aidAt, QPoint checkAt, std::optional<QPoint> keypad, bool check,
    std::function<void()> clearVerdict)
    : QObject(window),
      window_(window),
      notebook_(notebook),
      sheet_(sheet),
      headline_(labels.headline),
      sentence_(labels.sentence),
      clearVerdict_(std::move(clearVerdict))
{
    // A step's words are longer than a verdict's sentence: room to wrap.
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sentence_->resize(sentence_->width(), scale.px(kSentenceHeight));
    const QString caption = toolkit::qs(core::helpCaption());
    button_ = addButton(window, scale, caption, toolkit::qs(core::helpName()), aidAt, 90);
    button_->setToolTip(caption);
    button_->setShortcut(QKeySequence(QStringLiteral("Alt+U")));
    button_->setFocusPolicy(Qt::TabFocus);
    toolkit::connectClick(button_, this, [this] { help(); });
    if (keypad) {
        // A key of its own, two wide, beside the keypad's comma.
        QPushButton *key = addButton(window, scale, caption, caption, QPoint(), 116);
        key->setObjectName(QStringLiteral("aiutoKey"));
        const QPoint at = *keypad + QPoint(60, 240);
        key->setGeometry(scale.px(at.x()), scale.px(at.y()), scale.px(116), scale.px(56));
        key->setFont(scale.font(18, true));
        key->setFocusPolicy(Qt::NoFocus); // the cursor stays in its square
        toolkit::connectClick(key, this, [this] { help(); });
    }
    const QString checkName = toolkit::qs(core::digitCheckName());
    checkBox_ = addCheckBox(window, scale, toolkit::qs(core::digitCheckCaption()), checkAt, 136);
    checkBox_->setFont(scale.font(11, true)); // its words in the row's last room
    checkBox_->setAccessibleName(checkName);
    checkBox_->setToolTip(checkName);
    checkBox_->setShortcut(QKeySequence(QStringLiteral("Alt+R")));
    checkBox_->setFocusPolicy(Qt::TabFocus);
    toolkit::connectClick(checkBox_, this, [this] { setDigitCheck(checkBox_->isChecked()); });
    connect(sheet_, &SheetView::written, this, [this] { checkDigits(); });
    setDigitCheck(check);
}

void NotebookHelp::help()
{
    const core::HelpStep step = notebook_.help(sheet_->writing(), sheet_->cursor());
    // None on la prova del nove's cross; all written, a verdict shown stays.
    if (step.text.empty() || (step.step == 0 && !headline_->text().isEmpty()))
        return;
    clearVerdict_();
    const QString text = toolkit::qs(step.text);
    sentence_->setText(text);
    if (step.step == 3)
        sheet_->put(step.writing, step.square);
    else if (step.square >= 0)
        sheet_->put({}, step.square);
    toolkit::announce(window_, text);
}

QString NotebookHelp::sentence() const
{
    return sentence_->text();
}

void NotebookHelp::setDigitCheck(bool on)
{
    check_ = on;
    checkBox_->setChecked(on);
    checkDigits();
}

void NotebookHelp::checkDigits()
{
    if (sheet_->sheet().squares.empty())
        return; // nothing laid out yet
    // Only marks: no sound, no digit, no sentence until VAI.
    sheet_->markWrong(check_ ? core::wrongSoFar(sheet_->sheet(), sheet_->writing()) : std::vector<int>());
}
