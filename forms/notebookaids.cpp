// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookaids.h"

#include "core/mistakes.h"
#include "notebookcontrols.h"
#include "sheetview.h"
#include "timestable.h"
#include "toolkit/connect.h"
#include "toolkit/placement.h"
#include "toolkit/scaling.h"
#include "toolkit/text.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {
// Switches the aids and refits the window round them. The buttons and public setters change aids_
// and go through applyLook, which sets the buttons and the sheet's look, moves the sheet into or
// out of a scroll area, and ends in grow. grow shares out the screen's free room among table,
// sheet and controls. It starts from the ungrown measures (classic_, paper_, base_), so that
// repeated runs do not add up. For a new sheet, placeSheet comes before sheetLaidOut, whose grow
// reads paper_.
constexpr int kTableRoom = TimesTable::kSize * TimesTable::kCell + 16; // and a margin
constexpr int kLeastCell = 14; // where a screen holds no larger table
const char *const kDyslexicFamily = "OpenDyslexic";
} // namespace

QSize NotebookAids::baseSize(QSize size, const core::Aids &aids)
{
    return aids.timesTable ? size + QSize(kTableRoom, 0) : size;
}

QString NotebookAids::familyFor(const QString &wanted)
{
    return QFontDatabase::hasFamily(wanted) ? wanted : QString();
}

NotebookAids::NotebookAids(
    QWidget *window, SheetView *sheet, const Scaled &scale, int rowTop, core::Aids aids)
    : QObject(window),
      window_(window),
      sheet_(sheet),
      scale_(scale),
      aids_(aids),
      family_(familyFor(QString::fromLatin1(kDyslexicFamily))),
      paper_(sheet->geometry())
{
    // The window needs its size, and the sheet its place, before this runs. A window built with
    // the table on already counts the table's room; it comes off here, or grow would add it twice.
    const QSize size = window->size();
    classic_ = aids.timesTable ? size - QSize(scale_.px(kTableRoom), 0) : size;
    table_ = new TimesTable(scale_, window);
    table_->hide();
    addButtons(rowTop);
    // The square being written stays in view as the cursor moves on.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { keepInView(now); });
    applyLook();
}

void NotebookAids::addButtons(int rowTop)
{
    const auto add
        = [this, rowTop](std::string_view caption, std::string_view name, const char *key, int x, int width) {
              QPushButton *b
                  = addButton(window_, scale_, toolkit::qs(caption), toolkit::qs(name), {x, rowTop}, width);
              b->setToolTip(toolkit::qs(name));
              b->setShortcut(QKeySequence(QString::fromLatin1(key)));
              // Tab reaches the button, but a click leaves the cursor in its square.
              b->setFocusPolicy(Qt::TabFocus);
              return b;
          };
    // Gaps of 6 part the buttons: 16 + 100 + 6 = 122, 122 + 110 + 6 = 238. The zoom's caption
    // stands until applyLook sets the real one.
    tableButton_ = add(core::timesTableCaption(), core::timesTableName(), "Alt+T", 16, 100);
    zoomButton_ = add(core::zoomCaption(2), core::zoomName(), "Alt+Z", 122, 110);
    contrastButton_ = add(core::contrastCaption(), core::contrastName(), "Alt+C", 238, 120);
    dyslexicButton_ = add(core::dyslexicCaption(), core::dyslexicName(), "Alt+L", 364, 120);
    // Where the system lacks the font, the present one stays, and the
    // button says so.
    if (family_.isEmpty())
        dyslexicButton_->setAccessibleDescription(toolkit::qs(core::dyslexicMissing()));
    // The zoom is left out: it steps through values and has no on or off.
    for (QPushButton *b : {tableButton_, contrastButton_, dyslexicButton_})
        b->setCheckable(true);
    toolkit::connectClick(tableButton_, this, [this] { setTimesTable(tableButton_->isChecked()); });
    toolkit::connectClick(zoomButton_, this, [this] { setZoom(core::nextZoom(aids_.zoom)); });
    toolkit::connectClick(contrastButton_, this, [this] { setContrast(contrastButton_->isChecked()); });
    toolkit::connectClick(dyslexicButton_, this, [this] { setDyslexicFont(dyslexicButton_->isChecked()); });
}

void NotebookAids::setTimesTable(bool on)
{
    aids_.timesTable = on;
    applyLook();
}

void NotebookAids::setZoom(double zoom)
{
    aids_.zoom = zoom;
    applyLook();
}

void NotebookAids::setContrast(bool on)
{
    aids_.highContrast = on;
    applyLook();
}

void NotebookAids::setDyslexicFont(bool on)
{
    aids_.dyslexicFont = on;
    applyLook();
}

void NotebookAids::applyLook()
{
    tableButton_->setChecked(aids_.timesTable);
    contrastButton_->setChecked(aids_.highContrast);
    dyslexicButton_->setChecked(aids_.dyslexicFont);
    const QString zoom = toolkit::qs(core::zoomCaption(aids_.zoom));
    zoomButton_->setText(zoom);
    // A new caption takes its mnemonic, none, for the button's key.
    zoomButton_->setShortcut(QKeySequence(QStringLiteral("Alt+Z")));
    zoomButton_->setAccessibleDescription(zoom);
    const QString family = aids_.dyslexicFont ? family_ : QString();
    sheet_->setLook(aids_.zoom, aids_.highContrast, family);
    // A zoomed sheet larger than its place scrolls there; at 1x it stands
    // in the window as it always has. Moved, it keeps the cursor.
    QWidget *cursor = window_->focusWidget();
    const bool zoomed = aids_.zoom > 1.0;
    // One scroll area serves while the zoom goes from one value above 1 to another.
    if (zoomed && !scroll_) {
        scroll_ = new QScrollArea(window_);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setGeometry(paper_);
        scroll_->setWidget(sheet_);
        scroll_->show();
    } else if (!zoomed && scroll_) {
        // The scroll area owns the sheet: deleted without takeWidget, it would delete the sheet
        // too. The QPointer then turns null, which the other tests of scroll_ rely on.
        scroll_->takeWidget();
        sheet_->setParent(window_);
        sheet_->setGeometry(paper_);
        delete scroll_.data();
    }
    // Qt hides a widget when its parent changes.
    sheet_->show();
    if (cursor && sheet_->isAncestorOf(cursor))
        cursor->setFocus();
    lettered_ = false;
    grow();
}

// Unzoomed, the sheet moves but keeps its size. A scroll area takes the whole place, and the next
// grow enlarges it.
void NotebookAids::placeSheet(const QRect &paper)
{
    paper_ = paper;
    if (scroll_)
        scroll_->setGeometry(paper_);
    else
        sheet_->setGeometry(QRect(paper_.topLeft(), sheet_->size()));
}

void NotebookAids::sheetLaidOut()
{
    table_->unlight();
    // The new sheet may zoom to another size, and the window may have put controls back at their
    // ungrown places.
    grow();
}

void NotebookAids::judged(const core::Judgement &judgement)
{
    const std::optional<core::Finding> named = core::namedMistake(judgement);
    if (!judgement.right && named && core::rowOf(named->mistake).fact)
        table_->light(named->factLeft, named->factRight);
    else
        table_->unlight();
}

// Called at each change of focus in the program, so square may be null or lie outside the sheet.
void NotebookAids::keepInView(QWidget *square)
{
    // The whole square: ensureWidgetVisible would show a line edit's caret.
    if (!scroll_ || !square || !window_->isVisible() || !sheet_->isAncestorOf(square))
        return;
    // In the sheet's own coordinates: a square 40 wide asks for its centre and 21 to each side.
    const QRect at(square->mapTo(sheet_, QPoint()), square->size());
    scroll_->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 1, at.height() / 2 + 1);
}

void NotebookAids::applyLettering()
{
    // Every letter of the window in the aid's family, at the size it has;
    // the sheet lays its own out.
    const QString family
        = aids_.dyslexicFont && !family_.isEmpty() ? family_ : QStringLiteral("MS Sans Serif");
    for (QWidget *w : window_->findChildren<QWidget *>()) {
        if (w == sheet_ || sheet_->isAncestorOf(w) || w->font().family() == family)
            continue;
        QFont f = w->font();
        f.setFamily(family);
        w->setFont(f);
    }
    lettered_ = true;
}

// A control still where grow last put it keeps its base_ place; any other geometry is the window's
// own and becomes the new base. Taking a grown place as base would push the control further at
// each grow.
QRect NotebookAids::placed(QWidget *child, int dx, int dy, double down)
{
    // Where the window put a control (again, when it moved it since).
    const auto was = grown_.find(child);
    if (was == grown_.end() || child->geometry() != was->second)
        base_[child] = child->geometry();
    const QRect at = base_[child];
    // Tested first, so a control right of the paper moves sideways even if it also lies below it.
    // At scale 1, paper from 44 and 300 high has its bottom() at 343: a headline at 350 moves by
    // dy.
    if (at.left() >= paper_.right())
        return at.translated(dx, 0); // the keypad beside the sheet
    if (at.top() >= paper_.bottom())
        return at.translated(0, dy); // the verdict, the buttons, a keypad under them
    if (at.top() > paper_.top()) // the notes under the sheet, under the zoomed one
        return at.translated(0, int(std::lround((at.top() - paper_.top()) * (down - 1.0))));
    return at;
}

void NotebookAids::grow()
{
    // The screen's free room beyond the window's classic size.
    const QRect screen = window_->screen()->availableGeometry();
    const QMargins frame
        = window_->windowFlags() & Qt::FramelessWindowHint ? QMargins() : toolkit::frameAllowance();
    // With 1366 free, no frame and a classic width of 640, 726 are left; a screen too small gives
    // 0, not a negative room.
    const int roomX = std::max(0, screen.width() - frame.left() - frame.right() - classic_.width());
    const int roomY = std::max(0, screen.height() - frame.top() - frame.bottom() - classic_.height());
    int tableWidth = 0;
    if (aids_.timesTable) {
        const int wanted = scale_.px(kTableRoom);
        // Cells shrink when the full table is too wide: at factor 1 with 316 free, 300 is divided
        // by kSize and rounded down, though never below kLeastCell.
        const int side = wanted <= roomX || roomX == 0
            ? TimesTable::kCell
            : std::max(kLeastCell, int((roomX / scale_.factor - 16) / TimesTable::kSize));
        table_->setLook(aids_.dyslexicFont && !family_.isEmpty() ? Scaled{scale_.factor, family_} : scale_,
            side, aids_.highContrast);
        tableWidth = table_->width() + scale_.px(16);
    }
    const QSize zoomed = sheet_->zoomedSize();
    // The table takes its room first. A sheet 608 too wide, with 700 free and a table of 300,
    // gains 400 and scrolls the rest. The inner max keeps the upper bound from falling below 0,
    // which std::clamp does not allow.
    const int dx = std::clamp(zoomed.width() - paper_.width(), 0, std::max(0, roomX - tableWidth));
    const int dy = std::clamp(zoomed.height() - paper_.height(), 0, roomY);
    const QSize size = classic_ + QSize(dx + tableWidth, dy);
    // Paper 300 high with dy 150 gives 1.5, so a note 100 below its top moves down 50. The paper's
    // height must not be 0.
    const double down = double(paper_.height() + dy) / paper_.height();
    std::map<QWidget *, QRect> grown;
    for (QWidget *child : window_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child == sheet_ || child == scroll_ || child == table_)
            continue;
        const QRect at = placed(child, dx, dy, down);
        child->setGeometry(at);
        grown[child] = at;
    }
    grown_ = std::move(grown);
    // A control gone from the window leaves both maps, so no place stays under a dead pointer.
    for (auto i = base_.begin(); i != base_.end();)
        i = grown_.count(i->first) ? std::next(i) : base_.erase(i);
    if (scroll_) {
        scroll_->setGeometry(QRect(paper_.topLeft(), paper_.size() + QSize(dx, dy)));
        keepInView(window_->focusWidget());
    }
    // Right of the classic width and dx, so clear of a keypad beside the sheet.
    table_->move(classic_.width() + dx, paper_.top());
    table_->setVisible(aids_.timesTable);
    if (!lettered_)
        applyLettering();
    if (window_->size() != size) {
        window_->setFixedSize(size);
        if (window_->isVisible())
            toolkit::centreOnScreen(window_);
    }
}
