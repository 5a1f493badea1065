// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberfield.h"

#include "core/number_field.h"
#include "platform/accessibility.h"
#include "platform/entrycontrol.h"
#include "platform/labels.h"

// Keeps the number's display text as UTF-8 in text_ and makes the label follow it, reporting each
// difference for the entry through displayTextChanged. type() lets the core edit text_ in place,
// then repeats just that edit on the label, while reset() and replacements rewrite the whole
// caption through showText(). text_ starts as the label's own text, so the two agree from the
// first key.
NumberField::NumberField(platform::DisplayLabel *display, platform::EntryControl *entry)
    : display_(display), entry_(entry), text_(display->text().toStdString())
{
    platform::setAccessibleDisplay(entry, display);
}

void NumberField::showText()
{
    const QString before = display_->text();
    const QString after = QString::fromStdString(text_);
    display_->setCaption(after);
    if (before != after)
        platform::displayTextChanged(entry_, 0, before, after);
}

void NumberField::setDisplay(const std::string &text)
{
    text_ = text;
    showText();
}

void NumberField::reset()
{
    setDisplay("0");
}

void NumberField::type(char32_t key)
{
    // Taken before the core changes text_: if "12" becomes "123", the bytes from 2 on are the new
    // piece.
    const std::size_t before = text_.size();
    switch (core::typeKeyInPlace(text_, key)) {
    case core::KeyEffect::Replaced:
        showText();
        break;
    case core::KeyEffect::Appended: {
        const QString piece = QString::fromUtf8(text_.data() + before, qsizetype(text_.size() - before));
        const int at = int(display_->text().size());
        display_->appendText(piece);
        platform::displayTextChanged(entry_, at, {}, piece);
        break;
    }
    case core::KeyEffect::DroppedLast: {
        // A code point of four UTF-8 bytes is two UTF-16 units.
        const qsizetype units = before - text_.size() == 4 ? 2 : 1;
        // Copied before chopText() removes it, because the report needs the lost characters.
        const QString gone = display_->text().right(units);
        display_->chopText(units);
        platform::displayTextChanged(entry_, int(display_->text().size()), gone, {});
        break;
    }
    }
}
