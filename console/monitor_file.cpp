#include "console/monitor_file.h"

#include "win/replace_file.h"
#include "win/user_folders.h"

namespace console {

std::string monitorFilePath() {
    return win::dataHome() + "/dtat/ccc.txt";
}

bool writeMonitorFile(const std::string& path, std::string_view text) {
    std::string bytes(text);
    bytes += "\r\n";
    return win::replaceFile(path, bytes);
}

}  // namespace console
