// The signal handler only writes the signal's number into a socket pair; a
// QSocketNotifier reads it in the event loop and hands it on.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "apps/common/signal_watch.h"

namespace apps {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The handler's end of the socket pair; -1 while no watch is installed.
volatile sig_atomic_t handlerSocket = -1;

// Runs inside the signal: only async-signal-safe calls, errno kept.
extern "C" void noteSignal(int number) {
    const int savedErrno = errno;
    const int socket = handlerSocket;
    const auto byte = static_cast<unsigned char>(number);
    // Non-blocking: with the pipe full, a signal already waits to be read.
    if (socket >= 0 && write(socket, &byte, 1) < 0) {
        // Nothing to do in a signal handler; the earlier byte stands for it.
    }
    errno = savedErrno;
}

}  // namespace

struct SignalWatch::State {
    std::function<void(int)> onSignal;
    std::array<int, 2> sockets = {-1, -1};  // [0] read here, [1] written by the handler
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, kSignals.size()> previous{};
    std::array<bool, kSignals.size()> installed{};

    // Signals that came together are handed on as the first of them.
    void take() {
        unsigned char bytes[16];
        ssize_t n = 0;
        int first = 0;
        while ((n = read(sockets[0], bytes, sizeof bytes)) > 0) {
            if (first == 0) {
                first = bytes[0];
            }
        }
        if (first != 0) {
            onSignal(first);
        }
    }
};

SignalWatch::SignalWatch(std::function<void(int)> onSignal) : state_(std::make_unique<State>()) {
    state_->onSignal = std::move(onSignal);
    int fds[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) {
        // Without the pair the signals keep their default action.
        qWarning("cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    state_->sockets = {fds[0], fds[1]};
    handlerSocket = state_->sockets[1];
    state_->notifier = std::make_unique<QSocketNotifier>(state_->sockets[0], QSocketNotifier::Read);
    State* state = state_.get();
    QObject::connect(state_->notifier.get(), &QSocketNotifier::activated,
                     [state] { state->take(); });

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (sigaction(kSignals[i], nullptr, &state_->previous[i]) != 0 ||
            state_->previous[i].sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        state_->installed[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

SignalWatch::~SignalWatch() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (state_->installed[i]) {
            sigaction(kSignals[i], &state_->previous[i], nullptr);
        }
    }
    handlerSocket = -1;
    state_->notifier.reset();
    for (const int fd : state_->sockets) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

std::span<const int> SignalWatch::watched() {
    return kSignals;
}

}  // namespace apps
