// SPDX-License-Identifier: GPL-3.0-or-later
// The store's integer rule against a second, independent reading of it built
// on std::from_chars; the two must agree on every text.
#include "StoreText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Reads digits after a prefix as a 32-bit pattern, so FFFFFFFF gives -1. The 64-bit value lets
// 100000000 be seen as too large, while leading zeros do no harm.
std::optional<int32_t> fromHex(std::string_view digits)
{
    if (digits.empty() || digits.front() == '-' || digits.front() == '+')
        return std::nullopt;
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc() || end != digits.data() + digits.size() || value > 0xFFFFFFFFu)
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> reference(std::string_view t)
{
    // Tested before spaces are skipped: " 0x1E" falls through to the decimal branch and fails at
    // the x, while "  $1E" still gives 30.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        return fromHex(t.substr(2));
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    if (t.empty())
        return std::nullopt;
    if (t.front() == '$')
        return fromHex(t.substr(1));
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // A digit must follow the sign, which rules out "+ 42" and "-$5".
    if (t.empty() || t.front() < '0' || t.front() > '9')
        return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, 10);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    // The negative side reaches one further, to -2147483648; negating in 64 bits keeps that value
    // from overflowing.
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                         : static_cast<int64_t>(magnitude));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<int32_t> got = textToInteger(text);
    const std::optional<int32_t> want = reference(text);
    if (got != want) {
        std::fprintf(stderr, "rule and reference disagree on %zu bytes\n", size);
        std::abort();
    }
    // With a default of true, a text that is no integer must give true, hence the 1; otherwise
    // only zero is false.
    if (textToBool(text, true) != (got.value_or(1) != 0))
        std::abort();
    return 0;
}
