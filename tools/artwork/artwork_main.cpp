// Writes the programs' pictures into the folder named on the command line:
// the splash pictures splash_tc.rgb and splash_rtd.rgb (raw pixel rows, see
// artwork_resources.h) and the icon icon.png.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "artwork.h"
#include "resources/artwork_resources.h"

namespace {

bool writeRawRows(const QImage& image, const QString& path) {
    const QImage rows = image.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype{rows.width()} * artwork::kSplashBytesPerPixel;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // A scan line may carry padding; the file holds none.
    for (int y = 0; y < rows.height(); ++y) {
        if (out.write(reinterpret_cast<const char*>(rows.constScanLine(y)), rowBytes) != rowBytes) {
            return false;
        }
    }
    return out.flush();
}

bool writePng(const QImage& image, const QString& path) {
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // No display is needed to paint into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const struct {
        const char* name;
        std::function<bool(const QImage&, const QString&)> write;
        QImage image;
    } pictures[] = {
        {"splash_tc.rgb", writeRawRows, artwork::drawSplash(artwork::Sensor::Thermocouple)},
        {"splash_rtd.rgb", writeRawRows, artwork::drawSplash(artwork::Sensor::Rtd)},
        {"icon.png", writePng, artwork::drawIcon()},
    };
    for (const auto& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        if (!picture.write(picture.image, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
