// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntegerCase
{
    std::string text;
    int32_t expected; // what reading with the default 50 gives
};

// A stored text turns into a number only when the whole of it is one; any
// other text gives the default, without an error.
TEST(StoreText, IntegerRule)
{
    const IntegerCase cases[] = {
        {"42", 42},
        {"0x1E", 30},
        {"0X1e", 30},
        {"$1E", 30},
        {"$1e", 30},
        {"   42", 42},
        {"  $1E", 30},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"0xffffffff", -1},
        {"$80000000", INT32_MIN},
        {"$000000001", 1},
        {"0", 0},
        // not integers: the default
        {"", 50},
        {"42 ", 50},
        {"+ 42", 50},
        {"-$5", 50},
        {"+$5", 50},
        {"0x", 50},
        {"$", 50},
        {"0x-5", 50},
        {" 0x1E", 50},
        {"00x1", 50},
        {"abc", 50},
        {"-", 50},
        {"+", 50},
        {"   ", 50},
        {"\t42", 50},
        {"42\t", 50},
        {"4 2", 50},
        {"2147483648", 50},
        {"-2147483649", 50},
        {"99999999999999999999", 50},
        {"$100000000", 50},
        {"$1G", 50},
        {"1.5", 50},
        {"1e3", 50},
        {std::string("4\0" "2", 3), 50},
    };
    for (const IntegerCase &c : cases)
        EXPECT_EQ(textToIntegerOr(c.text, 50), c.expected) << '"' << c.text << '"';
}

// A boolean is true for any integer but 0; a text that is no integer gives
// the default.
TEST(StoreText, BooleanRule)
{
    struct Case
    {
        const char *text;
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {"1", false, true},  {"2", false, true},   {"-1", false, true}, {"$FF", false, true},
        {"0", true, false},  {"$0", true, false},  {"0x0", true, false}, {"-0", true, false},
        {"yes", true, true}, {"yes", false, false}, {"", true, true},    {"", false, false},
        {"true", false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textToBool(c.text, c.def), c.expected) << '"' << c.text << "\" default " << c.def;
}

TEST(StoreText, TextEndsAtFirstNul)
{
    EXPECT_EQ(cutAtNul(std::string_view("ab\0cd", 5)), "ab");
    EXPECT_EQ(cutAtNul(std::string_view("\0cd", 3)), "");
    EXPECT_EQ(cutAtNul("abc"), "abc");
}

} // namespace
