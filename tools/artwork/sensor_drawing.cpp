#include "sensor_drawing.h"

#include <QPainterPath>
#include <cmath>

#include "module_drawing.h"

namespace artwork {

namespace {

const QColor kAxis(220, 230, 240);
const QColor kGrid(255, 255, 255, 28);
const QColor kWarm(244, 128, 58);
const QColor kCool(74, 156, 232);
const QColor kMercury(226, 62, 54);

// Normalised characteristic, x and result in 0..1.
double characteristic(Sensor sensor, double x) {
    if (sensor == Sensor::Thermocouple) {
        // a slight S: steeper in the middle, flatter at both ends
        return 0.08 + 0.84 * (x + 0.12 * std::sin(2 * M_PI * x) / (2 * M_PI) * 2.2);
    }
    // nearly linear with a small negative square term
    return 0.1 + 0.8 * (1.18 * x - 0.18 * x * x);
}

void drawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& direction) {
    const QPointF normal(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - direction * 10 + normal * 5);
    head.lineTo(tip - direction * 10 - normal * 5);
    head.closeSubpath();
    painter.fillPath(head, kAxis);
}

}  // namespace

void drawCurveChart(QPainter& painter, const QRectF& chart, Sensor sensor) {
    painter.setPen(QPen(kGrid, 1));
    for (int i = 1; i < 8; ++i) {
        const double x = chart.left() + chart.width() * i / 8.0;
        const double y = chart.top() + chart.height() * i / 8.0;
        painter.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
        painter.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }

    painter.setPen(QPen(kAxis, 2));
    painter.drawLine(chart.bottomLeft(), chart.topLeft() + QPointF(0, -6));
    painter.drawLine(chart.bottomLeft(), chart.bottomRight() + QPointF(6, 0));
    drawArrowHead(painter, chart.topLeft() + QPointF(0, -12), QPointF(0, -1));
    drawArrowHead(painter, chart.bottomRight() + QPointF(12, 0), QPointF(1, 0));

    QPainterPath curve;
    QPainterPath area;
    constexpr int kSteps = 120;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = static_cast<double>(i) / kSteps;
        const QPointF p(chart.left() + chart.width() * x,
                        chart.bottom() - chart.height() * characteristic(sensor, x));
        if (i == 0) {
            curve.moveTo(p);
            area.moveTo(chart.left(), chart.bottom());
        }
        curve.lineTo(p);
        area.lineTo(p);
    }
    area.lineTo(chart.bottomRight());
    area.closeSubpath();

    const QColor line = sensor == Sensor::Thermocouple ? kWarm : kCool;
    QLinearGradient under(chart.topLeft(), chart.bottomLeft());
    under.setColorAt(0, QColor(line.red(), line.green(), line.blue(), 90));
    under.setColorAt(1, QColor(line.red(), line.green(), line.blue(), 0));
    painter.fillPath(area, under);
    painter.setPen(QPen(line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    // eight sample points, one per channel
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(line);
    for (int i = 1; i <= 8; ++i) {
        const double x = i / 9.0;
        painter.drawEllipse(QPointF(chart.left() + chart.width() * x,
                                    chart.bottom() - chart.height() * characteristic(sensor, x)),
                            5, 5);
    }
}

void drawSensor(QPainter& painter, const QRectF& area, Sensor sensor) {
    // the probe sheath, lying horizontally, tip to the right
    const double h = area.height();
    const QRectF sheath(area.left() + area.width() * 0.45, area.center().y() - h * 0.16,
                        area.width() * 0.5, h * 0.32);
    painter.setPen(QPen(QColor(60, 68, 78), 1.5));
    painter.setBrush(brushedMetal(sheath));
    painter.drawRoundedRect(sheath, sheath.height() / 2, sheath.height() / 2);

    const QPointF tip(sheath.right() - sheath.height() * 0.7, sheath.center().y());
    const double lead = h * 0.12;
    if (sensor == Sensor::Thermocouple) {
        // two unlike wires from the left, joined at the hot junction
        const QColor wires[] = {kWarm, kCool};
        for (int i = 0; i < 2; ++i) {
            const double offset = (i == 0 ? -1 : 1) * lead;
            QPainterPath wire;
            wire.moveTo(area.left(), area.center().y() + offset * 2.2);
            wire.cubicTo(
                QPointF(area.left() + area.width() * 0.3, area.center().y() + offset * 2.2),
                QPointF(sheath.left(), area.center().y() + offset * 0.5),
                tip - QPointF(h * 0.2, 0));
            wire.lineTo(tip);
            painter.setPen(QPen(wires[i], 5, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(wire);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 220, 120));
        painter.drawEllipse(tip, h * 0.07, h * 0.07);
        return;
    }

    // three leads to a wound element inside the sheath
    const QPointF element(sheath.left() + sheath.width() * 0.55, sheath.center().y());
    for (int i = 0; i < 3; ++i) {
        const double offset = (i - 1) * lead * 1.6;
        QPainterPath wire;
        wire.moveTo(area.left(), area.center().y() + offset * 1.6);
        wire.cubicTo(QPointF(area.left() + area.width() * 0.3, area.center().y() + offset * 1.6),
                     QPointF(sheath.left(), area.center().y() + offset * 0.2),
                     element - QPointF(sheath.width() * 0.12, 0));
        painter.setPen(
            QPen(i == 2 ? QColor(240, 240, 240) : kMercury, 4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wire);
    }
    QPainterPath coil;
    const double left = element.x() - sheath.width() * 0.12;
    const double span = sheath.width() * 0.32;
    coil.moveTo(left, element.y());
    constexpr int kTurns = 7;
    for (int i = 0; i < kTurns; ++i) {
        const double x0 = left + span * i / kTurns;
        const double x1 = left + span * (i + 0.5) / kTurns;
        const double sign = i % 2 == 0 ? -1 : 1;
        coil.lineTo(x0 + (x1 - x0) * 0.5, element.y() + sign * sheath.height() * 0.28);
        coil.lineTo(x1 + (x1 - x0) * 0.5, element.y() - sign * sheath.height() * 0.28);
    }
    coil.lineTo(left + span, element.y());
    painter.setPen(QPen(QColor(60, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(coil);
}

void drawThermometer(QPainter& painter, const QRectF& area, double level) {
    const double w = area.width();
    const double bulbRadius = w * 0.5;
    const QPointF bulb(area.center().x(), area.bottom() - bulbRadius);
    const QRectF tube(area.center().x() - w * 0.24, area.top(), w * 0.48,
                      area.height() - bulbRadius);

    QPainterPath glass;
    glass.addRoundedRect(tube, tube.width() / 2, tube.width() / 2);
    glass.addEllipse(bulb, bulbRadius, bulbRadius);
    glass.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(40, 48, 58), std::max(1.0, w * 0.06)));
    painter.setBrush(QColor(250, 252, 255));
    painter.drawPath(glass.simplified());

    const double inset = w * 0.12;
    const double top = tube.top() + inset + (tube.height() - inset) * (1 - level);
    const QRectF column(tube.center().x() - tube.width() / 2 + inset, top, tube.width() - 2 * inset,
                        bulb.y() - top);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMercury);
    painter.drawRoundedRect(column, column.width() / 2, column.width() / 2);
    painter.drawEllipse(bulb, bulbRadius - inset, bulbRadius - inset);
}

}  // namespace artwork
