#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "module_drawing.h"
#include "sensor_drawing.h"

namespace artwork {

namespace {

void drawBackdrop(QPainter& painter, const QRectF& area, Sensor sensor) {
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    if (sensor == Sensor::Thermocouple) {
        sky.setColorAt(0, QColor(28, 44, 68));
        sky.setColorAt(1, QColor(62, 40, 44));
    } else {
        sky.setColorAt(0, QColor(22, 48, 66));
        sky.setColorAt(1, QColor(26, 70, 78));
    }
    painter.fillRect(area, sky);

    // a fine dot raster, denser towards the top right
    painter.setPen(Qt::NoPen);
    for (int y = 12; y < area.height(); y += 24) {
        for (int x = 12; x < area.width(); x += 24) {
            const double weight = (x / area.width()) * (1 - y / area.height());
            painter.setBrush(QColor(255, 255, 255, static_cast<int>(10 + 30 * weight)));
            painter.drawEllipse(QPointF(x, y), 1.2, 1.2);
        }
    }
}

void drawRail(QPainter& painter, double left, double right, double centreY) {
    const QRectF rail(left, centreY - 18, right - left, 36);
    painter.setPen(QPen(QColor(70, 78, 86), 1));
    painter.setBrush(brushedMetal(rail));
    painter.drawRect(rail);
    painter.setBrush(QColor(80, 88, 96));
    for (double x = left + 20; x < right - 20; x += 48) {
        painter.drawRoundedRect(QRectF(x, centreY - 5, 24, 10), 5, 5);
    }
}

}  // namespace

QImage drawSplash(Sensor sensor) {
    // The backdrop covers every pixel: the picture has no transparency.
    QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kSplashWidth, kSplashHeight);
    drawBackdrop(painter, all, sensor);

    drawRail(painter, 20, 420, 330);
    drawModule(painter, QRectF(80, 70, 280, 500));

    drawCurveChart(painter, QRectF(470, 90, 280, 250), sensor);
    drawSensor(painter, QRectF(420, 400, 300, 110), sensor);
    drawThermometer(painter, QRectF(738, 420, 34, 150),
                    sensor == Sensor::Thermocouple ? 0.8 : 0.45);

    // a calm band at the foot, above the window's copyright box
    QLinearGradient band(0, kSplashHeight - 40, 0, kSplashHeight);
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(1, QColor(0, 0, 0, 90));
    painter.fillRect(QRectF(0, kSplashHeight - 40, kSplashWidth, 40), band);
    painter.setPen(
        QPen(sensor == Sensor::Thermocouple ? QColor(244, 128, 58) : QColor(74, 156, 232), 3));
    painter.drawLine(QPointF(0, kSplashHeight - 2), QPointF(kSplashWidth, kSplashHeight - 2));
    painter.end();
    return image;
}

QImage drawIcon() {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(2, 2, kIconSize - 4, kIconSize - 4);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(40, 96, 160));
    fill.setColorAt(1, QColor(22, 52, 92));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 12, 12);

    // the module with its terminal strip, a thermometer beside it
    const QRectF body(10, 12, 30, 42);
    painter.setPen(QPen(QColor(30, 36, 44), 1.5));
    painter.setBrush(QColor(232, 236, 240));
    painter.drawRoundedRect(body, 4, 4);
    drawTerminalBlock(painter, QRectF(13, 15, 24, 8), 4);
    drawTerminalBlock(painter, QRectF(13, 43, 24, 8), 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(88, 214, 120));
    for (int i = 0; i < 3; ++i) {
        painter.drawEllipse(QPointF(18 + 7 * i, 33), 2, 2);
    }
    drawThermometer(painter, QRectF(44, 12, 12, 42), 0.7);
    painter.end();
    return image;
}

}  // namespace artwork
