// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebookcontrols.h"

#include "core/wording.h"
#include "toolkit/connect.h"
#include "toolkit/scaledstyle.h"
#include "toolkit/text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// Builds child widgets from places given before scaling, passing each measure and font through
// scale on the way. The window is their Qt parent and deletes them, so a caller may drop the
// returned pointer. addKeypad makes its keys with addButton, then overrides their place, font and
// focus rule, and reports clicks through one callback.
QLabel *addLabel(QWidget *window, const Scaled &scale, QRect at, int pixels, bool bold)
{
    auto *l = new QLabel(window);
    l->setGeometry(scale.px(at.x()), scale.px(at.y()), scale.px(at.width()), scale.px(at.height()));
    l->setFont(scale.font(pixels, bold));
    return l;
}

QPushButton *addButton(
    QWidget *window, const Scaled &scale, const QString &caption, const QString &name, QPoint at, int width)
{
    auto *b = new QPushButton(caption, window);
    b->setGeometry(scale.px(at.x()), scale.px(at.y()), scale.px(width), scale.px(40));
    b->setFont(scale.font(14, true));
    b->setAccessibleName(name);
    b->setAutoDefault(false);
    return b;
}

QCheckBox *addCheckBox(QWidget *window, const Scaled &scale, const QString &caption, QPoint at, int width)
{
    auto *c = new QCheckBox(caption, window);
    c->setGeometry(scale.px(at.x()), scale.px(at.y()), scale.px(width), scale.px(40));
    c->setFont(scale.font(14, true));
    c->setAccessibleName(caption);
    // Its box as much larger as the text, for a finger at the board.
    if (scale.factor != 1.0)
        toolkit::applyScaledStyle(c, scale.factor);
    return c;
}

void addKeypad(QWidget *window, const Scaled &scale, QPoint topLeft,
    std::function<void(int key, const QString &text)> press)
{
    // The order fixes the meaning: the tests below know the last three by their index, 10 to 12.
    const char *const keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "\u2190", "\u21b5", ","};
    for (int i = 0; i < 13; ++i) {
        const QString caption = QString::fromUtf8(keys[i]);
        const QString name = i == 10 ? QStringLiteral("togli la cifra")
            : i == 11                ? QStringLiteral("a capo")
            : i == 12                ? toolkit::qs(core::commaName())
                                     : caption;
        QPushButton *key = addButton(window, scale, caption, name, QPoint(), 56);
        // Keys of 56 at steps of 60: index 5 stands at (120, 60), and the comma, index 12, at (0,
        // 240), leaving the rest of its row free for the "Aiuto" key.
        const QPoint at = topLeft + QPoint((i % 3) * 60, (i / 3) * 60);
        key->setGeometry(scale.px(at.x()), scale.px(at.y()), scale.px(56), scale.px(56));
        // A comma is a small mark: drawn larger, it reads as well as a digit.
        key->setFont(scale.font(i == 12 ? 34 : 22, true));
        // Keys that never take the focus from the square they type into.
        key->setFocusPolicy(Qt::NoFocus);
        // Qt's digit codes run on from Key_0, so caption "7" gives Key_7.
        const int code = i == 10 ? int(Qt::Key_Backspace)
            : i == 11            ? int(Qt::Key_Tab)
            : i == 12            ? int(Qt::Key_Comma)
                                 : Qt::Key_0 + caption.toInt();
        // Backspace and Tab carry no text, only their code.
        const QString typed = i < 10 || i == 12 ? caption : QString();
        // Captured by value: the click comes long after this loop has ended.
        toolkit::connectClick(key, window, [press, code, typed] { press(code, typed); });
    }
}
