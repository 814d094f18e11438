#include "bench_services.h"

namespace bench {

console::Services benchServices(forms::RecordingMessageBoxes& messages) {
    console::Services services = console::productionServices();
    services.messages = &messages;
    return services;
}

}  // namespace bench
