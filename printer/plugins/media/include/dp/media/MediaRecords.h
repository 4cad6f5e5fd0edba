// The records the media plug-in "qzwbclMedia" hands out: the HMI media table
// (extended and basic), the pop header, the HMN media names. Packed: no
// padding, little-endian integers, 8-byte pointers. The plug-in allocates
// every record and what it points to, and its release exports free them;
// each record says which allocator its strings and arrays come from.
#pragma once

// _tagPRINT_QUALITY_EX, which the printer library reads too.
#include "dp/MediaPlugIn.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// ---------------------------------------------------------------- HMI, extended
// Strings and arrays from the C allocator (arrays zero-filled).

// A comma-separated list of the file: its items in file order and the item
// the list's "default" attribute names (no copy of its own), or null.
struct _tagPM_STRING_LIST {
    char** items;
    char* defaultItem;
    std::uint32_t count;
};

// The qualities of one colour path: bit sets of the available and the
// default quality, and one record per known quality name of the list.
struct _tagPM_PRINTQUALITY_LIST {
    std::uint16_t availableQualities;
    std::uint16_t defaultQuality;
    std::uint32_t count;
    _tagPRINT_QUALITY_EX* qualities;
};

struct _tagPRINT_PURPOSE_EX {
    std::uint16_t printPurpose;
    std::uint64_t operationFlags;
    _tagPM_STRING_LIST cartridges;
    _tagPM_STRING_LIST duplexPrint;
    _tagPM_STRING_LIST appPostcardMedia;
    _tagPM_STRING_LIST hagakiAutoDuplexMode;
    _tagPM_PRINTQUALITY_LIST rgb;
    _tagPM_PRINTQUALITY_LIST cmyk4DLut;
    _tagPM_PRINTQUALITY_LIST cmyk1DLut;
    _tagPM_PRINTQUALITY_LIST index;
};

struct _tagBORDERLESS_PRINT_EX {
    std::uint16_t borderless;
    std::uint16_t availablePurposes;
    std::uint16_t defaultPurpose;
    std::uint32_t purposeCount;
    _tagPRINT_PURPOSE_EX* purposes;
};

struct _tagPRINT_COLOR_MODE_EX {
    std::uint16_t colorMode;
    std::uint16_t availableBorderless;
    std::uint16_t defaultBorderless;
    std::uint32_t borderlessCount;
    _tagBORDERLESS_PRINT_EX* borderless;
};

inline constexpr std::uint32_t kHmiDataExVersion = 2;

struct _tagHMI_DATA_EX {
    std::uint32_t version;
    std::uint64_t operationFlags;
    char* formatVersion;
    char* mediumCategory;
    _tagPM_STRING_LIST inputBins;
    _tagPM_STRING_LIST unsupportedPaperSizes;
    _tagPM_STRING_LIST recommended25mmMarginPaperSizes;
    // The print area's four numbers, in this order in the record: the
    // first, the third, the second and the fourth of the file.
    std::uint32_t printArea1;
    std::uint32_t printArea3;
    std::uint32_t printArea2;
    std::uint32_t printArea4;
    _tagPM_STRING_LIST bkInkTypes;
    std::uint16_t availableColorModes;
    std::uint16_t defaultColorMode;
    std::uint32_t colorModeCount;
    _tagPRINT_COLOR_MODE_EX* colorModes;
    std::uint8_t reserved[8];
};

// ---------------------------------------------------------------- HMI, basic
// Strings and arrays from array new.

struct printQuality {
    std::uint16_t printQuality;
    std::uint16_t defaultResolution;
    std::uint16_t availableResolutions;
    // Empty when the file names no output profile.
    char* outputIcc;
};

struct printPurpose {
    std::uint16_t printPurpose;
    std::uint16_t availableQualities; // RGB
    printQuality* qualities;
    std::uint32_t qualityCount;
};

struct borderlessPrint {
    std::uint16_t borderless;
    std::uint16_t availablePurposes;
    printPurpose* purposes;
    std::uint32_t purposeCount;
};

struct printColorMode {
    std::uint16_t colorMode;
    std::uint16_t availableBorderless;
    borderlessPrint* borderless;
    std::uint32_t borderlessCount;
};

struct hmiData {
    char* formatVersion;
    std::uint8_t mediumCategory; // the low byte of the decimal category
    char** inputBinIds;
    std::uint32_t inputBinCount;
    char* defaultInputBinId; // a copy of its own
    std::uint8_t reserved[2];
    std::uint16_t availableColorModes;
    printColorMode* colorModes;
    std::uint32_t colorModeCount;
};

// ---------------------------------------------------------------- pop header
// Strings and arrays from array new.

struct paperData {
    char* id;
    std::uint8_t visible;
    std::uint32_t checksum;
};

struct popHeader {
    char* formatVersion;
    std::uint32_t productId;
    std::uint32_t maxMediumNum;
    std::int64_t dbTime;
    paperData* papers;
    std::uint32_t paperCount;
};

// ---------------------------------------------------------------- HMN

// One media name per language, slots by language (not in the language
// table's order). The format version from array new, the names from the
// C allocator; a slot is null when the file has no name for it.
struct hmnData {
    char* formatVersion;
    char* nameJP;
    char* nameEN;
    char* nameFR;
    char* nameIT;
    char* nameDE;
    char* nameES;
    char* nameSV;
    char* nameNO;
    char* nameDA;
    char* nameFI;
    char* nameNL;
    char* nameRU;
    char* namePL;
    char* nameCS;
    char* nameTR;
    char* nameTC;
    char* nameSC;
    char* nameKO;
    char* nameTH;
    char* nameID;
    char* nameAR;
    char* namePT;
};

inline constexpr std::size_t kMediaNameLanguageSize = 8; // at most 7 characters and a NUL

// A language code and its media name (C allocator).
struct sMediaNameItem {
    char language[kMediaNameLanguageSize];
    char* name;
};

// Every name of the file; all from the C allocator, the record itself too
// (zero-filled).
struct sMediaNames {
    char* formatVersion;
    std::uint64_t count;
    sMediaNameItem* items;
    std::uint8_t reserved[152];
};

inline constexpr std::size_t kHmnData2Capacity = 32;

// The first 32 names of the file; the format version from array new.
struct hmnData2 {
    char* formatVersion;
    sMediaNameItem items[kHmnData2Capacity];
    std::uint64_t count;
};

#pragma pack(pop)

static_assert(sizeof(_tagPM_STRING_LIST) == 20);
static_assert(offsetof(_tagPM_STRING_LIST, defaultItem) == 8);
static_assert(offsetof(_tagPM_STRING_LIST, count) == 16);
static_assert(sizeof(_tagPM_PRINTQUALITY_LIST) == 16);
static_assert(offsetof(_tagPM_PRINTQUALITY_LIST, count) == 4);
static_assert(offsetof(_tagPM_PRINTQUALITY_LIST, qualities) == 8);
static_assert(sizeof(_tagPRINT_PURPOSE_EX) == 154);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, operationFlags) == 2);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, cartridges) == 10);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, duplexPrint) == 30);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, appPostcardMedia) == 50);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, hagakiAutoDuplexMode) == 70);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, rgb) == 90);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, cmyk4DLut) == 106);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, cmyk1DLut) == 122);
static_assert(offsetof(_tagPRINT_PURPOSE_EX, index) == 138);
static_assert(sizeof(_tagBORDERLESS_PRINT_EX) == 18);
static_assert(offsetof(_tagBORDERLESS_PRINT_EX, purposeCount) == 6);
static_assert(offsetof(_tagBORDERLESS_PRINT_EX, purposes) == 10);
static_assert(sizeof(_tagPRINT_COLOR_MODE_EX) == 18);
static_assert(offsetof(_tagPRINT_COLOR_MODE_EX, borderlessCount) == 6);
static_assert(offsetof(_tagPRINT_COLOR_MODE_EX, borderless) == 10);
static_assert(sizeof(_tagHMI_DATA_EX) == 148);
static_assert(offsetof(_tagHMI_DATA_EX, operationFlags) == 4);
static_assert(offsetof(_tagHMI_DATA_EX, formatVersion) == 12);
static_assert(offsetof(_tagHMI_DATA_EX, mediumCategory) == 20);
static_assert(offsetof(_tagHMI_DATA_EX, inputBins) == 28);
static_assert(offsetof(_tagHMI_DATA_EX, unsupportedPaperSizes) == 48);
static_assert(offsetof(_tagHMI_DATA_EX, recommended25mmMarginPaperSizes) == 68);
static_assert(offsetof(_tagHMI_DATA_EX, printArea1) == 88);
static_assert(offsetof(_tagHMI_DATA_EX, printArea3) == 92);
static_assert(offsetof(_tagHMI_DATA_EX, printArea2) == 96);
static_assert(offsetof(_tagHMI_DATA_EX, printArea4) == 100);
static_assert(offsetof(_tagHMI_DATA_EX, bkInkTypes) == 104);
static_assert(offsetof(_tagHMI_DATA_EX, availableColorModes) == 124);
static_assert(offsetof(_tagHMI_DATA_EX, defaultColorMode) == 126);
static_assert(offsetof(_tagHMI_DATA_EX, colorModeCount) == 128);
static_assert(offsetof(_tagHMI_DATA_EX, colorModes) == 132);
static_assert(offsetof(_tagHMI_DATA_EX, reserved) == 140);

static_assert(sizeof(printQuality) == 14);
static_assert(offsetof(printQuality, outputIcc) == 6);
static_assert(sizeof(printPurpose) == 16);
static_assert(sizeof(borderlessPrint) == 16);
static_assert(sizeof(printColorMode) == 16);
static_assert(offsetof(printColorMode, borderless) == 4);
static_assert(offsetof(printColorMode, borderlessCount) == 12);
static_assert(sizeof(hmiData) == 45);
static_assert(offsetof(hmiData, mediumCategory) == 8);
static_assert(offsetof(hmiData, inputBinIds) == 9);
static_assert(offsetof(hmiData, inputBinCount) == 17);
static_assert(offsetof(hmiData, defaultInputBinId) == 21);
static_assert(offsetof(hmiData, availableColorModes) == 31);
static_assert(offsetof(hmiData, colorModes) == 33);
static_assert(offsetof(hmiData, colorModeCount) == 41);

static_assert(sizeof(paperData) == 13);
static_assert(offsetof(paperData, visible) == 8);
static_assert(offsetof(paperData, checksum) == 9);
static_assert(sizeof(popHeader) == 36);
static_assert(offsetof(popHeader, productId) == 8);
static_assert(offsetof(popHeader, maxMediumNum) == 12);
static_assert(offsetof(popHeader, dbTime) == 16);
static_assert(offsetof(popHeader, papers) == 24);
static_assert(offsetof(popHeader, paperCount) == 32);

static_assert(sizeof(hmnData) == 184);
static_assert(offsetof(hmnData, nameJP) == 8);
static_assert(offsetof(hmnData, nameEN) == 16);
static_assert(offsetof(hmnData, nameFR) == 24);
static_assert(offsetof(hmnData, nameIT) == 32);
static_assert(offsetof(hmnData, nameDE) == 40);
static_assert(offsetof(hmnData, nameES) == 48);
static_assert(offsetof(hmnData, nameSV) == 56);
static_assert(offsetof(hmnData, nameNO) == 64);
static_assert(offsetof(hmnData, nameDA) == 72);
static_assert(offsetof(hmnData, nameFI) == 80);
static_assert(offsetof(hmnData, nameNL) == 88);
static_assert(offsetof(hmnData, nameRU) == 96);
static_assert(offsetof(hmnData, namePL) == 104);
static_assert(offsetof(hmnData, nameCS) == 112);
static_assert(offsetof(hmnData, nameTR) == 120);
static_assert(offsetof(hmnData, nameTC) == 128);
static_assert(offsetof(hmnData, nameSC) == 136);
static_assert(offsetof(hmnData, nameKO) == 144);
static_assert(offsetof(hmnData, nameTH) == 152);
static_assert(offsetof(hmnData, nameID) == 160);
static_assert(offsetof(hmnData, nameAR) == 168);
static_assert(offsetof(hmnData, namePT) == 176);
static_assert(sizeof(sMediaNameItem) == 16);
static_assert(offsetof(sMediaNameItem, name) == 8);
static_assert(sizeof(sMediaNames) == 176);
static_assert(offsetof(sMediaNames, count) == 8);
static_assert(offsetof(sMediaNames, items) == 16);
static_assert(sizeof(hmnData2) == 528);
static_assert(offsetof(hmnData2, items) == 8);
static_assert(offsetof(hmnData2, count) == 520);
