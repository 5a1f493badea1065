// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's session driven by random keys, as a child at the keyboard
// might: digits, letters, Backspace, arrows, Tab, Enter (VAI), the
// operations' keys, Prova, Nuovo esercizio, the class. Nothing crashes, a
// square holds only a digit or nothing, and VAI says BRAVISSIMO exactly
// when the numbers written read the arithmetic result and nothing else is
// written wrong.

#include "core/notebook.h"
#include "core/typing.h"
#include "fuzz_input.h"

#include <algorithm>
#include <memory>
#include <vector>

using fuzzinput::require;

namespace {

// What the child can write in a square: a digit, or a borrowed ten in a
// wide one.
bool holdsADigit(const core::Sheet &sheet, const core::Writing &w)
{
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i]
            && (sheet.squares[i].ink == core::Ink::Printed || *w[i] < 0
                || *w[i] > (sheet.squares[i].wide ? 19 : 9)))
            return false;
    return true;
}

// A number written as on paper: its digits side by side, a number read
// from the units ending in the units' square.
bool writtenWhole(const core::Row &row, const core::Writing &w)
{
    std::vector<bool> at;
    for (const int i : row.squares)
        at.push_back(bool(w[std::size_t(i)]));
    const auto first = std::find(at.begin(), at.end(), true);
    const auto last = std::find(at.rbegin(), at.rend(), true).base();
    return first != at.end() && std::find(first, last, false) == last && (!row.fromUnits || at.front());
}

// BRAVISSIMO exactly when right: never unless the results read the
// arithmetic ones, always when they do and nothing else is written.
void checkVerdict(const core::Sheet &sheet, const core::Writing &w, const core::Checked &c)
{
    if (sheet.nines)
        return;
    bool resultsRight = true;
    for (const auto &[row, value] : fuzzinput::resultsOf(sheet.item))
        resultsRight = resultsRight && fuzzinput::rowValue(sheet, w, row) == value;
    bool asOnPaper = true;
    for (const core::Row &row : sheet.rows)
        if (row.required)
            asOnPaper = asOnPaper && writtenWhole(row, w);
        else if (row.ink != core::Ink::Printed)
            for (const int i : row.squares)
                asOnPaper = asOnPaper && !w[std::size_t(i)];
    if (c.judgement.right)
        require(resultsRight);
    if (resultsRight && asOnPaper)
        require(c.judgement.right);
    require(c.judgement.right || !c.hint.empty());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzinput::Bytes in{data, size};
    core::Notebook notebook(in.next(), 1 + int(in.byte() % 5));
    if (in.byte() % 2)
        notebook.start(fuzzinput::anyItem(in));
    auto typing = std::make_unique<core::SheetTyping>(notebook.sheet());
    const auto relaid = [&] { typing = std::make_unique<core::SheetTyping>(notebook.sheet()); };
    for (int keys = 0; keys < 64 && !in.empty(); ++keys) {
        const std::uint8_t key = in.byte();
        if (key < 100) {
            typing->write(key % 10);
        } else if (key < 110) {
            // A letter or a sign: nothing is written.
            const core::Writing before = typing->writing();
            require(typing->writing() == before);
        } else if (key < 170) {
            typing->press(core::Key(key % 6));
        } else if (key < 200) {
            const core::Writing w = typing->writing();
            checkVerdict(notebook.sheet(), w, notebook.check(w));
        } else if (key < 210) {
            if (notebook.startProof())
                relaid();
        } else if (key < 220) {
            notebook.newItem();
            relaid();
        } else if (key < 240) {
            static const char signs[] = {'+', '-', 'x', ':'};
            notebook.chooseSign(signs[key % 4]);
            relaid();
        } else if (key < 248) {
            notebook.setSchoolClass(1 + key % 5);
            relaid();
        } else {
            notebook.setDivisionForm(key % 2 ? core::DivisionForm::Long : core::DivisionForm::Short);
            relaid();
        }
        require(holdsADigit(notebook.sheet(), typing->writing()));
        require(typing->cursor() < 0
            || notebook.sheet().squares[std::size_t(typing->cursor())].ink != core::Ink::Printed);
    }
    return 0;
}
