#include "forms/qt_event_pump.h"

#include <QCoreApplication>

namespace forms {

void QtEventPump::DoEvents() {
    // Timers, input and posted events that are due now; no waiting for more.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace forms
