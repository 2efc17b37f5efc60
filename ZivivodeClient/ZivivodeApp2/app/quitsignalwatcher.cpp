#include "quitsignalwatcher.h"

#include "app/startup.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSocket[2] = {-1, -1};
volatile sig_atomic_t requested = 0; // the first signal
bool watcherMade = false; // one watcher at a time
const int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int signalNumber)
{
    // Only async-signal-safe work here: the event loop reads the number and quits.
    if (requested == 0)
        requested = signalNumber;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[1], &byte, 1);
}

} // namespace

bool QuitSignalWatcher::installHandlers()
{
    if (signalSocket[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) {
            signalSocket[0] = signalSocket[1] = -1;
            return false;
        }
        ::fcntl(signalSocket[1], F_SETFL, ::fcntl(signalSocket[1], F_GETFL) | O_NONBLOCK);
    }
    for (const int signalNumber : watchedSignals) {
        // A signal the launcher was started to ignore (nohup) stays ignored.
        struct sigaction previous = {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0
            && (previous.sa_handler == SIG_IGN || previous.sa_handler == onSignal))
            continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signalNumber, &action, nullptr);
    }
    return true;
}

int QuitSignalWatcher::requestSignal()
{
    return requested;
}

QuitSignalWatcher::QuitSignalWatcher(QObject *parent)
    : QObject(parent)
{
    if (watcherMade || !installHandlers()) {
        qCWarning(lcMain) << "Cannot watch for quit requests";
        return;
    }
    watcherMade = true;
    m_notifier = new QSocketNotifier(signalSocket[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignalWatcher::onReadable);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    if (!m_notifier)
        return;
    watcherMade = false;
    for (const int signalNumber : watchedSignals) {
        struct sigaction current = {};
        if (::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == onSignal)
            ::signal(signalNumber, SIG_DFL);
    }
}

void QuitSignalWatcher::onReadable()
{
    unsigned char byte = 0;
    if (::read(signalSocket[0], &byte, 1) != 1)
        return;
    emit quitRequested(byte);
}
