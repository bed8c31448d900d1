// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreText.h"

namespace {

// Turns text into signed 32-bit integers: textToInteger picks the hexadecimal or decimal reader by
// prefix, and textToIntegerOr and textToBool build on it. A character that is no hexadecimal digit
// gives -1 here, which hexToInteger turns into an empty optional, and that travels up until a
// default replaces it.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> hexToInteger(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        // Above 0x0FFFFFFF the top four bits are in use and the shift would lose them. Leading
        // zeros do no harm, so the length is not limited.
        if (d < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    // The bits are kept as they are: FFFFFFFF becomes -1.
    return static_cast<int32_t>(value);
}

std::optional<int32_t> decimalToInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Collected as a magnitude in 64 bits, so -2147483648 fits on the way.
    int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so a long text stops before 64 bits overflow. 2147483648
        // passes here and is refused below unless it is negative.
        if (magnitude > int64_t{1} << 31)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace

std::optional<int32_t> textToInteger(std::string_view text)
{
    // "0x1E" is the same number as "$1E", but only right at the start.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return hexToInteger(text.substr(2));

    // Skips spaces but not tabs. " 0x1E" missed the test above, so it goes to the decimal reader
    // and fails at the x.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);
    if (text.front() == '$')
        return hexToInteger(text.substr(1));
    return decimalToInteger(text);
}

int32_t textToIntegerOr(std::string_view text, int32_t def)
{
    return textToInteger(text).value_or(def);
}

bool textToBool(std::string_view text, bool def)
{
    return textToIntegerOr(text, def ? 1 : 0) != 0;
}

std::string_view cutAtNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}
