// SPDX-License-Identifier: GPL-3.0-or-later
#include "readaloud.h"

#include "verdict.h"
#include "wording.h"

#include <cctype>

namespace core {

namespace {
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The last character before at that is not a space; 0 none.
char before(std::string_view text, std::size_t at)
{
    while (at > 0 && text[at - 1] == ' ')
        --at;
    return at > 0 ? text[at - 1] : '\0';
}

char after(std::string_view text, std::size_t at)
{
    while (at + 1 < text.size() && text[at + 1] == ' ')
        ++at;
    return at + 1 < text.size() ? text[at + 1] : '\0';
}

// Appends a word with one space on each side, whatever was around it.
void appendWord(std::string &said, std::string_view word)
{
    while (!said.empty() && said.back() == ' ')
        said.pop_back();
    said += ' ';
    said += word;
    said += ' ';
}

constexpr std::string_view kOpeningQuote = "\u00ab", kClosingQuote = "\u00bb";
} // namespace

std::string spokenText(std::string_view text)
{
    std::string said;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (text.substr(k, 2) == kOpeningQuote || text.substr(k, 2) == kClosingQuote) {
            ++k;
            continue;
        }
        const bool betweenNumbers = isDigit(before(text, k)) && isDigit(after(text, k));
        // A decimal's comma has a digit right on each side; punctuation a space after.
        if (c == ',' && k > 0 && isDigit(text[k - 1]) && k + 1 < text.size() && isDigit(text[k + 1])) {
            appendWord(said, commaName());
            continue;
        }
        if (betweenNumbers && !signSaid(c).empty()) {
            appendWord(said, signSaid(c));
            while (k + 1 < text.size() && text[k + 1] == ' ')
                ++k;
            continue;
        }
        // A colon that is no division is a pause: engines say "due punti".
        if (c == ':') {
            said += ',';
            continue;
        }
        if (c == ' ' && !said.empty() && said.back() == ' ')
            continue;
        said += c;
    }
    while (!said.empty() && said.back() == ' ')
        said.pop_back();
    return said;
}

std::string spokenExercise(const ColumnItem &item)
{
    return spokenText(lineOf(item));
}

std::string spokenChecked(const Checked &checked)
{
    std::string sentence = std::string(headlineOf(checked.judgement.right)) + ", " + checked.sentence;
    if (!checked.hint.empty())
        sentence += " " + checked.hint;
    return spokenText(sentence);
}

std::string spokenSquare(const Sheet &sheet, const Writing &writing, int square)
{
    const Square &s = sheet.squares.at(std::size_t(square));
    // A printed square holds its own digit; the child's, what is written.
    const Digit held = s.ink == Ink::Printed ? s.digit : writing.at(std::size_t(square));
    if (s.comma)
        return held ? std::string(commaName()) : std::string(commaName()) + ", " + std::string(emptySaid());
    const int comma = commaOn(sheet, square);
    const bool commaAfter = comma >= 0
        && (sheet.squares[std::size_t(comma)].ink == Ink::Printed ? sheet.squares[std::size_t(comma)].digit
                                                                  : writing.at(std::size_t(comma)));
    const std::string value = held ? std::to_string(*held) : std::string();
    std::string content = digitSaid(value, commaAfter);
    if (content.empty())
        content = std::string(emptySaid());
    // "riporto 1, centinaia": a carry or a borrow is said by its value.
    if (s.ink == Ink::Small && held) {
        std::string name = s.name;
        const std::size_t word = name.find_first_of(" ,");
        name.insert(word == std::string::npos ? name.size() : word, " " + content);
        return name;
    }
    return s.name + ", " + content;
}

} // namespace core
