// Starting the browser on the second web address.
#pragma once

#include <string>
#include <string_view>

#include "win/program_start.h"

namespace console {

// The browser's path (with its trailing blank), one more blank, the address
// and one blank.
std::string webSiteCommandLine(std::string_view address);

// Starts that command line in a window of normal size and place that does
// not take the focus. A browser that is not at its path starts nothing, and
// nothing is shown; the task identifier is not read.
void startWebSite(win::ProgramStartService& programs, std::string_view address);

}  // namespace console
