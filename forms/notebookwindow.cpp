// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookwindow.h"

#include "core/verdict.h"
#include "toolkit/accessibility.h"
#include "toolkit/connect.h"
#include "toolkit/guard.h"
#include "toolkit/scaling.h"
#include "toolkit/sound.h"
#include "toolkit/text.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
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
// The grid, in pixels before scaling: a caption column for the rows' names,
// then one square a column, the sign's first, then the places from the
// largest (8 digits: a sum of two 7-digit numbers) to the units.
constexpr int kMargin = 16;
constexpr int kCaption = 120;
constexpr int kSquare = 40;
constexpr int kPlaces = 8;
constexpr int kGridLeft = kMargin + kCaption;
constexpr int kWidth = 640;
constexpr int kHeight = 452;
constexpr int kKeypad = 200; // beside: three keys of 56 and their gaps, and a margin
constexpr int kKeypadBelow = 248; // under: four rows
constexpr int kHeadsTop = 44, kAboveTop = 70, kFirstTop = 108, kSecondTop = 152, kRuleTop = 198,
              kResultTop = 206;

// The place-value colours of Italian classrooms: units light blue, tens
// red, hundreds green, thousands yellow, and on round the classes again.
QColor placeColour(std::size_t column)
{
    static const std::array<QColor, 4> colours{QColor(0xcf, 0xe8, 0xff), QColor(0xff, 0xd3, 0xd3),
        QColor(0xd4, 0xf2, 0xd4), QColor(0xff, 0xf1, 0xb0)};
    return column == 0 ? colours[0] : colours[1 + (column - 1) % 3];
}

const char *const kHeads[kPlaces] = {"u", "da", "h", "k", "da k", "h k", "M", "da M"};

// One square of the grid: its digit centred on its place's colour, a thin
// rule round it, a thick one where the cursor is (red in the marked
// column). Drawn here rather than by a style sheet: forty of those cost the
// window a sixth of its start.
class Square : public QLineEdit
{
public:
    explicit Square(QWidget *parent) : QLineEdit(parent) { }
    void setLook(const QColor &paper, bool marked, int thick)
    {
        paper_ = paper;
        marked_ = marked;
        thick_ = thick;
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
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor paper_ = Qt::white;
    bool marked_ = false;
    int thick_ = 3;
};

int digitOf(const QLineEdit *square)
{
    bool ok = false;
    const int value = square->text().toInt(&ok);
    return ok ? value : -1;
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
    startItem(item ? *item : core::makeItem(schoolClass_, '+', random_));
}

NotebookWindow::~NotebookWindow() = default;

int NotebookWindow::px(double value) const
{
    return int(std::lround(value * scale_));
}

void NotebookWindow::build()
{
    const QSize size = baseSize(mode_, keypadBelow_);
    setFixedSize(px(size.width()), px(size.height()));
    const auto font = [this](int pixels, bool bold = false) {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(std::max(1, px(pixels)));
        f.setBold(bold);
        return f;
    };
    const auto label = [&](const QString &text, int x, int y, int w, int h, int pixels, bool bold = false) {
        auto *l = new QLabel(text, this);
        l->setGeometry(px(x), px(y), px(w), px(h));
        l->setFont(font(pixels, bold));
        return l;
    };
    title_ = label(QString(), kMargin, 10, kWidth - 2 * kMargin, 28, 18, true);
    aboveName_ = label(QString(), kMargin, kAboveTop, kCaption - 8, 32, 13);
    label(QStringLiteral("primo numero"), kMargin, kFirstTop, kCaption - 8, kSquare, 13);
    label(QStringLiteral("secondo numero"), kMargin, kSecondTop, kCaption - 8, kSquare, 13);
    label(QStringLiteral("risultato"), kMargin, kResultTop, kCaption - 8, kSquare, 13);
    sign_ = label(QString(), kGridLeft, kSecondTop, kSquare, kSquare, 26, true);
    sign_->setAlignment(Qt::AlignCenter);
    rule_ = new QFrame(this);
    QPalette ink = rule_->palette();
    ink.setColor(QPalette::Window, Qt::black);
    rule_->setPalette(ink);
    rule_->setAutoFillBackground(true);

    const auto squareAt = [&](std::size_t column, int top, int height, int pixels, bool writable) {
        auto *s = new Square(this);
        s->setGeometry(px(kGridLeft + (kPlaces - int(column)) * kSquare), px(top), px(kSquare), px(height));
        s->setFont(font(pixels, true));
        s->setAlignment(Qt::AlignCenter);
        // The child's squares take their digits through the filter, one a
        // square; a screen reader hears them as text to write, the numbers'
        // as text to read.
        s->setReadOnly(!writable);
        s->setFrame(false);
        s->setContextMenuPolicy(Qt::NoContextMenu);
        s->setFocusPolicy(writable ? Qt::StrongFocus : Qt::NoFocus);
        s->setAttribute(Qt::WA_InputMethodEnabled, false);
        if (writable)
            s->installEventFilter(this);
        return s;
    };
    for (std::size_t c = 0; c < kPlaces; ++c) {
        QLabel *head = label(QString::fromLatin1(kHeads[c]), kGridLeft + (kPlaces - int(c)) * kSquare,
            kHeadsTop, kSquare, 22, 13, true);
        head->setAlignment(Qt::AlignCenter);
        heads_.push_back(head);
        above_.push_back(squareAt(c, kAboveTop, 32, 16, true));
        first_.push_back(squareAt(c, kFirstTop, kSquare, 24, false));
        second_.push_back(squareAt(c, kSecondTop, kSquare, 24, false));
        result_.push_back(squareAt(c, kResultTop, kSquare, 24, true));
    }
    // The chain a child walks with Tab: the result from the units leftwards.
    for (std::size_t c = 0; c + 1 < kPlaces; ++c)
        setTabOrder(result_[c], result_[c + 1]);

    headline_ = label(QString(), kMargin, 258, kWidth - 2 * kMargin, 36, 28, true);
    sentence_ = label(QString(), kMargin, 296, kWidth - 2 * kMargin, 26, 16);
    hint_ = label(QString(), kMargin, 322, kWidth - 2 * kMargin, 54, 16, true);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const auto button = [&](const QString &caption, const QString &name, int x, int w) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(px(x), px(392), px(w), px(40));
        b->setFont(font(14, true));
        b->setAccessibleName(name);
        b->setAutoDefault(false);
        return b;
    };
    additionButton_ = button(QStringLiteral("+"), QStringLiteral("Addizione"), kMargin, 40);
    subtractionButton_ = button(QStringLiteral("-"), QStringLiteral("Sottrazione"), kMargin + 44, 40);
    for (QPushButton *b : {additionButton_, subtractionButton_})
        b->setCheckable(true);
    classBox_ = new QComboBox(this);
    classBox_->setGeometry(px(kMargin + 92), px(392), px(96), px(40));
    classBox_->setFont(font(14));
    for (int c = 1; c <= 5; ++c)
        classBox_->addItem(QStringLiteral("classe %1").arg(c));
    classBox_->setCurrentIndex(schoolClass_ - 1);
    classBox_->setAccessibleName(QStringLiteral("Classe"));
    QPushButton *newButton
        = button(QStringLiteral("Nuovo esercizio"), QStringLiteral("Nuovo esercizio"), 212, 140);
    QPushButton *colours = button(QStringLiteral("Colori"), QStringLiteral("Colori"), 356, 80);
    colours->setCheckable(true);
    colours->setChecked(true);
    proofButton_ = button(QStringLiteral("Prova"), QStringLiteral("Prova"), 440, 84);
    QPushButton *vai = button(QStringLiteral("VAI"), QStringLiteral("VAI"), 528, 96);
    for (QPushButton *b : {newButton, colours, proofButton_, vai})
        b->setFocusPolicy(Qt::TabFocus);

    toolkit::connectClick(additionButton_, this, [this] { chooseSign('+'); });
    toolkit::connectClick(subtractionButton_, this, [this] { chooseSign('-'); });
    toolkit::connectClick(newButton, this, [this] { newItem(); });
    toolkit::connectClick(colours, this, [this, colours] { setColoured(colours->isChecked()); });
    toolkit::connectClick(proofButton_, this, [this] { startProof(); });
    toolkit::connectClick(vai, this, [this] { checkAnswer(); });
    connect(classBox_, &QComboBox::activated, this, [this](int index) { setSchoolClass(index + 1); });

    if (mode_.keypad()) {
        // The keypad types into the square that has the focus, as a key would.
        const char *const keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "\u2190"};
        for (int i = 0; i < 11; ++i) {
            const QString caption = QString::fromUtf8(keys[i]);
            QPushButton *key = button(
                caption, i == 10 ? QStringLiteral("togli la cifra") : caption, kWidth + (i % 3) * 60, 0);
            const int left = keypadBelow_ ? (kWidth - 176) / 2 : kWidth;
            const int top = keypadBelow_ ? kHeight : kAboveTop;
            key->setGeometry(px(left + (i % 3) * 60), px(top + (i / 3) * 60), px(56), px(56));
            key->setFont(font(22, true));
            key->setFocusPolicy(Qt::NoFocus);
            const int code = i == 10 ? int(Qt::Key_Backspace) : Qt::Key_0 + caption.toInt();
            toolkit::connectClick(key, this, [this, code, caption] {
                QWidget *to = focusWidget();
                if (!placeOf(to))
                    return;
                QKeyEvent press(
                    QEvent::KeyPress, code, Qt::NoModifier, code == Qt::Key_Backspace ? QString() : caption);
                QApplication::sendEvent(to, &press);
            });
        }
    }
}

void NotebookWindow::startItem(const core::ColumnItem &item)
{
    layOut(item, false);
}

void NotebookWindow::layOut(const core::ColumnItem &item, bool proof)
{
    work_ = core::writeOut(item);
    proving_ = proof;
    lastRight_ = false;
    marked_ = -1;
    additionButton_->setChecked(item.sign == '+');
    subtractionButton_->setChecked(item.sign == '-');
    for (auto *row : {&above_, &result_})
        for (QLineEdit *s : *row)
            s->clear();
    clearVerdict();
    drawItem();
    // As on paper: the units first.
    result_[0]->setFocus();
}

void NotebookWindow::drawItem()
{
    const bool adding = work_.item.sign == '+';
    const std::size_t digits = std::max(work_.first.size(), work_.second.size());
    // One square more on the left for a sum: where a last carry would go,
    // shown whether or not this one needs it.
    const std::size_t shown = digits + (adding ? 1 : 0);
    sign_->setText(adding ? QStringLiteral("+") : QStringLiteral("-"));
    // The sign just left of the longer number, and the rule under both.
    const int signLeft = kGridLeft + (kPlaces - int(digits)) * kSquare;
    sign_->move(px(signLeft), px(kSecondTop));
    rule_->setGeometry(
        px(signLeft), px(kRuleTop), px(kGridLeft + (kPlaces + 1) * kSquare - signLeft), std::max(1, px(3)));
    // The exercise on a line, as the teacher writes it before it goes into
    // columns.
    const QString line = QStringLiteral("%1 %2 %3")
                             .arg(work_.item.first)
                             .arg(QLatin1Char(work_.item.sign))
                             .arg(work_.item.second);
    title_->setText(proving_ ? (adding ? QStringLiteral("La prova della sottrazione: ")
                                       : QStringLiteral("La prova dell'addizione: "))
                + line
                             : line);
    const QString aboveRow = adding ? QStringLiteral("riporto") : QStringLiteral("cambio");
    aboveName_->setText(aboveRow);
    for (std::size_t c = 0; c < kPlaces; ++c) {
        const QString place = toolkit::qs(core::placeName(c));
        const auto show = [&](QLineEdit *s, bool visible, const QString &rowName, const QString &text) {
            s->setVisible(visible);
            s->setText(text);
            s->setAccessibleName(rowName + QStringLiteral(", ") + place);
        };
        show(first_[c], c < work_.first.size(), QStringLiteral("primo numero"),
            c < work_.first.size() ? QString::number(work_.first[c]) : QString());
        show(second_[c], c < work_.second.size(), QStringLiteral("secondo numero"),
            c < work_.second.size() ? QString::number(work_.second[c]) : QString());
        result_[c]->setVisible(c < shown);
        result_[c]->setAccessibleName(QStringLiteral("risultato, ") + place);
        // A carry goes above a column to the left of the units; a borrow's
        // new value above any digit of the minuend.
        above_[c]->setVisible(adding ? (c >= 1 && c < shown) : c < work_.first.size());
        above_[c]->setAccessibleName(aboveRow + QStringLiteral(", ") + place);
        heads_[c]->setVisible(c < shown);
    }
    paintColumns();
}

void NotebookWindow::paintColumns()
{
    const int thick = std::max(2, px(3));
    for (std::size_t c = 0; c < kPlaces; ++c) {
        const bool marked = int(c) == marked_;
        const QColor paper = coloured_ ? placeColour(c) : QColor(Qt::white);
        for (QLineEdit *s : {first_[c], second_[c], result_[c], above_[c]})
            static_cast<Square *>(s)->setLook(paper, marked && s == result_[c], thick);
        QPalette head = heads_[c]->palette();
        head.setColor(QPalette::Window, paper);
        head.setColor(QPalette::WindowText, marked ? QColor(0xc0, 0x00, 0x00) : QColor(Qt::black));
        heads_[c]->setPalette(head);
        heads_[c]->setAutoFillBackground(true);
        // A digit of the minuend that a borrow changed is crossed out.
        QFont f = first_[c]->font();
        f.setStrikeOut(work_.item.sign == '-' && !above_[c]->text().isEmpty());
        first_[c]->setFont(f);
    }
}

void NotebookWindow::setColoured(bool coloured)
{
    coloured_ = coloured;
    paintColumns();
}

void NotebookWindow::chooseSign(char sign)
{
    startItem(core::makeItem(schoolClass_, sign, random_));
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
    const char sign = work_.item.sign;
    std::optional<core::ColumnItem> next;
    // After an answer that fitted two mistakes: an item on which they differ.
    for (int c = schoolClass_; !undecided_.empty() && !next && c <= 5; ++c)
        next = core::tellApart(undecided_, c, sign, random_);
    undecided_.clear();
    startItem(next ? *next : core::makeItem(schoolClass_, sign, random_));
}

void NotebookWindow::startProof()
{
    if (!lastRight_ || proving_)
        return;
    layOut(core::proof(work_.item), true);
}

core::ChildWork NotebookWindow::childWork() const
{
    core::ChildWork child;
    for (std::size_t c = 0; c < kPlaces; ++c) {
        child.result.push_back(result_[c]->isVisibleTo(this) ? digitOf(result_[c]) : -1);
        child.above.push_back(above_[c]->isVisibleTo(this) ? digitOf(above_[c]) : -1);
    }
    return child;
}

void NotebookWindow::clearVerdict()
{
    headline_->clear();
    sentence_->clear();
    hint_->clear();
    proofButton_->setEnabled(false);
}

void NotebookWindow::checkAnswer()
{
    const core::ChildWork child = childWork();
    const core::Diagnosis d = core::diagnose(work_, child);
    lastRight_ = d.right;
    marked_ = d.column;
    bool sure = false;
    if (d.candidates.size() == 1) {
        // The same mistake on another item is named without "forse".
        std::vector<std::string> &items = seen_[d.candidates.front()];
        const std::string text = core::itemText(work_.item);
        sure = std::any_of(items.begin(), items.end(), [&](const std::string &i) { return i != text; });
        if (std::find(items.begin(), items.end(), text) == items.end())
            items.push_back(text);
    }
    undecided_ = d.candidates.size() > 1 ? d.candidates : std::vector<core::Mistake>();
    headline_->setText(toolkit::qs(core::headlineOf(d.right)));
    QPalette p = headline_->palette();
    p.setColor(QPalette::WindowText, d.right ? QColor(0x00, 0x80, 0x00) : QColor(0xc0, 0x00, 0x00));
    headline_->setPalette(p);
    sentence_->setText(toolkit::qs(core::sentenceOf(d.right)));
    hint_->setText(QString::fromStdString(core::hint(d, sure)));
    proofButton_->setEnabled(d.right && !proving_);
    paintColumns();
    sounds_->play(d.right ? core::Sound::Right : core::Sound::Wrong);
    // Heard where the child goes next: the verdict and the sentence as the
    // description of the marked square, which takes the focus (of "Prova"
    // after a right answer), so that a screen reader says them with it.
    const QString spoken = headline_->text() + QStringLiteral(", ") + sentence_->text()
        + (hint_->text().isEmpty() ? QString() : QStringLiteral(" ") + hint_->text());
    toolkit::announce(this, spoken);
    for (QLineEdit *s : result_)
        s->setAccessibleDescription(QString());
    QWidget *next
        = d.right ? static_cast<QWidget *>(proofButton_) : result_[std::size_t(std::max(d.column, 0))];
    if (!next->isVisibleTo(this))
        next = result_[0];
    if (!proving_ || !d.right) {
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

QLineEdit *NotebookWindow::square(const char *row, std::size_t column) const
{
    const std::vector<QLineEdit *> &squares = qstrcmp(row, "above") == 0 ? above_ : result_;
    return column < squares.size() ? squares[column] : nullptr;
}

std::optional<NotebookWindow::Place> NotebookWindow::placeOf(const QWidget *widget) const
{
    for (const bool above : {false, true}) {
        const std::vector<QLineEdit *> &row = above ? above_ : result_;
        const auto found = std::find(row.begin(), row.end(), widget);
        if (found != row.end())
            return Place{above, std::size_t(found - row.begin())};
    }
    return std::nullopt;
}

void NotebookWindow::type(QLineEdit *square, int digit)
{
    const Place place = *placeOf(square);
    // A borrow writes 10 to 19 above a digit: a 1 there takes a second digit.
    if (place.above && work_.item.sign == '-' && square->text() == QLatin1String("1"))
        square->setText(square->text() + QString::number(digit));
    else
        square->setText(QString::number(digit));
    if (int(place.column) == marked_)
        marked_ = -1; // changed: the mark has done its work
    paintColumns();
    // As on paper: after a digit of the result, the next column to the left.
    if (!place.above)
        moveFrom(square, 1, 0);
}

void NotebookWindow::moveFrom(QLineEdit *square, int across, int down)
{
    const Place from = *placeOf(square);
    const bool above = down == 0 ? from.above : down < 0;
    const std::vector<QLineEdit *> &row = above ? above_ : result_;
    // Across: the next square on show that way; up or down: the one in the
    // same column, if it is on show.
    for (int c = int(from.column) + across; c >= 0 && c < kPlaces; c += across) {
        if (row[std::size_t(c)]->isVisibleTo(this)) {
            row[std::size_t(c)]->setFocus();
            return;
        }
        if (across == 0)
            return;
    }
}

void NotebookWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A focus given before the window shows does not hold everywhere: the
    // units, where the child starts, once it is on the screen.
    if (!event->spontaneous())
        result_[0]->setFocus();
}

bool NotebookWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *square = qobject_cast<QLineEdit *>(watched);
    if (!square || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    bool handled = true;
    toolkit::guard(this, [&] {
        if (text.size() == 1 && text.at(0).isDigit()) {
            type(square, text.at(0).digitValue());
        } else if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            square->clear();
            paintColumns();
        } else if (key->key() == Qt::Key_Left) {
            moveFrom(square, 1, 0);
        } else if (key->key() == Qt::Key_Right) {
            moveFrom(square, -1, 0);
        } else if (key->key() == Qt::Key_Up) {
            moveFrom(square, 0, -1);
        } else if (key->key() == Qt::Key_Down) {
            moveFrom(square, 0, 1);
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            checkAnswer();
        } else {
            handled = false;
        }
    });
    return handled;
}
