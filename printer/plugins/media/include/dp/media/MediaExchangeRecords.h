// The packed records the media plug-in's exchange and archive exports hand
// out or take: calibration records, capability media records, operation
// formats, miniPOP records, archived paths, media data lists, parameter
// pairs. No padding, little-endian integers, 8-byte pointers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dp/media/MediaRecords.h"

extern "C" {
#pragma pack(push, 1)

// Array and texts from array new.
struct calibrationInfo {
    // The two four-byte integers fill the first eight bytes, so the four pointers start at 8 and
    // the record takes 8 + 4 * 8 = 40 bytes; packing changes no offset here.
    std::uint32_t kind;  // 0 common, 1 per media
    std::uint32_t level; // recommendation level
    char* customMediaType;
    char* executedMedia;
    char* appliedMedia;
    char* latestDateTime;
};

// Array and texts from array new.
struct capmediainfo {
    // Each of the five texts is an array-new block of its own, so a release has to delete[] every
    // one of them before it deletes the array.
    char* paperType;
    char* customPaperType;
    char* calibrationSupport;
    char* targetDateTime;
    char* inkRank;
};

// Array, list and texts from malloc.
struct _tagOPERATION_FORMAT_CAP {
    char* operation;
    // The list is a block separate from the texts it points to, so a release goes inside out: each
    // text, then the list and the operation text, and the array of records last.
    char** formats;
    // Packing drops the four tail bytes that would round the record up to 24. Elements are 20
    // bytes apart, so the pointers of the second element start at offset 20, which is not a
    // multiple of 8.
    std::uint32_t formatCount;
};

// The decoded miniPOP prefix; the prefix copy from array new.
struct miniPOPInfo {
    std::uint8_t type;
    std::uint8_t version;
    std::uint16_t usbId;
    std::uint16_t formatVersion;
    // The five fields before it take 1 + 1 + 2 + 2 = 6 bytes, so this pointer is unaligned at 6.
    // Read or assign it by value; a plain char** to it would promise an alignment it does not
    // have.
    char* prefix;
    std::uint8_t calibLinkGroup;
};

// Arrays from calloc; the path from strdup.
struct MINIPOP_INFO_EX {
    // Embedded by value, so its prefix pointer belongs to this record too. The two texts need
    // different releases: delete[] for the prefix, free for the path.
    miniPOPInfo info;
    char* path;
};

// Arrays from malloc; the path from strdup.
struct ARCHIVED_PATH {
    char* path;
    std::uint64_t index;
};

// Unlike the records above, the texts are const: code holding an item can read them but not change
// them through it.
struct MEDIA_DATA_LIST_ITEM {
    const char* mediaId;
    const char* popHeaderPath;
    const char* miniPopPath;
};

// A name and its value as two const pointers, 16 bytes a pair, so an array of pairs can be stepped
// through without gaps.
struct PMD_PARAM_PAIR {
    const char* name;
    const char* value;
};

// The MIT record: main items (first mask) and extension items (second
// mask) of an MIT file; the texts from strdup, the media names as
// sMediaNames (list from malloc, names from strdup).
struct mitInfo {
    // One of four texts held directly in the record, with the parent GUID, the parent category and
    // printModeUsedBk. Each is a strdup block to be freed on its own, apart from the names inside
    // mediaNames; a new text member needs the same care in the release.
    char* mediaGuid;
    // Two bytes wide, which puts the next pointer at 10 rather than at 16 as natural alignment
    // would.
    std::uint16_t customYn;
    char* parentGuid;
    char* parentCategory;
    // Held by value and 176 bytes long (26 to 202). A size change in sMediaNames, which another
    // header declares, moves every later field and trips the asserts below.
    sMediaNames mediaNames;
    std::uint8_t supportedUndeletable;
    std::uint16_t printModeMctCustomMedia;
    std::uint8_t lfHasDone;
    std::uint8_t printModeMctDropRank;
    char* printModeUsedBk;
    std::uint8_t paperGapDef;
    std::int64_t dutyPrintUser;
    std::uint16_t pageDelay;
    // Stored inline, not behind a pointer: the bytes run from 226 to 585, travel with any copy of
    // the record and need no release.
    std::uint8_t feedAdjustment[360];
    std::uint16_t thickness;
    std::uint16_t weight;
    std::uint8_t colorCalibration;
    std::uint8_t colorCalibrationCustom;
    // The calibration time is five separate 16-bit fields, year to minute, with no seconds; they
    // take the ten bytes from 592 to 601.
    std::uint16_t calibrationYear;
    std::uint16_t calibrationMonth;
    std::uint16_t calibrationDay;
    std::uint16_t calibrationHour;
    std::uint16_t calibrationMinute;
    std::uint8_t calibPatch;
    std::uint8_t mediaGroup;
    std::int64_t dryBand;
    std::int64_t ejectCut;
    std::uint16_t liftLever;
    std::int64_t slantLevel;
    std::int64_t cutDust;
    std::uint16_t loadTension;
    std::uint16_t printTension;
    std::uint16_t rewindTension;
    std::uint8_t general;
    std::int64_t paperFlangeSize;
    std::uint8_t printModeRegi;
    std::uint8_t dispVisibleJp;
    std::uint8_t dispVisibleEu;
    std::uint8_t dispVisibleUs;
    std::uint8_t trvkType;
    std::uint16_t guidTypeEx;
    std::uint8_t banHidden;
    std::int32_t mediaLength;
    std::int32_t mctDrop;
    std::uint64_t refSpe;
    std::uint64_t refDif;
    std::uint64_t refThickness;
    std::int64_t escapeFlag;
    std::int64_t paperTubeOuterSize;
    // The threshold widths differ: these first two are unsigned single bytes, while the thickness
    // threshold and the three learn thresholds are signed 16-bit values. Code that handles them
    // alike must not assume one type.
    std::uint8_t refThresholdSpe;
    std::uint8_t refThresholdDif;
    std::int16_t refThresholdThickness;
    std::int16_t learnThresholdSpe;
    std::int16_t learnThresholdDif;
    std::int16_t learnThresholdThickness;
    std::uint8_t mctDropRankCad;
    std::int64_t ejectPass;
    std::uint8_t mctDropRankFluorescence;
    std::int64_t cutLengthSetMedia;
    std::int64_t cutMinNormal;
    std::int64_t cutMinAbnormal;
    std::int64_t cutMinNormalDef;
    std::int64_t cutMinAbnormalDef;
};

#pragma pack(pop)
}

// The asserts stand after the pack region, but packing is fixed where a struct is defined, so they
// check the packed layout. They also stop a build with 4-byte pointers, where this record would be
// 8 + 4 * 4 = 24 bytes.
static_assert(sizeof(calibrationInfo) == 40);
static_assert(offsetof(calibrationInfo, customMediaType) == 8);
static_assert(offsetof(calibrationInfo, latestDateTime) == 32);
// Only the size is checked, so swapping two of the five pointers would still compile while
// changing what a caller reads.
static_assert(sizeof(capmediainfo) == 40);
static_assert(sizeof(_tagOPERATION_FORMAT_CAP) == 20);
static_assert(offsetof(_tagOPERATION_FORMAT_CAP, formatCount) == 16);
static_assert(sizeof(miniPOPInfo) == 15);
static_assert(offsetof(miniPOPInfo, formatVersion) == 4);
static_assert(offsetof(miniPOPInfo, prefix) == 6);
static_assert(offsetof(miniPOPInfo, calibLinkGroup) == 14);
static_assert(sizeof(MINIPOP_INFO_EX) == 23);
static_assert(offsetof(MINIPOP_INFO_EX, path) == 15);
static_assert(sizeof(ARCHIVED_PATH) == 16);
static_assert(sizeof(MEDIA_DATA_LIST_ITEM) == 24);
static_assert(sizeof(PMD_PARAM_PAIR) == 16);
// The size and each field's offset are pinned, so an inserted, resized or moved field fails the
// build. A change of signedness at the same width passes unnoticed.
static_assert(sizeof(mitInfo) == 769);
static_assert(offsetof(mitInfo, mediaGuid) == 0);
static_assert(offsetof(mitInfo, customYn) == 8);
static_assert(offsetof(mitInfo, parentGuid) == 10);
static_assert(offsetof(mitInfo, parentCategory) == 18);
static_assert(offsetof(mitInfo, mediaNames) == 26);
static_assert(offsetof(mitInfo, supportedUndeletable) == 202);
static_assert(offsetof(mitInfo, printModeMctCustomMedia) == 203);
static_assert(offsetof(mitInfo, lfHasDone) == 205);
static_assert(offsetof(mitInfo, printModeMctDropRank) == 206);
static_assert(offsetof(mitInfo, printModeUsedBk) == 207);
static_assert(offsetof(mitInfo, paperGapDef) == 215);
static_assert(offsetof(mitInfo, dutyPrintUser) == 216);
static_assert(offsetof(mitInfo, pageDelay) == 224);
static_assert(offsetof(mitInfo, feedAdjustment) == 226);
static_assert(offsetof(mitInfo, thickness) == 586);
static_assert(offsetof(mitInfo, weight) == 588);
static_assert(offsetof(mitInfo, colorCalibration) == 590);
static_assert(offsetof(mitInfo, colorCalibrationCustom) == 591);
static_assert(offsetof(mitInfo, calibrationYear) == 592);
static_assert(offsetof(mitInfo, calibrationMonth) == 594);
static_assert(offsetof(mitInfo, calibrationDay) == 596);
static_assert(offsetof(mitInfo, calibrationHour) == 598);
static_assert(offsetof(mitInfo, calibrationMinute) == 600);
static_assert(offsetof(mitInfo, calibPatch) == 602);
static_assert(offsetof(mitInfo, mediaGroup) == 603);
static_assert(offsetof(mitInfo, dryBand) == 604);
static_assert(offsetof(mitInfo, ejectCut) == 612);
static_assert(offsetof(mitInfo, liftLever) == 620);
static_assert(offsetof(mitInfo, slantLevel) == 622);
static_assert(offsetof(mitInfo, cutDust) == 630);
static_assert(offsetof(mitInfo, loadTension) == 638);
static_assert(offsetof(mitInfo, printTension) == 640);
static_assert(offsetof(mitInfo, rewindTension) == 642);
static_assert(offsetof(mitInfo, general) == 644);
static_assert(offsetof(mitInfo, paperFlangeSize) == 645);
static_assert(offsetof(mitInfo, printModeRegi) == 653);
static_assert(offsetof(mitInfo, dispVisibleJp) == 654);
static_assert(offsetof(mitInfo, dispVisibleEu) == 655);
static_assert(offsetof(mitInfo, dispVisibleUs) == 656);
static_assert(offsetof(mitInfo, trvkType) == 657);
static_assert(offsetof(mitInfo, guidTypeEx) == 658);
static_assert(offsetof(mitInfo, banHidden) == 660);
static_assert(offsetof(mitInfo, mediaLength) == 661);
static_assert(offsetof(mitInfo, mctDrop) == 665);
static_assert(offsetof(mitInfo, refSpe) == 669);
static_assert(offsetof(mitInfo, refDif) == 677);
static_assert(offsetof(mitInfo, refThickness) == 685);
static_assert(offsetof(mitInfo, escapeFlag) == 693);
static_assert(offsetof(mitInfo, paperTubeOuterSize) == 701);
static_assert(offsetof(mitInfo, refThresholdSpe) == 709);
static_assert(offsetof(mitInfo, refThresholdDif) == 710);
static_assert(offsetof(mitInfo, refThresholdThickness) == 711);
static_assert(offsetof(mitInfo, learnThresholdSpe) == 713);
static_assert(offsetof(mitInfo, learnThresholdDif) == 715);
static_assert(offsetof(mitInfo, learnThresholdThickness) == 717);
static_assert(offsetof(mitInfo, mctDropRankCad) == 719);
static_assert(offsetof(mitInfo, ejectPass) == 720);
static_assert(offsetof(mitInfo, mctDropRankFluorescence) == 728);
static_assert(offsetof(mitInfo, cutLengthSetMedia) == 729);
static_assert(offsetof(mitInfo, cutMinNormal) == 737);
static_assert(offsetof(mitInfo, cutMinAbnormal) == 745);
static_assert(offsetof(mitInfo, cutMinNormalDef) == 753);
// The last field ends at 761 + 8 = 769, the full size, so there is no tail padding. As 769 is odd,
// a field aligned in one element of an array is unaligned in the next.
static_assert(offsetof(mitInfo, cutMinAbnormalDef) == 761);
