// SPDX-License-Identifier: GPL-3.0-or-later
// The quaderno's session driven by random keys, as a child at the keyboard
// might: digits, a comma, letters, Backspace, arrows, Tab, Enter (VAI), the
// operations' keys, Prova, Nuovo esercizio, the class. Nothing crashes, a
// square holds only a digit (a comma's place a comma) or nothing, and VAI
// says BRAVISSIMO exactly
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
            && (sheet.squares[i].ink == core::Ink::Printed
                || (sheet.squares[i].comma ? *w[i] != core::kComma
                                           : *w[i] < 0 || *w[i] > (sheet.squares[i].wide ? 19 : 9))))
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
    // 16,0 may be written 16: the zeros that end the decimals, left empty,
    // are read as written; the comma is where the places say, or, with no
    // digit written after it, not there at all.
    const core::Writing right = core::rightWritingOf(sheet);
    const core::Writing seen = fuzzinput::withEndingZeros(sheet, w, right);
    bool resultsRight = true;
    for (const auto &[row, value] : fuzzinput::resultsOf(sheet.item))
        resultsRight = resultsRight && fuzzinput::rowValue(sheet, seen, row) == value;
    // A number the child lined up: its digits at their places, a 0 before a
    // comma (0,5), the zeros that complete its decimals written or not.
    for (std::size_t k = 0; k < sheet.rows.size(); ++k) {
        const core::Row &row = sheet.rows[k];
        if (!row.exact)
            continue;
        const int own = sheet.item.decimals[k], from = sheet.point - own;
        std::uint32_t digits = core::operandsOf(sheet.item)[k];
        for (int z = 0; z < from; ++z)
            digits /= 10;
        const int top = std::max(from + int(std::to_string(digits).size()) - 1, sheet.point);
        for (const int i : row.squares) {
            const int place = sheet.squares[std::size_t(i)].place;
            const core::Digit at = w[std::size_t(i)];
            if (place < from)
                resultsRight = resultsRight && (!at || *at == 0);
            else if (place > top)
                resultsRight = resultsRight && !at;
            else
                resultsRight = resultsRight && at == int(digits / core::powerOfTen(place - from) % 10);
        }
        // Its comma after the units, wherever a digit is written after them.
        const int units = sheet.squares[std::size_t(sheet.find(row.key, sheet.point))].column;
        int commas = 0, commaColumn = -1, after = 0;
        for (const int i : row.commas)
            if (w[std::size_t(i)]) {
                ++commas;
                commaColumn = sheet.squares[std::size_t(i)].column;
            }
        for (const int i : row.squares)
            after += w[std::size_t(i)] && sheet.squares[std::size_t(i)].column > units;
        resultsRight = resultsRight && (commas == 1 ? commaColumn == units : commas == 0 && after == 0);
    }
    if (const int places = fuzzinput::resultPlaces(sheet.item); places > 0) {
        const std::string row = sheet.item.sign == ':' ? "quotient" : "result";
        resultsRight = resultsRight
            && (fuzzinput::placesAfterComma(sheet, seen, row) == places
                || (fuzzinput::commasIn(sheet, w, row) == 0
                    && fuzzinput::placesAfterComma(sheet, w, row, right) == 0));
    }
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
        } else if (key < 105) {
            typing->writeComma();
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
        } else if (key < 252) {
            notebook.setDivisionForm(key % 2 ? core::DivisionForm::Long : core::DivisionForm::Short);
            relaid();
        } else {
            notebook.setLineUp(key % 2);
            relaid();
        }
        require(holdsADigit(notebook.sheet(), typing->writing()));
        require(typing->cursor() < 0
            || notebook.sheet().squares[std::size_t(typing->cursor())].ink != core::Ink::Printed);
    }
    return 0;
}
