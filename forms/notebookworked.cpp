// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookworked.h"

#include "core/helpwording.h"
#include "notebookcontrols.h"
#include "sheetview.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/text.h"

#include <QLabel>
#include <QPushButton>

// Being a child of window, this object is deleted with it; notebook is kept by reference and must
// stay alive as long as the buttons can be pressed.
NotebookWorked::NotebookWorked(QWidget *window, core::Notebook &notebook, SheetView *sheet, QLabel *sentence,
    const Scaled &scale, QPoint at, std::function<void()> clearVerdict)
    : QObject(window),
      window_(window),
      notebook_(notebook),
      sheet_(sheet),
      sentence_(sentence),
      clearVerdict_(std::move(clearVerdict))
{
    const auto add = [&](std::string_view caption, const char *key) {
        const QString words = toolkit::qs(caption);
        QPushButton *b = addButton(window, scale, words, words, at, 170);
        b->setToolTip(words);
        b->setShortcut(QKeySequence(QString::fromLatin1(key)));
        // A click alone leaves the focus where it was; showHow() and next() move it themselves.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    showButton_ = add(core::showHowCaption(), "Alt+G");
    nextButton_ = add(core::nextSquareCaption(), "Alt+N");
    toolkit::connectClick(showButton_, this, [this] { showHow(); });
    toolkit::connectClick(nextButton_, this, [this] { next(); });
    showing(false);
}

void NotebookWorked::showing(bool on)
{
    // One place for both: "Avanti" only while there is a square to show.
    showButton_->setVisible(!on);
    nextButton_->setVisible(on);
}

void NotebookWorked::showHow()
{
    steps_ = notebook_.showHow();
    // square_ counts within the current step, not across the sheet.
    step_ = square_ = 0;
    if (steps_.empty())
        return; // la prova del nove's cross: nothing to show, nothing wiped
    clearVerdict_();
    sheet_->mark(-1);
    sheet_->clearWriting();
    sentence_->clear();
    showing(true);
    nextButton_->setFocus(); // Space goes on, square by square
}

void NotebookWorked::next()
{
    // Moves past a finished step, and past one with no squares, whose sentence is then never
    // shown.
    while (step_ < steps_.size() && square_ >= steps_[step_].squares.size()) {
        ++step_;
        square_ = 0;
    }
    // Reached when only steps without squares were left, or when sheetLaidOut() has emptied the
    // list.
    if (step_ >= steps_.size()) {
        showing(false);
        return;
    }
    const core::HelpStep &step = steps_[step_];
    const int at = step.squares[square_++];
    // As long as the step's writing but with one digit filled in, at the same index.
    core::Writing one(step.writing.size());
    one[std::size_t(at)] = step.writing[std::size_t(at)];
    sheet_->put(one, -1);
    if (square_ == 1) {
        // The step's sentence with its first square, heard as a verdict is.
        const QString text = toolkit::qs(step.text);
        sentence_->setText(text);
        toolkit::announce(window_, text);
    }
    // Looks only at whether a step follows, not at its squares: with steps of 2 and 0 squares,
    // "Avanti" stays after the second square and the next press just ends the example.
    const bool more = square_ < step.squares.size() || step_ + 1 < steps_.size();
    if (!more) {
        showing(false);
        showButton_->setFocus();
    }
}

void NotebookWorked::sheetLaidOut()
{
    // step_ and square_ may keep old values, as next() tests them against the size and showHow()
    // resets them.
    steps_.clear();
    showing(false);
}
