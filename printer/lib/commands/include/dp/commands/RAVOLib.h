// The RAVO command library: writes the printer's XML command documents
// (StartJob, SetJobConfiguration, SetConfiguration, VendorCmd, SendData,
// EndJob, CancelJob, GetStatus, GetJobIDList, GetCapability) into buffers the
// caller provides. Plain functions over plain records; no input or output,
// no threads, no state beyond a handle's last error.
//
// Buffer protocol of every document call (handle, record, buffer, size):
// a call with a null buffer is the sizing call: it sets *size to the bytes
// needed (document plus NUL), sets the last error to -1 and returns false.
// A buffer smaller than that gives -4 with *size set to the need. Otherwise
// the record is checked (-X01 on refusal), the document written and *size
// set to its length without the NUL.
#pragma once

#include "dp/commands/RAVOParamStr.h"

#include <cstddef>
#include <cstdint>

// Memory callbacks of a handle. Both take the user data of the handle.
typedef void* (*RAVOLibAllocateProc)(void* userData, std::size_t size);
typedef void (*RAVOLibFreeProc)(void* userData, void* block);

// Set-up of a handle; a zeroed record selects the plain allocation of the
// platform.
struct tagRavoInitParam {
    RAVOLibAllocateProc allocate;
    RAVOLibFreeProc release;
    void* userData;
};

struct tagRavoHandle;

// Every record begins with a mask: bit i selects element i of the command,
// and the elements are written in bit order.

// Text limits (characters, without the NUL).
constexpr std::size_t RAVO_JOBNAME_MAX = 255;
constexpr std::size_t RAVO_USERNAME_MAX = 128;
constexpr std::size_t RAVO_COMPUTERNAME_MAX = 64;
constexpr std::size_t RAVO_JOBDESCRIPTION_MAX = 64;
constexpr std::size_t RAVO_ACCOUNT_TEXT_MAX = 64;
constexpr std::uint32_t RAVO_LIST_MAX = 1024;

struct tagRavoAccountItem {
    char name[RAVO_ACCOUNT_TEXT_MAX + 1];
    char value[RAVO_ACCOUNT_TEXT_MAX + 1];
};

// StartJob, mask bits 0-12: job ID, bidi, execution mode, execution timing,
// box, job name, user name, computer name, description, job key 1, job key 2,
// account items, host environment.
struct tagRavoStartJobParam {
    std::uint32_t mask;
    std::uint32_t jobId;
    std::uint32_t bidi;
    std::uint32_t jobExecutionMode;   // tagRavoJobExecutionMode
    std::uint32_t jobExecutionTiming; // tagRavoJobTiming
    std::uint16_t boxNumber;
    char jobName[RAVO_JOBNAME_MAX + 1];
    char userName[RAVO_USERNAME_MAX + 1];
    char computerName[RAVO_COMPUTERNAME_MAX + 1];
    char jobDescription[RAVO_JOBDESCRIPTION_MAX + 1];
    std::uint32_t jobKey1;
    std::uint16_t jobKey2;
    std::uint32_t accountItemCount;
    tagRavoAccountItem* accountItems;
    std::uint32_t hostEnvironment; // tagRavoHostEnvironment
};

// Date and time of SetJobConfiguration: the six fields the document carries
// (month 1-12, four-digit year), then the rest of the local broken-down
// time, which the library does not read.
struct tagRavoDateTime {
    std::uint32_t second;
    std::uint32_t minute;
    std::uint32_t hour;
    std::uint32_t day;
    std::uint32_t month;
    std::uint32_t year;
    std::int32_t weekDay;
    std::int32_t yearDay;
    std::int32_t isDaylightSaving;
};

// SetJobConfiguration, mask bits 0-5: job ID, copies, mismatch mode, media
// detection, date and time, paper size detection.
struct tagRavoJobConfigParam {
    std::uint32_t mask;
    std::uint32_t jobId;
    std::uint16_t copies;
    std::uint32_t mismatchMode;   // tagRavoMismatch
    std::uint32_t mediaDetection; // non-zero = on
    tagRavoDateTime dateTime;
    std::uint32_t paperSizeDetection; // tagRavoPaperSizeDetection
};

// Index of the colour adjustment values in tagRavoConfigParam.
enum tagRavoColorAdjustmentIndex : unsigned {
    RAVO_COLOR_ADJUSTMENT_CYAN = 0,
    RAVO_COLOR_ADJUSTMENT_MAGENTA = 1,
    RAVO_COLOR_ADJUSTMENT_YELLOW = 2,
    RAVO_COLOR_ADJUSTMENT_BRIGHTNESS = 3,
    RAVO_COLOR_ADJUSTMENT_CONTRAST = 4,
    RAVO_COLOR_ADJUSTMENT_TONE_Y = 5,
    RAVO_COLOR_ADJUSTMENT_TONE_X = 6,
};

constexpr std::size_t RAVO_PAPERTYPE_MAX = 64;

// SetConfiguration, mask bits 0-48 (element list in RAVOConfiguration.cpp).
struct tagRavoConfigParam {
    std::uint64_t mask;
    std::uint32_t jobId;
    std::uint32_t duplexPrint;
    std::uint32_t stapleSide; // tagRavoStapleside
    std::uint32_t inputBin;   // tagRavoInputbin
    char paperType[RAVO_PAPERTYPE_MAX + 1];
    char customPaperType[RAVO_PAPERTYPE_MAX + 1];
    std::uint32_t printQuality;      // tagRavoPrintquality
    std::uint32_t printPurpose;      // tagRavoPrintPurpose
    std::uint32_t colorMode;         // tagRavoPrintcolor; 0 colour, else monochrome
    std::uint32_t colorIntent;       // tagRavoColorIntent
    std::int8_t colorAdjustment[10]; // tagRavoColorAdjustmentIndex; the last three are not sent
    std::uint32_t paperSize;         // tagRavoPapersize
    std::uint32_t paperOrient;       // tagRavoPaperorient
    std::uint32_t customPaperWidth;
    std::uint32_t customPaperHeight;
    std::int32_t printAreaLeft;
    std::int32_t printAreaTop;
    std::uint32_t printAreaWidth;
    std::uint32_t printAreaHeight;
    std::uint32_t rollFit;
    std::uint32_t borderless;
    std::uint32_t printHeadWay;       // tagRavoPrinthead
    std::uint32_t dryingTimePages;    // tagRavoDryingtimePages
    std::uint32_t dryingTimeScans;    // tagRavoDryingtimeScans
    std::uint32_t rollPaperTopMargin; // tagRavoRollMargin
    std::uint32_t cuttingType;        // tagRavoCuttingType
    std::uint32_t cutSpeed;           // tagRavoCutspeed
    std::uint32_t calibration;        // tagRavoCalibration
    std::uint32_t paperSave;          // tagRavoPapersave
    std::uint32_t bannerPrint;
    std::uint32_t mediaCenter; // tagRavoMediaCenter
    std::uint32_t paperGap;    // tagRavoPapergap
    std::uint32_t clearCoat;   // tagRavoClearcoat
    std::uint32_t grayscaleThrough;
    std::uint32_t duplexControl; // tagRavoDuplexcontrol
    std::uint32_t overSize;      // tagRavoOversize
    std::uint32_t autoRotate;    // tagRavoAutorotate
    std::uint32_t fitPage;       // tagRavoFitpage
    std::uint32_t orientation;   // tagRavoOrientation
    std::uint32_t rotate180;
    std::uint32_t rotate90Left;
    std::uint32_t paperSizeAspect;      // tagRavoPapersizeAspect
    std::uint32_t manualDuplexRotation; // tagRavoManualduplexRotation
    std::uint32_t cancelSafetyPaperMargin;
    std::uint32_t manualDuplexPrint;
    std::uint32_t manualDuplexTurnPage;
    std::uint32_t impressionCount;
    std::uint32_t paperVacuum; // tagRavoPapervacuum
};

// VendorCmd, mask bits 0-3: job ID, IJ operation, next page, print preparation.
struct tagRavoVendorParam {
    std::uint32_t mask;
    std::uint32_t jobId;
    std::uint32_t ijOperation; // tagRavoIjOperation
    std::uint32_t nextPage;
    std::uint32_t printPreparation; // tagRavoPrintpreparation
};

// SendData, mask bits 0-7: job ID, format, data size, data width, data length,
// continue, driver information (wraps bit 7), page end count.
struct tagRavoSendParam {
    std::uint32_t mask;
    std::uint32_t jobId;
    std::uint32_t format; // tagRavoSendFormat
    std::uint32_t dataSize;
    std::uint32_t dataWidth;
    std::uint32_t dataLength;
    std::uint32_t continueData;
    std::uint32_t pageEndCount;
};

// EndJob, mask bits 0-2: job ID, impression count, job data size. With bit 2
// the caller passes the bytes sent so far; the call stores back the total
// that includes the EndJob document itself.
struct tagRavoEndJobParam {
    std::uint32_t mask;
    std::uint32_t jobId;
    std::uint32_t impressionCount;
    std::uint64_t jobDataSize;
};

// CancelJob, mask bit 0: job ID.
struct tagRavoCancelJobParam {
    std::uint32_t mask;
    std::uint32_t jobId;
};

// GetStatus, mask bits 0-18 each ask for one item; bit 4 and 5 list jobs;
// bit 31 asks for nothing.
constexpr std::uint32_t RAVO_GETSTATUS_NOTHING = std::uint32_t{1} << 31;

struct tagRavoGetStatusParam {
    std::uint32_t mask;
    std::uint32_t jobInfoCount;
    const std::uint32_t* jobInfoIds;
    std::uint32_t jobCompletionCount;
    const std::uint32_t* jobCompletionIds;
};

// Makes a handle from the set-up record (null: process error -1). With only
// one of the two callbacks, both defaults are used and the process error is
// 1. Returns null when the handle cannot be allocated (process error -2).
tagRavoHandle* RAVOLibInitialize(const tagRavoInitParam* param);
// Releases the handle through its free callback.
bool RAVOLibTerminate(tagRavoHandle* handle);
bool RAVOLibUtilInitializeParam(tagRavoInitParam* param);
// The handle's last error; -10200 for a null handle.
std::int32_t RAVOLibUtilGetLastError(const tagRavoHandle* handle);
// The last error of calls without a usable handle.
std::int32_t RAVOLibUtilGetLastErrorNoInstance();

// The document calls. StartJob cleans its text fields in place and EndJob
// stores the job data size back, so their records are not read-only.
bool RAVOLibStartJob(tagRavoHandle* handle, tagRavoStartJobParam* param, char* buffer,
                     std::uint32_t* size);
bool RAVOLibSetJobConfiguration(tagRavoHandle* handle, const tagRavoJobConfigParam* param,
                                char* buffer, std::uint32_t* size);
bool RAVOLibSetConfiguration(tagRavoHandle* handle, const tagRavoConfigParam* param, char* buffer,
                             std::uint32_t* size);
bool RAVOLibVendorCmd(tagRavoHandle* handle, const tagRavoVendorParam* param, char* buffer,
                      std::uint32_t* size);
bool RAVOLibSendData(tagRavoHandle* handle, const tagRavoSendParam* param, char* buffer,
                     std::uint32_t* size);
bool RAVOLibEndJob(tagRavoHandle* handle, tagRavoEndJobParam* param, char* buffer,
                   std::uint32_t* size);
bool RAVOLibCancelJob(tagRavoHandle* handle, const tagRavoCancelJobParam* param, char* buffer,
                      std::uint32_t* size);
bool RAVOLibGetStatus(tagRavoHandle* handle, const tagRavoGetStatusParam* param, char* buffer,
                      std::uint32_t* size);
bool RAVOLibGetJobIDList(tagRavoHandle* handle, char* buffer, std::uint32_t* size);
bool RAVOLibGetCapability(tagRavoHandle* handle, char* buffer, std::uint32_t* size);
