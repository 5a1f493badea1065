// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookwindow.h"

#include "core/exercise.h"
#include "core/verdict.h"
#include "notebookcontrols.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/scaling.h"
#include "toolkit/sound.h"
#include "toolkit/text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {
// In pixels before scaling: the sheet's area, the verdict under it, two
// rows of buttons at the foot.
constexpr int kMargin = 16;
constexpr int kWidth = 640;
constexpr int kPaperTop = 44, kPaperHeight = 300;
constexpr int kPaperWidth = kWidth - 2 * kMargin;
constexpr int kHeadlineTop = 350;
constexpr int kButtonsTop = 474, kButtonsBelow = 524;
constexpr int kHeight = 580;
constexpr int kKeypad = 200; // beside: three keys of 56 and their gaps, and a margin
constexpr int kKeypadBelow = 248; // under: four rows
constexpr int kKeypadTop = 70;

QString signText(char sign)
{
    return QString(QLatin1Char(sign));
}

// The exercise on a line, as the teacher writes it before it goes into
// columns: "47 + 38", "412 : 4".
QString lineOf(const core::ColumnItem &item)
{
    return QStringLiteral("%1 %2 %3").arg(item.first).arg(signText(item.sign)).arg(item.second);
}
} // namespace

QSize NotebookWindow::baseSize(const Mode &mode, bool keypadBelow)
{
    if (!mode.keypad())
        return {kWidth, kHeight};
    return keypadBelow ? QSize(kWidth, kHeight + kKeypadBelow) : QSize(kWidth + kKeypad, kHeight);
}

NotebookWindow::NotebookWindow(
    Mode mode, double scale, std::optional<core::ColumnItem> item, bool keypadBelow, QWidget *parent)
    : QWidget(parent),
      mode_(mode),
      scale_{scale},
      keypadBelow_(keypadBelow),
      random_(std::random_device()()),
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
    // The buttons' keys, shown as the classic window shows them: in their
    // tooltips, and said once, on the button Tab reaches after the sheet.
    toolkit::clickShortcutsAtOnce(this);
    signButtons_['+']->setAccessibleDescription(toolkit::describeShortcuts(this));
    if (mode_.keypad()) {
        // It types into the square that has the focus, as a key would.
        const QPoint at = keypadBelow_ ? QPoint((kWidth - 176) / 2, kHeight) : QPoint(kWidth, kKeypadTop);
        addKeypad(this, scale_, at, [this](int key, const QString &text) { sheetView_->press(key, text); });
    }
    buildLinkNote();
    toolkit::setScaleOf(this, scale);
    startItem(item ? *item : core::makeAnyItem(schoolClass_, '+', random_));
}

NotebookWindow::~NotebookWindow() = default;

void NotebookWindow::buildLabels()
{
    const auto label = [this](int x, int y, int w, int h, int pixels, bool bold = false) {
        return addLabel(this, scale_, QRect(x, y, w, h), pixels, bold);
    };
    title_ = label(kMargin, 10, kWidth - 2 * kMargin, 28, 18, true);
    sheetView_ = new SheetView(scale_.factor, QSize(kPaperWidth, kPaperHeight), this);
    sheetView_->setGeometry(
        scale_.px(kMargin), scale_.px(kPaperTop), scale_.px(kPaperWidth), scale_.px(kPaperHeight));
    connect(sheetView_, &SheetView::enterPressed, this, [this] { checkAnswer(); });
    note_ = label(kMargin, kPaperTop, kPaperWidth, 24, 14);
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
    classBox_->setCurrentIndex(schoolClass_ - 1);
    classBox_->setAccessibleName(QStringLiteral("Classe"));
    connect(classBox_, &QComboBox::activated, this, [this](int index) { setSchoolClass(index + 1); });
    longButton_ = addButton(this, scale_, QStringLiteral("Forma lunga"),
        QStringLiteral("Divisione in forma lunga"), {x + 112, kButtonsTop}, 130);
    longButton_->setCheckable(true);
    longButton_->setFocusPolicy(Qt::TabFocus);
    toolkit::connectClick(longButton_, this, [this] { setLongDivision(longButton_->isChecked()); });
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
    exercise_ = item;
    // What was said of the teacher's link goes with its exercise.
    if (!linkNote_->isHidden()) {
        linkNote_->hide();
        toolkit::announce(this, QString());
    }
    layOutExercise();
}

void NotebookWindow::layOutExercise()
{
    proofs_.clear();
    proofStep_ = 0;
    layOut(core::sheetOf(exercise_, longDivision_ ? core::DivisionForm::Long : core::DivisionForm::Short));
}

void NotebookWindow::layOut(core::Sheet sheet)
{
    lastRight_ = false;
    for (auto &[sign, b] : signButtons_)
        b->setChecked(sign == exercise_.sign);
    longButton_->setEnabled(exercise_.sign == ':' && proofStep_ == 0);
    longButton_->setChecked(longDivision_);
    sheetView_->layOut(std::move(sheet));
    title_->setText(title());
    const core::Sheet &laid = sheetView_->sheet();
    note_->setText(QString::fromStdString(laid.note));
    const int under = kPaperTop + sheetView_->depth() + 6;
    note_->move(scale_.px(kMargin), scale_.px(under));
    note_->setVisible(!laid.note.empty());
    // The link's sentence under the paper and the note, down to the verdict,
    // with room for two lines whatever the sheet.
    const int below = std::max(sheetView_->paperDepth(), sheetView_->depth() + (laid.note.empty() ? 0 : 28));
    const int top = std::min(kPaperTop + below + 6, kHeadlineTop - 44);
    linkNote_->setGeometry(
        scale_.px(kMargin), scale_.px(top), scale_.px(kPaperWidth), scale_.px(kHeadlineTop - top));
    clearVerdict();
    sheetView_->focusStart();
}

void NotebookWindow::refuseLink(const QString &asked, const QString &why)
{
    const QString said = QStringLiteral("Il link chiede %1, ma %2: ecco un altro esercizio.").arg(asked, why);
    linkNote_->setText(said);
    linkNote_->setAccessibleName(said);
    linkNote_->show();
    // Said as the window opens, as a verdict is said.
    toolkit::announce(this, said);
}

QString NotebookWindow::title() const
{
    if (proofStep_ == 0)
        return lineOf(exercise_);
    const core::ProofStep &step = proofs_[proofStep_ - 1];
    if (step.nines)
        return QStringLiteral("La prova del nove: %1 = %2")
            .arg(lineOf(step.item))
            .arg(std::uint64_t(step.item.first) * step.item.second);
    const char *of = exercise_.sign == '+' ? "La prova dell'addizione: "
        : exercise_.sign == '-'            ? "La prova della sottrazione: "
        : exercise_.sign == 'x'            ? "La prova della moltiplicazione: "
                                           : "La prova della divisione: ";
    return QString::fromUtf8(of) + lineOf(step.item);
}

void NotebookWindow::setLongDivision(bool longForm)
{
    longDivision_ = longForm;
    if (exercise_.sign == ':' && proofStep_ == 0)
        layOutExercise();
}

void NotebookWindow::chooseSign(char sign)
{
    undecided_.clear();
    startItem(core::makeAnyItem(schoolClass_, sign, random_));
}

void NotebookWindow::setSchoolClass(int schoolClass)
{
    schoolClass_ = schoolClass;
    classBox_->setCurrentIndex(schoolClass - 1);
    undecided_.clear();
    newItem();
}

void NotebookWindow::newItem()
{
    const char sign = exercise_.sign;
    std::optional<core::ColumnItem> next;
    // After an answer that fitted two mistakes: an item on which they differ.
    for (int c = schoolClass_; !undecided_.empty() && !next && c <= 5; ++c)
        next = core::tellApartAny(undecided_, c, sign, random_);
    undecided_.clear();
    startItem(next ? *next : core::makeAnyItem(schoolClass_, sign, random_));
}

void NotebookWindow::startProof()
{
    if (!lastRight_)
        return;
    if (proofStep_ == 0)
        proofs_ = core::proofsOf(exercise_);
    if (proofStep_ >= proofs_.size())
        return;
    const core::ProofStep &step = proofs_[proofStep_++];
    layOut(step.nines ? core::nineSheetOf(step.item) : core::sheetOf(step.item));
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
    const core::Judgement j = core::judge(sheet(), writing());
    lastRight_ = j.right;
    sheetView_->mark(j.square);
    // The same mistake on another item is named without "forse".
    const std::optional<core::Finding> named = core::namedMistake(j);
    const bool sure = named && seenBefore(*named);
    undecided_ = j.candidates.size() > 1 && !named ? j.candidates : std::vector<core::Finding>();
    showVerdict(j, sure);
    sounds_->play(j.right ? core::Sound::Right : core::Sound::Wrong);
    QWidget *next = j.right ? nullptr : static_cast<QWidget *>(sheetView_->marked());
    if (proofButton_->isEnabled())
        next = proofButton_;
    sayVerdict(next);
}

bool NotebookWindow::seenBefore(const core::Finding &named)
{
    // A fact of the tables counts as the same mistake whatever the fact.
    const core::Finding kind{named.mistake, named.slip};
    std::vector<std::string> &items = seen_[kind];
    const std::string text = core::itemText(sheet().item);
    const bool sure
        = std::any_of(items.begin(), items.end(), [&](const std::string &i) { return i != text; });
    if (std::find(items.begin(), items.end(), text) == items.end())
        items.push_back(text);
    return sure;
}

void NotebookWindow::showVerdict(const core::Judgement &j, bool sure)
{
    headline_->setText(toolkit::qs(core::headlineOf(j.right)));
    QPalette p = headline_->palette();
    p.setColor(QPalette::WindowText, j.right ? QColor(0x00, 0x80, 0x00) : QColor(0xc0, 0x00, 0x00));
    headline_->setPalette(p);
    sentence_->setText(toolkit::qs(core::sentenceOf(j.right)));
    const int remainder = core::remainderOf(sheet().item);
    hint_->setText(j.right
            ? (remainder >= 0 ? QString::fromStdString(core::remainderText(remainder)) : QString())
            : QString::fromStdString(core::hintOf(sheet(), j, sure)));
    proofButton_->setEnabled(j.right && (proofStep_ == 0 || proofStep_ < proofs_.size()));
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
