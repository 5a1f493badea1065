// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace toolkit {

// A focusable control with no text of its own: every character typed into it
// (Backspace, Enter and Escape included; Tab moves the focus instead), by key
// or through an input method (a dead key or compose sequence arrives as one
// character), goes to its window's key handler. The number the child sees is
// its field's display, the only text there is.
class EntryControl : public QWidget
{
    Q_OBJECT

public:
    explicit EntryControl(QWidget *parent = nullptr);
    using KeyHandler = std::function<void(char32_t)>;

    void setKeyHandler(KeyHandler handler);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void report(const QString &typed);

    KeyHandler keyHandler_;
};

} // namespace toolkit
