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
// both. Nothing is saved.

#include "core/sheet.h"
#include "mode.h"

#include <QWidget>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
    const core::ColumnItem &item() const { return exercise_; }
    const core::Sheet &sheet() const { return sheet_; }

    void checkAnswer(); // "VAI"
    void newItem(); // "Nuovo esercizio"
    void startProof(); // "Prova": its next step
    void chooseSign(char sign);
    void setSchoolClass(int schoolClass);
    void setColoured(bool coloured);
    void setLongDivision(bool longForm);

    // What the child has written, square by square of the sheet.
    core::Writing writing() const;
    // The sentence shown after the last "VAI" (empty when none or right;
    // the remainder after a right division).
    QString hint() const;
    QString headline() const;
    // The square marked after a wrong answer, null for none.
    QLineEdit *marked() const;
    // The square of a row at a place (0 = units): "above", "result",
    // "partial1", "quotient", "remainder1"...; null when the sheet has none.
    QLineEdit *square(const char *row, int place) const;

    toolkit::SoundPlayer &sounds() { return *sounds_; }
    // Readies the sounds, so that the first verdict sounds at once.
    void preload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    // Lays a sheet out afresh: the exercise, or a step of its prova.
    void layOut(core::Sheet sheet);
    void clearSheet();
    void paintSquares();
    int indexOf(const QWidget *widget) const;
    void type(int index, int digit);
    void erase(int index);
    void moveFrom(int index, int across, int down);
    // To the start of the run after the one index is in; false at the last.
    bool nextRun(int index);
    // The square written after index, -1 after the last or for one not in
    // the order (a dash's).
    int nextAfter(int index) const;
    void focusStart();
    void clearVerdict();
    QString title() const;
    int px(double value) const;
    QFont fontOf(double pixels, bool bold = false) const;

    Mode mode_;
    double scale_;
    bool keypadBelow_;
    core::ColumnItem exercise_;
    core::Sheet sheet_;
    // The answer squares in the order written, in runs written in one go.
    std::vector<std::vector<int>> runs_;
    std::vector<core::ProofStep> proofs_;
    std::size_t proofStep_ = 0; // 0: the exercise; n: the prova's step n
    bool lastRight_ = false;
    int schoolClass_ = 2;
    bool coloured_ = true;
    bool longDivision_ = false;
    int marked_ = -1; // its description is the verdict, not its digit
    // Candidates of the last answer that fitted more than one mistake.
    std::vector<core::Finding> undecided_;
    // The items each mistake has been found on since the window opened.
    std::map<core::Finding, std::vector<std::string>> seen_;
    std::mt19937 random_;

    QWidget *paper_ = nullptr; // holds the sheet's squares, rules and signs
    std::vector<QLineEdit *> squares_; // one a square of the sheet
    QLabel *title_ = nullptr;
    QLabel *note_ = nullptr;
    QLabel *headline_ = nullptr;
    QLabel *sentence_ = nullptr;
    QLabel *hint_ = nullptr;
    QComboBox *classBox_ = nullptr;
    std::map<char, QPushButton *> signButtons_;
    QPushButton *longButton_ = nullptr;
    QPushButton *proofButton_ = nullptr;
    toolkit::SoundPlayer *sounds_ = nullptr;
};
