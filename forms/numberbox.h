// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace toolkit {
class DisplayLabel;
class EntryControl;
} // namespace toolkit

// One number box: the entry control that takes the keys, under its panel,
// and the display label the child sees. Each key typed into the entry comes
// here. The display text is kept here as UTF-8 for the exercise and mirrored
// into the label edit by edit, so a keystroke costs the same however long the
// text has grown.
class NumberBox
{
public:
    NumberBox(toolkit::DisplayLabel *display, toolkit::EntryControl *entry);
    // The entry's key handler holds this box.
    NumberBox(const NumberBox &) = delete;
    NumberBox &operator=(const NumberBox &) = delete;

    const std::string &text() const { return text_; }

    // The display back to "0".
    void reset();
    void type(char32_t key);

private:
    void setDisplay(const std::string &text);
    // The whole display text into the label (for short texts: resets and
    // replacements).
    void showText();

    toolkit::DisplayLabel *display_;
    toolkit::EntryControl *entry_;
    std::string text_;
};
