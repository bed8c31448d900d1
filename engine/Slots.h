// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed row of N slots that the game counts from 1 (next balls 1 to 5,
// table places 1 to 4). Indexes outside 1..N are a programming error.
template <typename T, std::size_t N>
class Slots
{
public:
    T &operator[](int k)
    {
        assert(k >= 1 && k <= static_cast<int>(N));
        return m_slots[static_cast<std::size_t>(k - 1)];
    }
    const T &operator[](int k) const
    {
        assert(k >= 1 && k <= static_cast<int>(N));
        return m_slots[static_cast<std::size_t>(k - 1)];
    }
    void fill(const T &value) { m_slots.fill(value); }
    static constexpr int size() { return static_cast<int>(N); }

    bool operator==(const Slots &other) const { return m_slots == other.m_slots; }
    bool operator!=(const Slots &other) const { return m_slots != other.m_slots; }

private:
    std::array<T, N> m_slots{};
};
