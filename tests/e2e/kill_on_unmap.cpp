// SPDX-License-Identifier: GPL-3.0-or-later
// Closes a window as a window manager's close does (WM_DELETE_WINDOW) and
// kills its process with SIGKILL the moment the window leaves the screen,
// as a session that ends, or a machine switched off, would right after the
// player saw it go.
//
//     kill_on_unmap WINDOW PID
//
// Prints "killed" when the process was still running at the kill and
// "ended" when it had ended already; the exit status is 0 for either, 1
// when the window did not go within 15 s, 2 for a usage or X error.
#include "xcb_atom.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Whether the process runs (an ended one that nobody has waited for yet
// stays as a zombie, state Z, until its parent does).
bool running(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return false;
    const size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kill_on_unmap WINDOW PID\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto pid = static_cast<pid_t>(std::strtol(argv[2], nullptr, 10));
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) || pid <= 0) {
        std::fprintf(stderr, "kill_on_unmap: no X server, or no process\n");
        return 2;
    }
    // the window's own going, and its destruction with the connection
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, 50);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const int type = event->response_type & 0x7f;
            std::free(event);
            if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
                const bool wasRunning = running(pid);
                kill(pid, SIGKILL);
                std::printf("%s\n", wasRunning ? "killed" : "ended");
                xcb_disconnect(c);
                return 0;
            }
        }
        if (xcb_connection_has_error(c))
            break;
    }
    std::fprintf(stderr, "kill_on_unmap: the window did not go\n");
    xcb_disconnect(c);
    return 1;
}
