// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookwindow.h"

#include "core/exercise.h"
#include "core/verdict.h"
#include "core/wording.h"
#include "notebookaids.h"
#include "notebookcontrols.h"
#include "notebookhelp.h"
#include "notebookworked.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/scaling.h"
#include "toolkit/sound.h"
#include "toolkit/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace {
// In pixels before scaling: the sheet's area, the verdict under it, two
// rows of buttons at the foot, and the aids' row under them.
constexpr int kMargin = 16;
constexpr int kWidth = 640;
constexpr int kPaperTop = 44, kPaperHeight = 300;
constexpr int kPaperWidth = kWidth - 2 * kMargin;
constexpr int kHeadlineTop = 350;
constexpr int kButtonsTop = 474, kButtonsBelow = 524;
constexpr int kHeight = 580 + NotebookAids::kRowHeight;
constexpr int kKeypad = 200; // beside: three keys of 56 and their gaps, and a margin
constexpr int kKeypadBelow = 308; // under: five rows, the comma's the last
constexpr int kKeypadTop = 70;

QString signText(char sign)
{
    return QString(QLatin1Char(sign));
}
} // namespace

QSize NotebookWindow::baseSize(const Mode &mode, bool keypadBelow)
{
    const QSize size = !mode.keypad() ? QSize(kWidth, kHeight)
        : keypadBelow                 ? QSize(kWidth, kHeight + kKeypadBelow)
                                      : QSize(kWidth + kKeypad, kHeight);
    return NotebookAids::baseSize(size, mode.aids);
}

NotebookWindow::NotebookWindow(
    Mode mode, double scale, std::optional<core::ColumnItem> item, bool keypadBelow, QWidget *parent)
    : QWidget(parent),
      mode_(mode),
      scale_{scale},
      keypadBelow_(keypadBelow),
      notebook_(std::random_device()()),
      sounds_(new toolkit::SoundPlayer(this))
{
    setWindowTitle(QStringLiteral("Contarello - quaderno"));
    setProperty("accessibleRole", QStringLiteral("window"));
    if (mode.frameless())
        setWindowFlag(Qt::FramelessWindowHint);
    // Its own colours, whatever the desktop's scheme: squared paper is white.
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    setPalette(paper);
    setAutoFillBackground(true);
    const QSize size = baseSize(mode_, keypadBelow_);
    setFixedSize(scale_.px(size.width()), scale_.px(size.height()));
    buildLabels();
    buildFirstRow();
    buildSecondRow();
    const QPoint keypadAt = keypadBelow_ ? QPoint((kWidth - 176) / 2, kHeight) : QPoint(kWidth, kKeypadTop);
    help_ = new NotebookHelp(this, notebook_, sheetView_, {headline_, sentence_}, scale_,
        {384, kButtonsBelow}, {490, kButtonsBelow + NotebookAids::kRowHeight},
        mode_.keypad() ? std::optional(keypadAt) : std::nullopt, mode_.aids.digitCheck,
        [this] { clearVerdict(); });
    worked_ = new NotebookWorked(this, notebook_, sheetView_, sentence_, scale_, {kWidth - kMargin - 170, 2},
        [this] { clearVerdict(); });
    aids_ = new NotebookAids(this, sheetView_, scale_, kButtonsBelow + NotebookAids::kRowHeight, mode_.aids);
    // The buttons' keys, shown as the classic window shows them: in their
    // tooltips, and said once, on the button Tab reaches after the sheet.
    toolkit::clickShortcutsAtOnce(this);
    signButtons_['+']->setAccessibleDescription(toolkit::describeShortcuts(this));
    if (mode_.keypad()) {
        // It types into the square that has the focus, as a key would.
        addKeypad(
            this, scale_, keypadAt, [this](int key, const QString &text) { sheetView_->press(key, text); });
    }
    buildLinkNote();
    toolkit::setScaleOf(this, scale);
    if (item)
        notebook_.start(*item);
    layOut();
}

NotebookWindow::~NotebookWindow() = default;

void NotebookWindow::buildLabels()
{
    const auto label = [this](int x, int y, int w, int h, int pixels, bool bold = false) {
        return addLabel(this, scale_, QRect(x, y, w, h), pixels, bold);
    };
    title_ = label(kMargin, 10, kWidth - 2 * kMargin, 28, 18, true);
    sheetView_ = new SheetView(scale_.factor, this); // laid out with each sheet
    sheetView_->setGeometry(
        scale_.px(kMargin), scale_.px(kPaperTop), scale_.px(kPaperWidth), scale_.px(kPaperHeight));
    connect(sheetView_, &SheetView::enterPressed, this, [this] { checkAnswer(); });
    note_ = label(kMargin, kPaperTop, kPaperWidth, 24, 14);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    headline_ = label(kMargin, kHeadlineTop, kWidth - 2 * kMargin, 36, 28, true);
    sentence_ = label(kMargin, kHeadlineTop + 38, kWidth - 2 * kMargin, 26, 16);
    hint_ = label(kMargin, kHeadlineTop + 64, kWidth - 2 * kMargin, 56, 16, true);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NotebookWindow::buildFirstRow()
{
    // The classic window's keys for the operations.
    const struct
    {
        char sign;
        const char *name;
        const char *key;
    } signs[] = {{'+', "Addizione", "Alt+A"}, {'-', "Sottrazione", "Alt+S"},
        {'x', "Moltiplicazione", "Alt+M"}, {':', "Divisione", "Alt+D"}};
    int x = kMargin;
    for (const auto &s : signs) {
        const QString name = QString::fromLatin1(s.name);
        QPushButton *b = addButton(this, scale_, signText(s.sign), name, {x, kButtonsTop}, 40);
        b->setCheckable(true);
        b->setToolTip(name);
        b->setShortcut(QKeySequence(QString::fromLatin1(s.key)));
        const char sign = s.sign;
        toolkit::connectClick(b, this, [this, sign] { chooseSign(sign); });
        signButtons_[sign] = b;
        x += 44;
    }
    classBox_ = new QComboBox(this);
    classBox_->setGeometry(scale_.px(x + 4), scale_.px(kButtonsTop), scale_.px(100), scale_.px(40));
    classBox_->setFont(scale_.font(14));
    for (int c = 1; c <= 5; ++c)
        classBox_->addItem(QStringLiteral("classe %1").arg(c));
    classBox_->setCurrentIndex(notebook_.schoolClass() - 1);
    classBox_->setAccessibleName(QStringLiteral("Classe"));
    connect(classBox_, &QComboBox::activated, this, [this](int index) { setSchoolClass(index + 1); });
    longButton_ = addButton(this, scale_, QStringLiteral("Forma lunga"),
        QStringLiteral("Divisione in forma lunga"), {x + 112, kButtonsTop}, 130);
    longButton_->setCheckable(true);
    longButton_->setFocusPolicy(Qt::TabFocus);
    toolkit::connectClick(longButton_, this, [this] { setLongDivision(longButton_->isChecked()); });
    lineUpBox_ = addCheckBox(this, scale_, toolkit::qs(core::lineUpCaption()), {x + 250, kButtonsTop},
        kWidth - kMargin - (x + 250));
    lineUpBox_->setToolTip(toolkit::qs(core::lineUpTip()));
    lineUpBox_->setShortcut(QKeySequence(QStringLiteral("Alt+I")));
    lineUpBox_->setFocusPolicy(Qt::TabFocus);
    toolkit::connectClick(lineUpBox_, this, [this] { setLineUp(lineUpBox_->isChecked()); });
}

void NotebookWindow::buildSecondRow()
{
    const auto add = [this](const char *caption, int x, int width) {
        const QString words = QString::fromUtf8(caption);
        QPushButton *b = addButton(this, scale_, words, words, {x, kButtonsBelow}, width);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    QPushButton *newButton = add("Nuovo esercizio", kMargin, 150);
    QPushButton *colours = add("Colori", 172, 90);
    colours->setCheckable(true);
    colours->setChecked(true);
    proofButton_ = add("Prova", 268, 110);
    QPushButton *vai = add("VAI", kWidth - kMargin - 96, 96);
    vai->setToolTip(QStringLiteral("Controlla il risultato"));
    vai->setShortcut(QKeySequence(QStringLiteral("Alt+V")));
    toolkit::connectClick(newButton, this, [this] { newItem(); });
    toolkit::connectClick(colours, this, [this, colours] { setColoured(colours->isChecked()); });
    toolkit::connectClick(proofButton_, this, [this] { startProof(); });
    toolkit::connectClick(vai, this, [this] { checkAnswer(); });
}

void NotebookWindow::buildLinkNote()
{
    linkNote_ = addLabel(this, scale_, QRect(), 15, true);
    linkNote_->setWordWrap(true);
    linkNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette ink = linkNote_->palette();
    ink.setColor(QPalette::WindowText, QColor(0x1a, 0x5f, 0xb4));
    linkNote_->setPalette(ink);
    linkNote_->hide();
}

void NotebookWindow::startItem(const core::ColumnItem &item)
{
    forgetLink();
    notebook_.start(item);
    layOut();
}

void NotebookWindow::forgetLink()
{
    // What was said of the teacher's link goes with its exercise.
    if (linkNote_->isHidden())
        return;
    linkNote_->hide();
    toolkit::announce(this, QString());
}

void NotebookWindow::layOut()
{
    const core::ColumnItem &exercise = notebook_.exercise();
    for (auto &[s, b] : signButtons_)
        b->setChecked(s == exercise.sign);
    // A division by moving the comma has no column work to write long.
    longButton_->setEnabled(exercise.sign == ':' && !notebook_.inProof() && !core::movesTheComma(exercise));
    longButton_->setChecked(notebook_.divisionForm() == core::DivisionForm::Long);
    lineUpBox_->setEnabled((exercise.sign == '+' || exercise.sign == '-') && !notebook_.inProof());
    lineUpBox_->setChecked(notebook_.linesUp());
    title_->setText(toolkit::qs(notebook_.title()));
    // The sheet's note above it, read before the work is written; the sheet
    // under it, in the room left.
    const core::Sheet &next = notebook_.sheet();
    note_->setText(toolkit::qs(next.note));
    note_->setVisible(!next.note.empty());
    const int noteDepth
        = next.note.empty() ? 0 : int(std::ceil(note_->heightForWidth(note_->width()) / scale_.factor)) + 6;
    note_->resize(note_->width(), scale_.px(noteDepth));
    const QSize area(kPaperWidth, kPaperHeight - noteDepth);
    sheetView_->layOut(next, area);
    aids_->placeSheet(QRect(scale_.px(kMargin), scale_.px(kPaperTop + noteDepth), scale_.px(area.width()),
        scale_.px(area.height())));
    // The link's sentence under the paper, down to the verdict, with room
    // for two lines whatever the sheet.
    const int top = std::min(kPaperTop + noteDepth + sheetView_->paperDepth() + 6, kHeadlineTop - 44);
    linkNote_->setGeometry(
        scale_.px(kMargin), scale_.px(top), scale_.px(kPaperWidth), scale_.px(kHeadlineTop - top));
    clearVerdict();
    aids_->sheetLaidOut();
    worked_->sheetLaidOut();
    sheetView_->focusStart();
}

void NotebookWindow::refuseLink(const std::string &asked, const std::string &why)
{
    const QString said = toolkit::qs(core::linkNotWorked(asked, why));
    linkNote_->setText(said);
    linkNote_->setAccessibleName(said);
    linkNote_->show();
    // Said as the window opens, as a verdict is said.
    toolkit::announce(this, said);
}

void NotebookWindow::setLongDivision(bool longForm)
{
    notebook_.setDivisionForm(longForm ? core::DivisionForm::Long : core::DivisionForm::Short);
    layOut();
}

void NotebookWindow::setLineUp(bool lineUp)
{
    notebook_.setLineUp(lineUp);
    layOut();
}

void NotebookWindow::chooseSign(char sign)
{
    forgetLink();
    notebook_.chooseSign(sign);
    layOut();
}

void NotebookWindow::setSchoolClass(int schoolClass)
{
    forgetLink();
    classBox_->setCurrentIndex(schoolClass - 1);
    notebook_.setSchoolClass(schoolClass);
    layOut();
}

void NotebookWindow::newItem()
{
    forgetLink();
    notebook_.newItem();
    layOut();
}

void NotebookWindow::startProof()
{
    if (notebook_.startProof())
        layOut();
}

void NotebookWindow::clearVerdict()
{
    headline_->clear();
    sentence_->clear();
    hint_->clear();
    proofButton_->setEnabled(false);
    // What was said of the last answer goes with it.
    proofButton_->setAccessibleDescription(QString());
}

void NotebookWindow::checkAnswer()
{
    const core::Checked checked = notebook_.check(writing());
    const core::Judgement &j = checked.judgement;
    // Nothing written: the cursor where to begin, nothing marked wrong.
    sheetView_->mark(j.nothingWritten ? -1 : j.square);
    showVerdict(checked);
    aids_->judged(j);
    sounds_->play(j.right ? core::Sound::Right : core::Sound::Wrong);
    QWidget *next = nullptr;
    if (!j.right)
        next = j.nothingWritten ? sheetView_->squareAt(j.square) : sheetView_->marked();
    if (proofButton_->isEnabled())
        next = proofButton_;
    sayVerdict(next);
}

void NotebookWindow::showVerdict(const core::Checked &checked)
{
    const bool right = checked.judgement.right;
    headline_->setText(toolkit::qs(core::headlineOf(right)));
    QPalette p = headline_->palette();
    p.setColor(QPalette::WindowText, right ? QColor(0x00, 0x80, 0x00) : QColor(0xc0, 0x00, 0x00));
    headline_->setPalette(p);
    sentence_->setText(toolkit::qs(checked.sentence));
    hint_->setText(QString::fromStdString(checked.hint));
    proofButton_->setEnabled(checked.proofNext);
}

void NotebookWindow::sayVerdict(QWidget *next)
{
    // Heard where the child goes next: the verdict and the sentence as the
    // description of the marked square, which takes the focus (of "Prova"
    // after a right answer), so that a screen reader says them with it.
    const QString spoken = headline_->text() + QStringLiteral(", ") + sentence_->text()
        + (hint_->text().isEmpty() ? QString() : QStringLiteral(" ") + hint_->text());
    toolkit::announce(this, spoken);
    proofButton_->setAccessibleDescription(QString());
    if (!next)
        return;
    next->setAccessibleDescription(spoken);
    if (next == focusWidget())
        focusNextChild(); // away and back: the focus is said again
    next->setFocus();
}

void NotebookWindow::preload()
{
    sounds_->load();
}

QString NotebookWindow::hint() const
{
    return hint_->text();
}

QString NotebookWindow::headline() const
{
    return headline_->text();
}

void NotebookWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A focus given before the window shows does not hold everywhere: the
    // first square to write, once it is on the screen.
    if (!event->spontaneous())
        sheetView_->focusStart();
}
