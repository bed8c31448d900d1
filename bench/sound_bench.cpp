// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound costs, measured on SDL's disk driver (44.1 kHz, 1024-frame
// buffers, so one buffer lasts 23.2 ms):
//  - latency: from playEffect to the effect's first audible sample, over many
//    tries spread across the buffer cycle. It is taken where the mixer hands
//    each buffer to the driver (a hook on the mixer's output), and also where the buffer
//    shows up in the driver's file; the file lags, because the driver writes
//    it through the C library's buffer, which holds every other block back
//    until the next one;
//  - CPU: the share of one core the whole process uses while the music plays,
//    against the same time with the output open and silent;
//  - commands under slow rendering: how long the window's thread spends in an
//    effect's play and the music's stop and play while SDL's audio thread
//    holds the audio lock for 20 ms of every 23 ms buffer (a hook on the output
//    that sleeps), as a piece that the synthesiser barely keeps up with would
//    hold it; and how long closing every player takes then.
// Goals: latency within one buffer (about 25 ms), music at most 5 % of a core,
// the commands and the closing within a frame (16 ms) whatever the rendering.

#include "SoundPlayers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "SoundMixer.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Set by the bench before a play; the hook on the output, on SDL's audio thread,
// notes when and where in its buffer the first audible sample came.
std::atomic<bool> g_armed{false};
std::atomic<bool> g_heard{false};
std::atomic<int64_t> g_heardAt{0}; // nanoseconds of Clock
std::atomic<int> g_heardFrame{0};

void postMix(void *, int16_t *samples, int frames)
{
    if (!g_armed.load())
        return;
    for (int i = 0; i < frames * 2; i += 2) {
        if (std::abs(int(samples[i])) > 64) {
            g_heardAt.store(Clock::now().time_since_epoch().count());
            g_heardFrame.store(i / 2);
            g_armed.store(false);
            g_heard.store(true);
            return;
        }
    }
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Reads what the disk driver has appended to its file so far.
class OutputTail
{
public:
    explicit OutputTail(const QString &path) : m_file(path) {}

    // Whether an audible sample has arrived since the last call; its frame
    // offset within the new data is put in frameAt.
    bool audibleArrived(size_t &frameAt)
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
            return false;
        m_pending += m_file.readAll();
        const qsizetype whole = m_pending.size() / 4 * 4;
        const auto *samples = reinterpret_cast<const int16_t *>(m_pending.constData());
        bool found = false;
        for (qsizetype i = 0; i < whole / 2; i += 2) {
            if (std::abs(int(samples[i])) > 64) {
                frameAt = size_t(i / 2);
                found = true;
                break;
            }
        }
        m_pending.remove(0, whole);
        return found;
    }

private:
    QFile m_file;
    QByteArray m_pending;
};

void measureLatency(const QString &programDir, const QTemporaryDir &dir)
{
    const QString outPath = dir.filePath("latency.raw");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outPath));
    SoundPlayers sound;
    if (!sound.openEffects(programDir)) {
        std::printf("latency: the effects did not open from %s\n", qPrintable(programDir));
        std::exit(1);
    }
    runEvents(200);
    OutputTail tail(outPath);
    size_t ignored = 0;
    tail.audibleArrived(ignored);

    SoundMixer::setTap(postMix, nullptr);

    std::vector<double> mixed, inFile;
    for (int trial = 0; trial < 60; ++trial) {
        // start at different points of the buffer cycle
        runEvents(150 + (trial * 7) % 23);
        tail.audibleArrived(ignored);

        g_heard.store(false);
        g_armed.store(true);
        const auto t0 = Clock::now();
        sound.playEffect(Effect::Put);
        size_t frame = 0;
        bool seenInFile = false;
        while (!seenInFile || !g_heard.load()) {
            if (Clock::now() - t0 > std::chrono::seconds(1)) {
                std::printf("latency: no sound within a second\n");
                std::exit(1);
            }
            if (!seenInFile && tail.audibleArrived(frame)) {
                seenInFile = true;
                inFile.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        // the buffer starts to sound as the driver takes it; the sample comes
        // that many frames into it
        const auto heardAt = Clock::time_point(Clock::duration(g_heardAt.load()));
        mixed.push_back(std::chrono::duration<double, std::milli>(heardAt - t0).count() +
                        1000.0 * g_heardFrame.load() / 44100.0);
    }
    SoundMixer::setTap(nullptr, nullptr);

    auto report = [](const char *what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double x : v)
            sum += x;
        std::printf("  %-38s mean %5.1f ms  median %5.1f ms  95%% %5.1f ms  max %5.1f ms\n", what,
                    sum / double(v.size()), v[v.size() / 2], v[v.size() * 95 / 100], v.back());
    };
    std::printf("playEffect(Put) to its first audible sample, %zu tries (one buffer = %.1f ms):\n", mixed.size(),
                1024 * 1000.0 / 44100);
    report("handed to the driver", mixed);
    report("seen in the driver's file", inFile);
}

void measureCpu(const QString &programDir)
{
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    SoundPlayers sound;
    if (!sound.openMusic(programDir + "/Clouds.mid")) {
        std::printf("cpu: Clouds.mid did not open\n");
        std::exit(1);
    }

    auto share = [](int ms) {
        const double cpu0 = cpuSeconds();
        const auto t0 = Clock::now();
        runEvents(ms);
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        return 100.0 * (cpuSeconds() - cpu0) / wall;
    };
    const double idle = share(5000);
    sound.music.play();
    runEvents(500); // past the start
    const double music = share(15000);
    std::printf("CPU of the whole process, share of one core:\n");
    std::printf("  output open, silent                    %5.2f %%\n", idle);
    std::printf("  Clouds.mid playing (15 s)              %5.2f %%\n", music);
}

void slowMix(void *, int16_t *, int)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void measureCommandsUnderSlowRendering(const QString &programDir)
{
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    SoundPlayers sound;
    if (!sound.openEffects(programDir) || !sound.openMusic(programDir + "/Clouds.mid")) {
        std::printf("commands: the players did not open from %s\n", qPrintable(programDir));
        std::exit(1);
    }
    sound.music.play();
    runEvents(500);
    SoundMixer::setTap(slowMix, nullptr);
    runEvents(100);

    std::vector<double> commands;
    for (int trial = 0; trial < 60; ++trial) {
        runEvents(40 + (trial * 7) % 23);
        const auto t0 = Clock::now();
        sound.playEffect(Effect::Put);
        sound.music.stop();
        sound.music.play();
        commands.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const auto t0 = Clock::now();
    sound.closeAll();
    const double closing = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    SoundMixer::setTap(nullptr, nullptr);

    std::sort(commands.begin(), commands.end());
    std::printf("Window's thread while the audio thread holds its lock 20 ms of every buffer:\n");
    std::printf("  playEffect(Put), music stop and play   median %6.3f ms  95%% %6.3f ms  max %6.3f ms\n",
                commands[commands.size() / 2], commands[commands.size() * 95 / 100], commands.back());
    std::printf("  closing every player                   %6.3f ms\n", closing);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString programDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUORVEL_RUNTIME_DIR);
    qputenv("SDL_AUDIODRIVER", "disk");
    QTemporaryDir dir;
    measureLatency(programDir, dir);
    measureCpu(programDir);
    measureCommandsUnderSlowRendering(programDir);
    return 0;
}
