#include "resources/song_face.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace songface {

namespace {

int addFromResource() {
    const QResource resource(QString::fromLatin1(kResourcePath));
    if (!resource.isValid() || resource.size() == 0 ||
        resource.compressionAlgorithm() != QResource::NoCompression) {
        return -1;
    }
    // The bytes stay where the program keeps them: no copy.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size()));
    return QFontDatabase::addApplicationFontFromData(bytes);
}

}  // namespace

bool registerFace() {
    // An application removes its fonts as it ends; a later one in the same
    // process adds the face again.
    static int id = -1;
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        id = addFromResource();
    }
    return id >= 0;
}

}  // namespace songface
