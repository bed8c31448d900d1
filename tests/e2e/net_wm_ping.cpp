// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window whether its program still answers, as a window manager
// does: sends it _NET_WM_PING and waits for the reply on the root window.
//
//     net_wm_ping WINDOW TIMEOUT_MS
//
// Prints the time to the answer in milliseconds; the exit status is 0 for
// an answer within TIMEOUT_MS, 1 for none, 2 for a usage or X error.
#include "xcb_atom.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: net_wm_ping WINDOW TIMEOUT_MS\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const long timeoutMs = std::strtol(argv[2], nullptr, 10);
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        return 2;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    // The reply goes to the root for those that listen there for the root's
    // structure (Qt) or its children's (the masks the ping's rules name) or
    // redirect them (the window manager): a listener of structure beside a
    // window manager sees it too.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = ping;
    event.data.data32[1] = 0x5151; // the time stamp, given back with the answer
    event.data.data32[2] = window;
    const auto sent = std::chrono::steady_clock::now();
    xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(c);

    for (;;) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const bool answer = (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE
                && reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[0] == ping
                && reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[1] == 0x5151
                && reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[2] == window;
            if (e->response_type == 0)
                std::fprintf(stderr, "net_wm_ping: X error %d\n", reinterpret_cast<xcb_generic_error_t *>(e)->error_code);
            std::free(e);
            if (answer) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
                std::printf("%ld\n", static_cast<long>(ms));
                xcb_disconnect(c);
                return ms <= timeoutMs ? 0 : 1;
            }
        }
        if (xcb_connection_has_error(c))
            return 2;
        const long left = timeoutMs - std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
        if (left <= 0) {
            std::printf("none\n");
            xcb_disconnect(c);
            return 1;
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
}
