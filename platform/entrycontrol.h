// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

namespace platform {

// A line edit that hands every typed character (Backspace, Enter and Escape
// included; Tab moves the focus instead) to its window's key handler before
// handling it itself, and selects all its text whenever it gets the focus.
class EntryControl : public QLineEdit
{
    Q_OBJECT

public:
    explicit EntryControl(QWidget *parent = nullptr);
    using KeyHandler = std::function<void(char32_t)>;

    void setKeyHandler(KeyHandler handler);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // True when a Backspace was among the characters (its handler rewrote the text).
    bool report(const QString &typed);

    KeyHandler keyHandler_;
};

} // namespace platform
