// Opening a document or web address with the desktop's handler for it.
#pragma once

#include <string>
#include <vector>

namespace win {

inline constexpr int SW_SHOWNOACTIVATE = 4;

struct ShellRequest {
    std::string operation{};  // empty: the default verb
    std::string file{};
    std::string parameters{};
    std::string directory{};
    int showCommand = 0;
};

class ShellService {
  public:
    virtual ~ShellService() = default;
    // Returns a value above 32 on success, as the shell call it stands in for.
    virtual long ShellExecuteA(const ShellRequest& request) = 0;
};

// Production: the desktop's handler (QDesktopServices); never a shell command line.
class DesktopShell : public ShellService {
  public:
    long ShellExecuteA(const ShellRequest& request) override;
};

// Test double.
class RecordingShell : public ShellService {
  public:
    long ShellExecuteA(const ShellRequest& request) override {
        requests.push_back(request);
        return 42;
    }
    std::vector<ShellRequest> requests;
};

}  // namespace win
