// The programs' pictures, drawn by code: the two splash pictures and the icon.
#pragma once

#include <QImage>

namespace artwork {

enum class Sensor { Thermocouple, Rtd };

inline constexpr int kSplashWidth = 800;  // pixels
inline constexpr int kSplashHeight = 641;
inline constexpr int kIconSize = 64;

QImage drawSplash(Sensor sensor);
QImage drawIcon();

}  // namespace artwork
