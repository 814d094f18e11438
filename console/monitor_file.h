// The monitor text saved to a file of its own: dtat/ccc.txt in the user's
// data folder ($XDG_DATA_HOME, by default ~/.local/share), the same for every
// edition. The folder dtat is never created here.
#pragma once

#include <string>
#include <string_view>

namespace console {

std::string monitorFilePath();

// Replaces the file at path with text (UTF-8, as it stands) followed by CR
// LF, whole or not at all (win::replaceFile): a symbolic link there is
// replaced, not followed, and any failure leaves everything as it was and no
// file of its own behind; false then.
bool writeMonitorFile(const std::string& path, std::string_view text);

}  // namespace console
