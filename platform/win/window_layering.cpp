#include "win/window_layering.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace win {

namespace {

// Where a window's extended style bits are kept; they go with the window.
constexpr const char* kExStyleProperty = "win_exStyle";

std::int32_t keptStyle(const QWidget& window) {
    return window.property(kExStyleProperty).toInt();
}

// Qt hides a window whose flags change and may move it by its frame; it gets
// back the same place, size and state, and is shown again if it was. Putting
// the place back must not fix it on a window that is not shown: one never
// shown still gets its place and size when it is first shown.
void setWindowFlagInPlace(QWidget& window, Qt::WindowType flag, bool on) {
    if (window.windowFlags().testFlag(flag) == on) {
        return;
    }
    const bool shown = window.isVisible();
    const QRect place = window.geometry();
    const Qt::WindowStates state = window.windowState();
    const bool placed = window.testAttribute(Qt::WA_Moved);
    const bool sized = window.testAttribute(Qt::WA_Resized);
    window.setWindowFlag(flag, on);
    window.setGeometry(place);
    window.setWindowState(state);
    if (shown) {
        window.show();
    } else {
        window.setAttribute(Qt::WA_Moved, placed);
        window.setAttribute(Qt::WA_Resized, sized);
    }
}

}  // namespace

std::int32_t GetWindowLongA(HWND window, int index) {
    if (window == nullptr || index != GWL_EXSTYLE) {
        return 0;
    }
    const bool topmost = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    return keptStyle(*window) | (topmost ? WS_EX_TOPMOST : 0);
}

std::int32_t SetWindowLongA(HWND window, int index, std::int32_t newLong) {
    if (window == nullptr || index != GWL_EXSTYLE) {
        return 0;
    }
    const std::int32_t previous = GetWindowLongA(window, index);
    window->setProperty(kExStyleProperty, newLong & ~WS_EX_TOPMOST);
    setWindowFlagInPlace(*window, Qt::WindowTransparentForInput,
                         (newLong & WS_EX_TRANSPARENT) != 0);
    if ((newLong & WS_EX_LAYERED) == 0) {
        window->setWindowOpacity(1.0);
    }
    return previous;
}

bool SetLayeredWindowAttributes(HWND window, std::uint32_t colorKey, std::uint8_t alpha,
                                std::uint32_t flags) {
    static_cast<void>(colorKey);
    if (window == nullptr || (keptStyle(*window) & WS_EX_LAYERED) == 0) {
        return false;
    }
    if ((flags & LWA_ALPHA) != 0) {
        window->setWindowOpacity(alpha / 255.0);
    }
    return true;
}

bool SetWindowPos(HWND window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                  std::uint32_t flags) {
    if (window == nullptr) {
        return false;
    }
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        setWindowFlagInPlace(*window, Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
    }
    if ((flags & SWP_NOMOVE) == 0) {
        window->move(x, y);
    }
    if ((flags & SWP_NOSIZE) == 0) {
        window->resize(cx, cy);
    }
    return true;
}

}  // namespace win
