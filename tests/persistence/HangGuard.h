// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

// A FIFO opened for reading waits for a writer for good: should the code
// under test wait, the test ends with the alarm instead of hanging the run.
struct HangGuard
{
    HangGuard() { ::alarm(60); }
    ~HangGuard() { ::alarm(0); }
};
