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

inline core::ColumnItem item(const std::string &text)
{
    const core::ParsedItem parsed = core::parseItem(text);
    EXPECT_TRUE(parsed.item) << text << ": " << parsed.error;
    return parsed.item.value_or(core::ColumnItem{});
}

// A row's squares from the left.
inline std::vector<int> squaresOf(const core::Sheet &sheet, const std::string &row)
{
    std::vector<int> squares;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == row)
            squares.push_back(int(i));
    std::sort(squares.begin(), squares.end(), [&](int a, int b) {
        return sheet.squares[std::size_t(a)].column < sheet.squares[std::size_t(b)].column;
    });
    return squares;
}

// A row as it stands on the sheet from the left; ' ' is an empty square, a
// value of 10 or more (a borrow) in brackets.
inline std::string rowText(const core::Sheet &sheet, const std::string &row, const core::Writing &w)
{
    std::string text;
    for (const int i : squaresOf(sheet, row)) {
        const core::Digit v = w[std::size_t(i)];
        text += !v ? std::string(" ") : *v < 10 ? std::to_string(*v) : "[" + std::to_string(*v) + "]";
    }
    return text;
}

// What the child wrote, row by row: each text right-aligned in its row
// (the quotient's left-aligned), ' ' an empty square, [12] a wide one.
inline core::Writing writing(const core::Sheet &sheet, const std::map<std::string, std::string> &rows)
{
    core::Writing w(sheet.squares.size());
    for (const auto &[row, text] : rows) {
        std::vector<core::Digit> cells;
        for (std::size_t k = 0; k < text.size(); ++k) {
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
        }
    }
    return w;
}

// A case's name in a failure's report: its index and its exercise.
inline std::string caseName(std::size_t index, const std::string &exercise)
{
    std::string name = std::to_string(index) + "_";
    for (const char c : exercise)
        name += c == '+' ? "plus" : c == '-' ? "minus" : c == ':' ? "div" : std::string(1, c);
    return name;
}

} // namespace sheettext
