// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The clock that reseeds the generator at every new game.
class SeedClock
{
public:
    virtual ~SeedClock() = default;
    virtual uint64_t seed() = 0;
};

// The program's single pseudo-random generator.
class RandomGenerator
{
public:
    virtual ~RandomGenerator() = default;
    virtual void reseed(uint64_t seed) = 0;
    // A uniformly distributed integer from 0 to n - 1; n >= 1.
    virtual int32_t below(int32_t n) = 0;
};

// The program's defaults: the wall clock's nanoseconds and a Mersenne twister.
class SystemSeedClock : public SeedClock
{
public:
    uint64_t seed() override;
};

class MersenneGenerator : public RandomGenerator
{
public:
    explicit MersenneGenerator(uint64_t seed = 5489u) : m_engine(seed) {}
    void reseed(uint64_t seed) override;
    int32_t below(int32_t n) override;

private:
    std::mt19937_64 m_engine;
};
