// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

namespace platform {

// Screen reader support, installed once before any window exists: an entry
// control's accessible value is the display text of its number field (what
// the child sees), not its hidden entry text.
void installAccessibility();
void setAccessibleDisplay(QWidget *entry, QLabel *display);

// Tells assistive technology that a number field's display text changed.
void announceValue(QWidget *entry);

// Has assistive technology read out text as an alert raised by window.
void announce(QWidget *window, const QString &text);

} // namespace platform
