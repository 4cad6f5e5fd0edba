// The value enumerations of the print settings and of the printer
// information. The numbers are the values the settings store and compare, so
// they are fixed; every enumeration is a 32-bit integer. -1 (all bits set) is
// no enumerator: it stands for "no value".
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

enum class PaperSave : std::int32_t {
    On = 0,  // "ON"
    Off = 1, // "OFF"
};

enum class MediaCenter : std::int32_t {
    On = 0,  // "ON"
    Off = 1, // "OFF"
};

// The standard roll widths. Custom (23) has no keyword: the library gives it
// to a roll whose width is none of the standard ones.
enum class RollMediaWidth : std::int32_t {
    Roll8in = 0,        // "custom_tenzo_8in"
    Roll10in = 1,       // "custom_tenzo_10in"
    Roll14in = 2,       // "custom_tenzo_14in"
    Roll16in = 3,       // "custom_tenzo_16in"
    Roll17in = 4,       // "custom_tenzo_17in"
    Roll24in = 5,       // "custom_tenzo_24in"
    Roll30in = 6,       // "custom_tenzo_30in"
    Roll36in = 7,       // "custom_tenzo_36in"
    Roll42in = 8,       // "custom_tenzo_42in"
    Roll44in = 9,       // "custom_tenzo_44in"
    Roll50in = 10,      // "custom_tenzo_50in"
    Roll54in = 11,      // "custom_tenzo_54in"
    Roll60in = 12,      // "custom_tenzo_60in"
    RollIsoA0A1 = 13,   // "custom_tenzo_iso_a0_a1"
    RollIsoA1A2 = 14,   // "custom_tenzo_iso_a1_a2"
    RollIsoA2A3 = 15,   // "custom_tenzo_iso_a2_a3"
    RollIsoA3A4 = 16,   // "custom_tenzo_iso_a3_a4"
    RollJisB0B1 = 17,   // "custom_tenzo_jis_b0_b1"
    RollJisB1B2 = 18,   // "custom_tenzo_jis_b1_b2"
    RollJisB2B3 = 19,   // "custom_tenzo_jis_b2_b3"
    RollJisB4 = 20,     // "custom_tenzo_jis_b4"
    Roll300mm = 21,     // "custom_tenzo_300mm"
    RollIsoA3Plus = 22, // "custom_tenzo_iso_a3_plus"
    Custom = 23,
    Roll6in = 24,     // "custom_tenzo_6in"
    Roll12in = 25,    // "custom_tenzo_12in"
    Roll18in = 26,    // "custom_tenzo_18in"
    Roll20in = 27,    // "custom_tenzo_20in"
    Roll22in = 28,    // "custom_tenzo_22in"
    Roll500mm = 29,   // "custom_tenzo_500mm"
    Roll600mm = 30,   // "custom_tenzo_600mm"
    Roll800mm = 31,   // "custom_tenzo_800mm"
    Roll1000mm = 32,  // "custom_tenzo_1000mm"
    Roll15in = 33,    // "custom_tenzo_15in"
    Roll34in = 34,    // "custom_tenzo_34in"
    RollJisB3B4 = 35, // "custom_tenzo_jis_b3_b4"
};

enum class PrintQualityThree : std::int32_t {
    None = 0,
    Fine = 1,
    Normal = 2,
    Draft = 3,
};

enum class MarginBorderlessLevel : std::int32_t {
    Large = 0,
    Medium = 1,
    Small = 2,
    None = 3,
    Standard = 4,
};

enum class GrayscaleThroughMode : std::int32_t {
    On = 0,
    Off = 1,
};

enum class FitRollMode : std::int32_t {
    None = 0,
    ByPaper = 1,
    ByAspectRatio = 2,
};

// Paper presence in an input bin ("ravo:detection").
enum class Detection : std::int32_t {
    Detected = 0,    // "detected"
    NotDetected = 1, // "not_detected"
};

// The state icon of an ink tank or waste-ink cartridge ("ravo:icon").
enum class InkStatusIcon : std::int32_t {
    None = 0,     // "none"
    Warning = 1,  // "warning"
    Question = 2, // "question"
    Error = 3,    // "error"
};

namespace discovery {

// The data formats the printer accepts ("ravo:support_data_format").
enum class SupportDataFormat : std::int32_t {
    None = 0,         // "none"
    Raw = 1,          // "RAW"
    Jpeg = 2,         // "JPEG"
    JpegPage = 3,     // "JPEGPAGE"
    PwgRaster = 4,    // "PWGRaster"
    CigarBand = 5,    // "CIGARBAND"
    CCigar = 6,       // "CCIGAR"
    SgRaster = 7,     // "SGRaster"
    SystemBinary = 8, // "system_binary"
};

// The adjustable colour items ("name" of "ravo:color_adjustment_item").
enum class ColorAdjustment : std::int32_t {
    Cyan = 0,       // "cyan"
    Magenta = 1,    // "magenta"
    Yellow = 2,     // "yellow"
    Brightness = 3, // "brightness"
    Contrast = 4,   // "contrast"
    ToneX = 5,      // "tone_x"
    ToneY = 6,      // "tone_y"
};

enum class RollFit : std::int32_t {
    On = 0,  // "ON"
    Off = 1, // "OFF"
};

// The printer's overall state ("ravo:status").
enum class PrintServiceStatus : std::int32_t {
    Idle = 0,         // "idle"
    Processing = 1,   // "processing"
    Stopped = 2,      // "stopped"
    Sleep = 3,        // "sleep"
    Interaction = 4,  // "interaction"
    NotReady = 5,     // "notready"
    Canceling = 6,    // "canceling"
    Busying = 7,      // "busying"
    ShuttingDown = 8, // "shutting_down"
};

} // namespace discovery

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
