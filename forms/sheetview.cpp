// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetview.h"

#include "core/wording.h"
#include "platform/capabilities.h"
#include "toolkit/text.h"

#include <QLabel>

#include <algorithm>

namespace {
// In pixels before scaling: the rows' names on the left, then the squares,
// right-aligned where they are few.
constexpr int kCaption = 120;
constexpr int kSquare = 40; // a square at its largest
constexpr int kFewColumns = 9; // a sum of two 7-digit numbers and its sign

} // namespace

SheetView::SheetView(double scale, QWidget *parent) : QWidget(parent), scale_{scale, {}}, factor_(scale)
{
}

void SheetView::clear()
{
    for (QLineEdit *s : squares_)
        if (s)
            s->removeEventFilter(this);
    squares_.clear();
    paper_ = nullptr;
    const QList<QWidget *> old = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : old)
        delete w;
}

void SheetView::layOut(core::Sheet sheet, QSize area)
{
    area_ = area;
    resize(zoomedSize()); // before its squares and rules are placed in it
    sheet_ = std::move(sheet);
    typing_ = std::make_unique<core::SheetTyping>(sheet_);
    shown_ = typing_->writing();
    marked_ = -1;
    wrong_.clear();
    build();
}

void SheetView::setLook(double zoom, bool contrast, const QString &family)
{
    const int focused = indexOf(window()->focusWidget());
    scale_ = Scaled{factor_ * zoom, family};
    contrast_ = contrast;
    resize(zoomedSize());
    if (!paper_)
        return; // nothing laid out yet
    build();
    if (focused >= 0)
        squares_[std::size_t(focused)]->setFocus();
}

void SheetView::build()
{
    clear();
    // As large as the area holds them, up to a square of the exercise book.
    const int captions = sheet_.captions.empty() ? 0 : kCaption;
    const int room = area_.width() - captions;
    side_
        = std::min({kSquare, room / std::max(1, sheet_.columns), area_.height() / std::max(1, sheet_.lines)});
    const int span = std::min(room, std::max(sheet_.columns * side_, kFewColumns * kSquare));
    left_ = captions + span - sheet_.columns * side_;
    addHeadsAndSigns();
    addSquares();
    addPaper();
    for (std::size_t i = 0; i < squares_.size(); ++i)
        if (squares_[i] && shown_[i] && sheet_.squares[i].ink != core::Ink::Printed)
            squares_[i]->setText(QString::number(*shown_[i]));
    paintSquares();
}

QRect SheetView::cell(int line, int column) const
{
    return QRect(
        scale_.px(left_ + column * side_), scale_.px(line * side_), scale_.px(side_), scale_.px(side_));
}

QLabel *SheetView::addText(
    const QString &text, const QRect &at, double pixels, bool bold, std::optional<int> power)
{
    auto *l = new QLabel(text, this);
    l->setGeometry(at);
    l->setFont(scale_.font(pixels, bold));
    l->setAlignment(Qt::AlignCenter);
    if (power) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, placeColour(*power));
        l->setPalette(p);
        l->setAutoFillBackground(coloured_ && !contrast_);
        l->setProperty("power", *power);
    }
    l->show();
    return l;
}

void SheetView::addHeadsAndSigns()
{
    const double side = side_;
    for (int c = 0; c < sheet_.columns; ++c) {
        const int place = sheet_.heads[std::size_t(c)];
        if (place < 0)
            continue;
        // Named by its power of ten: after the comma, d, c and m.
        const int power = sheet_.powerOf(place);
        if (const std::string_view head = core::placeHead(power); !head.empty())
            addText(QString::fromLatin1(head.data(), int(head.size())),
                cell(sheet_.headsLine, c).adjusted(0, scale_.px(side * 0.3), 0, 0),
                std::min(13.0, side * 0.33), true, power);
    }
    for (const auto &[line, name] : sheet_.captions) {
        const QRect at(0, scale_.px(line * side_), scale_.px(kCaption - 8), scale_.px(side_));
        QLabel *l
            = addText(QString::fromStdString(name), at, std::min(13.0, side * 0.36), false, std::nullopt);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const core::Mark &m : sheet_.marks)
        addText(QString::fromStdString(m.text), cell(m.line, m.column), side * 0.62, true, std::nullopt);
}

void SheetView::addSquares()
{
    const bool ime = platform::inputMethodsWanted();
    const double side = side_;
    commaOf_.assign(sheet_.squares.size(), -1);
    for (const core::Square &s : sheet_.squares) {
        // A comma's place is drawn on its square's edge, over the squares.
        if (s.comma) {
            const int at = int(squares_.size());
            for (const int i : sheet_.rowOf(s.row)->squares)
                if (sheet_.squares[std::size_t(i)].line == s.line
                    && sheet_.squares[std::size_t(i)].column == s.column)
                    commaOf_[std::size_t(i)] = at;
            squares_.push_back(nullptr);
            continue;
        }
        auto *q = new Square(this);
        const bool writable = s.ink != core::Ink::Printed;
        const bool small = s.ink == core::Ink::Small;
        // A carry is written small, in the lower part of its square.
        const int inset = scale_.px(side * 0.15);
        q->setGeometry(small ? cell(s.line, s.column).adjusted(inset, scale_.px(side * 0.2), -inset, 0)
                             : cell(s.line, s.column));
        q->setFont(scale_.font(small ? side * 0.42 : side * 0.6, true));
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
            q->setText(QString::number(s.digit.value_or(0)));
        else
            q->installEventFilter(this);
        q->show();
        squares_.push_back(q);
    }
}

void SheetView::addPaper()
{
    const double side = side_;
    auto *paper = new Rules(this);
    paper_ = paper;
    paper->setGeometry(rect());
    paper->thick = std::max(2, scale_.px(side / 13.0));
    // The paper's squares round the sheet: a column spare on either side
    // where the area has it, down to the area's foot.
    paper->side = scale_.px(side);
    const int firstColumn = -std::min(left_ / side_, 1), lastColumn = sheet_.columns + 1;
    paper->squared = QRect(scale_.px(left_ + firstColumn * side_), 0,
        scale_.px((lastColumn - firstColumn) * side_), scale_.px(paperDepth()));
    for (const core::Rule &r : sheet_.rules) {
        const QPoint from(scale_.px(left_ + r.column * side_), scale_.px(r.line * side_));
        const int length = scale_.px(r.length * side_);
        paper->rules.push_back({from, r.down ? from + QPoint(0, length) : from + QPoint(length, 0)});
    }
    if (contrast_)
        addPlaceEdges(*paper);
    if (sheet_.arcLast >= sheet_.arcFirst) {
        const double across = (sheet_.arcLast - sheet_.arcFirst + 1) * side - side * 0.2;
        paper->arc = QRect(scale_.px(left_ + sheet_.arcFirst * side + side * 0.1),
            scale_.px(sheet_.arcLine * side - side * 0.12), scale_.px(across), scale_.px(side * 0.3));
    }
    paper->show();
}

void SheetView::addPlaceEdges(Rules &paper) const
{
    // The places told apart by their edges instead of their colours; a
    // class of three whole places ends on a thicker one.
    const int thick = std::max(2, scale_.px(side_ / 13.0));
    const int top = scale_.px(sheet_.headsLine * side_), bottom = scale_.px(sheet_.lines * side_);
    for (int c = 0; c < sheet_.columns; ++c) {
        const int place = sheet_.heads[std::size_t(c)];
        if (place < 0)
            continue;
        const int power = sheet_.powerOf(place);
        for (const int edge : {c, c + 1}) {
            const int left = edge == c ? power + 1 : power; // the place left of the edge
            const bool classEdge = left > 0 && left % 3 == 0;
            const int x = scale_.px(left_ + edge * side_);
            paper.placeEdges.emplace_back(x, top, x, bottom);
            paper.placeThick.push_back(classEdge ? 2 * thick : thick);
        }
    }
}

void SheetView::focusStart()
{
    // As on paper: the units first (a division: the quotient's first digit).
    if (typing_->start() >= 0)
        squares_[std::size_t(typing_->start())]->setFocus();
}

QColor SheetView::paperOf(const core::Square &square) const
{
    // Coloured by the power of ten it stands for: a decimal's by its own.
    if (!coloured_ || contrast_ || square.place < 0)
        return Qt::white;
    return placeColour(sheet_.powerOf(square.place));
}

void SheetView::paintSquares()
{
    if (!paper_)
        return; // nothing laid out yet
    const int thick = std::max(2, scale_.px(3));
    const int verdict = marked_ >= 0 ? keyedFrom(marked_) : -1;
    const auto wrong = [this](std::size_t i) {
        return int(i) == marked_ || std::find(wrong_.begin(), wrong_.end(), int(i)) != wrong_.end();
    };
    // A printed comma is the exercise's; the child's, what was written.
    const auto written = [&](int comma) {
        if (comma < 0)
            return false;
        const core::Square &s = sheet_.squares[std::size_t(comma)];
        return (s.ink == core::Ink::Printed ? s.digit : shown_[std::size_t(comma)]).has_value();
    };
    paper_->commas.clear();
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        const core::Square &s = sheet_.squares[i];
        if (s.comma) {
            const QRect c = cell(s.line, s.column);
            paper_->commas.push_back(
                {c.topLeft() + QPoint(c.width(), c.height()), written(int(i)), wrong(i)});
            continue;
        }
        // Orca reads no text of a line edit whose caret stands after it: a
        // square's digit is its description too, said as the focus lands
        // there, except where the verdict is; a printed one's text is read,
        // and its comma after it.
        const bool comma = written(commaOf_[i]);
        if (s.ink != core::Ink::Printed && int(i) != verdict)
            squares_[i]->setAccessibleDescription(
                toolkit::qs(core::digitSaid(squares_[i]->text().toStdString(), comma)));
        else if (s.ink == core::Ink::Printed)
            squares_[i]->setAccessibleDescription(toolkit::qs(core::digitSaid({}, comma)));
        static_cast<Square *>(squares_[i])->setLook(paperOf(s), wrong(i), thick, s.dash, s.filler, contrast_);
        // A digit that a borrow changed is crossed out.
        if (s.crosses >= 0) {
            QLineEdit *crossed = squares_[std::size_t(s.crosses)];
            QFont f = crossed->font();
            f.setStrikeOut(!squares_[i]->text().isEmpty());
            crossed->setFont(f);
        }
    }
    paper_->update();
    for (QLabel *head : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (head->property("power").isValid())
            head->setAutoFillBackground(coloured_ && !contrast_);
}

void SheetView::setColoured(bool coloured)
{
    coloured_ = coloured;
    paintSquares();
}

void SheetView::markWrong(std::vector<int> squares)
{
    wrong_ = std::move(squares);
    paintSquares();
}

void SheetView::put(const core::Writing &digits, int square)
{
    typing_->put(digits, square);
    showWriting();
    focusCursor();
}

void SheetView::clearWriting()
{
    typing_->clear();
    showWriting();
}

void SheetView::mark(int index)
{
    marked_ = index;
    paintSquares();
}

QLineEdit *SheetView::marked() const
{
    const int at = marked_ >= 0 ? keyedFrom(marked_) : -1;
    return at >= 0 ? squares_[std::size_t(at)] : nullptr;
}

int SheetView::keyedFrom(int comma) const
{
    const core::Square &s = sheet_.squares[std::size_t(comma)];
    if (!s.comma)
        return comma;
    // A number written from the units takes its comma after the cursor's
    // square; a quotient, before it.
    const core::Row &row = sheet_.rowOfSquare(comma);
    const int column = row.fromUnits ? s.column : s.column + 1;
    for (const int i : row.squares)
        if (sheet_.squares[std::size_t(i)].line == s.line && sheet_.squares[std::size_t(i)].column == column)
            return i;
    return -1;
}

core::Writing SheetView::writing() const
{
    return typing_->writing();
}

QLineEdit *SheetView::square(const char *row, int place) const
{
    const int i = sheet_.find(row, place);
    return i >= 0 ? squares_[std::size_t(i)] : nullptr;
}

QLineEdit *SheetView::nthSquare(const char *row, int n) const
{
    const int i = sheet_.nth(row, n);
    return i >= 0 ? squares_[std::size_t(i)] : nullptr;
}

int SheetView::indexOf(const QWidget *widget) const
{
    const auto found = std::find(squares_.begin(), squares_.end(), widget);
    if (found == squares_.end()
        || sheet_.squares[std::size_t(found - squares_.begin())].ink == core::Ink::Printed)
        return -1;
    return int(found - squares_.begin());
}
