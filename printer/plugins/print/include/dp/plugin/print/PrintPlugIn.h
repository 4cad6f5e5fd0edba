// The printer-information plug-in "qzwbclPrint.plugin": the records its
// exports hand to the caller and the exports' signatures. Records are packed
// without padding, little-endian, with 64-bit pointers; every text in them is
// malloc'ed, every array new[]'ed, and the caller gives a record back to its
// release export.
#pragma once

#include "dp/PipsConfig.h"
#include "dp/plugin/shared/Sequence.h"

#include <cstddef>
#include <cstdint>

#define DP_PRINT_PLUGIN_FILE "qzwbclPrint.plugin"

extern "C" {
#pragma pack(push, 1)

struct ELEMENT_ATTRIBUTE_PAIR {
    char* element;
    char* attribute;
};

struct VALUE_LIST {
    char** values;
    uint32_t count;
};

struct _tagPPStatusDetail {
    uint32_t id;
    uint32_t severity;
    char* summary;
    uint32_t errorCode;
    uint32_t suffixCode;
    char** colors;
    uint32_t colorCount;
};

struct _tagPPMarkerInfo {
    char* model;
    char* color;
    char* icon;
    uint32_t capacity;
    int32_t level;
    char* tca;
    uint32_t order;
};

struct _tagPPInputbinStatus {
    char* physicalInputbin;
    char* detectionPosition; // detection, NUL, position, NUL, NUL
    char* detectedOrientation;
    uint32_t lingerPercent;
    uint32_t lingerLength;
};

struct _tagPPStatusInfo {
    char* status;
    _tagPPStatusDetail* detailList;
    uint32_t detailCount;
    _tagPPMarkerInfo* markerList;
    uint32_t markerCount;
    ELEMENT_ATTRIBUTE_PAIR* currentPaperType;
    uint32_t currentPaperTypeCount;
    _tagPPInputbinStatus* inputbinStatusList;
    uint32_t inputbinStatusCount;
    ELEMENT_ATTRIBUTE_PAIR* currentCustomPaperType;
    uint32_t currentCustomPaperTypeCount;
};

struct _tagPPCapabilityInfo {
    VALUE_LIST inputbin;
    VALUE_LIST physicalInputbin;
    ELEMENT_ATTRIBUTE_PAIR* inputbinId;
    uint32_t inputbinIdCount;
    ELEMENT_ATTRIBUTE_PAIR* physicalInputbinId;
    uint32_t physicalInputbinIdCount;
    uint8_t reserved[12];
    ELEMENT_ATTRIBUTE_PAIR* inputbinLogicalName;
    uint32_t inputbinLogicalNameCount;
    ELEMENT_ATTRIBUTE_PAIR* physicalInputbinLogicalName;
    uint32_t physicalInputbinLogicalNameCount;
    VALUE_LIST rollMediaWidth;
    VALUE_LIST papersize;
};

struct tagpipsSize {
    uint32_t width;
    uint32_t height;
};

struct tagPPMargin {
    int32_t values[4];
};

struct _tagPP_PAPERSIZE_CAP {
    tagpipsSize size;
    tagpipsSize printAreaBorder;
    tagpipsSize printAreaBorderless;
    tagpipsSize printAreaDuplex;
    tagPPMargin marginBorder;
    tagPPMargin marginBorderless;
    char availableInputbin[256];
};

struct _tagPP_PAPERSIZE_INFO {
    uint32_t width;
    uint32_t height;
    char name[256];
};

struct tagPPJOB_DETAIL {
    char jobID[32];
    char jobname[256];
    char username[129];
    char computername[65];
    char jobDescription[65];
    uint32_t impressionNum;
    uint32_t jobcopies;
    uint32_t jobDatasize;
    char inputbin[32];
    char papertype[128];
    char customPapertype[128];
    char hostselectedPaperType[128];
    char papersize[128];
    uint32_t papersizeCustomWidth;
    uint32_t papersizeCustomHeight;
    char paperOrient[32];
    char printquality[32];
    char printPurpose[32];
    char jobprogress[32];
    char state[32];
    char reason[64];
    char sheetStatus[32];
    uint32_t completeImpression;
    char printStartDatetime[32];
    uint32_t estimateTimePage;
    char inputbinLogicalName[32];
};

// A job id slot of a job id list.
typedef char PPJobId[32];

#pragma pack(pop)

// Request flags of PPGetStatusInfo.
#define PP_GET_STATUS_STATUS 0x1u
#define PP_GET_STATUS_STATUSDETAILLIST 0x2u
#define PP_GET_STATUS_MARKERINFO 0x4u
#define PP_GET_STATUS_CURRENTPAPERTYPE 0x8u
#define PP_GET_STATUS_INPUTBINSTATUS 0x10u
#define PP_GET_STATUS_CURRENT_CUSTOM_PAPERTYPE 0x20u
// Request flags of PPGetCapabilityInfo.
#define PP_GET_CAPABILITY_BINCAP_INPUTBIN 0x1u
#define PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBIN 0x2u
#define PP_GET_CAPABILITY_BINCAP_INPUTBIN_LOGICALNAME 0x4u
#define PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBIN_LOGICALNAME 0x8u
#define PP_GET_CAPABILITY_BINCAP_INPUTBINID 0x10u
#define PP_GET_CAPABILITY_BINCAP_PHYSICALINPUTBINID 0x20u
#define PP_GET_CAPABILITY_MEDIACAP_SUPPORTROLLMEDIA 0x10000u
#define PP_GET_CAPABILITY_MEDIACAP_SUPPORTPAPERSIZE 0x20000u
#define PP_GET_CAPABILITY_FILTER_PAPERSIZE 0x10000000u
// Job-detail flags.
#define PP_JOB_DETAIL_QUEUED 0x1u
#define PP_JOB_DETAIL_COMPLETED 0x2u

// The exports.
typedef uint32_t (*PPGetRawFunction)(const _tagPipsConfig* record, const char* path);
typedef uint32_t (*PPGetStatusInfoFunction)(const _tagPipsConfig* record, _tagPPStatusInfo** out,
                                            uint32_t* flags);
typedef uint32_t (*PPReleaseStatusInfoFunction)(_tagPPStatusInfo* info);
typedef uint32_t (*PPGetCapabilityInfoFunction)(const _tagPipsConfig* record,
                                                _tagPPCapabilityInfo** out, uint32_t* flags);
typedef uint32_t (*PPReleaseCapabilityInfoFunction)(_tagPPCapabilityInfo* info);
typedef uint32_t (*PPGetPapersizeCapFunction)(const _tagPipsConfig* record, const char* papersize,
                                              _tagPP_PAPERSIZE_CAP* out);
typedef uint32_t (*PPGetCustomPapersizeRangeFunction)(const _tagPipsConfig* record,
                                                      const char* inputbin, tagpipsSize* minimum,
                                                      tagpipsSize* maximum);
typedef uint32_t (*PPGetCurrentPapersizeInfoFunction)(const _tagPipsConfig* record,
                                                      const char* physicalInputbin,
                                                      _tagPP_PAPERSIZE_INFO* out);
typedef uint32_t (*PPGetJobDetailFunction)(const _tagPipsConfig* record, uint32_t* count,
                                           const PPJobId* ids, tagPPJOB_DETAIL* out,
                                           uint32_t flags);
typedef uint32_t (*PPGetQueuedJobIdFunction)(const _tagPipsConfig* record, PPJobId* ids,
                                             uint32_t* count);
typedef uint32_t (*PPUpdateFirmwareFunction)(const _tagPipsConfig* record, const char* path,
                                             tagPIPS_PROGRESS_CALLBACK_INFO* progress,
                                             const char* jobName, uint32_t memorySize);
typedef uint32_t (*PPGetStringsFunction)(const _tagPipsConfig* record, uint64_t* flags,
                                         _tagPipsIString** list, uint32_t* count);
typedef void (*PPReleaseIStringFunction)(_tagPipsIString* list, uint32_t count);

} // extern "C"

static_assert(sizeof(ELEMENT_ATTRIBUTE_PAIR) == 16);
static_assert(sizeof(VALUE_LIST) == 12);
static_assert(sizeof(_tagPPStatusDetail) == 36);
static_assert(offsetof(_tagPPStatusDetail, summary) == 8 &&
              offsetof(_tagPPStatusDetail, colors) == 24);
static_assert(sizeof(_tagPPMarkerInfo) == 44);
static_assert(offsetof(_tagPPMarkerInfo, capacity) == 24 &&
              offsetof(_tagPPMarkerInfo, order) == 40);
static_assert(sizeof(_tagPPInputbinStatus) == 32);
static_assert(sizeof(_tagPPStatusInfo) == 68);
static_assert(offsetof(_tagPPStatusInfo, markerList) == 20 &&
              offsetof(_tagPPStatusInfo, currentPaperType) == 32);
static_assert(offsetof(_tagPPStatusInfo, inputbinStatusList) == 44);
static_assert(offsetof(_tagPPStatusInfo, currentCustomPaperType) == 56);
static_assert(sizeof(_tagPPCapabilityInfo) == 108);
static_assert(offsetof(_tagPPCapabilityInfo, inputbinId) == 24);
static_assert(offsetof(_tagPPCapabilityInfo, physicalInputbinId) == 36);
static_assert(offsetof(_tagPPCapabilityInfo, inputbinLogicalName) == 60);
static_assert(offsetof(_tagPPCapabilityInfo, physicalInputbinLogicalName) == 72);
static_assert(offsetof(_tagPPCapabilityInfo, rollMediaWidth) == 84);
static_assert(offsetof(_tagPPCapabilityInfo, papersize) == 96);
static_assert(sizeof(_tagPP_PAPERSIZE_CAP) == 320);
static_assert(offsetof(_tagPP_PAPERSIZE_CAP, marginBorder) == 32);
static_assert(offsetof(_tagPP_PAPERSIZE_CAP, availableInputbin) == 64);
static_assert(sizeof(_tagPP_PAPERSIZE_INFO) == 264);
static_assert(sizeof(tagPPJOB_DETAIL) == 1439);
static_assert(offsetof(tagPPJOB_DETAIL, impressionNum) == 547);
static_assert(offsetof(tagPPJOB_DETAIL, inputbin) == 559);
static_assert(offsetof(tagPPJOB_DETAIL, papersizeCustomWidth) == 1103);
static_assert(offsetof(tagPPJOB_DETAIL, jobprogress) == 1207);
static_assert(offsetof(tagPPJOB_DETAIL, reason) == 1271);
static_assert(offsetof(tagPPJOB_DETAIL, completeImpression) == 1367);
static_assert(offsetof(tagPPJOB_DETAIL, estimateTimePage) == 1403);
static_assert(offsetof(tagPPJOB_DETAIL, inputbinLogicalName) == 1407);
