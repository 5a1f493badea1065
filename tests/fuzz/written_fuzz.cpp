// SPDX-License-Identifier: GPL-3.0-or-later
// Random operands and random child's work in the grid, for the four
// operations: the written result is the arithmetic one, no mistake is named
// for a right answer, and every mistake named writes, run on the same
// numbers, what the child wrote (for multiplication and division: a
// child's work with one mistake in it is named as that mistake).

#include "core/sheet.h"
#include "core/written.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

struct Bytes
{
    const std::uint8_t *data;
    std::size_t size;
    std::uint32_t next()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4 && size > 0; ++i, ++data, --size)
            v = v << 8 | *data;
        return v;
    }
    int square() // a digit, or an empty square
    {
        if (size == 0)
            return -1;
        const int v = *data % 12;
        ++data;
        --size;
        return v >= 10 ? -1 : v;
    }
};

// The digits of n, units first, as its decimal text spells them.
std::vector<int> digitsOf(std::uint64_t n)
{
    const std::string text = std::to_string(n);
    std::vector<int> d;
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        d.push_back(*c - '0');
    return d;
}
} // namespace

// The number a row of a sheet reads, from the left.
std::uint64_t rowValue(const core::Sheet &sheet, const core::Writing &w, const std::string &row)
{
    std::vector<std::pair<int, int>> squares;
    for (std::size_t i = 0; i < sheet.squares.size(); ++i)
        if (sheet.squares[i].row == row)
            squares.push_back({sheet.squares[i].column, w[i]});
    std::sort(squares.begin(), squares.end());
    std::uint64_t v = 0;
    for (const auto &[column, digit] : squares)
        if (digit >= 0)
            v = v * 10 + std::uint64_t(digit);
    return v;
}

int productOrQuotient(Bytes &in, bool dividing)
{
    const std::uint32_t b
        = dividing ? 1 + in.next() % core::kLargestDivisor : in.next() % (core::kLargestMultiplier + 1);
    const std::uint32_t a = dividing
        ? in.next() % (core::kLargestColumnOperand + 1)
        : in.next() % (core::kLargestColumnOperand / std::max<std::uint32_t>(b, 1) + 1);
    const core::ColumnItem item{dividing ? ':' : 'x', a, b};
    const core::Sheet sheet
        = core::sheetOf(item, in.next() % 2 ? core::DivisionForm::Long : core::DivisionForm::Short);
    const core::Writing right = core::rightWritingOf(sheet);
    if (dividing)
        require(rowValue(sheet, right, "quotient") == a / b && rowValue(sheet, right, "remainder") == a % b);
    else
        require(rowValue(sheet, right, "result") == std::uint64_t(a) * b);
    const core::Judgement ok = core::judge(sheet, right);
    require(ok.right && ok.candidates.empty() && core::hintOf(sheet, ok, false).empty());

    // The child's work: the right one with a few squares changed.
    core::Writing child = right;
    const std::uint32_t edits = in.next() % 4;
    for (std::uint32_t i = 0; i < edits; ++i)
        child[in.next() % child.size()] = in.square();
    const core::Judgement j = core::judge(sheet, child);
    require(j.right
        || (j.square >= 0 && sheet.squares[std::size_t(j.square)].ink == core::Ink::Answer
            && !core::hintOf(sheet, j, true).empty()));
    require(!j.right || j.candidates.empty());

    // One mistake, the rest done right: named as that mistake.
    core::Finding f{std::nullopt, core::Slip(1 + in.next() % 10)};
    f.step = 0;
    core::Writing buggy = core::simulateOn(sheet, f);
    if (std::count(buggy.begin(), buggy.end(), -2) == std::ptrdiff_t(buggy.size()))
        return 0;
    for (std::size_t i = 0; i < buggy.size(); ++i)
        if (buggy[i] == -2)
            buggy[i] = right[i];
    const core::Judgement own = core::judge(sheet, buggy);
    if (!own.right && f.slip != core::Slip::TableFact && f.slip != core::Slip::DivisionFact)
        require(std::any_of(own.candidates.begin(), own.candidates.end(),
            [&](const core::Finding &c) { return c.slip == f.slip; }));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes in{data, size};
    const std::uint32_t kind = in.next() % 4;
    if (kind >= 2)
        return productOrQuotient(in, kind == 3);
    const char sign = kind % 2 ? '-' : '+';
    std::uint32_t a = in.next() % (core::kLargestColumnOperand + 1);
    std::uint32_t b = in.next() % (core::kLargestColumnOperand + 1);
    if (sign == '-' && a < b)
        std::swap(a, b);
    const core::ColumnWork work = core::writeOut({sign, a, b});
    const std::uint64_t exact = sign == '+' ? std::uint64_t(a) + b : std::uint64_t(a) - b;
    require(work.result == digitsOf(exact));

    // The child's work: the right answer with a few squares changed, or
    // anything at all.
    core::ChildWork child{work.result, std::vector<int>(work.columns(), -1)};
    const std::uint32_t edits = in.next() % 4;
    for (std::uint32_t i = 0; i < edits; ++i) {
        const std::size_t at = in.next() % (work.columns() + 1);
        if (at >= child.result.size())
            child.result.resize(at + 1, -1);
        child.result[at] = in.square();
    }
    for (int &square : child.above)
        square = in.square();
    const core::Diagnosis d = core::diagnose(work, child);
    // The number the row reads: what stands left of its last digit, empty
    // squares and zeros, counts for nothing.
    std::vector<int> wrote = child.result;
    while (!wrote.empty() && (wrote.back() == -1 || (wrote.back() == 0 && wrote.size() > 1)))
        wrote.pop_back();
    require(d.right == (wrote == work.result));
    require(!d.right || (d.candidates.empty() && d.column == -1 && core::hint(d, false).empty()));
    require(d.right || (d.column >= 0 && !core::hint(d, true).empty()));
    for (const core::Mistake m : d.candidates)
        require(core::simulate(m, work).result == wrote);
    // Every mistake's own work is diagnosed as that mistake, where it shows.
    for (const core::Mistake m : core::mistakesOf(sign)) {
        const core::ChildWork buggy = core::simulate(m, work);
        const core::Diagnosis own = core::diagnose(work, {buggy.result, {}});
        if (buggy.result != work.result)
            require(std::find(own.candidates.begin(), own.candidates.end(), m) != own.candidates.end());
    }
    return 0;
}
