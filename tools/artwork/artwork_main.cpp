// Writes the programs' pictures into the folder named on the command line:
// the splash pictures splash_tc.bmp and splash_rtd.bmp (plain bitmaps, quick
// to load at start-up) and the icon icon.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "artwork.h"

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
        const char* format;
        QImage image;
    } pictures[] = {
        {"splash_tc.bmp", "BMP", artwork::drawSplash(artwork::Sensor::Thermocouple)},
        {"splash_rtd.bmp", "BMP", artwork::drawSplash(artwork::Sensor::Rtd)},
        {"icon.png", "PNG", artwork::drawIcon()},
    };
    for (const auto& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(path, picture.format)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
