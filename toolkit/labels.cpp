// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace toolkit {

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
    if (oneLineHeight_ == 0) {
        oneLineHeight_ = height();
        wrapWidth_ = width();
    }
    const int right = geometry().right();
    const QSize size = sizeHint();
    setGeometry(right - size.width() + 1, y(), size.width(), size.height());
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

QStringList DisplayLabel::lines() const
{
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    const int room = (wrapWidth_ > 0 ? wrapWidth_ : width()) - 2 * margin() - m.left() - m.right();
    QStringList result;
    // Enter types a carriage return: alone, or with a line feed, it ends a line.
    QString text = tail();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString line = words.first();
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString longer = line + QLatin1Char(' ') + words[i];
            // A space at the end of a line never wraps; a word too wide for any
            // line keeps a line of its own (numbers never break).
            if (!words[i].isEmpty() && !line.isEmpty() && fm.horizontalAdvance(longer) > room) {
                result.append(line);
                line = words[i];
            } else {
                line = longer;
            }
        }
        result.append(line);
    }
    return result;
}

QSize DisplayLabel::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    const QStringList all = lines();
    int widest = 0;
    for (const QString &line : all)
        widest = qMax(widest, fm.horizontalAdvance(line));
    const int w = widest + 2 * margin() + m.left() + m.right();
    const int oneLine
        = oneLineHeight_ > 0 ? oneLineHeight_ : fm.height() + 2 * margin() + m.top() + m.bottom();
    return {w, oneLine + int(all.size() - 1) * fm.lineSpacing()};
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
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList all = lines();
    const int lineSpacing = fontMetrics().lineSpacing();
    // The block of lines stands at the bottom, each line at the right.
    int top = area.bottom() + 1 - fontMetrics().height() - int(all.size() - 1) * lineSpacing;
    top = qMax(top, area.top()); // too short a label: the first line wins, not the last
    for (const QString &line : all) {
        const QRect row(area.left(), top, area.width(), fontMetrics().height());
        style()->drawItemText(&painter, row, (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
            palette(), isEnabled(), line, foregroundRole());
        top += lineSpacing;
    }
}

} // namespace toolkit
