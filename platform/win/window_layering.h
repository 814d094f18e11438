// The window calls that make a window translucent, transparent to the mouse
// and topmost, over a Qt window. A window's extended style bits are kept with
// the window itself; the bits that have a Qt counterpart act on it at once.
// Such a change leaves a shown window shown, in its place, and fixes neither
// the place nor the size of a window never shown.
#pragma once

#include <cstdint>

class QWidget;

namespace win {

// A window handle: the top-level widget.
using HWND = QWidget*;

inline constexpr int GWL_EXSTYLE = -20;

inline constexpr std::int32_t WS_EX_TOPMOST = 0x8;
inline constexpr std::int32_t WS_EX_TRANSPARENT = 0x20;  // mouse input passes through
inline constexpr std::int32_t WS_EX_LAYERED = 0x80000;   // takes an opacity

inline constexpr std::uint32_t LWA_COLORKEY = 0x1;
inline constexpr std::uint32_t LWA_ALPHA = 0x2;

inline constexpr std::intptr_t HWND_TOPMOST = -1;
inline constexpr std::intptr_t HWND_NOTOPMOST = -2;

inline constexpr std::uint32_t SWP_NOSIZE = 0x1;
inline constexpr std::uint32_t SWP_NOMOVE = 0x2;

// GWL_EXSTYLE: the bits last written, WS_EX_TOPMOST standing for whether the
// window stays on top. Any other index, or no window: 0.
std::int32_t GetWindowLongA(HWND window, int index);

// GWL_EXSTYLE: keeps the bits (WS_EX_TOPMOST is set by SetWindowPos only, so
// it is not taken from here) and returns the earlier value. WS_EX_TRANSPARENT
// lets mouse input pass through the window; clearing WS_EX_LAYERED makes it
// opaque again. Any other index, or no window: 0, nothing changes.
std::int32_t SetWindowLongA(HWND window, int index, std::int32_t newLong);

// With LWA_ALPHA the window's opacity becomes alpha / 255 (0 fully
// transparent, 255 opaque). A colour key has no counterpart here and is not
// applied. False for a window without WS_EX_LAYERED.
bool SetLayeredWindowAttributes(HWND window, std::uint32_t colorKey, std::uint8_t alpha,
                                std::uint32_t flags);

// insertAfter HWND_TOPMOST keeps the window above others, HWND_NOTOPMOST lets
// it go back among them; any other value (HWND_TOP, HWND_BOTTOM, another
// window) leaves the order as it is, as Qt has no counterpart. Either way x, y
// and cx, cy move and size the window unless SWP_NOMOVE or SWP_NOSIZE is
// given, and the result is true; false only for no window.
bool SetWindowPos(HWND window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                  std::uint32_t flags);

}  // namespace win
