// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations.h"

#include "errors.h"

#include <limits>

namespace core {

// The table is built on the first call and lives until the program ends, so pointers and
// references into it, such as the one Exercise keeps, stay valid.
const std::array<Operation, 4> &operations()
{
    static const std::array<Operation, 4> table{{
        {Operation::Kind::Addition, "+", "ADDIZIONE", "sai dirmi il risultato della seguente addizione?",
            "inserire il primo addendo:", "inserire il secondo addendo", "pi\u00f9"},
        {Operation::Kind::Subtraction, "-", "SOTTRAZIONE",
            "sai dirmi il risultato della seguente sottrazione?",
            "inserire il minuendo:", "inserire il sottraendo", "meno"},
        {Operation::Kind::Multiplication, "x", "MOLTIPLICAZIONE",
            "sai dirmi il risultato della seguente moltiplicazione?",
            "inserire il primo fattore:", "inserire il secondo fattore", "per"},
        {Operation::Kind::Division, ":", "DIVISIONE", "sai dirmi il risultato della seguente divisione?",
            "inserire il dividendo:", "inserire il divisore", "diviso"},
    }};
    return table;
}

// The match is exact: "x" finds multiplication, "X" and "*" find nothing.
const Operation *findOperation(std::string_view sign)
{
    for (const Operation &op : operations())
        if (op.sign == sign)
            return &op;
    return nullptr;
}

std::int32_t apply(const Operation &op, std::int32_t a, std::int32_t b)
{
    // Every 32-bit sum, difference, product and quotient fits 64 bits exactly.
    const std::int64_t x = a;
    const std::int64_t y = b;
    std::int64_t result = 0;
    switch (op.kind) {
    case Operation::Kind::Addition:
        result = x + y;
        break;
    case Operation::Kind::Subtraction:
        result = x - y;
        break;
    case Operation::Kind::Multiplication:
        result = x * y;
        break;
    case Operation::Kind::Division:
        if (y == 0)
            throw DivisionByZero();
        // Division drops the fraction towards zero: -7 : 2 gives -3, not -4.
        result = x / y;
        break;
    }
    // One check serves all four operations. Even division needs it: -2147483648 : -1 is
    // 2147483648, one more than 32 bits can hold.
    if (result < std::numeric_limits<std::int32_t>::min()
        || result > std::numeric_limits<std::int32_t>::max())
        throw IntegerOverflow();
    return static_cast<std::int32_t>(result);
}

// Pairs with the quotient from apply(): -7 : 2 gives -3 with remainder -1, and -3 x 2 - 1 is -7
// again. The zero test comes first because % by zero is undefined.
std::int32_t remainder(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw DivisionByZero();
    // In 64 bits, INT32_MIN % -1 is simply 0 instead of a trap.
    return static_cast<std::int32_t>(std::int64_t{a} % std::int64_t{b});
}

} // namespace core
