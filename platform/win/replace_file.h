// A file's content replaced whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace win {

// Writes bytes to a new file beside path, created exclusively with the mode
// of a plain create (0666 less the umask), puts it on the disk and closes it,
// then gives it path's name in one step: a symbolic link there is replaced,
// not followed. A missing folder, a folder that takes no file, a full disk or
// any failing write, sync, close or rename leaves path as it was and no new
// file behind; false then.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace win
