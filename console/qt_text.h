// Our texts are UTF-8 in std::string and std::string_view; Qt's are QString.
#pragma once

#include <QString>
#include <string_view>

namespace console {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace console
