// SPDX-License-Identifier: GPL-3.0-or-later
// Every pair of 32-bit operands and every sign: either the exact value or
// exactly the error that is due, and for a division q and r with a = b*q + r.

#include "core/errors.h"
#include "core/exercise.h"
#include "core/operations.h"
#include "core/verdict.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Reads two operands and a sign from nine input bytes, works out the exact result in __int128 and
// holds core::apply to it: the value where it fits, otherwise the matching exception. For a
// division, core::remainder must also satisfy the identity, size and sign rules. The same operands
// then go as decimal text through a core::Exercise, whose outcome must agree with the direct call.
// A mismatch aborts, which the fuzzer reports as a crash.
constexpr __int128 kMin = -(__int128{1} << 31);
constexpr __int128 kMax = (__int128{1} << 31) - 1;

enum class Outcome { Value, DivisionByZero, Overflow };

// The value is written only when f returns. An exception of another type is not caught here, so it
// ends the run too.
template <typename F> Outcome run(F f, std::int32_t &value)
{
    try {
        value = f();
        return Outcome::Value;
    } catch (const core::DivisionByZero &) {
        return Outcome::DivisionByZero;
    } catch (const core::IntegerOverflow &) {
        return Outcome::Overflow;
    }
}

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::memcpy(&a, data, 4);
    std::memcpy(&b, data + 4, 4);
    static const char *const signs[] = {"+", "-", "x", ":"};
    const char *sign = signs[data[8] % 4];

    __int128 exact = 0;
    switch (sign[0]) {
    case '+':
        exact = __int128{a} + b;
        break;
    case '-':
        exact = __int128{a} - b;
        break;
    case 'x':
        exact = __int128{a} * b;
        break;
    default:
        // The zero for b == 0 is never compared, as that case is tested first below. -2147483648 :
        // -1 gives 2147483648, one above kMax, so an overflow is due.
        exact = b == 0 ? 0 : __int128{a} / b;
    }

    std::int32_t value = 0;
    const Outcome outcome = run([&] { return core::apply(*core::findOperation(sign), a, b); }, value);
    if (sign[0] == ':' && b == 0)
        require(outcome == Outcome::DivisionByZero);
    else if (exact < kMin || exact > kMax)
        require(outcome == Outcome::Overflow);
    else
        require(outcome == Outcome::Value && value == exact);

    if (sign[0] == ':') {
        std::int32_t r = 0;
        const Outcome rest = run([&] { return core::remainder(a, b); }, r);
        if (b == 0) {
            require(rest == Outcome::DivisionByZero);
        } else {
            // A value is due even for -2147483648 and -1, whose quotient overflows: the remainder
            // is 0.
            require(rest == Outcome::Value);
            const __int128 q = __int128{a} / b; // truncated, as the program's quotient
            require(__int128{a} == __int128{b} * q + r);
            require((r < 0 ? -__int128{r} : __int128{r}) < (b < 0 ? -__int128{b} : __int128{b}));
            // The remainder takes the sign of a: -7 : 2 gives q = -3 and r = -1.
            require(r == 0 || (r < 0) == (a < 0));
        }
    }

    // The same through the exercise, from the texts a child would type.
    core::Exercise ex;
    ex.choose(*core::findOperation(sign));
    // Kept because a failed compute must leave the earlier result in place.
    const std::int32_t before = ex.correctResult();
    std::int32_t stored = 0;
    const Outcome viaTexts = run(
        [&] {
            ex.compute(std::to_string(a), std::to_string(b));
            return ex.correctResult();
        },
        stored);
    require(viaTexts == outcome);
    require(outcome == Outcome::Value ? stored == value && core::judge(ex, std::to_string(value)).right
                                      : ex.correctResult() == before);
    return 0;
}
