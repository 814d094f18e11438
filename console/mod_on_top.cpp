#include "console/mod_on_top.h"

#include <QWidget>
#include <algorithm>

#include "win/window_layering.h"

namespace console::ModOnTop {

void SetWindowOnTop(QWidget& window, std::int16_t topmost, std::int32_t& opacity,
                    std::int16_t clickThrough) {
    const win::HWND handle = window.window();
    std::int32_t style = win::GetWindowLongA(handle, win::GWL_EXSTYLE);
    style |= win::WS_EX_LAYERED;
    if (clickThrough != 0) {
        style |= win::WS_EX_TRANSPARENT;
    } else if ((style & win::WS_EX_TRANSPARENT) != 0) {
        style -= win::WS_EX_TRANSPARENT;
    }
    win::SetWindowLongA(handle, win::GWL_EXSTYLE, style);
    opacity = std::clamp(opacity, 0, 255);
    win::SetLayeredWindowAttributes(handle, 0, static_cast<std::uint8_t>(opacity), win::LWA_ALPHA);
    const std::intptr_t insertAfter = topmost == -1 ? win::HWND_TOPMOST : win::HWND_NOTOPMOST;
    win::SetWindowPos(handle, insertAfter, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
}

}  // namespace console::ModOnTop
