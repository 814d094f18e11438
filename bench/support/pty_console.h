// The real main window over the real platform services, its COM1 mapped to a
// pseudo-terminal of the benchmark's own, in a private per-user folder; the
// benchmark plays the module on the master side.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench_services.h"
#include "console/frm_main.h"
#include "console/logic/edition_profile.h"
#include "scratch_ports.h"

namespace bench {

class PtyConsole {
  public:
    // program heads the lines that say why a window could not be opened.
    explicit PtyConsole(const char* program);

    // The window of the edition over `services` (which the benchmark may
    // change before), shown, with station 1 typed and COM1 opened at 9600.
    // nullptr, after saying why on stderr, when that cannot be done.
    console::frmMain* open(const console::EditionProfile& profile);

    // The module's side of the line.
    int master() const { return pty_.master; }

    forms::RecordingMessageBoxes messages;
    console::Services services;

  private:
    const char* program_;
    tq8test::Pty pty_;
    tq8test::ConfigHome configHome_;
    std::unique_ptr<console::frmMain> window_;
};

// A control of the window by name; throws std::runtime_error when there is none.
template <typename T>
T& control(console::frmMain& window, std::string_view name) {
    T* found = window.control<T>(name);
    if (found == nullptr) {
        throw std::runtime_error("the window has no control " + std::string(name));
    }
    return *found;
}

// Chooses the list's entry that reads `entry`; throws when it has none.
void choose(console::frmMain& window, std::string_view list, std::string_view entry);

}  // namespace bench
