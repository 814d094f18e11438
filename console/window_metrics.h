// Geometry and fonts as the windows are described: twips, and the Song face
// with the Simplified Chinese character set.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

namespace console {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// "宋体" first; then faces that carry GB2312 text in a Song style on a stock
// Debian desktop.
inline QStringList songFamilies() {
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC")};
}

inline QFont songFont(double pointSize, bool bold = false) {
    QFont font;
    font.setFamilies(songFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace console
