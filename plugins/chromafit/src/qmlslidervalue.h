// How the wizard's gain and exposure sliders follow their camera value.
#pragma once

namespace QmlSliderValue {
// A slider move or a camera change holds back the next notice this long.
constexpr int kEchoMs = 10;
// A slider position that differs less than this from the value writes nothing.
constexpr double kWriteEpsilon = 1e-6;
// A camera change moves the slider when it is more than this part of the range.
constexpr double kPassOn = 0.003;
} // namespace QmlSliderValue
