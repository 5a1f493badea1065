// SPDX-License-Identifier: GPL-3.0-or-later
// Random operands and random child's work in the grid: the written result is
// the arithmetic one, no mistake is named for a right answer, and every
// mistake named writes, run on the same numbers, what the child wrote.

#include "core/written.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes in{data, size};
    const char sign = in.next() % 2 ? '-' : '+';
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
