#pragma once

#include <Zelto/Image.h>

namespace Zelto {
namespace internal {

// The vignetting-correction table of a camera, computed from an image of an
// evenly lit, featureless scene taken at full sensor size.
//
// First call with a null buffer: `size` receives the table's length. Second
// call with a buffer of `size` bytes: fills the table and sets `error` to
// the non-uniformity left after correction, measured finer than the cells:
// the RMS of the corrected means of blocks a quarter of a cell wide and
// high, under the gains interpolated as the camera applies them, relative
// to the target (0 for a perfect correction).
//
// Table (little-endian): "ZSFT", version 1 (16 bit), channels (16 bit: 1 grey,
// 3 R G B), grid columns and rows (16 bit each), image width and height
// (32 bit each), then one 16-bit gain per channel, cell by cell row by row,
// as fixed point with 12 fraction bits (4096 = 1.0, at most 8.0).
//
// Throws GenICam::RuntimeException (a std::exception) for an invalid, too
// small, too dark or overexposed image, for an image that is not of an
// evenly lit, featureless scene (pixels that vary much from their
// neighbours, cell means that do not change smoothly, or a non-uniformity
// left after correction of more than 3 %), and for a wrong buffer size.
ZELTOIMAGE_EXPORT void ComputeShadefixParameter(IImage& image, unsigned char* buffer, unsigned long& size,
                                                double& error);

} // namespace internal
} // namespace Zelto
