#include "scratch_config.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace bench {

ScratchConfigHome::ScratchConfigHome() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/tq8_bench_XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder from " + pattern);
    }
    path_ = name.data();
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        hadValue_ = true;
        oldValue_ = old;
    }
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
}

ScratchConfigHome::~ScratchConfigHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    if (hadValue_) {
        setenv("XDG_CONFIG_HOME", oldValue_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

void ScratchConfigHome::mapPort(int port, const std::string& device) const {
    const std::filesystem::path folder = std::filesystem::path(path_) / "pcomm";
    std::filesystem::create_directories(folder);
    const std::filesystem::path entry = folder / ("COM" + std::to_string(port));
    std::error_code ignored;
    std::filesystem::remove(entry, ignored);
    std::filesystem::create_symlink(device, entry);
}

void defaultToOffscreen() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

}  // namespace bench
