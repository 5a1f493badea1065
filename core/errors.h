// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// Every error an exercise can raise; what() is the exact text the error box shows.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class DivisionByZero : public Error
{
public:
    DivisionByZero() : Error("Division by zero") { }
};

class InvalidInteger : public Error
{
public:
    explicit InvalidInteger(std::string_view text)
        : Error("'" + std::string(text) + "' is not a valid integer value")
    {
    }
};

// A result that does not fit 32 bits: refused rather than wrapped, so a wrong
// answer is never praised.
class IntegerOverflow : public Error
{
public:
    IntegerOverflow() : Error("Integer overflow") { }
};

} // namespace core
