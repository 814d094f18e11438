// The window's Tab order, taken from where its controls stand rather than
// from the order they were made in.
#pragma once

#include <vector>

class QWidget;

namespace console {

// The shown direct children of container in reading order: rows from top to
// bottom, each row from left to right. Two controls share a row when the
// vertical middle of one lies within the height of the other, so a button
// that overlaps a box's edge reads with that box. Hidden children follow, in
// the order they were made.
std::vector<QWidget*> readingOrder(QWidget& container);

// Chains every control that takes the focus by Tab, group boxes entered
// where they stand in their container. Returns the chain, first control first.
std::vector<QWidget*> orderTabsByReading(QWidget& window);

}  // namespace console
