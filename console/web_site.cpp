/*
 * Joins the browser's path and the address into one command line, passes it to the program starter
 * and drops the result, so callers learn nothing of a failed start.
 */
#include "console/web_site.h"

#include "win/shell_execute.h"

namespace console {

namespace {

constexpr std::string_view kBrowserPath = "C:\\Program Files\\Internet Explorer\\iexplore.exe ";

}  // namespace

std::string webSiteCommandLine(std::string_view address) {
    std::string line(kBrowserPath);
    line += ' ';
    line += address;
    line += ' ';
    return line;
}

void startWebSite(win::ProgramStartService& programs, std::string_view address) {
    static_cast<void>(programs.Shell(webSiteCommandLine(address), win::SW_SHOWNOACTIVATE));
}

}  // namespace console
