// Choices of the pattern (test) print.
#pragma once

#include <cstdint>

namespace qmk::model {

// 0 colour balance (or monochrome toning), 1 brightness and contrast.
enum PatternPrintCorrectionTypeID : int32_t {
    PatternPrintCorrectionColorBalance = 0,
    PatternPrintCorrectionBrightnessContrast = 1,
};

// 1 all directions, 2 red, 3 yellow, 4 green, 5 cyan, 6 blue, 7 magenta.
enum PatternPrintColorBalanceTypeID : int32_t {
    PatternPrintColorBalanceAll = 1,
    PatternPrintColorBalanceRed = 2,
    PatternPrintColorBalanceYellow = 3,
    PatternPrintColorBalanceGreen = 4,
    PatternPrintColorBalanceCyan = 5,
    PatternPrintColorBalanceBlue = 6,
    PatternPrintColorBalanceMagenta = 7,
};

// How many cells the page holds.
enum PatternPrintPatternSizeID : int32_t {
    PatternPrintPatternSmall = 0,
    PatternPrintPatternMedium = 1,
    PatternPrintPatternLarge = 2,
};

// How far apart the corrections of neighbouring cells are.
enum PatternPrintParameterSizeID : int32_t {
    PatternPrintParameterSmall = 0,
    PatternPrintParameterMedium = 1,
    PatternPrintParameterLarge = 2,
};

} // namespace qmk::model
