// One console program per edition: the build names the edition (TQ8_EDITION,
// a line of apps/editions.txt) and this file picks its profile and carries
// its version resource.
#include <cstddef>

#include "apps/common/console_program.h"
#include "apps/editions/editions.h"
#include "apps/editions/version_section.h"

namespace {

constexpr std::size_t kColumn = apps::editionColumn(TQ8_EDITION);
static_assert(kColumn < apps::kEditionCount, "apps/editions.txt names an edition with no profile");

// Kept in the file though nothing reads it at run time: a section of its own
// that tools list without running the program.
[[gnu::used, gnu::retain, gnu::section(".tq8.version")]] constexpr auto kVersionResource =
    apps::versionSection<kColumn>();

}  // namespace

int main(int argc, char** argv) {
    return apps::runConsole(argc, argv, apps::allEditions()[kColumn]);
}
