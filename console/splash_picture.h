// The splash picture, inflated from the compressed pixel rows stored in the
// program's resources.
#pragma once

#include <QImage>
#include <string_view>

namespace console {

// The 800 x 641 picture stored at the resource path as pixel rows (see
// artwork_resources.h), in an image that owns the inflated bytes; a null
// image when the path holds no such picture (missing, of another size, or
// data that does not inflate to it).
QImage splashPicture(std::string_view resourcePath);

}  // namespace console
