// The splash window and its controls as designed: one row per control, in the
// order the window holds them. Positions and sizes in twips.
#pragma once

#include <string_view>

#include "tq8/build_settings.h"

namespace console {

inline constexpr int kSplashWidth = 12015;                   // twips, the client area
inline constexpr int kSplashHeight = 10680;                  // twips
inline constexpr std::string_view kSplashCaption = "Form1";  // no title bar shows it
inline constexpr int kSplashPictureWidth = 800;              // pixels
inline constexpr int kSplashPictureHeight = 641;             // pixels

enum class SplashControlKind { IntervalTimer, GroupBox, Label };

struct SplashControlRow {
    std::string_view name{};
    SplashControlKind kind{};
    std::string_view container{};  // empty: the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption{};
    double fontPoints = 0;  // 0: the window's font; else "宋体" at this size
    bool rightAligned = false;
    bool autoSize = false;  // sizes itself to its caption, keeping its right edge
    int interval = 0;       // timers, milliseconds; every timer starts disabled
};

inline constexpr SplashControlRow kSplashControls[] = {
    {.name = "Timer1", .kind = SplashControlKind::IntervalTimer, .interval = 100},
    {.name = "Frame1",
     .kind = SplashControlKind::GroupBox,
     .left = 0,
     .top = 9630,
     .width = 12030,
     .height = 1005,
     .caption = "版权信息"},
    {.name = "Label1",
     .kind = SplashControlKind::Label,
     .container = "Frame1",
     .left = 135,
     .top = 270,
     .width = 7260,
     .height = 285,
     .caption = "Label1",
     .fontPoints = 9},
    {.name = "labURL",
     .kind = SplashControlKind::Label,
     .container = "Frame1",
     .left = 5190,
     .top = 540,
     .width = 2160,
     .height = 180,
     .caption = tq8::kMakerUrl,
     .fontPoints = 9,
     .rightAligned = true,
     .autoSize = true},
};

}  // namespace console
