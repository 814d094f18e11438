#include "apps/common/termination_signals.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QWidget>

namespace apps {

namespace {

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

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent), watch_([this](int number) { takeSignal(number); }) {
    retry_.setInterval(kStepMs);
    connect(&retry_, &QTimer::timeout, this, [this] { shutDownStep(); });
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::takeSignal(int number) {
    if (signal_ == 0) {
        signal_ = number;
    }
    // Further signals while the shutdown runs change nothing.
    if (!retry_.isActive()) {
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
