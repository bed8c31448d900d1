// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the watcher's pipe, for the handler.
volatile sig_atomic_t g_writeEnd = -1;
// Indexed by signal number; an entry is meaningful only for the numbers listed in m_signals.
struct sigaction g_former[NSIG];

extern "C" void onExitSignal(int number)
{
    // The handler can interrupt code that is about to check errno, and write may change it.
    const int saved = errno;
    const int fd = g_writeEnd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(number);
        // a full pipe already holds a signal to read: this one may go
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

ExitSignals::ExitSignals(std::initializer_list<int> signalNumbers, QObject *parent)
    : QObject(parent)
{
    // A second watcher stops here with m_pipe still at -1, so its destructor leaves the first
    // one's g_writeEnd alone.
    if (g_writeEnd >= 0 || ::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Set before any handler is installed, since a handler that finds -1 drops its signal.
    g_writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ExitSignals::readPipe);

    struct sigaction action = {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_watching = true;
    for (const int number : signalNumbers) {
        if (m_count == static_cast<int>(std::size(m_signals)) || number <= 0 || number >= NSIG
            || ::sigaction(number, &action, &g_former[number]) != 0) {
            m_watching = false;
            continue;
        }
        m_signals[m_count++] = number;
    }
}

ExitSignals::~ExitSignals()
{
    // The former handlers return before the pipe closes, so no later signal writes to a closed
    // descriptor.
    for (int i = 0; i < m_count; ++i)
        ::sigaction(m_signals[i], &g_former[m_signals[i]], nullptr);
    if (m_pipe[0] < 0)
        return;
    g_writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void ExitSignals::readPipe()
{
    unsigned char numbers[16];
    ssize_t got;
    // The read end is non-blocking, so an empty pipe gives -1 and ends the loop; 20 waiting bytes
    // come as 16, then 4.
    while ((got = ::read(m_pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            emit received(numbers[i]);
    }
}
