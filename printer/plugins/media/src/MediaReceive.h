// The receiving exports: the media files, records and results the printer
// sends, fetched through the "media" service.
#pragma once

#include "dp/PipsConfig.h"
#include "dp/media/MediaExchangeRecords.h"

#include <cstdint>

extern "C" {

// With C linkage the symbol name carries no parameter types, so a changed parameter list here
// still links against callers built with the old one; the header and its callers have to change
// together.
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
// The array comes back through records and its length through count; ReleaseCalibrationInfo takes
// both again, so a caller keeps the count together with the pointer until the release.
uint32_t ReceiveCalibrationInfo(const _tagPipsConfig* config, calibrationInfo** records,
                                uint32_t* count);
uint32_t ReleaseCalibrationInfo(calibrationInfo* records, uint32_t count);
uint32_t ReceiveCalibrationLinkGroup(const _tagPipsConfig* config, uint32_t* group);
uint32_t ReceiveConversionGroup(const _tagPipsConfig* config, uint32_t* group);
uint32_t ReceiveMitFormatVersion(const _tagPipsConfig* config, char* buffer, uint32_t* size);
// The same pairing as for calibration records, but with its own release function,
// ReleaseCapMediaInfo, because the record type differs.
uint32_t ReceiveCapMediaInfo(const _tagPipsConfig* config, capmediainfo** records, uint32_t* count);
uint32_t ReleaseCapMediaInfo(capmediainfo* records, uint32_t count);
uint32_t GetAvailableOperationFormat(const _tagPipsConfig* config,
                                     _tagOPERATION_FORMAT_CAP** records, uint32_t* count);
// Returns void, unlike the other two release functions, so a caller has no result to check here.
void ReleaseAvailableOperationFormat(_tagOPERATION_FORMAT_CAP* records, uint32_t count);
uint32_t pmdReceiveData(const _tagPipsConfig* config, const char* format,
                        const PMD_PARAM_PAIR* pairs, uint64_t pairCount, const char* path);
// The size is a pointer to 64 bits, whereas ReceiveMitFormatVersion takes a pointer to 32 bits, so
// one size variable cannot serve both calls.
uint32_t pmdQueryCapability(const _tagPipsConfig* config, const char* name, char* buffer,
                            uint64_t* size);

} // extern "C"
