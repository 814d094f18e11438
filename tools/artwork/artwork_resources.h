// The resource paths of the programs' pictures.
#pragma once

namespace artwork {

inline constexpr const char* kSplashThermocouple = ":/tq8/splash_tc.bmp";
inline constexpr const char* kSplashRtd = ":/tq8/splash_rtd.bmp";
inline constexpr const char* kIcon = ":/tq8/icon.png";

// True when the pictures are in the program; a program linking tq8_artwork
// always has them.
bool picturesLinked();

}  // namespace artwork
