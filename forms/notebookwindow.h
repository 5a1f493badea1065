// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quaderno: an addition or a subtraction laid out on squared paper, one
// digit per square, for the child to write column by column from the
// right. "VAI" judges it with the classic words and sounds, marks the first
// wrong column and says in one sentence where to look and what probably
// happened (core/written.h); "Prova" lays out the check of a right result;
// "Nuovo esercizio" makes an item for the class chosen, one that tells two
// candidate mistakes apart after an answer that fitted both. Nothing is
// saved.

#include "core/written.h"
#include "mode.h"

#include <QWidget>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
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
    const core::ColumnItem &item() const { return work_.item; }

    void checkAnswer(); // "VAI"
    void newItem(); // "Nuovo esercizio"
    void startProof(); // "Prova"
    void chooseSign(char sign);
    void setSchoolClass(int schoolClass);
    void setColoured(bool coloured);

    // What the child has written, as the core reads it.
    core::ChildWork childWork() const;
    // The sentence shown after the last "VAI" (empty when none or right).
    QString hint() const;
    QString headline() const;
    // The column marked after a wrong answer, -1 for none.
    int markedColumn() const { return marked_; }
    // The square of a row at a place (0 = units): "above", "result".
    QLineEdit *square(const char *row, std::size_t column) const;

    toolkit::SoundPlayer &sounds() { return *sounds_; }
    // Readies the sounds, so that the first verdict sounds at once.
    void preload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    // Lays item out afresh, as an exercise or as the prova of the last one.
    void layOut(const core::ColumnItem &item, bool proof);
    void drawItem();
    // Which of the child's squares a widget is: its row and place.
    struct Place
    {
        bool above;
        std::size_t column;
    };
    std::optional<Place> placeOf(const QWidget *widget) const;
    void paintColumns();
    void type(QLineEdit *square, int digit);
    void moveFrom(QLineEdit *square, int across, int down);
    void clearVerdict();
    int px(double value) const;

    Mode mode_;
    double scale_;
    bool keypadBelow_;
    core::ColumnWork work_;
    bool proving_ = false;
    bool lastRight_ = false;
    int schoolClass_ = 2;
    bool coloured_ = true;
    int marked_ = -1;
    // Candidates of the last answer that fitted more than one mistake.
    std::vector<core::Mistake> undecided_;
    // The items each mistake has been found on since the window opened.
    std::map<core::Mistake, std::vector<std::string>> seen_;
    std::mt19937 random_;

    std::vector<QLabel *> heads_;
    std::vector<QLineEdit *> above_, first_, second_, result_;
    QLabel *sign_ = nullptr;
    QFrame *rule_ = nullptr;
    QLabel *aboveName_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *headline_ = nullptr;
    QLabel *sentence_ = nullptr;
    QLabel *hint_ = nullptr;
    QComboBox *classBox_ = nullptr;
    QPushButton *additionButton_ = nullptr;
    QPushButton *subtractionButton_ = nullptr;
    QPushButton *proofButton_ = nullptr;
    toolkit::SoundPlayer *sounds_ = nullptr;
};
