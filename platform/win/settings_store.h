// The per-user settings store: application name, section, key -> text.
// Kept as an INI file at $XDG_CONFIG_HOME/<appName>.ini (default ~/.config).
#pragma once

#include <string>

namespace win {

std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue = "");
void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value);

}  // namespace win
