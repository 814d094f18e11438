// Opening a document or web address with the shell's default verb.
#pragma once

#include <string>

#include "win/shell_execute.h"

namespace console::ModOpenFile {

// Hands file and directory (none when empty) to the shell with no owner window,
// no verb and no parameters. What the shell answers is not looked at: a failed
// open shows nothing.
void ShellOpen(win::ShellService& shell, const std::string& file, const std::string& directory,
               int showCommand);

}  // namespace console::ModOpenFile
