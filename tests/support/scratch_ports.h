// Pseudo-terminals as serial ports, for tests and benchmarks: a private
// $XDG_CONFIG_HOME whose pcomm folder maps port numbers to devices, and a
// pseudo-terminal whose master side the caller keeps.
//
// No test may open a real serial line of the machine it runs on (opening one
// raises its modem lines), and libpcomm tries every number from COM1 to
// COM100 when it lists the ports. So the folder starts with every number
// blocked: an entry that names no device is refused and never falls back to
// the built-in numbering. linkPort then opens one number to a line of the
// test's own.
#pragma once

#include <cstdint>
#include <string>

namespace tq8test {

// A fresh $XDG_CONFIG_HOME (with its pcomm folder) for as long as the object
// lives; then removed, and the variable's old value put back.
class ConfigHome {
  public:
    enum class Ports {
        Blocked,  // every number from COM1 to COM100 has an entry that names no device
        Unset,    // no entries: the built-in numbering applies (for tests that open nothing)
    };

    // Throws std::runtime_error when the folder cannot be made.
    explicit ConfigHome(Ports ports = Ports::Blocked);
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
    // COM<port> as an empty entry: the port does not open.
    void blockPort(std::int32_t port) const;
    // No COM<port> entry: the built-in numbering applies, or whatever the
    // program under test links there.
    void clearPort(std::int32_t port) const;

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

    // Sets the line as a login terminal has it, unlike anything libpcomm
    // sets: line-by-line input with echo and signals, CR to NL, XON/XOFF,
    // NL to CR NL on output, 2400 bit/s. False when the line refuses.
    bool cook() const;

    int master = -1;
    std::string slavePath;
};

// Opens `path` read-write as user nobody in a child process, as a user other
// than root would: 0 when it opened, else the errno of the failed open (EBUSY
// while a holder keeps the line in exclusive mode); -1 when it could not try.
int openAsNobody(const std::string& path);

}  // namespace tq8test
