// The event pump over the Qt event loop of the calling (user-interface) thread.
#pragma once

#include "forms/event_pump.h"

namespace forms {

class QtEventPump : public EventPump {
  public:
    void DoEvents() override;
};

}  // namespace forms
