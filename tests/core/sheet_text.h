// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sheet's rows as text for the core's tests: what a row holds, and a
// child's writing from a few rows of text.

#include "core/layout.h"
#include "core/link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace sheettext {

// An item from its link text; "17:4@2" a quotient to two decimal places.
inline core::ColumnItem item(const std::string &text)
{
    const std::size_t at = text.find('@');
    const core::ParsedItem parsed = core::parseItem(text.substr(0, at));
    EXPECT_TRUE(parsed.item) << text << ": " << parsed.error;
    core::ColumnItem made = parsed.item.value_or(core::ColumnItem{});
    if (at != std::string::npos)
        made.quotientDecimals = std::stoi(text.substr(at + 1));
    return made;
}

// A sheet from a link's text: "|850+46" with the numbers to line up.
inline core::Sheet sheetFor(const std::string &text, core::DivisionForm form = core::DivisionForm::Short)
{
    const bool lineUp = !text.empty() && text[0] == '|';
    return core::sheetOf(item(lineUp ? text.substr(1) : text), form, lineUp);
}

// A row's squares from the left, its commas' places apart.
inline std::vector<int> squaresOf(const core::Sheet &sheet, const std::string &row)
{
    std::vector<int> squares;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == row && !sheet.squares[i].comma)
            squares.push_back(int(i));
    std::sort(squares.begin(), squares.end(), [&](int a, int b) {
        return sheet.squares[std::size_t(a)].column < sheet.squares[std::size_t(b)].column;
    });
    return squares;
}

// The comma's place on the right edge of a square; -1 none.
inline int commaOf(const core::Sheet &sheet, int square)
{
    const core::Square &s = sheet.squares[std::size_t(square)];
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].comma && sheet.squares[i].row == s.row && sheet.squares[i].column == s.column)
            return int(i);
    return -1;
}

// A row as it stands on the sheet from the left; ' ' is an empty square, a
// value of 10 or more (a borrow) in brackets, ',' a comma.
inline std::string rowText(const core::Sheet &sheet, const std::string &row, const core::Writing &w)
{
    std::string text;
    for (const int i : squaresOf(sheet, row)) {
        const core::Digit v = w[std::size_t(i)];
        text += !v ? std::string(" ") : *v < 10 ? std::to_string(*v) : "[" + std::to_string(*v) + "]";
        if (const int comma = commaOf(sheet, i); comma >= 0 && w[std::size_t(comma)])
            text += ',';
    }
    return text;
}

// What the child wrote, row by row: each text right-aligned in its row
// (the quotient's left-aligned), ' ' an empty square, [12] a wide one, ','
// a comma after the square before it.
inline core::Writing writing(const core::Sheet &sheet, const std::map<std::string, std::string> &rows)
{
    core::Writing w(sheet.squares.size());
    for (const auto &[row, text] : rows) {
        std::vector<core::Digit> cells;
        std::vector<bool> commaAfter;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == ',') {
                if (!commaAfter.empty())
                    commaAfter.back() = true;
                continue;
            }
            commaAfter.push_back(false);
            if (text[k] == '[') {
                const std::size_t end = text.find(']', k);
                cells.push_back(std::stoi(text.substr(k + 1, end - k - 1)));
                k = end;
            } else {
                cells.push_back(text[k] == ' ' ? core::Digit() : core::Digit(text[k] - '0'));
            }
        }
        const std::vector<int> squares = squaresOf(sheet, row);
        EXPECT_LE(cells.size(), squares.size()) << row;
        const bool fromLeft = row == "quotient" || row == "nines";
        for (std::size_t k = 0; k < cells.size() && k < squares.size(); ++k) {
            const std::size_t at = fromLeft ? k : squares.size() - cells.size() + k;
            w[std::size_t(squares[at])] = cells[k];
            const int comma = commaOf(sheet, squares[at]);
            EXPECT_TRUE(!commaAfter[k] || comma >= 0) << row << ": no comma goes after square " << k;
            if (commaAfter[k] && comma >= 0)
                w[std::size_t(comma)] = core::kComma;
        }
    }
    return w;
}

// A case's name in a failure's report: its index and its exercise.
inline std::string caseName(std::size_t index, const std::string &exercise)
{
    std::string name = std::to_string(index) + "_";
    for (const char c : exercise)
        name += c == '+' ? "plus"
            : c == '-'   ? "minus"
            : c == ':'   ? "div"
            : c == ','   ? "_"
            : c == '@'   ? "to"
            : c == '|'   ? "lined"
                         : std::string(1, c);
    return name;
}

} // namespace sheettext
