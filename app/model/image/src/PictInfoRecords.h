// The records of the photo-information reader: what it gathers from an APP1
// EXIF segment, one record per information group, and the ten display texts
// it makes of them. Every value comes with a flag, 1 when it was found.
#pragma once

#include <cstdint>

namespace qmk::model {

inline constexpr int kPictTextSize = 65; // 64 characters and the terminator
using PictText = char[kPictTextSize];

struct FlagU16 {
    std::uint16_t flag;
    std::uint16_t value;
};

struct FlagU32 {
    std::uint16_t flag;
    std::uint32_t value;
};

struct FlagURational {
    std::uint16_t flag;
    std::uint32_t numerator;
    std::uint32_t denominator;
};

struct FlagSRational {
    std::uint16_t flag;
    std::int32_t numerator;
    std::int32_t denominator;
};

// Values of the EXIF directory.
struct STANDARD_0IFD {
    FlagU16 exposureProgram;           // 0x8822, default 99
    FlagU16 exposureMode;              // 0xA402, default 99
    FlagURational exposureTime;        // 0x829A
    FlagSRational shutterSpeedValue;   // 0x9201
    FlagURational fNumber;             // 0x829D
    FlagURational apertureValue;       // 0x9202
    FlagSRational exposureBiasValue;   // 0x9204
    FlagU16 isoSpeedRatings;           // 0x8827
    FlagU16 sensitivityType;           // 0x8830
    FlagU32 standardOutputSensitivity; // 0x8831
    FlagU32 recommendedExposureIndex;  // 0x8832
    FlagU32 isoSpeed;                  // 0x8833
    FlagU16 whiteBalance;              // 0xA403, default 99
    FlagURational focalLength;         // 0x920A
};

// Values of IFD0.
struct STANDARD_PARAM {
    std::uint16_t modelFlag;
    char modelName[64];
    std::uint16_t modelNameCheck; // the name begins with the maker's name
};

// Maker-note entry 1 (index of the value in the entry's array).
struct USER_SETTING {
    FlagU16 exposureMode;        // 20, default 99
    FlagU16 sceneMode;           // 11, default 99
    FlagU16 longFocalLength;     // 23
    FlagU16 shortFocalLength;    // 24
    FlagU16 focalUnits;          // 25, per millimetre
    FlagU16 openApertureFNumber; // 35, f-number x 10
    FlagU16 openApertureValue;   // 26, 1/32 EV steps
};

// Maker-note entry 4.
struct SHOOTING_INFO {
    FlagU16 apertureValue; // 4, 1/32 EV steps
    FlagU16 shutterValue;  // 5, 1/32 EV steps; 65535 is bulb
    FlagU16 whiteBalance;  // 7, default 99
    FlagU16 bulbTime;      // 24, tenths of a second
};

// Maker-note entry 0xA0.
struct DEVELOP_PARAM {
    FlagU16 colorTemperature; // 9, kelvin
    FlagU16 pictureStyle;     // 10
};

struct LENS_PARAM {
    std::uint16_t makerLensNameFlag; // maker-note entry 0x95
    char makerLensName[64];
    std::uint16_t lensModelFlag; // 0xA434
    char lensModel[64];
    std::uint16_t lensInfoFlag; // 0xA432
    // Shortest and longest focal length, smallest f-number at each.
    std::uint32_t lensInfo[4][2];
};

// The ten display texts, in the order of ExifInfo.
struct PICTINFOSTRING {
    PictText date;
    PictText model;
    PictText lens;
    PictText mode;
    PictText timeValue;
    PictText apertureValue;
    PictText exposureValue;
    PictText iso;
    PictText whiteBalance;
    PictText pictureStyle;
};

// The parser fills the first record.
struct AR_PICTINFOSTRING {
    PICTINFOSTRING record[2];
};

} // namespace qmk::model
