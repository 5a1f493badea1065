// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include "layout.h"
#include "procedures.h"
#include "proof.h"
#include "wording.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace core {

bool operator<(const Step &a, const Step &b)
{
    return std::tie(a.major, a.minor) < std::tie(b.major, b.minor);
}

bool operator==(const Step &a, const Step &b)
{
    return a.major == b.major && a.minor == b.minor;
}

void SheetBuilder::startRow(const std::string &key, RowKind kind, Ink ink, int number)
{
    Row row;
    row.key = key;
    row.kind = kind;
    row.number = number;
    row.ink = ink;
    row.fromUnits = kind != RowKind::Quotient;
    row.required = kind == RowKind::Result || kind == RowKind::Quotient || kind == RowKind::Remainder
        || kind == RowKind::Nines;
    sheet_.rows.push_back(row);
}

int SheetBuilder::add(int line, int column, int place, Step step, Digit printed)
{
    Row &row = sheet_.rows.back();
    Square s;
    s.row = row.key;
    s.line = line;
    s.column = column;
    s.place = row.kind == RowKind::Quotient ? -1 : place;
    s.ink = row.ink;
    s.step = step;
    s.digit = printed;
    s.name = row.kind == RowKind::Quotient ? squareName(row.kind, row.number, -1, place)
                                           : squareName(row.kind, row.number, place, -1);
    sheet_.squares.push_back(s);
    const int index = int(sheet_.squares.size()) - 1;
    row.squares.push_back(index);
    return index;
}

void SheetBuilder::caption(int line)
{
    const Row &row = sheet_.rows.back();
    sheet_.captions.push_back({line, rowCaption(row.kind, row.number)});
}

int Sheet::find(const std::string &row, int place) const
{
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (squares[i].row == row && squares[i].place == place)
            return int(i);
    return -1;
}

int Sheet::nth(const std::string &row, int n) const
{
    std::vector<int> found;
    for (std::size_t i = 0; i < squares.size(); ++i)
        if (squares[i].row == row)
            found.push_back(int(i));
    std::sort(found.begin(), found.end(),
        [&](int a, int b) { return squares[std::size_t(a)].column < squares[std::size_t(b)].column; });
    return n >= 0 && n < int(found.size()) ? found[std::size_t(n)] : -1;
}

const Row *Sheet::rowOf(const std::string &key) const
{
    for (const Row &row : rows)
        if (row.key == key)
            return &row;
    return nullptr;
}

const Row &Sheet::rowOfSquare(int square) const
{
    return *rowOf(squares.at(std::size_t(square)).row);
}

Sheet sheetOf(const ColumnItem &item, DivisionForm form)
{
    const WrittenOperation *operation = writtenOperation(item.sign);
    if (!operation)
        throw std::invalid_argument("not one of the four operations");
    operation->check(item);
    Sheet sheet;
    sheet.item = item;
    sheet.form = form;
    operation->layOut(sheet);
    // The squares sorted in the order written, within each row.
    for (Row &row : sheet.rows)
        std::sort(row.squares.begin(), row.squares.end(), [&](int a, int b) {
            const int ca = sheet.squares[std::size_t(a)].column, cb = sheet.squares[std::size_t(b)].column;
            return row.fromUnits ? ca > cb : ca < cb;
        });
    const std::optional<Written> right = operation->write(sheet, nullptr);
    if (!right)
        throw std::logic_error("the right work does not fit its own sheet");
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

Writing rightWritingOf(const Sheet &sheet)
{
    Writing w;
    for (const Square &s : sheet.squares)
        w.push_back(s.ink == Ink::Printed ? std::nullopt : s.digit);
    return w;
}

std::vector<std::vector<int>> writingOrder(const Sheet &sheet)
{
    // Each number from its units, a division a step at a time: its
    // quotient digit, its product, its remainder, the digit brought down.
    std::vector<int> order;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].ink == Ink::Answer && !sheet.squares[i].dash && !sheet.squares[i].spare)
            order.push_back(int(i));
    const auto positionInRow = [&](int square) {
        const Row &row = sheet.rowOfSquare(square);
        return int(std::find(row.squares.begin(), row.squares.end(), square) - row.squares.begin());
    };
    const auto rowIndex = [&](int square) {
        const std::string &key = sheet.squares[std::size_t(square)].row;
        return int(std::find_if(sheet.rows.begin(), sheet.rows.end(), [&](const Row &r) {
            return r.key == key;
        }) - sheet.rows.begin());
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Square &x = sheet.squares[std::size_t(a)], &y = sheet.squares[std::size_t(b)];
        const bool division = sheet.item.sign == ':' && !sheet.nines;
        // A step of a division; elsewhere a row at a time.
        const auto key = [&](const Square &s, int i) {
            return division ? std::make_tuple(s.step.major, s.step.minor, positionInRow(i))
                            : std::make_tuple(rowIndex(i), 0, positionInRow(i));
        };
        return key(x, a) < key(y, b);
    });
    const bool division = sheet.item.sign == ':' && !sheet.nines;
    std::vector<std::vector<int>> runs;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Square &s = sheet.squares[std::size_t(order[k])];
        const Square *before = k > 0 ? &sheet.squares[std::size_t(order[k - 1])] : nullptr;
        // A division's remainder is one run, the digit brought down another.
        const bool goesOn = before && before->row == s.row && (!division || before->step == s.step);
        if (!goesOn)
            runs.emplace_back();
        runs.back().push_back(order[k]);
    }
    return runs;
}

} // namespace core
