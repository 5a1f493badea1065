// SPDX-License-Identifier: GPL-3.0-or-later
// Writing on a sheet by keys, as on paper: the cursor from the units
// leftwards and on to the next number, a borrowed ten in two digits, an
// unshifted partial product going on leftwards, the arrows, a new line.
#include "core/typing.h"

#include "core/judge.h"

#include "sheet_text.h"

#include <gtest/gtest.h>

namespace {

using core::Key;
using core::SheetTyping;
using sheettext::item;

std::string nameAt(const core::Sheet &sheet, int square)
{
    return square >= 0 ? sheet.squares[std::size_t(square)].name : std::string("none");
}

int aCommaPlace(const core::Sheet &sheet)
{
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].comma && sheet.squares[i].ink == core::Ink::Answer)
            return int(i);
    return -1;
}

TEST(Typing, FromTheUnitsLeftwards)
{
    const core::Sheet sheet = core::sheetOf(item("47+38"));
    SheetTyping t(sheet);
    EXPECT_EQ(nameAt(sheet, t.cursor()), "risultato, unit\u00e0");
    t.write(5);
    EXPECT_EQ(nameAt(sheet, t.cursor()), "risultato, decine");
    t.write(8);
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), " 85");
    t.press(Key::Erase);
    t.write(12); // not a digit: nothing
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), " 85");
    EXPECT_TRUE(t.press(Key::Up));
    EXPECT_EQ(nameAt(sheet, t.cursor()), "riporto, centinaia");
    t.clear();
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), "   ");
    EXPECT_EQ(t.cursor(), t.start());
}

// The comma goes where the number is being written: after the square the
// cursor is in, from the units; typed again, it goes; never on a square
// of its own, so the digits keep their columns.
TEST(Typing, TheCommaWhereTheNumberIsWritten)
{
    const core::Sheet sheet = core::sheetOf(item("12,5+3,75"));
    SheetTyping t(sheet);
    t.write(5);
    t.write(2);
    EXPECT_EQ(nameAt(sheet, t.cursor()), "risultato, unit\u00e0");
    EXPECT_TRUE(t.writeComma());
    EXPECT_EQ(nameAt(sheet, t.cursor()), "risultato, unit\u00e0");
    t.write(6);
    t.write(1);
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), " 16,25");
    EXPECT_TRUE(core::judge(sheet, t.writing()).right);
    ASSERT_TRUE(t.moveTo(sheet.find("result", 2)));
    EXPECT_TRUE(t.writeComma());
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), " 1625");
    // Erasing an empty square's comma: the digit first, then the comma.
    EXPECT_TRUE(t.writeComma());
    t.press(Key::Erase);
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), " 1 ,25");
    t.press(Key::Erase);
    EXPECT_EQ(sheettext::rowText(sheet, "result", t.writing()), " 1 25");
    // No comma between the carries, nor after a number's last square.
    ASSERT_TRUE(t.moveTo(sheet.find("above", 2)));
    EXPECT_FALSE(t.writeComma());
    ASSERT_TRUE(t.moveTo(sheet.find("result", 0)));
    EXPECT_FALSE(t.writeComma());
    EXPECT_FALSE(t.moveTo(aCommaPlace(sheet)));
}

// Times 100: the cursor starts at the result's units, whatever the
// table's width.
TEST(Typing, AMovedCommaStartsAtTheUnits)
{
    const core::Sheet sheet = core::sheetOf(item("35x100"));
    SheetTyping t(sheet);
    EXPECT_EQ(nameAt(sheet, t.cursor()), "risultato, unit\u00e0");
    for (const int digit : {0, 0, 5, 3})
        t.write(digit);
    EXPECT_TRUE(core::judge(sheet, t.writing()).right);
}

TEST(Typing, ABorrowedTenTakesTwoDigits)
{
    const core::Sheet sheet = core::sheetOf(item("72-45"));
    SheetTyping t(sheet);
    ASSERT_TRUE(t.moveTo(sheet.find("above", 0)));
    t.write(1);
    ASSERT_TRUE(t.moveTo(sheet.find("above", 0)));
    t.write(2);
    EXPECT_EQ(sheettext::rowText(sheet, "above", t.writing()), " [12]");
    EXPECT_FALSE(t.moveTo(sheet.find("first", 0))); // a printed square
    EXPECT_FALSE(t.moveTo(-1));
    EXPECT_FALSE(t.moveTo(int(sheet.squares.size())));
    t.write(-1);
    t.write(10);
    EXPECT_EQ(sheettext::rowText(sheet, "above", t.writing()), " [12]");
}

TEST(Typing, RowsAndSteps)
{
    const core::Sheet product = core::sheetOf(item("23x45"));
    SheetTyping t(product);
    EXPECT_TRUE(t.press(Key::NewLine));
    EXPECT_EQ(nameAt(product, t.cursor()), "prodotto parziale 2, decine");
    EXPECT_TRUE(t.press(Key::NewLine));
    EXPECT_EQ(nameAt(product, t.cursor()), "risultato, unit\u00e0");
    EXPECT_FALSE(t.press(Key::NewLine)); // after the last: on to the buttons
    // A partial product written unshifted, from the dash's square, goes on
    // leftwards.
    ASSERT_TRUE(t.moveTo(product.find("partial2", 0)));
    t.write(2);
    EXPECT_EQ(nameAt(product, t.cursor()), "prodotto parziale 2, decine");
    const core::Sheet division = core::sheetOf(item("412:4"));
    SheetTyping d(division);
    d.write(1);
    EXPECT_EQ(nameAt(division, d.cursor()), "resto parziale 1, centinaia");
    d.write(0);
    EXPECT_EQ(nameAt(division, d.cursor()), "resto parziale 1, decine");
    d.write(1);
    EXPECT_EQ(nameAt(division, d.cursor()), "quoziente, seconda cifra");
    EXPECT_TRUE(d.press(Key::Left));
    EXPECT_EQ(nameAt(division, d.cursor()), "quoziente, prima cifra");
    EXPECT_TRUE(d.press(Key::Right));
    EXPECT_TRUE(d.press(Key::Down));
    EXPECT_EQ(nameAt(division, d.cursor()), "quoziente, seconda cifra"); // nothing below: it stays
}

} // namespace
