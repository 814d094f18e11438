// The splash picture as an image over the program's resource data: no
// decoding and no copy of its pixels.
#pragma once

#include <QImage>
#include <string_view>

namespace console {

// The 800 x 641 picture stored at the resource path in raw pixel rows (see
// artwork_resources.h); a null image when the path holds no such picture
// (missing, compressed, or of another size).
QImage splashPicture(std::string_view resourcePath);

}  // namespace console
