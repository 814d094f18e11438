// The user's own folders, by the XDG base-directory rules: a variable that
// holds an absolute path names the folder, anything else falls back to a
// folder under the home directory.
#pragma once

#include <string>

namespace win {

// $XDG_CONFIG_HOME, else ~/.config.
std::string configHome();
// $XDG_DATA_HOME, else ~/.local/share.
std::string dataHome();

}  // namespace win
