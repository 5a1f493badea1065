// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QWidget;

namespace toolkit {

// A label that sizes itself to its text, growing from its top-left corner.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(const QString &text);
    void fit();

    // A label hidden at creation fits its text when it is first shown, so
    // that start-up loads only the fonts the first frame shows.
    void setVisible(bool visible) override;

protected:
    // Gives the label the size of its text.
    virtual void resizeToText();

private:
    bool fitted_ = false;
};

// A number's display: right- and bottom-aligned with word wrap, it keeps its
// right edge and its top: a longer number widens it to the left, past its
// panel's edge if need be, and a line break (Enter, or a space where the line
// would pass the label's width) adds a line below, so the first line stays
// whole where it was.
//
// Only the end of a number can ever show inside its panel, so the label draws
// and measures just its last kTail characters: a held-down key costs the same
// at the ten-thousandth digit as at the first. (A text longer than that is
// sized to its tail, which still reaches far beyond the panel's left edge.)
class DisplayLabel : public AutoSizeLabel
{
    Q_OBJECT

public:
    static constexpr qsizetype kTail = 64;

    explicit DisplayLabel(QWidget *parent = nullptr);

    // Constant-time edits of a long text (amortised).
    void appendText(const QString &piece);
    void chopText(qsizetype units);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeToText() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString tail() const;
    // The tail's lines, wrapped at spaces to the width the form gave the
    // label, whatever was typed before.
    QStringList lines() const;
    // The text, with the label's own reference to it dropped so that the
    // caller can edit it in place before setting it back.
    QString takeText();

    int oneLineHeight_ = 0; // the height the form gave it: one line's
    int wrapWidth_ = 0; // the width the form gave it: where lines wrap
};

} // namespace toolkit
