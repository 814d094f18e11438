// The transmitter module as seen from the front, on its mounting rail.
#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

namespace artwork {

// Draws the module body into `body`: terminal blocks top and bottom (eight
// screws each), channel lights, a blank nameplate and cooling slots.
void drawModule(QPainter& painter, const QRectF& body);

// Steel lit from above, for a part lying horizontally in `part`.
QLinearGradient brushedMetal(const QRectF& part);

// One terminal block with `screws` screw heads in a row.
void drawTerminalBlock(QPainter& painter, const QRectF& block, int screws);

}  // namespace artwork
