// Making a window translucent, optionally transparent to the mouse, and
// topmost or not.
#pragma once

#include <cstdint>

class QWidget;

namespace console::ModOnTop {

// topmost -1 (true) keeps the window above others; any other value lets it
// go back among them. opacity is clamped to 0..255 (0 fully transparent, 255
// opaque) and the clamped value written back. clickThrough not 0 lets mouse
// input pass through the window; 0 takes it again. Its place and size stay.
void SetWindowOnTop(QWidget& window, std::int16_t topmost, std::int32_t& opacity,
                    std::int16_t clickThrough);

}  // namespace console::ModOnTop
