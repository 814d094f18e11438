// The windows' font: "宋体" with the Simplified Chinese character set.
#pragma once

#include <QFont>
#include <QStringList>

namespace console {

// "宋体" and its Latin name first; then the programs' own cut of AR PL
// UMing CN, which holds every character of their fixed texts; then faces that
// carry GB2312 text in a Song style on a stock Debian desktop, from which any
// other character (one typed into a box) comes.
QStringList songFamilies();

// A font of those families; adds the programs' own Song face to the
// application's fonts when they lack it.
QFont songFont(double pointSize, bool bold = false);

}  // namespace console
