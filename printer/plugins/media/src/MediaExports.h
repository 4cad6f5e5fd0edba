// The plug-in's exports, under their plain names, as the printer library
// looks them up. Declared here for the plug-in's own sources and tests.
#pragma once

#include "dp/PipsConfig.h"
#include "dp/media/MediaExchangeRecords.h"
#include "dp/media/MediaRecords.h"

#include <cstdint>

extern "C" {

// Receiving.
uint32_t ReceiveHMIFile(const _tagPipsConfig* config, const char* path, const char* mediaId,
                        uint32_t index);
uint32_t ReceiveHMNFile(const _tagPipsConfig* config, const char* path, const char* mediaId);
uint32_t ReceiveMiniPOP(const _tagPipsConfig* config, const char* path, const char* mediaId);
uint32_t ReceiveMitFile(const _tagPipsConfig* config, const char* path, const char* mediaId);
uint32_t ReceiveMitMapFile(const _tagPipsConfig* config, const char* path);
uint32_t ReceiveLFAdjustResult(const _tagPipsConfig* config, const char* path);
uint32_t ReceiveBaseMediaDistinctionResult(const _tagPipsConfig* config, const char* path);
uint32_t ReceiveCreateCalibTargetResult(const _tagPipsConfig* config, const char* targetPath,
                                        const char* inkSpectrumPath);
uint32_t ReceiveIccProfile(const _tagPipsConfig* config, const char* path, const char* mediaId,
                           const char* iccName);
uint32_t ReceivePopHeader(const _tagPipsConfig* config, const char* path, bool tempBuffer);
uint32_t ReceiveCalibrationInfo(const _tagPipsConfig* config, calibrationInfo** records,
                                uint32_t* count);
uint32_t ReleaseCalibrationInfo(calibrationInfo* records, uint32_t count);
uint32_t ReceiveCalibrationLinkGroup(const _tagPipsConfig* config, uint32_t* group);
uint32_t ReceiveConversionGroup(const _tagPipsConfig* config, uint32_t* group);
uint32_t ReceiveMitFormatVersion(const _tagPipsConfig* config, char* buffer, uint32_t* size);
uint32_t ReceiveCapMediaInfo(const _tagPipsConfig* config, capmediainfo** records, uint32_t* count);
uint32_t ReleaseCapMediaInfo(capmediainfo* records, uint32_t count);
uint32_t GetAvailableOperationFormat(const _tagPipsConfig* config,
                                     _tagOPERATION_FORMAT_CAP** records, uint32_t* count);
void ReleaseAvailableOperationFormat(_tagOPERATION_FORMAT_CAP* records, uint32_t count);
uint32_t pmdReceiveData(const _tagPipsConfig* config, const char* format,
                        const PMD_PARAM_PAIR* pairs, uint64_t pairCount, const char* path);
uint32_t pmdQueryCapability(const _tagPipsConfig* config, const char* name, char* buffer,
                            uint64_t* size);

// Sending.
uint32_t SendMediaData(const _tagPipsConfig* config, const char* miniPopPath,
                       const char* popHeaderPath, const char* mediaId);
uint32_t SendTempMediaData(const _tagPipsConfig* config, const char* miniPopPath,
                           const char* popHeaderPath, const char* mediaId);
uint32_t SendPopHeader(const _tagPipsConfig* config, const char* popHeaderPath);
uint32_t DeleteMedia(const _tagPipsConfig* config, uint32_t deleteType, const char* mediaId,
                     const char* popHeaderPath);
uint32_t SendMediaDataList(const _tagPipsConfig* config, const MEDIA_DATA_LIST_ITEM* items,
                           uint32_t count);
uint32_t pmdSendData(const _tagPipsConfig* config, const char* format, const uint8_t* data,
                     uint64_t size, const PMD_PARAM_PAIR* pairs, uint64_t pairCount,
                     uint32_t flags);

// Media files.
uint32_t ReadPopHeaderFile(const char* path, popHeader** out);
uint32_t ReleasePopHeaderData(popHeader* data);
uint32_t WritePopHeaderFile(const char* path, const popHeader* data);
uint32_t ReadHmiFile(const char* path, hmiData** out);
uint32_t ReleaseHmiData(hmiData* data);
uint32_t WriteHmiFile(const char* path, const hmiData* data);
uint32_t ReadHmiFileEx(const char* path, _tagHMI_DATA_EX** out);
uint32_t ReleaseHmiDataEx(_tagHMI_DATA_EX* data);
uint32_t ConvertHmiMediumCategory(const char* text, uint8_t* out);
uint32_t ReadDefaultPrintQuality(const char* path, uint32_t colorMode, uint32_t borderless,
                                 uint32_t purpose, uint32_t* quality);
uint32_t ReadHmnFile(const char* path, hmnData** out);
uint32_t ReleaseHmnData(hmnData* data);
uint32_t WriteHmnFile(const char* path, const hmnData* data, uint32_t* languages);
uint32_t ReadHmnFile2(const char* path, hmnData2** out);
uint32_t ReleaseHmnData2(hmnData2* data);
uint32_t pmdReadMediaNames(const char* path, sMediaNames** out);
void pmdReleaseMediaNames(sMediaNames* names);
uint32_t pmdModifyMediaNames(const char* path, const sMediaNames* names);

// Media quality container and miniPOP archives.
uint32_t ReceiveMediaQualityParamFiles(const _tagPipsConfig* config, const char* folder,
                                       MINIPOP_INFO_EX** list, uint32_t* count);
void ReleaseMiniPopInfoEx(MINIPOP_INFO_EX* list, uint32_t count);
uint32_t SearchFileInMediaQualityParamFiles(const char* folder, const char* mediaId,
                                            uint32_t fileType, char* buffer, uint32_t* size);
uint32_t ReadMiniPOPInfo(const char* path, miniPOPInfo** out);
uint32_t ReleaseMiniPopInfo(miniPOPInfo* info);
uint32_t SpreadMiniPOP(const char* path, const char* folder);
uint32_t ArchiveMiniPOP(const char* folder, const char* path, const char* mediaType);
uint32_t SortFileOrderOnMiniPOP(const char* source, const char* target, uint32_t version);
uint32_t ReadArchivedPaths(const char* path, ARCHIVED_PATH** list, uint32_t* count);
void ReleaseArchivedPaths(ARCHIVED_PATH* list, uint32_t count);

// MIT record.
uint32_t ReadMitFile(const char* mitPath, const char* mapPath, mitInfo** out, uint64_t* masks);
uint32_t WriteMitFile(const char* mitPath, const char* mapPath, const mitInfo* record,
                      uint64_t* masks);
uint32_t ReleaseMitData(mitInfo* record);

} // extern "C"
