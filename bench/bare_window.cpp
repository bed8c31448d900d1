// A bare Qt window with one widget, the yardstick for the main window's
// start-up. Run by window_bench as: bare_window --t0=<CLOCK_MONOTONIC ns>,
// taken just before it was started. Prints one line,
//   RESULT frame_ms=<t0 to the first painted frame> hwm_kb=<VmHWM> platform=<name>
// and quits.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long peakKb()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

// Notes the end of the first paint pass of a window: a zero timer queued
// from its first paint event runs once the whole pass has been painted and
// flushed.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, long long t0) : m_window(window), m_t0(t0) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                const double ms = double(monotonicNs() - m_t0) / 1e6;
                std::printf("RESULT frame_ms=%.2f hwm_kb=%ld platform=%s\n", ms, peakKb(),
                            qPrintable(QGuiApplication::platformName()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    long long m_t0;
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    long long t0 = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--t0=", 5) == 0)
            t0 = std::atoll(argv[i] + 5);
    }
    if (t0 <= 0) {
        std::fprintf(stderr, "usage: bare_window --t0=<CLOCK_MONOTONIC nanoseconds>\n");
        return 2;
    }

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bare window"), &window));

    FirstFrame probe(&window, t0);
    app.installEventFilter(&probe);
    QTimer::singleShot(30000, &app, [] {
        std::fprintf(stderr, "bare_window: no frame painted in 30 s\n");
        std::_Exit(3);
    });
    window.show();
    return app.exec();
}
