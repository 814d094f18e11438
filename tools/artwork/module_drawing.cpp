#include "module_drawing.h"

#include <QLinearGradient>

namespace artwork {

namespace {

const QColor kBodyLight(236, 238, 240);
const QColor kBodyShade(196, 201, 207);
const QColor kEdge(92, 101, 112);
const QColor kBlockGreen(46, 132, 84);
const QColor kBlockGreenDark(30, 94, 58);
const QColor kScrewMetal(214, 218, 222);
const QColor kLightOn(88, 214, 120);
const QColor kLightOff(70, 86, 78);

void drawScrew(QPainter& painter, const QPointF& centre, double radius) {
    QRadialGradient metal(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    metal.setColorAt(0, Qt::white);
    metal.setColorAt(1, kScrewMetal.darker(130));
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(metal);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(kEdge.darker(120), 1.6));
    painter.drawLine(centre + QPointF(-radius * 0.6, radius * 0.35),
                     centre + QPointF(radius * 0.6, -radius * 0.35));
}

}  // namespace

QLinearGradient brushedMetal(const QRectF& part) {
    QLinearGradient steel(part.topLeft(), part.bottomLeft());
    steel.setColorAt(0, QColor(236, 240, 244));
    steel.setColorAt(0.5, QColor(160, 170, 180));
    steel.setColorAt(1, QColor(110, 120, 130));
    return steel;
}

void drawTerminalBlock(QPainter& painter, const QRectF& block, int screws) {
    QLinearGradient fill(block.topLeft(), block.bottomLeft());
    fill.setColorAt(0, kBlockGreen.lighter(115));
    fill.setColorAt(1, kBlockGreenDark);
    painter.setPen(QPen(kBlockGreenDark.darker(130), 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(block, 4, 4);

    const double pitch = block.width() / screws;
    const double radius = std::min(pitch, block.height()) * 0.3;
    for (int i = 0; i < screws; ++i) {
        const double x = block.left() + pitch * (i + 0.5);
        // a separating rib between neighbouring terminals
        if (i > 0) {
            painter.setPen(QPen(kBlockGreenDark, 1));
            painter.drawLine(QPointF(block.left() + pitch * i, block.top() + 3),
                             QPointF(block.left() + pitch * i, block.bottom() - 3));
        }
        drawScrew(painter, QPointF(x, block.center().y()), radius);
    }
}

void drawModule(QPainter& painter, const QRectF& body) {
    // shadow, then the housing
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(body.translated(8, 10), 16, 16);

    QLinearGradient housing(body.topLeft(), body.topRight());
    housing.setColorAt(0, kBodyShade);
    housing.setColorAt(0.25, kBodyLight);
    housing.setColorAt(1, kBodyShade);
    painter.setPen(QPen(kEdge, 2));
    painter.setBrush(housing);
    painter.drawRoundedRect(body, 16, 16);

    const double margin = body.width() * 0.07;
    const double blockHeight = body.height() * 0.12;
    const QRectF top(body.left() + margin, body.top() + margin * 0.7, body.width() - 2 * margin,
                     blockHeight);
    const QRectF bottom(top.left(), body.bottom() - margin * 0.7 - blockHeight, top.width(),
                        blockHeight);
    drawTerminalBlock(painter, top, 8);
    drawTerminalBlock(painter, bottom, 8);

    // the front panel between the terminal blocks
    const QRectF panel(top.left(), top.bottom() + margin * 0.6, top.width(),
                       bottom.top() - top.bottom() - margin * 1.2);
    painter.setPen(QPen(kEdge.lighter(140), 1.2));
    painter.setBrush(QColor(52, 60, 70));
    painter.drawRoundedRect(panel, 8, 8);

    // eight channel lights in two columns, the first ones lit
    const double lightRadius = panel.width() * 0.035;
    for (int i = 0; i < 8; ++i) {
        const double x = panel.left() + panel.width() * (i < 4 ? 0.14 : 0.26);
        const double y = panel.top() + panel.height() * (0.16 + 0.12 * (i % 4));
        const bool lit = i % 3 != 2;
        painter.setPen(Qt::NoPen);
        if (lit) {
            painter.setBrush(QColor(kLightOn.red(), kLightOn.green(), kLightOn.blue(), 70));
            painter.drawEllipse(QPointF(x, y), lightRadius * 2, lightRadius * 2);
        }
        painter.setBrush(lit ? kLightOn : kLightOff);
        painter.drawEllipse(QPointF(x, y), lightRadius, lightRadius);
    }

    // a blank nameplate
    const QRectF plate(panel.left() + panel.width() * 0.42, panel.top() + panel.height() * 0.1,
                       panel.width() * 0.5, panel.height() * 0.42);
    QLinearGradient plateFill(plate.topLeft(), plate.bottomRight());
    plateFill.setColorAt(0, QColor(224, 232, 240));
    plateFill.setColorAt(1, QColor(170, 184, 198));
    painter.setPen(QPen(QColor(30, 36, 44), 1));
    painter.setBrush(plateFill);
    painter.drawRoundedRect(plate, 4, 4);
    painter.setPen(QPen(QColor(120, 136, 152), 2));
    for (int i = 0; i < 3; ++i) {
        const double y = plate.top() + plate.height() * (0.3 + 0.2 * i);
        painter.drawLine(QPointF(plate.left() + plate.width() * 0.12, y),
                         QPointF(plate.right() - plate.width() * (0.12 + 0.18 * i), y));
    }

    // cooling slots along the lower part of the panel
    painter.setPen(QPen(QColor(28, 32, 38), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const double x = panel.left() + panel.width() * (0.1 + 0.1 * i);
        painter.drawLine(QPointF(x, panel.top() + panel.height() * 0.7),
                         QPointF(x, panel.top() + panel.height() * 0.9));
    }
}

}  // namespace artwork
