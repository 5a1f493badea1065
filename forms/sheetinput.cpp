// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet view's input: a digit or a comma by key, keypad, input method,
// paste or drop, written through the core's typing; the cursor's keys;
// nothing else.
#include "sheetview.h"

#include "toolkit/guard.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {
// The comma key, the full stop and the keypad's decimal key all write the
// comma: a child reaches for whichever the keyboard has.
bool isComma(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

bool onlyDigitsAndCommas(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || isComma(c); });
}
} // namespace

void SheetView::press(int key, const QString &text)
{
    QWidget *to = window()->focusWidget();
    if (indexOf(to) < 0)
        return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &event);
}

void SheetView::showWriting()
{
    // An erase can take a comma with it: every square the core changed.
    const core::Writing &w = typing_->writing();
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == shown_[i])
            continue;
        if (squares_[i])
            squares_[i]->setText(w[i] ? QString::number(*w[i]) : QString());
        if (int(i) == marked_)
            marked_ = -1;
    }
    const bool changed = w != shown_;
    shown_ = w;
    paintSquares();
    if (changed)
        emit written();
}

void SheetView::focusCursor()
{
    if (typing_->cursor() >= 0)
        squares_[std::size_t(typing_->cursor())]->setFocus();
}

void SheetView::type(int index, int digit)
{
    typing_->moveTo(index);
    typing_->write(digit);
    showWriting();
    focusCursor();
}

void SheetView::writeComma(int index)
{
    // Where no comma goes (a whole number's row), the key does nothing.
    typing_->moveTo(index);
    if (typing_->writeComma())
        showWriting();
}

void SheetView::erase(int index)
{
    typing_->moveTo(index);
    typing_->press(core::Key::Erase);
    showWriting();
}

void SheetView::write(const QString &text)
{
    // "7a" is not half taken: a text with anything but digits and commas,
    // not at all; "52,61" goes in as its keys would.
    if (!onlyDigitsAndCommas(text))
        return;
    for (const QChar c : text) {
        const int at = indexOf(window()->focusWidget());
        if (at < 0)
            break;
        if (isComma(c))
            writeComma(at);
        else
            type(at, c.digitValue());
    }
}

void SheetView::move(int index, core::Key key)
{
    typing_->moveTo(index);
    typing_->press(key);
    focusCursor();
}

bool SheetView::onKey(int index, const QKeyEvent &key)
{
    if (key.matches(QKeySequence::Paste)) {
        write(QGuiApplication::clipboard()->text());
        return true;
    }
    const QString text = key.text();
    const bool command = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (!command && text.size() == 1 && text.at(0).isDigit()) {
        type(index, text.at(0).digitValue());
        return true;
    }
    if (!command && text.size() == 1 && isComma(text.at(0))) {
        writeComma(index);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        erase(index);
        break;
    case Qt::Key_Left:
        move(index, core::Key::Left);
        break;
    case Qt::Key_Right:
        move(index, core::Key::Right);
        break;
    case Qt::Key_Up:
        move(index, core::Key::Up);
        break;
    case Qt::Key_Down:
        move(index, core::Key::Down);
        break;
    case Qt::Key_Tab:
        // A new line: the next number to write; after the last, on to the
        // buttons.
        return key.modifiers() == Qt::NoModifier && moveToNextRun(index);
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed();
        break;
    default:
        // Nothing else goes in: a letter, a sign, Alt with a key that is no
        // button's (the buttons have had theirs), the line's own editing keys.
        break;
    }
    return true;
}

bool SheetView::moveToNextRun(int index)
{
    typing_->moveTo(index);
    if (!typing_->press(core::Key::NewLine))
        return false;
    focusCursor();
    return true;
}

void SheetView::onDrop(int index, QDropEvent &drop)
{
    const QString text = drop.mimeData()->text();
    if (!onlyDigitsAndCommas(text)) {
        drop.ignore();
        return;
    }
    // Copied, never moved: a digit dragged from another square stays there.
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    if (drop.type() != QEvent::Drop)
        return;
    squares_[std::size_t(index)]->setFocus();
    write(text);
}

bool SheetView::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(qobject_cast<QWidget *>(watched));
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        bool handled = true;
        toolkit::guard(this, [&] { handled = onKey(index, *static_cast<QKeyEvent *>(event)); });
        return handled;
    }
    case QEvent::InputMethod:
        // An on-screen keyboard's digits and commas, as keys would type them.
        toolkit::guard(this, [&] { write(static_cast<QInputMethodEvent *>(event)->commitString()); });
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        toolkit::guard(this, [&] { onDrop(index, *static_cast<QDropEvent *>(event)); });
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection, which goes in as a paste.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton)
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            toolkit::guard(this, [&] {
                squares_[std::size_t(index)]->setFocus();
                write(QGuiApplication::clipboard()->text(QClipboard::Selection));
            });
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
