// The auto-find front end: the hidden button Command1 starts a detection on
// the window's serial-port object; the window logs each of the detector's
// events and selects the port and rate of an answer in the port panel.
#pragma once

#include <memory>

#include "forms/event_pump.h"
#include "link/auto_comm.h"

namespace console {

class frmMain;

// The pump the window hands its detectors. The detector opens and closes the
// port behind the port panel's back; before the window's pending events run
// (a click among them), the panel's buttons are brought in line with it.
class PortPanelPump : public forms::EventPump {
  public:
    // inner: the pump that runs the events; none: nothing runs.
    PortPanelPump(frmMain& window, forms::EventPump* inner) : window_(window), inner_(inner) {}
    void DoEvents() override;

  private:
    frmMain& window_;
    forms::EventPump* inner_;
};

// A detector whose four events the window handles; not yet prepared.
std::unique_ptr<serial::cAutoComm> newDetector(frmMain& window);

// Command1's click: clears the controls it names, builds the probe, disables
// itself, stores the detection's request code, and starts a new detector on
// the window's serial-port object and its detection timer.
void Command1_Click(frmMain& window);

}  // namespace console
