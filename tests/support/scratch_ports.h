// Pseudo-terminals as serial ports, for tests and benchmarks: a private
// $XDG_CONFIG_HOME whose pcomm folder maps port numbers to devices, and a
// pseudo-terminal whose master side the caller keeps.
#pragma once

#include <cstdint>
#include <string>

namespace tq8test {

// A fresh, empty $XDG_CONFIG_HOME (with its pcomm folder) for as long as the
// object lives; then removed, and the variable's old value put back.
class ConfigHome {
  public:
    // Throws std::runtime_error when the folder cannot be made.
    ConfigHome();
    ~ConfigHome();
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

    const std::string& path() const { return path_; }
    // pcomm/COM<port> inside the folder.
    std::string entryPath(std::int32_t port) const;
    // COM<port> as a symbolic link to target, replacing an earlier entry.
    void linkPort(std::int32_t port, const std::string& target) const;
    // COM<port> as a file holding content.
    void writePort(std::int32_t port, const std::string& content) const;

  private:
    std::string path_;
    std::string savedXdg_;
    bool hadXdg_ = false;
};

// One pseudo-terminal; only the master side stays open, non-blocking.
// slavePath is empty when none could be made.
struct Pty {
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int master = -1;
    std::string slavePath;
};

}  // namespace tq8test
