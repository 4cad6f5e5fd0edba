// The packed records the media plug-in's exchange and archive exports hand
// out or take: calibration records, capability media records, operation
// formats, miniPOP records, archived paths, media data lists, parameter
// pairs. No padding, little-endian integers, 8-byte pointers.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
#pragma pack(push, 1)

// Array and texts from array new.
struct calibrationInfo {
    std::uint32_t kind;  // 0 common, 1 per media
    std::uint32_t level; // recommendation level
    char* customMediaType;
    char* executedMedia;
    char* appliedMedia;
    char* latestDateTime;
};

// Array and texts from array new.
struct capmediainfo {
    char* paperType;
    char* customPaperType;
    char* calibrationSupport;
    char* targetDateTime;
    char* inkRank;
};

// Array, list and texts from malloc.
struct _tagOPERATION_FORMAT_CAP {
    char* operation;
    char** formats;
    std::uint32_t formatCount;
};

// The decoded miniPOP prefix; the prefix copy from array new.
struct miniPOPInfo {
    std::uint8_t type;
    std::uint8_t version;
    std::uint16_t usbId;
    std::uint16_t formatVersion;
    char* prefix;
    std::uint8_t calibLinkGroup;
};

// Arrays from calloc; the path from strdup.
struct MINIPOP_INFO_EX {
    miniPOPInfo info;
    char* path;
};

// Arrays from malloc; the path from strdup.
struct ARCHIVED_PATH {
    char* path;
    std::uint64_t index;
};

struct MEDIA_DATA_LIST_ITEM {
    const char* mediaId;
    const char* popHeaderPath;
    const char* miniPopPath;
};

struct PMD_PARAM_PAIR {
    const char* name;
    const char* value;
};

#pragma pack(pop)
}

static_assert(sizeof(calibrationInfo) == 40);
static_assert(offsetof(calibrationInfo, customMediaType) == 8);
static_assert(offsetof(calibrationInfo, latestDateTime) == 32);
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
