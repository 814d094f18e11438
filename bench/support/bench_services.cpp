/*
 * Swaps the message boxes of the production services for the caller's recording ones, and runs a
 * measurement inside a QApplication, turning a standard exception into an exit status.
 */
#include "bench_services.h"

#include <QApplication>
#include <cstdio>
#include <exception>

#include "figure_report.h"
#include "offscreen.h"

namespace bench {

console::Services benchServices(forms::RecordingMessageBoxes& messages) {
    console::Services services = console::productionServices();
    // Only the address is kept, so messages must outlive each use of the returned services.
    services.messages = &messages;
    return services;
}

int runWithApplication(int argc, char** argv, const char* program,
                       const std::function<int()>& measure) {
    // Has to precede the QApplication, which reads the platform choice while it is constructed.
    defaultToOffscreen();
    try {
        QApplication app(argc, argv);
        return measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return kCannotMeasure;
    }
}

}  // namespace bench
