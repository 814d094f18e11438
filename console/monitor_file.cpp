#include "console/monitor_file.h"

#include <cstdio>
#include <memory>

#include "win/user_folders.h"

namespace console {

std::string monitorFilePath() {
    return win::dataHome() + "/dtat/ccc.txt";
}

bool writeMonitorFile(const std::string& path, std::string_view text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               &std::fclose);
    if (!file) {
        return false;
    }
    constexpr std::string_view kLineEnd = "\r\n";
    return std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), file.get()) == kLineEnd.size();
}

}  // namespace console
