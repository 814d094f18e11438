// SIGTERM, SIGINT and SIGHUP end the program as closing its windows does:
// the main window's unload closes the serial port, so the line is left
// without its exclusive-use flag for whoever opens it next.
//
// The signal reaches the event loop through a SignalWatch, and the shutdown
// runs there. An open message box is answered first and its nested event
// loop left to unwind, so that no handler finds its window closed under it
// when its box returns; then every window is closed and the event loop ends with status 128 + the
// signal's number, as a shell reports a program ended by that signal. A
// signal taken before the event loop runs (while the first window is shown)
// acts once it runs.
#pragma once

#include <QObject>
#include <QTimer>

#include "apps/common/signal_watch.h"

namespace apps {

class TerminationSignals : public QObject {
  public:
    // Watches the signals (SignalWatch::watched()); a signal ignored when the
    // program started (as nohup leaves SIGHUP) stays ignored. One object at
    // a time; needs the application object.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the earlier handlers back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    void takeSignal(int number);
    void shutDownStep();

    int signal_ = 0;       // the first signal taken; 0 while none
    int stepsWaited_ = 0;  // steps spent waiting for nested event loops to end
    QTimer retry_;
    SignalWatch watch_;  // last: no signal is handed on before the rest stands
};

}  // namespace apps
