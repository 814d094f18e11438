// The programs' own Song face: the system's AR PL UMing CN cut down at build
// time to the characters of the programs' fixed texts (see CMakeLists.txt).
#pragma once

#include <QString>

namespace songface {

// The family name the subset goes by, none of the system's.
inline QString family() {
    return QStringLiteral(TQ8_SONG_FAMILY);
}

// Adds the subset to the application's fonts unless it has it; needs the
// application object. False when this build holds no subset (the system had
// no face to cut it from) or the font database refused it: the family is then
// unknown and a font naming it takes its next family.
bool registerFace();

// Where the subset lies among the program's resources (empty when none).
inline constexpr const char* kResourcePath = ":/tq8/fonts/song.ttf";

}  // namespace songface
