// SPDX-License-Identifier: GPL-3.0-or-later
#include "builder.h"

#include "wording.h"

namespace core {

// Must come before add, addComma and caption, which work on the last row of the sheet.
void SheetBuilder::startRow(const std::string &key, RowKind kind, Ink ink, int number)
{
    Row row;
    row.key = key;
    row.kind = kind;
    row.number = number;
    row.ink = ink;
    // The quotient is the one kind not written from its units.
    row.fromUnits = kind != RowKind::Quotient;
    row.required = kind == RowKind::Result || kind == RowKind::Quotient || kind == RowKind::Remainder
        || kind == RowKind::Nines;
    sheet_.rows.push_back(row);
}

int SheetBuilder::add(int line, int column, int place, Step step, Digit printed)
{
    // This reference stays good through the push below, because that grows the squares and not the
    // rows.
    Row &row = sheet_.rows.back();
    Square s;
    s.row = row.key;
    s.line = line;
    s.column = column;
    // In a quotient, place is a position used just for the name, so the square itself gets -1.
    s.place = row.kind == RowKind::Quotient ? -1 : place;
    s.ink = row.ink;
    s.step = step;
    s.digit = printed;
    s.name = row.kind == RowKind::Quotient ? squareName(row.kind, row.number, 0, place)
                                           : squareName(row.kind, row.number, sheet_.powerOf(place), -1);
    sheet_.squares.push_back(s);
    // The row keeps an index, not a pointer, since the vector may move its squares as it grows.
    const int index = int(sheet_.squares.size()) - 1;
    row.squares.push_back(index);
    return index;
}

int SheetBuilder::addComma(int line, int column, Step step, bool printed)
{
    Row &row = sheet_.rows.back();
    Square s;
    s.row = row.key;
    s.line = line;
    s.column = column;
    s.ink = row.ink;
    s.step = step;
    s.comma = true;
    if (printed)
        s.digit = kComma;
    s.name = std::string(commaName());
    sheet_.squares.push_back(s);
    const int index = int(sheet_.squares.size()) - 1;
    // Commas share the sheet's squares but are listed apart, so row.squares holds only digit
    // squares.
    row.commas.push_back(index);
    return index;
}

void SheetBuilder::caption(int line)
{
    const Row &row = sheet_.rows.back();
    sheet_.captions.push_back({line, rowCaption(row.kind, row.number)});
}

} // namespace core
