// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace platform {

void AutoSizeLabel::setCaption(const QString &text)
{
    setText(text);
    fit();
}

void AutoSizeLabel::fit()
{
    fitted_ = true;
    resizeToText();
}

void AutoSizeLabel::resizeToText()
{
    adjustSize();
}

void AutoSizeLabel::setVisible(bool visible)
{
    if (visible && !fitted_)
        fit();
    QLabel::setVisible(visible);
}

DisplayLabel::DisplayLabel(QWidget *parent) : AutoSizeLabel(parent)
{
    // Never read as rich text: no scan of the whole text on every change.
    setTextFormat(Qt::PlainText);
}

void DisplayLabel::resizeToText()
{
    const int right = geometry().right();
    const int width = sizeHint().width();
    setGeometry(right - width + 1, y(), width, height());
}

QString DisplayLabel::tail() const
{
    const QString &all = text();
    if (all.size() <= kTail)
        return all;
    qsizetype from = all.size() - kTail;
    if (all.at(from).isLowSurrogate())
        ++from; // never half a character
    return all.mid(from);
}

QSize DisplayLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int w = fontMetrics().horizontalAdvance(tail()) + 2 * margin() + m.left() + m.right();
    const int h = fontMetrics().height() + 2 * margin() + m.top() + m.bottom();
    return {w, h};
}

QString DisplayLabel::takeText()
{
    QString text = this->text();
    setText(QString());
    return text;
}

void DisplayLabel::appendText(const QString &piece)
{
    QString text = takeText();
    text += piece;
    setCaption(text);
}

void DisplayLabel::chopText(qsizetype units)
{
    QString text = takeText();
    text.chop(units);
    setCaption(text);
}

void DisplayLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
        alignment(), palette(), isEnabled(), tail(), foregroundRole());
}

} // namespace platform
