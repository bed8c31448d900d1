// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a player meets it, watched from the X server: the real
// quorvel (its first start, on a settings folder of its own, the music on)
// against the bare Qt window of the same size, in pairs, each start a
// process of its own; every ratio is the median of the pairs' own ratios.
//  1. start to the first pixels: from just before the process is started to
//     the moment most of its window's area on the screen differs from what
//     was there before it started; goal at most 1.2 x the bare window;
//  2. peak memory (VmHWM) after the window has been up for a while, the
//     music playing; goal at most 10 MB (2^20 bytes) over the bare window;
//  3. CPU of the whole process while it sits with the music playing;
//  4. closing: from the window manager's close request (WM_DELETE_WINDOW,
//     what Alt+F4 sends) to the end of the process; goal at most 1.5 x the
//     bare window.
// Needs an X server without a window manager (Xvfb), DISPLAY set:
//   x_window_bench [--runs=N] [--settle=S] [--size=PERCENT] [--temp=DIR] [--program=<path to quorvel>]...
// The program defaults to the quorvel beside this bench; naming several
// (another build's, to compare) measures them in turns with the bare window,
// with ratios against its runs. --size stores the window's size (100 is x1)
// before each start; without it the program picks the first start's size
// for the screen. The bare window takes the size of the program's window.
// The settings folders are made in DIR (/tmp unless given): on a memory file
// system the close's durable writes cost no wait for a disk.
// The screen must show nothing where the windows appear (no other copy of
// the program).

#include "BenchFigures.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace {

double msSince(long long t0)
{
    return double(monotonicNs() - t0) / 1e6;
}

void sleepMs(double ms)
{
    timespec ts {};
    ts.tv_sec = time_t(ms / 1000);
    ts.tv_nsec = long((ms - double(ts.tv_sec) * 1000) * 1e6);
    nanosleep(&ts, nullptr);
}

long procStatusKb(pid_t pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    }
    return 0;
}

// CPU time of all the process's threads so far, in ms, to the nanosecond
// (the scheduler's own account, where /proc/<pid>/stat counts 10 ms ticks).
double cpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
}

class Display
{
public:
    Display()
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            return;
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_screen->root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        xcb_flush(m_conn);
    }
    ~Display() { xcb_disconnect(m_conn); }

    bool ok() const { return m_screen != nullptr; }
    int width() const { return m_screen->width_in_pixels; }
    int height() const { return m_screen->height_in_pixels; }

    // The pixels of a rectangle of the screen, 32 bits each.
    std::vector<uint32_t> pixels(int x, int y, int w, int h)
    {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            m_conn,
            xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, int16_t(x), int16_t(y), uint16_t(w),
                          uint16_t(h), ~0u),
            nullptr);
        std::vector<uint32_t> out;
        if (!reply)
            return out;
        const auto *data = reinterpret_cast<const uint32_t *>(xcb_get_image_data(reply));
        out.assign(data, data + xcb_get_image_data_length(reply) / 4);
        free(reply);
        return out;
    }

    // The next top-level window mapped, or 0 when none came in time.
    xcb_window_t nextMapped(long long deadline)
    {
        while (monotonicNs() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_conn);
            if (!event) {
                sleepMs(0.2);
                continue;
            }
            xcb_window_t window = 0;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->event == m_screen->root && !map->override_redirect)
                    window = map->window;
            }
            free(event);
            if (window)
                return window;
        }
        return 0;
    }

    bool geometry(xcb_window_t window, int &x, int &y, int &w, int &h)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr);
        if (!g)
            return false;
        x = g->x;
        y = g->y;
        w = g->width;
        h = g->height;
        free(g);
        return true;
    }

    // What a window manager sends when the player closes the window (Alt+F4).
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_delete;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(m_conn);
    }

    void drainEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn))
            free(event);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : 0;
        free(reply);
        return a;
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_delete = 0;
};

struct Run
{
    int width = 0; // the window's size on the screen
    int height = 0;
    double frameMs = 0;
    double peakMb = 0;
    double cpuShare = 0; // % of one core while settled
    double closeMs = 0;
};

// Starts the program, waits for its first pixels, lets it settle, reads its
// memory and CPU, asks it to close and waits for its end. False on failure.
bool measure(Display &x, const std::vector<std::string> &command, const std::vector<std::string> &extraEnv,
             double settleSeconds, Run &run)
{
    x.drainEvents();
    const std::vector<uint32_t> before = x.pixels(0, 0, x.width(), x.height());

    // the extra values replace the environment's own of the same names
    std::vector<std::string> envText;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(extraEnv.begin(), extraEnv.end(),
                         [&name](const std::string &extra) { return extra.rfind(name, 0) == 0; }))
            envText.push_back(entry);
    }
    envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char *> envp;
    for (std::string &e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long t0 = monotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return false;
    }
    auto abandon = [pid](const char *why) {
        std::fprintf(stderr, "%s\n", why);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    };

    const long long deadline = t0 + 20000000000LL;
    const xcb_window_t window = x.nextMapped(deadline);
    int wx = 0, wy = 0, ww = 0, wh = 0;
    if (!window || !x.geometry(window, wx, wy, ww, wh))
        return abandon("no window was mapped");
    run.width = ww;
    run.height = wh;
    wx = std::clamp(wx, 0, x.width() - 1);
    wy = std::clamp(wy, 0, x.height() - 1);
    ww = std::min(ww, x.width() - wx);
    wh = std::min(wh, x.height() - wy);
    bool painted = false;
    while (monotonicNs() < deadline) {
        const std::vector<uint32_t> now = x.pixels(wx, wy, ww, wh);
        size_t changed = 0;
        for (int row = 0; row < wh && !now.empty(); ++row) {
            for (int col = 0; col < ww; ++col) {
                const uint32_t was = before[size_t(wy + row) * size_t(x.width()) + size_t(wx + col)];
                if ((now[size_t(row) * size_t(ww) + size_t(col)] & 0xffffff) != (was & 0xffffff))
                    ++changed;
            }
        }
        if (changed * 2 > size_t(ww) * size_t(wh)) {
            run.frameMs = msSince(t0);
            painted = true;
            break;
        }
        sleepMs(0.5);
    }
    if (!painted)
        return abandon("the window never showed its pixels");

    // the first seconds (the music starting) are over before CPU is counted
    sleepMs(1000);
    const double cpu0 = cpuMs(pid);
    const long long w0 = monotonicNs();
    sleepMs(settleSeconds * 1000);
    run.cpuShare = 100.0 * (cpuMs(pid) - cpu0) / msSince(w0);
    run.peakMb = double(procStatusKb(pid, "VmHWM")) / 1024.0;

    const long long t1 = monotonicNs();
    x.askToClose(window);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (msSince(t1) > 20000)
            return abandon("the window did not close");
        sleepMs(0.2);
    }
    run.closeMs = msSince(t1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", argv[0], status);
        return false;
    }
    return true;
}

struct Figures
{
    std::vector<double> frame, peak, cpu, close;
    // each run's against the bare window's of its pair
    std::vector<double> frameRatio, extraMb, closeRatio;
    int width = 0;
    int height = 0;
    void add(const Run &r)
    {
        frame.push_back(r.frameMs);
        peak.push_back(r.peakMb);
        cpu.push_back(r.cpuShare);
        close.push_back(r.closeMs);
        width = r.width;
        height = r.height;
    }
    void pair(const Run &r, const Run &bare)
    {
        frameRatio.push_back(r.frameMs / bare.frameMs);
        extraMb.push_back(r.peakMb - bare.peakMb);
        closeRatio.push_back(r.closeMs / bare.closeMs);
    }
    void print(const char *name) const
    {
        std::printf("  %-26s %4dx%-4d first pixels %7.1f ms   peak %6.1f MB   CPU %5.2f %%   close %6.1f ms\n", name,
                    width, height, median(frame), median(peak), median(cpu), median(close));
    }
};

std::string selfDir()
{
    const std::string self = selfPath();
    return self.empty() ? "." : std::filesystem::path(self).parent_path().string();
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 7;
    double settle = 3;
    int sizePercent = 0;
    std::string tempDir = "/tmp";
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(a.c_str() + 7));
        else if (a.rfind("--settle=", 0) == 0)
            settle = std::max(0.5, std::atof(a.c_str() + 9));
        else if (a.rfind("--size=", 0) == 0)
            sizePercent = std::clamp(std::atoi(a.c_str() + 7), 100, 800);
        else if (a.rfind("--temp=", 0) == 0)
            tempDir = a.substr(7);
        else if (a.rfind("--program=", 0) == 0)
            programs.push_back(a.substr(10));
    }
    if (programs.empty())
        programs.push_back(selfDir() + "/quorvel");
    Display x;
    if (!x.ok()) {
        std::fprintf(stderr, "x_window_bench needs an X server (DISPLAY)\n");
        return 2;
    }
    std::string pattern = tempDir + "/quorvel-xbench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string temp = pattern;
    const std::string bare = selfDir() + "/bare_window";
    const std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "QT_QPA_PLATFORM=xcb"};

    Figures bareFig;
    std::vector<Figures> figures(programs.size());
    int failures = 0;
    int serial = 0;
    for (int i = 0; i < runs; ++i) {
        for (size_t k = 0; k < programs.size(); ++k) {
            // a first start: a settings folder of its own, nothing stored
            // yet but the size asked for
            const std::string config = temp + "/config-" + std::to_string(++serial);
            if (sizePercent > 0) {
                std::filesystem::create_directories(config + "/Bramwick");
                std::ofstream(config + "/Bramwick/Quorvel.ini") << "[General]\nSize=" << sizePercent << "\n";
            }
            std::vector<std::string> mainEnv = env;
            mainEnv.push_back("XDG_CONFIG_HOME=" + config);
            mainEnv.push_back("XDG_DATA_HOME=" + config + "/data");
            Run program;
            Run yardstick;
            auto runProgram = [&] { return measure(x, {programs[k]}, mainEnv, settle, program); };
            auto runBare = [&] {
                const std::string size = "--size=" + std::to_string(figures[k].width) + "x" +
                                         std::to_string(figures[k].height);
                return measure(x, {bare, "--stay", size}, env, settle, yardstick);
            };
            // the bare window needs the program's size; once it is known,
            // every other pair starts with the bare window
            bool ok = false;
            if (figures[k].width == 0 || i % 2 == 0) {
                ok = runProgram();
                if (ok)
                    figures[k].add(program);
                ok = ok && runBare();
            } else {
                ok = runBare() && runProgram();
                if (ok)
                    figures[k].add(program);
            }
            if (!ok) {
                ++failures;
                continue;
            }
            bareFig.add(yardstick);
            figures[k].pair(program, yardstick);
        }
    }

    std::printf("The program as the X server sees it, music on, %d pairs of starts with the bare window of its size\n",
                runs);
    bareFig.print("bare window (one widget)");
    for (size_t k = 0; k < programs.size(); ++k) {
        const Figures &f = figures[k];
        std::printf("%s\n", programs[k].c_str());
        f.print("quorvel");
        if (f.frameRatio.empty())
            continue;
        const double frame = median(f.frameRatio);
        const double extra = median(f.extraMb);
        const double close = median(f.closeRatio);
        std::printf("    first pixels: %.2f x the bare window (%.1f ms against %.1f ms)   goal at most 1.2 x   %s\n",
                    frame, median(f.frame), median(bareFig.frame), verdict(frame <= 1.2));
        std::printf("    peak memory: %+.1f MB over the bare window (%.1f s of music)   goal at most +10 MB   %s\n",
                    extra, 1 + settle, verdict(extra <= 10.0));
        std::printf("    CPU at rest, music playing: %.2f %% of a core (bare window %.2f %%)\n", median(f.cpu),
                    median(bareFig.cpu));
        std::printf("    closing: %.2f x the bare window (%.1f ms against %.1f ms)   goal at most 1.5 x   %s\n", close,
                    median(f.close), median(bareFig.close), verdict(close <= 1.5));
    }
    std::error_code ignored;
    std::filesystem::remove_all(temp, ignored);
    if (failures > 0) {
        std::printf("\n%d pair(s) failed; their figures are missing\n", failures);
        return 1;
    }
    return 0;
}
