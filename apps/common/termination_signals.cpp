#include "apps/common/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <cstring>

namespace apps {

namespace {

// The handler's end of the socket pair; -1 while no object is installed.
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

// How long nested event loops (open boxes) get to unwind after the signal:
// steps of kStepMs, then the program ends from within them.
constexpr int kStepMs = 10;
constexpr int kMaxWaitSteps = 200;

// Answers every open modal box as its close button would, so that its nested
// event loop returns.
void answerOpenBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->done(QDialog::Rejected);
        } else {
            window->close();
        }
    }
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int fds[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) {
        // Without the pair the signals keep their default action.
        qWarning("cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    sockets_ = {fds[0], fds[1]};
    handlerSocket = sockets_[1];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { takeSignal(); });
    retry_.setInterval(kStepMs);
    connect(&retry_, &QTimer::timeout, this, [this] { shutDownStep(); });

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (sigaction(kSignals[i], nullptr, &previous_[i]) != 0 ||
            previous_[i].sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        installed_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed_[i]) {
            sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    handlerSocket = -1;
    notifier_.reset();
    for (const int fd : sockets_) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void TerminationSignals::takeSignal() {
    unsigned char bytes[16];
    ssize_t n = 0;
    while ((n = read(sockets_[0], bytes, sizeof bytes)) > 0) {
        if (signal_ == 0) {
            signal_ = bytes[0];
        }
    }
    // Further signals while the shutdown runs change nothing.
    if (signal_ != 0 && !retry_.isActive()) {
        shutDownStep();
    }
}

void TerminationSignals::shutDownStep() {
    // Showing the first window dispatches events before the program's event
    // loop runs; ending a loop that does not run yet would do nothing, so the
    // shutdown waits until it runs.
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (loopLevel == 0) {
        retry_.start();
        return;
    }
    answerOpenBoxes();
    // Inside a box's event loop a handler still waits for the box to return:
    // its window must not close under it.
    const bool nested = loopLevel > 1;
    if (nested && stepsWaited_ < kMaxWaitSteps) {
        ++stepsWaited_;
        retry_.start();
        return;
    }
    retry_.stop();
    // The status is the signal's, not that of the last window closing; and
    // with the loop told to end first, a box that closing a window opens
    // returns at once instead of waiting for someone to answer it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::exit(128 + signal_);
    if (!nested) {
        QApplication::closeAllWindows();
    }
    // Otherwise the windows are deleted once the event loop has ended, and
    // the serial-port object closes its port as it goes.
}

}  // namespace apps
