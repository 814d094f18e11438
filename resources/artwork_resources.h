// The resource paths of the programs' pictures.
#pragma once

namespace artwork {

// The splash pictures are raw pixel rows, the top row first, three bytes a
// pixel in red, green, blue order and no padding (QImage::Format_RGB888),
// stored compressed; the splash inflates its own when it is made.
inline constexpr const char* kSplashThermocouple = ":/tq8/splash_tc.rgb";
inline constexpr const char* kSplashRtd = ":/tq8/splash_rtd.rgb";
inline constexpr int kSplashBytesPerPixel = 3;
inline constexpr const char* kIcon = ":/tq8/icon.png";

// True when the pictures are in the program; a program linking tq8_artwork
// always has them.
bool picturesLinked();

}  // namespace artwork
