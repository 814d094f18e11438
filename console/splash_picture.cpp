#include "console/splash_picture.h"

#include <QByteArray>
#include <QResource>
#include <memory>

#include "console/qt_text.h"
#include "console/splash_controls.h"
#include "resources/artwork_resources.h"

namespace console {

namespace {

void freeRows(void* rows) {
    delete static_cast<QByteArray*>(rows);
}

}  // namespace

QImage splashPicture(std::string_view resourcePath) {
    constexpr qsizetype kRowBytes = qsizetype{kSplashPictureWidth} * artwork::kSplashBytesPerPixel;
    constexpr qsizetype kPictureBytes = kRowBytes * kSplashPictureHeight;
    const QResource resource(toQString(resourcePath));
    // The size is read from the resource's header: nothing of another size is
    // ever inflated.
    if (!resource.isValid() || resource.uncompressedSize() != kPictureBytes) {
        return QImage();
    }
    auto rows = std::make_unique<QByteArray>(resource.uncompressedData());
    if (rows->size() != kPictureBytes) {
        return QImage();
    }
    // The image only reads the rows and frees them with its last copy.
    QImage picture(reinterpret_cast<const uchar*>(rows->constData()), kSplashPictureWidth,
                   kSplashPictureHeight, kRowBytes, QImage::Format_RGB888, freeRows, rows.get());
    if (picture.isNull()) {
        return QImage();
    }
    rows.release();
    return picture;
}

}  // namespace console
