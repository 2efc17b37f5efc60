#pragma once

#include <QApplication>
#include <QByteArray>
#include <QTest>

#include <cstdio>
#include <sys/types.h>

// A private X server (Xvfb) for tests that must render through a real window system. Start it
// before the application object exists; it picks a free display and sets DISPLAY.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // Starts Xvfb with one screen of the given geometry ("1280x800x24"), on the display number
    // given or, for -1, on a free one; false when it fails.
    bool start(const char *screenGeometry, int displayNumber = -1);
    // Ends the server and waits for it (the destructor does too).
    void stop();
    QByteArray display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QByteArray m_display;
};

// The main() of a Qt Test class that renders on a private X server: starts Xvfb, then the
// application on the xcb platform, then runs the test.
template <typename Test>
int execTestOnXvfb(int argc, char **argv)
{
    XvfbServer server;
    if (!server.start("1280x800x24")) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
