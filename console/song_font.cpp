#include "console/song_font.h"

#include "resources/song_face.h"

namespace console {

QStringList songFamilies() {
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), songface::family(),
            QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
}

QFont songFont(double pointSize, bool bold) {
    songface::registerFace();
    QFont font;
    font.setFamilies(songFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace console
