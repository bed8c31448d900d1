// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How the texts of the store and of saved games turn into numbers. Plain C++
// on bytes, so the same rule serves the store, the saved-game reader and the
// fuzzers.

// The integer a text stands for, or nothing when the text is not one:
// blanks first, then a sign and decimal digits within the signed 32-bit
// range, or "$" (or a leading "0x"/"0X") and hexadecimal digits that fit in
// 32 bits, taken as the bit pattern. Nothing may follow the digits.
std::optional<int32_t> textToInteger(std::string_view text);

// textToInteger, with def for a text that is no integer.
int32_t textToIntegerOr(std::string_view text, int32_t def);

// The integer rule with 1 or 0 standing for def; true for anything but 0.
bool textToBool(std::string_view text, bool def);

// The text up to its first NUL character.
std::string_view cutAtNul(std::string_view text);
