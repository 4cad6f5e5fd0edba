// The ranges of the correction values the colour adjustment takes. The
// correction model stores what it is given; the panels' fields and sliders,
// the pattern print's steps and the adjustment itself read their limits here.
#pragma once

#include <cstdint>

namespace ipl {

// Brightness, contrast, highlight, shadow, the colour balance and the
// monochrome point's vertical position.
inline constexpr int16_t kIplCorrectionMin = -50;
inline constexpr int16_t kIplCorrectionMax = 50;
// The monochrome point's horizontal position.
inline constexpr int16_t kIplMonochromeXMin = -100;
inline constexpr int16_t kIplMonochromeXMax = 100;
// The darker-tone level runs from 0.
inline constexpr uint16_t kIplDarkerToneMax = 4;

} // namespace ipl
