// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno: an operation laid out on squared paper, one digit per
// square (core/sheet.h), for the child to write as on paper: an addition,
// a subtraction or a multiplication from the units, a division a step at
// a time. "VAI" judges it with the classic words and sounds, marks the
// first wrong square and says in one sentence where to look and what
// probably happened; "Prova" lays out the check of a right result, a step
// at a time; "Nuovo esercizio" makes an item for the class chosen, one
// that tells two candidate mistakes apart after an answer that fitted
// both. Nothing is saved. The sheet itself, its squares and keys, is the
// SheetView's (sheetview.h); this window holds the buttons, the class, the
// verdict and the prova's steps.

#include "core/notebook.h"
#include "core/sheet.h"
#include "mode.h"
#include "sheetview.h"

#include <QWidget>

#include <map>
#include <optional>
#include <string>

class NotebookAids;
class NotebookHelp;
class NotebookWorked;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace toolkit {
class SoundPlayer;
}

class NotebookWindow : public QWidget
{
    Q_OBJECT

public:
    // The window's size before scaling, with the keypad (where the mode
    // shows one) beside the grid or under it: what filling a screen starts
    // from.
    static QSize baseSize(const Mode &mode, bool keypadBelow = false);

    // With item laid out, or one of its own for the class.
    explicit NotebookWindow(Mode mode, double scale = 1.0,
        std::optional<core::ColumnItem> item = std::nullopt, bool keypadBelow = false,
        QWidget *parent = nullptr);
    ~NotebookWindow() override;

    // Lays item out, empty for the child to write; the marks and the
    // verdict of the one before go.
    void startItem(const core::ColumnItem &item);
    // The exercise (not its prova).
    const core::ColumnItem &item() const { return notebook_.exercise(); }
    const core::Sheet &sheet() const { return sheetView_->sheet(); }

    void checkAnswer(); // "VAI"
    void newItem(); // "Nuovo esercizio"
    void startProof(); // "Prova": its next step
    void chooseSign(char sign);
    void setSchoolClass(int schoolClass);
    void setColoured(bool coloured) { sheetView_->setColoured(coloured); }
    void setLongDivision(bool longForm);
    // "Incolonna tu": a sum's and a difference's numbers the child's to
    // line up, from the exercise shown on.
    void setLineUp(bool lineUp);
    // A teacher's link that could not be worked: asked, and why not (the
    // core's sentence), said beside the exercise opened instead, until the
    // child starts another.
    void refuseLink(const std::string &asked, const std::string &why);

    // What the child has written, square by square of the sheet.
    core::Writing writing() const { return sheetView_->writing(); }
    // The sentence shown after the last "VAI" (empty when none or right;
    // the remainder after a right division).
    QString hint() const;
    QString headline() const;
    // The square marked after a wrong answer, null for none.
    QLineEdit *marked() const { return sheetView_->marked(); }
    // The square of a row at a place (0 = units): "above", "result",
    // "partial1", "quotient", "remainder1"...; null when the sheet has none.
    QLineEdit *square(const char *row, int place) const { return sheetView_->square(row, place); }
    // A row's n-th square from the left: a quotient's.
    QLineEdit *nthSquare(const char *row, int n) const { return sheetView_->nthSquare(row, n); }

    NotebookHelp &help() { return *help_; }
    toolkit::SoundPlayer &sounds() { return *sounds_; }
    // Readies the sounds, so that the first verdict sounds at once.
    void preload();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLabels();
    void buildFirstRow(); // the operations, the class, the long form, "Incolonna tu"
    void buildSecondRow(); // "Nuovo esercizio", "Colori", "Prova", "VAI"
    void buildLinkNote();
    // Lays the session's sheet out afresh: the exercise, or a step of its
    // prova.
    void layOut();
    void forgetLink();
    void clearVerdict();
    void showVerdict(const core::Checked &checked);
    // The verdict said where the child goes next (null: nowhere).
    void sayVerdict(QWidget *next);

    Mode mode_;
    Scaled scale_;
    bool keypadBelow_;
    core::Notebook notebook_;

    QLabel *title_ = nullptr;
    SheetView *sheetView_ = nullptr;
    QLabel *note_ = nullptr;
    QLabel *headline_ = nullptr;
    QLabel *sentence_ = nullptr;
    QLabel *hint_ = nullptr;
    QLabel *linkNote_ = nullptr; // why the teacher's link was not worked
    QComboBox *classBox_ = nullptr;
    std::map<char, QPushButton *> signButtons_;
    QPushButton *longButton_ = nullptr;
    QCheckBox *lineUpBox_ = nullptr;
    QPushButton *proofButton_ = nullptr;
    toolkit::SoundPlayer *sounds_ = nullptr;
    NotebookAids *aids_ = nullptr; // the aids for learning disorders
    NotebookHelp *help_ = nullptr; // "Aiuto" and the check at each digit
    NotebookWorked *worked_ = nullptr; // "Guarda come si fa"
};
