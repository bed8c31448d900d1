/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Preloaded into the game by bench/orca_turns.sh: the seed of every new
 * game is fixed, so that two builds of the game deal the same balls and a
 * measure plays the same keys on both. The game seeds from the wall clock
 * read just before the steady clock; the wall clock gives a constant and
 * the steady clock's next reading on that thread 0. Every other reading of
 * the steady clock (Qt's timers) is the true one. */
#include <stdint.h>
#include <time.h>

static __thread int seeding;

int64_t _ZNSt6chrono3_V212system_clock3nowEv(void);
int64_t _ZNSt6chrono3_V212steady_clock3nowEv(void);

int64_t _ZNSt6chrono3_V212system_clock3nowEv(void)
{
    seeding = 1;
    return INT64_C(1234567890123456789);
}

int64_t _ZNSt6chrono3_V212steady_clock3nowEv(void)
{
    struct timespec now;
    if (seeding) {
        seeding = 0;
        return 0;
    }
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}
