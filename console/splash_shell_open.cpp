#include "console/splash_shell_open.h"

namespace console::ModOpenFile {

void ShellOpen(win::ShellService& shell, const std::string& file, const std::string& directory,
               int showCommand) {
    // Our texts are UTF-8 throughout, which is this platform's narrow code page.
    win::ShellRequest request;
    request.file = file;
    request.directory = directory;
    request.showCommand = showCommand;
    static_cast<void>(shell.ShellExecuteA(request));
}

}  // namespace console::ModOpenFile
