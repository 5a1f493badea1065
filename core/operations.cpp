// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations.h"

#include "errors.h"

#include <limits>

namespace core {

namespace {
// The four functions below are only reached through the table's compute pointers. apply widens its
// 32-bit operands before the call, so no sum, difference or product of them can overflow here.
std::int64_t add(std::int64_t a, std::int64_t b)
{
    return a + b;
}

std::int64_t subtract(std::int64_t a, std::int64_t b)
{
    return a - b;
}

std::int64_t multiply(std::int64_t a, std::int64_t b)
{
    return a * b;
}

std::int64_t divide(std::int64_t a, std::int64_t b)
{
    // Integer division by zero is undefined in C++, so it has to become an exception before the
    // division runs.
    if (b == 0)
        throw DivisionByZero();
    // Truncates towards zero: -7 : 2 gives -3, which goes with the -1 that remainder returns.
    return a / b;
}
} // namespace

const std::vector<Operation> &operations()
{
    // Built once, on the first call, and never changed, so the pointers findOperation hands out
    // into it stay good between calls.
    static const std::vector<Operation> table{
        {"addition", "+", add, false, "ADDIZIONE", "sai dirmi il risultato della seguente addizione?",
            "inserire il primo addendo:", "inserire il secondo addendo", "pi\u00f9"},
        {"subtraction", "-", subtract, false, "SOTTRAZIONE",
            "sai dirmi il risultato della seguente sottrazione?",
            "inserire il minuendo:", "inserire il sottraendo", "meno"},
        {"multiplication", "x", multiply, false, "MOLTIPLICAZIONE",
            "sai dirmi il risultato della seguente moltiplicazione?",
            "inserire il primo fattore:", "inserire il secondo fattore", "per"},
        {"division", ":", divide, true, "DIVISIONE", "sai dirmi il risultato della seguente divisione?",
            "inserire il dividendo:", "inserire il divisore", "diviso"},
    };
    return table;
}

const Operation *findOperation(std::string_view sign)
{
    for (const Operation &op : operations())
        if (op.sign == sign)
            return &op;
    return nullptr;
}

std::int32_t apply(const Operation &op, std::int32_t a, std::int32_t b)
{
    const std::int64_t result = op.compute(a, b);
    // Compared while still 64 bits wide: 2147483647 + 1 arrives as 2147483648 and throws, where a
    // narrowed value would already have lost the excess.
    if (result < std::numeric_limits<std::int32_t>::min()
        || result > std::numeric_limits<std::int32_t>::max())
        throw IntegerOverflow();
    return static_cast<std::int32_t>(result);
}

std::int32_t remainder(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw DivisionByZero();
    // In 64 bits, INT32_MIN % -1 is simply 0 instead of a trap.
    return static_cast<std::int32_t>(std::int64_t{a} % std::int64_t{b});
}

} // namespace core
