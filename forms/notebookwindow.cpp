// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookwindow.h"

#include "core/exercise.h"
#include "core/verdict.h"
#include "platform/capabilities.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/guard.h"
#include "toolkit/scaling.h"
#include "toolkit/sound.h"
#include "toolkit/text.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// In pixels before scaling: the sheet's area (the rows' names on its left,
// then the squares, right-aligned where they are few), the verdict under
// it, two rows of buttons at the foot.
constexpr int kMargin = 16;
constexpr int kCaption = 120;
constexpr int kSquare = 40; // a square at its largest
constexpr int kWidth = 640;
constexpr int kPaperTop = 44, kPaperHeight = 300;
constexpr int kPaperWidth = kWidth - 2 * kMargin;
constexpr int kFewColumns = 9; // a sum of two 7-digit numbers and its sign
constexpr int kHeadlineTop = 350;
constexpr int kButtonsTop = 474, kButtonsBelow = 524;
constexpr int kHeight = 580;
constexpr int kKeypad = 200; // beside: three keys of 56 and their gaps, and a margin
constexpr int kKeypadBelow = 248; // under: four rows
constexpr int kKeypadTop = 70;

// The place-value colours of Italian classrooms: units light blue, tens
// red, hundreds green, thousands yellow, and on round the classes again.
QColor placeColour(int place)
{
    static const std::array<QColor, 4> colours{QColor(0xcf, 0xe8, 0xff), QColor(0xff, 0xd3, 0xd3),
        QColor(0xd4, 0xf2, 0xd4), QColor(0xff, 0xf1, 0xb0)};
    if (place < 0)
        return Qt::white;
    return place == 0 ? colours[0] : colours[std::size_t(1 + (place - 1) % 3)];
}

const char *const kHeads[] = {"u", "da", "h", "k", "da k", "h k", "M", "da M"};

// One square of the sheet: its digit centred on its place's colour, a thin
// rule round it, a thick one where the cursor is (red where marked), a
// dash where a place is kept empty. Drawn here rather than by a style
// sheet: forty of those cost the window a sixth of its start.
class Square : public QLineEdit
{
public:
    explicit Square(QWidget *parent) : QLineEdit(parent) { }
    void setLook(const QColor &paper, bool marked, int thick, bool dash)
    {
        paper_ = paper;
        marked_ = marked;
        thick_ = thick;
        dash_ = dash;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), paper_);
        const bool bold = marked_ || hasFocus();
        const int width = bold ? thick_ : 1;
        QColor edge(0x99, 0xaa, 0xbb);
        if (hasFocus())
            edge = QColor(0x1a, 0x5f, 0xb4);
        if (marked_)
            edge = QColor(0xc0, 0x00, 0x00);
        p.setPen(QPen(edge, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        p.setFont(font());
        if (text().isEmpty() && dash_) {
            p.setPen(QColor(0x55, 0x55, 0x55));
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("\u2013"));
            return;
        }
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor paper_ = Qt::white;
    bool marked_ = false;
    int thick_ = 3;
    bool dash_ = false;
};

// The rules and a division's arc, drawn over the squares they run along;
// taps go through to the squares.
class Rules : public QWidget
{
public:
    explicit Rules(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    std::vector<QLine> rules;
    QRect arc;
    int thick = 3;
    QRect squared; // the squared paper's lines, one square apart
    int side = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (side > 0) {
            // Faint, as the exercise book's are, on the edges of the squares.
            p.setPen(QPen(QColor(0xc8, 0xd4, 0xe0), 1));
            for (int x = squared.left(); x <= squared.right() + 1; x += side)
                p.drawLine(x, squared.top(), x, squared.bottom());
            for (int y = squared.top(); y <= squared.bottom() + 1; y += side)
                p.drawLine(squared.left(), y, squared.right(), y);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::FlatCap));
        for (const QLine &line : rules)
            p.drawLine(line);
        if (arc.isValid()) {
            p.setPen(QPen(QColor(0x1a, 0x5f, 0xb4), std::max(1, thick - 1)));
            p.drawArc(arc, 0, 180 * 16);
        }
    }
};

int digitOf(const QLineEdit *square)
{
    bool ok = false;
    const int value = square->text().toInt(&ok);
    return ok ? value : -1;
}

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
      scale_(scale),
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
    build();
    toolkit::setScaleOf(this, scale_);
    startItem(item ? *item : core::makeAnyItem(schoolClass_, '+', random_));
}

NotebookWindow::~NotebookWindow() = default;

int NotebookWindow::px(double value) const
{
    return int(std::lround(value * scale_));
}

QFont NotebookWindow::fontOf(double pixels, bool bold) const
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(std::max(1, px(pixels)));
    f.setBold(bold);
    return f;
}

void NotebookWindow::build()
{
    const QSize size = baseSize(mode_, keypadBelow_);
    setFixedSize(px(size.width()), px(size.height()));
    const auto label = [&](int x, int y, int w, int h, int pixels, bool bold = false) {
        auto *l = new QLabel(this);
        l->setGeometry(px(x), px(y), px(w), px(h));
        l->setFont(fontOf(pixels, bold));
        return l;
    };
    title_ = label(kMargin, 10, kWidth - 2 * kMargin, 28, 18, true);
    paper_ = new QWidget(this);
    paper_->setGeometry(px(kMargin), px(kPaperTop), px(kPaperWidth), px(kPaperHeight));
    note_ = label(kMargin, kPaperTop, kPaperWidth, 24, 14);
    headline_ = label(kMargin, kHeadlineTop, kWidth - 2 * kMargin, 36, 28, true);
    sentence_ = label(kMargin, kHeadlineTop + 38, kWidth - 2 * kMargin, 26, 16);
    hint_ = label(kMargin, kHeadlineTop + 64, kWidth - 2 * kMargin, 56, 16, true);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const auto button = [&](const QString &caption, const QString &name, int x, int y, int w) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(px(x), px(y), px(w), px(40));
        b->setFont(fontOf(14, true));
        b->setAccessibleName(name);
        b->setAutoDefault(false);
        return b;
    };
    const struct
    {
        char sign;
        const char *name;
    } signs[] = {{'+', "Addizione"}, {'-', "Sottrazione"}, {'x', "Moltiplicazione"}, {':', "Divisione"}};
    int x = kMargin;
    for (const auto &s : signs) {
        QPushButton *b = button(signText(s.sign), QString::fromLatin1(s.name), x, kButtonsTop, 40);
        b->setCheckable(true);
        const char sign = s.sign;
        toolkit::connectClick(b, this, [this, sign] { chooseSign(sign); });
        signButtons_[sign] = b;
        x += 44;
    }
    classBox_ = new QComboBox(this);
    classBox_->setGeometry(px(x + 4), px(kButtonsTop), px(100), px(40));
    classBox_->setFont(fontOf(14));
    for (int c = 1; c <= 5; ++c)
        classBox_->addItem(QStringLiteral("classe %1").arg(c));
    classBox_->setCurrentIndex(schoolClass_ - 1);
    classBox_->setAccessibleName(QStringLiteral("Classe"));
    longButton_ = button(
        QStringLiteral("Forma lunga"), QStringLiteral("Divisione in forma lunga"), x + 112, kButtonsTop, 130);
    longButton_->setCheckable(true);
    QPushButton *newButton = button(
        QStringLiteral("Nuovo esercizio"), QStringLiteral("Nuovo esercizio"), kMargin, kButtonsBelow, 150);
    QPushButton *colours = button(QStringLiteral("Colori"), QStringLiteral("Colori"), 172, kButtonsBelow, 90);
    colours->setCheckable(true);
    colours->setChecked(true);
    proofButton_ = button(QStringLiteral("Prova"), QStringLiteral("Prova"), 268, kButtonsBelow, 110);
    QPushButton *vai
        = button(QStringLiteral("VAI"), QStringLiteral("VAI"), kWidth - kMargin - 96, kButtonsBelow, 96);
    for (QPushButton *b : {newButton, colours, proofButton_, vai, longButton_})
        b->setFocusPolicy(Qt::TabFocus);

    toolkit::connectClick(newButton, this, [this] { newItem(); });
    toolkit::connectClick(colours, this, [this, colours] { setColoured(colours->isChecked()); });
    toolkit::connectClick(longButton_, this, [this] { setLongDivision(longButton_->isChecked()); });
    toolkit::connectClick(proofButton_, this, [this] { startProof(); });
    toolkit::connectClick(vai, this, [this] { checkAnswer(); });
    connect(classBox_, &QComboBox::activated, this, [this](int index) { setSchoolClass(index + 1); });

    if (mode_.keypad()) {
        // The keypad types into the square that has the focus, as a key
        // would; its last key goes on to the next row, as Tab does.
        const char *const keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "\u2190", "\u21b5"};
        for (int i = 0; i < 12; ++i) {
            const QString caption = QString::fromUtf8(keys[i]);
            const QString name = i == 10 ? QStringLiteral("togli la cifra")
                : i == 11                ? QStringLiteral("a capo")
                                         : caption;
            QPushButton *key = button(caption, name, 0, 0, 56);
            const int left = keypadBelow_ ? (kWidth - 176) / 2 : kWidth;
            const int top = keypadBelow_ ? kHeight : kKeypadTop;
            key->setGeometry(px(left + (i % 3) * 60), px(top + (i / 3) * 60), px(56), px(56));
            key->setFont(fontOf(22, true));
            key->setFocusPolicy(Qt::NoFocus);
            const int code = i == 10 ? int(Qt::Key_Backspace)
                : i == 11            ? int(Qt::Key_Tab)
                                     : Qt::Key_0 + caption.toInt();
            toolkit::connectClick(key, this, [this, code, caption, i] {
                QWidget *to = focusWidget();
                if (indexOf(to) < 0)
                    return;
                QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, i < 10 ? caption : QString());
                QApplication::sendEvent(to, &press);
            });
        }
    }
}

void NotebookWindow::startItem(const core::ColumnItem &item)
{
    exercise_ = item;
    proofs_.clear();
    proofStep_ = 0;
    layOut(core::sheetOf(item, longDivision_ ? core::DivisionForm::Long : core::DivisionForm::Short));
}

void NotebookWindow::clearSheet()
{
    for (QLineEdit *s : squares_)
        s->removeEventFilter(this);
    squares_.clear();
    const QList<QWidget *> old = paper_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : old)
        delete w;
}

void NotebookWindow::layOut(core::Sheet sheet)
{
    clearSheet();
    sheet_ = std::move(sheet);
    runs_ = core::writingOrder(sheet_);
    lastRight_ = false;
    marked_ = -1;
    for (auto &[sign, b] : signButtons_)
        b->setChecked(sign == exercise_.sign);
    longButton_->setEnabled(exercise_.sign == ':' && proofStep_ == 0);
    longButton_->setChecked(longDivision_);

    // As large as the area holds them, up to a square of the exercise book.
    const int captions = sheet_.captions.empty() ? 0 : kCaption;
    const int room = kPaperWidth - captions;
    const int side
        = std::min({kSquare, room / std::max(1, sheet_.columns), kPaperHeight / std::max(1, sheet_.lines)});
    const int span = std::min(room, std::max(sheet_.columns * side, kFewColumns * kSquare));
    const int left = captions + span - sheet_.columns * side;
    const auto cell = [&](int line, int column) {
        return QRect(px(left + column * side), px(line * side), px(side), px(side));
    };
    const auto text = [&](const QString &t, const QRect &r, double pixels, bool bold, int place) {
        auto *l = new QLabel(t, paper_);
        l->setGeometry(r);
        l->setFont(fontOf(pixels, bold));
        l->setAlignment(Qt::AlignCenter);
        if (place >= 0) {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, placeColour(place));
            l->setPalette(p);
            l->setAutoFillBackground(coloured_);
            l->setProperty("place", place);
        }
        l->show();
        return l;
    };
    for (int c = 0; c < sheet_.columns; ++c) {
        const int place = sheet_.heads[std::size_t(c)];
        if (place >= 0 && place < int(std::size(kHeads)))
            text(QString::fromLatin1(kHeads[place]),
                cell(sheet_.headsLine, c).adjusted(0, px(side * 0.3), 0, 0), std::min(13.0, side * 0.33),
                true, place);
    }
    for (const auto &[line, name] : sheet_.captions) {
        QLabel *l = text(QString::fromStdString(name), QRect(0, px(line * side), px(captions - 8), px(side)),
            std::min(13.0, side * 0.36), false, -1);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const core::Mark &m : sheet_.marks)
        text(QString::fromStdString(m.text), cell(m.line, m.column), side * 0.62, true, -1);

    const bool ime = platform::inputMethodsWanted();
    for (const core::Square &s : sheet_.squares) {
        auto *q = new Square(paper_);
        const bool writable = s.ink != core::Ink::Printed;
        const bool small = s.ink == core::Ink::Small;
        // A carry is written small, in the lower part of its square.
        q->setGeometry(small
                ? cell(s.line, s.column).adjusted(px(side * 0.15), px(side * 0.2), -px(side * 0.15), 0)
                : cell(s.line, s.column));
        q->setFont(fontOf(small ? side * 0.42 : side * 0.6, true));
        q->setAlignment(Qt::AlignCenter);
        // The child's squares take their digits through the filter, one a
        // square; a screen reader hears them as text to write, the numbers'
        // as text to read.
        q->setReadOnly(!writable);
        q->setFrame(false);
        q->setContextMenuPolicy(Qt::NoContextMenu);
        q->setFocusPolicy(writable ? Qt::StrongFocus : Qt::NoFocus);
        q->setAttribute(Qt::WA_InputMethodEnabled, writable && ime);
        q->setAccessibleName(QString::fromStdString(s.name));
        if (!writable)
            q->setText(QString::number(s.digit));
        else
            q->installEventFilter(this);
        q->show();
        squares_.push_back(q);
    }

    auto *paper = new Rules(paper_);
    paper->setGeometry(paper_->rect());
    paper->thick = std::max(2, px(side / 13.0));
    // The paper's squares round the sheet: a column spare on either side
    // where the area has it, down to the area's foot.
    paper->side = px(side);
    const int firstColumn = -std::min(left / side, 1), lastColumn = sheet_.columns + 1;
    paper->squared = QRect(px(left + firstColumn * side), 0, px((lastColumn - firstColumn) * side),
        px(std::min(kPaperHeight / side, sheet_.lines + 1) * side));
    for (const core::Rule &r : sheet_.rules) {
        const QPoint from(px(left + r.column * side), px(r.line * side));
        const QPoint to
            = r.down ? from + QPoint(0, px(r.length * side)) : from + QPoint(px(r.length * side), 0);
        paper->rules.push_back({from, to});
    }
    paper->arc = QRect();
    if (sheet_.arcLast >= sheet_.arcFirst) {
        const double across = (sheet_.arcLast - sheet_.arcFirst + 1) * side - side * 0.2;
        paper->arc = QRect(px(left + sheet_.arcFirst * side + side * 0.1),
            px(sheet_.arcLine * side - side * 0.12), px(across), px(side * 0.3));
    }
    paper->show();

    title_->setText(title());
    note_->setText(QString::fromStdString(sheet_.note));
    note_->move(px(kMargin), px(kPaperTop + sheet_.lines * side + 6));
    note_->setVisible(!sheet_.note.empty());
    clearVerdict();
    paintSquares();
    focusStart();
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

void NotebookWindow::focusStart()
{
    // As on paper: the units first (a division: the quotient's first digit).
    if (!runs_.empty())
        squares_[std::size_t(runs_.front().front())]->setFocus();
}

void NotebookWindow::paintSquares()
{
    const int thick = std::max(2, px(3));
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        const core::Square &s = sheet_.squares[i];
        // Orca reads no text of a line edit whose caret stands after it: a
        // square's digit is its description too, said as the focus lands
        // there, except where the verdict is.
        if (s.ink != core::Ink::Printed && int(i) != marked_)
            squares_[i]->setAccessibleDescription(squares_[i]->text());
        const QColor paper = coloured_ ? placeColour(s.place) : QColor(Qt::white);
        static_cast<Square *>(squares_[i])->setLook(paper, int(i) == marked_, thick, s.dash);
        // A digit that a borrow changed is crossed out.
        if (s.crosses >= 0) {
            QLineEdit *crossed = squares_[std::size_t(s.crosses)];
            QFont f = crossed->font();
            f.setStrikeOut(!squares_[i]->text().isEmpty());
            crossed->setFont(f);
        }
    }
    for (QLabel *head : paper_->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (head->property("place").isValid())
            head->setAutoFillBackground(coloured_);
}

void NotebookWindow::setColoured(bool coloured)
{
    coloured_ = coloured;
    paintSquares();
}

void NotebookWindow::setLongDivision(bool longForm)
{
    longDivision_ = longForm;
    if (exercise_.sign == ':' && proofStep_ == 0)
        startItem(exercise_);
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

core::Writing NotebookWindow::writing() const
{
    core::Writing w;
    for (std::size_t i = 0; i < squares_.size(); ++i)
        w.push_back(sheet_.squares[i].ink == core::Ink::Printed ? -1 : digitOf(squares_[i]));
    return w;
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
    const core::Judgement j = core::judge(sheet_, writing());
    lastRight_ = j.right;
    marked_ = j.square;
    // The same mistake on another item is named without "forse"; a fact of
    // the tables counts as the same mistake whatever the fact.
    bool sure = false;
    const std::optional<core::Finding> named = core::namedMistake(j);
    if (named) {
        const core::Finding kind{named->mistake, named->slip};
        std::vector<std::string> &items = seen_[kind];
        const std::string text = core::itemText(sheet_.item);
        sure = std::any_of(items.begin(), items.end(), [&](const std::string &i) { return i != text; });
        if (std::find(items.begin(), items.end(), text) == items.end())
            items.push_back(text);
    }
    undecided_ = j.candidates.size() > 1 && !named ? j.candidates : std::vector<core::Finding>();
    headline_->setText(toolkit::qs(core::headlineOf(j.right)));
    QPalette p = headline_->palette();
    p.setColor(QPalette::WindowText, j.right ? QColor(0x00, 0x80, 0x00) : QColor(0xc0, 0x00, 0x00));
    headline_->setPalette(p);
    sentence_->setText(toolkit::qs(core::sentenceOf(j.right)));
    const int remainder = core::remainderOf(sheet_.item);
    hint_->setText(j.right
            ? (remainder >= 0 ? QString::fromStdString(core::remainderText(remainder)) : QString())
            : QString::fromStdString(core::hintOf(sheet_, j, sure)));
    const bool more = j.right && (proofStep_ == 0 || proofStep_ < proofs_.size());
    proofButton_->setEnabled(more);
    paintSquares();
    sounds_->play(j.right ? core::Sound::Right : core::Sound::Wrong);
    // Heard where the child goes next: the verdict and the sentence as the
    // description of the marked square, which takes the focus (of "Prova"
    // after a right answer), so that a screen reader says them with it.
    const QString spoken = headline_->text() + QStringLiteral(", ") + sentence_->text()
        + (hint_->text().isEmpty() ? QString() : QStringLiteral(" ") + hint_->text());
    toolkit::announce(this, spoken);
    proofButton_->setAccessibleDescription(QString());
    QWidget *next
        = j.right ? (more ? static_cast<QWidget *>(proofButton_) : nullptr) : squares_[std::size_t(marked_)];
    if (next) {
        next->setAccessibleDescription(spoken);
        if (next == focusWidget())
            focusNextChild(); // away and back: the focus is said again
        next->setFocus();
    }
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

QLineEdit *NotebookWindow::marked() const
{
    return marked_ >= 0 ? squares_[std::size_t(marked_)] : nullptr;
}

QLineEdit *NotebookWindow::square(const char *row, int place) const
{
    const int i = sheet_.find(row, place);
    return i >= 0 ? squares_[std::size_t(i)] : nullptr;
}

int NotebookWindow::indexOf(const QWidget *widget) const
{
    const auto found = std::find(squares_.begin(), squares_.end(), widget);
    if (found == squares_.end()
        || sheet_.squares[std::size_t(found - squares_.begin())].ink == core::Ink::Printed)
        return -1;
    return int(found - squares_.begin());
}

void NotebookWindow::type(int index, int digit)
{
    QLineEdit *square = squares_[std::size_t(index)];
    // A borrow writes 10 to 19 above a digit: a 1 there takes a second digit.
    if (sheet_.squares[std::size_t(index)].wide && square->text() == QLatin1String("1"))
        square->setText(square->text() + QString::number(digit));
    else
        square->setText(QString::number(digit));
    if (index == marked_)
        marked_ = -1; // changed: the mark has done its work
    paintSquares();
    // As on paper: after a digit of the answer, the next square to write.
    if (const int next = nextAfter(index); next >= 0)
        squares_[std::size_t(next)]->setFocus();
    else if (sheet_.squares[std::size_t(index)].dash)
        moveFrom(index, -1, 0); // a partial product written unshifted goes on leftwards
}

void NotebookWindow::erase(int index)
{
    squares_[std::size_t(index)]->clear();
    if (index == marked_)
        marked_ = -1;
    paintSquares();
}

void NotebookWindow::moveFrom(int index, int across, int down)
{
    // Across: the nearest of the child's squares that way on the line; up
    // or down: the nearest in the same column.
    const core::Square &from = sheet_.squares[std::size_t(index)];
    int best = -1, distance = 0;
    for (std::size_t i = 0; i < sheet_.squares.size(); ++i) {
        const core::Square &s = sheet_.squares[i];
        if (s.ink == core::Ink::Printed || int(i) == index)
            continue;
        const int d = across != 0 ? (s.line == from.line ? (s.column - from.column) * across : -1)
                                  : (s.column == from.column ? (s.line - from.line) * down : -1);
        if (d > 0 && (best < 0 || d < distance)) {
            best = int(i);
            distance = d;
        }
    }
    if (best >= 0)
        squares_[std::size_t(best)]->setFocus();
}

int NotebookWindow::nextAfter(int index) const
{
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const auto at = std::find(runs_[r].begin(), runs_[r].end(), index);
        if (at == runs_[r].end())
            continue;
        if (at + 1 != runs_[r].end())
            return *(at + 1);
        return r + 1 < runs_.size() ? runs_[r + 1].front() : -1;
    }
    return -1;
}

bool NotebookWindow::nextRun(int index)
{
    for (std::size_t r = 0; r + 1 < runs_.size(); ++r)
        if (std::find(runs_[r].begin(), runs_[r].end(), index) != runs_[r].end()) {
            squares_[std::size_t(runs_[r + 1].front())]->setFocus();
            return true;
        }
    return false;
}

void NotebookWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A focus given before the window shows does not hold everywhere: the
    // first square to write, once it is on the screen.
    if (!event->spontaneous())
        focusStart();
}

bool NotebookWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(qobject_cast<QWidget *>(watched));
    if (index < 0 || (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod))
        return QWidget::eventFilter(watched, event);
    bool handled = true;
    toolkit::guard(this, [&] {
        if (event->type() == QEvent::InputMethod) {
            // An on-screen keyboard's digits, as keys would type them.
            const QString commit = static_cast<QInputMethodEvent *>(event)->commitString();
            for (const QChar c : commit)
                if (c.isDigit() && indexOf(focusWidget()) >= 0)
                    type(indexOf(focusWidget()), c.digitValue());
            return;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isDigit()) {
            type(index, text.at(0).digitValue());
        } else if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            erase(index);
        } else if (key->key() == Qt::Key_Left) {
            moveFrom(index, -1, 0);
        } else if (key->key() == Qt::Key_Right) {
            moveFrom(index, 1, 0);
        } else if (key->key() == Qt::Key_Up) {
            moveFrom(index, 0, -1);
        } else if (key->key() == Qt::Key_Down) {
            moveFrom(index, 0, 1);
        } else if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            // A new line: the next number to write; after the last, on to
            // the buttons.
            handled = nextRun(index);
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            checkAnswer();
        } else {
            handled = false;
        }
    });
    return handled;
}
