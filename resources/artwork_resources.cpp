/*
 * Checks that both splash pictures and the icon exist; one missing makes the answer false.
 */
#include "resources/artwork_resources.h"

#include <QFile>

namespace artwork {

bool picturesLinked() {
    return QFile::exists(QString::fromLatin1(kSplashThermocouple)) &&
           QFile::exists(QString::fromLatin1(kSplashRtd)) &&
           QFile::exists(QString::fromLatin1(kIcon));
}

}  // namespace artwork
