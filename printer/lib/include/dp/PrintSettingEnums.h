// The value enumerations of the print settings. The numbers are the values
// the settings store and compare, so they are fixed; every enumeration is a
// 32-bit integer.
#pragma once

#include <cstdint>

namespace dp {

enum class JobExecutionMode : std::int32_t {
    NotStore = 0,  // "not_store": print without storing in the printer
    WithStore = 1, // "with_store": print and store
    Store = 2,     // "store": store only
};

enum class JobExecutionTiming : std::int32_t {
    Immediate = 0,     // "immediate"
    WaitScriptEnd = 1, // "wait_script_end"
};

enum class PaperSizeDetection : std::int32_t {
    Auto = 0, // "auto"
    Off = 1,  // "OFF"
};

enum class PrintPurpose : std::int32_t {
    Photo = 0,        // "photo"
    Proof = 1,        // "proof"
    Cad = 2,          // "cad"
    Fluorescence = 3, // "fluorescence"
};

enum class PrintColorMode : std::int32_t {
    Color = 0,      // "color"
    Monochrome = 1, // "monochrome"
};

enum class BorderlessPrint : std::int32_t {
    Off = 0,
    On = 1,
};

// "poster" is 2 and "mono" 3.
enum class PrintColorModeIntent : std::int32_t {
    None = 0,   // "none"
    Pro = 1,    // "pro"
    Poster = 2, // "poster"
    Mono = 3,   // "mono"
};

enum class DryingtimeBetweenPages : std::int32_t {
    Auto = 0,  // "auto"
    None = 1,  // "none"
    Sec30 = 2, // "30sec"
    Min1 = 3,  // "1min"
    Min3 = 4,  // "3min"
    Min5 = 5,  // "5min"
    Min10 = 6, // "10min"
    Min30 = 7, // "30min"
    Min60 = 8, // "60min"
};

enum class DryingtimeBetweenScans : std::int32_t {
    Auto = 0, // "auto"
    None = 1, // "none"
    Sec1 = 2, // "1sec"
    Sec3 = 3, // "3sec"
    Sec5 = 4, // "5sec"
    Sec7 = 5, // "7sec"
    Sec9 = 6, // "9sec"
};

enum class Calibration : std::int32_t {
    Auto = 0, // "auto"
    On = 1,   // "ON"
    Off = 2,  // "OFF"
};

enum class RollPaperTopMargin : std::int32_t {
    Auto = 0, // "auto"
    Mm3 = 1,  // "3mm"
    Mm5 = 2,  // "5mm"
    Mm20 = 3, // "20mm"
};

enum class CuttingType : std::int32_t {
    None = 0,    // "none"
    Cut = 1,     // "cut"
    CutLine = 2, // "cutline"
};

enum class CutSpeed : std::int32_t {
    Auto = 0,     // "auto"
    Fast = 1,     // "fast"
    Standard = 2, // "standard"
    Slow = 3,     // "slow"
};

enum class PrintHeadWay : std::int32_t {
    Auto = 0,   // "auto"
    OneWay = 1, // "oneway"
};

// A smaller level is a finer quality.
enum class PrintQuality : std::int32_t {
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
};

enum class ClearCoat : std::int32_t {
    Auto = 0,
    All = 1,
    Off = 2,
    ExceptionWhite = 3,
};

enum class BitDepthPrinting : std::int32_t {
    Bit16 = 0,
    Bit8 = 1,
};

namespace print {

// The colour format the pages are rendered in: the sample depth of the
// chosen quality.
enum class ColorFormat : std::int32_t {
    Bits8 = 0,
    Bits10 = 1,
    Bits12 = 2,
    Bits16 = 3,
};

} // namespace print

} // namespace dp
