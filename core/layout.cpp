// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "builder.h"
#include "procedures.h"
#include "proof.h"
#include "wording.h"

#include <algorithm>
#include <stdexcept>

namespace core {

// Checks the item before laying it out, so an item out of range throws before any square exists.
// The right work comes from writeWork called with a null finding, and fills the squares after the
// layout.
Sheet sheetOf(const ColumnItem &item, DivisionForm form, bool lineUp)
{
    const WrittenOperation *operation = operationFor(item);
    if (!operation)
        throw std::invalid_argument("not one of the four operations");
    operation->check(item);
    Sheet sheet;
    sheet.item = item;
    sheet.form = form;
    // Asking to line up has no effect on a product, a division or an item whose comma moves: the
    // sheet then comes out as if lineUp were false.
    sheet.lineUp = lineUp && (item.sign == '+' || item.sign == '-') && !movesTheComma(item);
    operation->layOut(sheet);
    // The squares sorted in the order written, within each row.
    for (Row &row : sheet.rows)
        std::sort(row.squares.begin(), row.squares.end(), [&](int a, int b) {
            // A row holds indices into sheet.squares, so sorting changes the order of writing and
            // leaves the squares where they are. From the units the highest column comes first.
            const int ca = sheet.squares[std::size_t(a)].column, cb = sheet.squares[std::size_t(b)].column;
            return row.fromUnits ? ca > cb : ca < cb;
        });
    const std::optional<Written> right = writeWork(sheet, nullptr);
    if (!right)
        throw std::logic_error("the right work does not fit its own sheet");
    // The writing runs parallel to sheet.squares, one entry for each index. Printed squares keep
    // the digit their layout gave them.
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].ink != Ink::Printed)
            sheet.squares[i].digit = right->writing[i];
    return sheet;
}

Sheet nineSheetOf(const ColumnItem &item)
{
    if (item.sign != 'x')
        throw std::invalid_argument("la prova del nove is a multiplication's");
    const NineCross cross = nineCross(item);
    Sheet sheet;
    sheet.item = item;
    sheet.nines = true;
    sheet.lines = 3;
    sheet.columns = 3;
    sheet.heads.assign(3, -1);
    SheetBuilder b(sheet);
    b.startRow("nines", RowKind::Nines, Ink::Answer);
    const int values[] = {cross.left, cross.right, cross.top, cross.bottom};
    for (int k = 0; k < 4; ++k) {
        // k / 2 picks the line and k % 2 the side, so k = 2 puts cross.top at the bottom left.
        b.add(1 + k / 2, k % 2, -1, {0, k});
        b.last().digit = values[k];
        b.last().name = ninesSquareName(k);
    }
    sheet.rows.back().fromUnits = false;
    sheet.rules.push_back({2, 0, 2, false});
    sheet.rules.push_back({1, 1, 2, true});
    sheet.note = std::string(ninesNote());
    return sheet;
}

} // namespace core
