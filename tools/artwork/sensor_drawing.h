// What the module measures: a temperature curve on a chart, and the sensor.
#pragma once

#include <QPainter>
#include <QRectF>

#include "artwork.h"

namespace artwork {

// Axes, a faint grid and the sensor's characteristic: the thermocouple's
// voltage bends gently with temperature, the resistance of a platinum
// resistor rises almost in a straight line.
void drawCurveChart(QPainter& painter, const QRectF& chart, Sensor sensor);

// A probe with its leads: two unlike wires joined at a hot junction, or a
// wound resistor element with three leads.
void drawSensor(QPainter& painter, const QRectF& area, Sensor sensor);

// A thermometer, bulb at the bottom, filled to `level` (0 to 1).
void drawThermometer(QPainter& painter, const QRectF& area, double level);

}  // namespace artwork
