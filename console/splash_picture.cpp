#include "console/splash_picture.h"

#include <QResource>

#include "console/qt_text.h"
#include "console/splash_controls.h"
#include "tools/artwork/artwork_resources.h"

namespace console {

QImage splashPicture(std::string_view resourcePath) {
    constexpr qsizetype kRowBytes = qsizetype{kSplashPictureWidth} * artwork::kSplashBytesPerPixel;
    const QResource resource(toQString(resourcePath));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != kRowBytes * kSplashPictureHeight) {
        return QImage();
    }
    // Resource data lives as long as the program and is never written: the
    // image only reads it.
    return QImage(resource.data(), kSplashPictureWidth, kSplashPictureHeight, kRowBytes,
                  QImage::Format_RGB888);
}

}  // namespace console
