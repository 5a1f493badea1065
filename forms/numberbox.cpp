// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberbox.h"

#include "core/keystroke.h"
#include "toolkit/accessibility.h"
#include "toolkit/entrycontrol.h"
#include "toolkit/labels.h"

// Keeps one number as UTF-8 in text_ and mirrors it on the display label. Keys from the entry go
// through the core's rule, and each change of the display is then reported for the entry with its
// position, the text removed and the text added.
NumberBox::NumberBox(toolkit::DisplayLabel *display, toolkit::EntryControl *entry)
    : display_(display), entry_(entry), text_(display->text().toStdString())
{
    toolkit::setAccessibleDisplay(entry, display);
    entry->setKeyHandler([this](char32_t key) { type(key); });
}

void NumberBox::showText()
{
    const QString before = display_->text();
    const QString after = QString::fromStdString(text_);
    display_->setCaption(after);
    if (before != after)
        toolkit::displayTextChanged(entry_, 0, before, after);
}

void NumberBox::setDisplay(const std::string &text)
{
    text_ = text;
    showText();
}

void NumberBox::reset()
{
    setDisplay("0");
}

void NumberBox::type(char32_t key)
{
    const std::size_t before = text_.size();
    switch (core::typeKeyInPlace(text_, key)) {
    case core::KeyEffect::Replaced:
        showText();
        break;
    case core::KeyEffect::Appended: {
        // The new piece starts at the old byte count: when "12" becomes "123", before is 2 and the
        // piece is "3", inserted at position 2.
        const QString piece = QString::fromUtf8(text_.data() + before, qsizetype(text_.size() - before));
        const int at = int(display_->text().size());
        display_->appendText(piece);
        toolkit::displayTextChanged(entry_, at, {}, piece);
        break;
    }
    case core::KeyEffect::DroppedLast: {
        // A code point of four UTF-8 bytes is two UTF-16 units.
        const qsizetype units = before - text_.size() == 4 ? 2 : 1;
        // Copied before chopText removes it; the display's size read afterwards is the position
        // where it stood.
        const QString gone = display_->text().right(units);
        display_->chopText(units);
        toolkit::displayTextChanged(entry_, int(display_->text().size()), gone, {});
        break;
    }
    }
}
