#include "apps/common/message_log.h"

#include <QtGlobal>
#include <cstdio>

namespace apps {

void LoggedMessageBoxes::show(const forms::MessageBoxRequest& request) {
    std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.text.c_str());
    std::fflush(stderr);
}

forms::MessageBoxService* chooseMessageBoxes(forms::MessageBoxService* real) {
    static LoggedMessageBoxes logged;
    return qEnvironmentVariableIsSet("TQ8_MESSAGE_LOG") ? &logged : real;
}

}  // namespace apps
