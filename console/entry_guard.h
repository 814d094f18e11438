// Every event handler that can reach the serial-port routines runs through
// runGuarded: a missing library or routine must never unwind through the
// event loop. It is reported once in a message box, and the program ends
// with a non-zero status.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "console/services.h"
#include "link/pcomm_api.h"

namespace console {

inline constexpr int kExitBindingError = 3;

// Shows the box and asks the application to quit with kExitBindingError;
// later guarded handlers then do nothing.
void reportBindingError(Services& services, const std::string& title, const std::string& what);
bool bindingFailed();
// Forgets an earlier failure; for test programs that build several windows.
void clearBindingFailure();

template <typename Fn>
void runGuarded(Services& services, const std::string& title, Fn&& fn) {
    if (bindingFailed()) {
        return;
    }
    try {
        std::forward<Fn>(fn)();
    } catch (const serial::PcommBindingError& e) {
        reportBindingError(services, title, e.what());
    }
}

}  // namespace console
