// Message boxes written to standard error instead of shown, for runs without
// anyone at the screen (TQ8_MESSAGE_LOG set in the environment): a modal box
// there would wait for ever.
#pragma once

#include "forms/message_box.h"

namespace apps {

class LoggedMessageBoxes : public forms::MessageBoxService {
  public:
    // Each box as one line "title: text", answered at once.
    void show(const forms::MessageBoxRequest& request) override;
};

// The boxes the program shows: logged when TQ8_MESSAGE_LOG is set, else `real`.
forms::MessageBoxService* chooseMessageBoxes(forms::MessageBoxService* real);

}  // namespace apps
