// A private, empty $XDG_CONFIG_HOME for one benchmark run: libpcomm finds no
// port override there (so only the machine's own devices count) and the
// settings store writes nothing into the user's folder.
#pragma once

#include <string>

namespace bench {

class ScratchConfigHome {
  public:
    // Creates the folder under $TMPDIR (or /tmp) and points XDG_CONFIG_HOME at
    // it; throws std::runtime_error when it cannot.
    ScratchConfigHome();
    // Removes the folder and restores the variable.
    ~ScratchConfigHome();
    ScratchConfigHome(const ScratchConfigHome&) = delete;
    ScratchConfigHome& operator=(const ScratchConfigHome&) = delete;

    const std::string& path() const { return path_; }

    // Makes COM<port> lead to device for libpcomm (a symbolic link in pcomm/).
    void mapPort(int port, const std::string& device) const;

  private:
    std::string path_;
    bool hadValue_ = false;
    std::string oldValue_;
};

// Widgets draw without a screen unless the caller chose a platform.
void defaultToOffscreen();

}  // namespace bench
