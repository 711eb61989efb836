#include "platform/QuitSignals.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vellomir {

namespace {

volatile std::sig_atomic_t received = 0;
int wakeEnds[2] = {-1, -1};

constexpr std::array<int, 3> kQuitSignals{SIGTERM, SIGHUP, SIGINT};

void OnQuitSignal(int signal) {
    received = signal;
    const char wake = 'q';
    // Async-signal-safe; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wakeEnds[1], &wake, 1);
}

} // namespace

void QuitSignals::Install() {
    if (wakeEnds[0] >= 0) {
        return;
    }
    if (::pipe2(wakeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakeEnds[0] = wakeEnds[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep file writes whole; the handler is taken away after the first signal.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kQuitSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

int QuitSignals::Received() {
    return received;
}

int QuitSignals::WakeDescriptor() {
    return wakeEnds[0];
}

} // namespace vellomir
