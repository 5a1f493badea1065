// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

namespace toolkit {

// Screen reader support, installed once before any window exists.
//
// A number field is read through its hidden entry control, which stands for
// the display the child sees: its text is the display text, and only the
// changes of that text are reported (the entry control's own text, which
// differs from it, is never heard).
//
// A widget may name its role in the dynamic property "accessibleRole"
// ("window", "panel", "separator"), set before
// anything queries it; forms set it first thing in their description.
void installAccessibility();
void setAccessibleDisplay(QWidget *entry, QLabel *display);

// A number field's display text changed: at position, removed gave way to
// inserted (either may be empty).
void displayTextChanged(QWidget *entry, int position, const QString &removed, const QString &inserted);

// Has a screen reader read out text whenever window is activated: it becomes
// the window's description, which a screen reader speaks after the title.
// (Qt 6.4's AT-SPI bridge drops alert events, and sends window activation
// only for widgets in the window role.)
void announce(QWidget *window, const QString &text);

} // namespace toolkit
