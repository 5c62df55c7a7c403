#pragma once

// The size of an image in a buffer: the one measure the stream receivers,
// the GenTL consumer and the image classes share.

#include <Zelto/PixelType.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zelto {

// The bytes an image of this form takes from its first pixel to its last,
// as the image classes lay it out: (height - 1) x stride + the last row's
// pixels (no padding after the last row). This is the one measure of an
// image's size: a stream hands a frame over as a complete image only when
// it holds these bytes, and its result's payload is exactly this long, so
// that every such result attaches (CZeltoImage::AttachGrabResultBuffer).
// 0 where no image of that form exists: an unknown type, no width or no
// height, a width the type's chroma groups do not divide, a size beyond
// size_t. `why`, where given, then says which (in words for the user,
// starting in lower case, without a full stop).
ZELTOIMAGE_EXPORT size_t ComputeImageSize(EPixelType pixelType, uint32_t width, uint32_t height, size_t paddingX = 0,
                                          std::string* why = nullptr);

} // namespace Zelto
