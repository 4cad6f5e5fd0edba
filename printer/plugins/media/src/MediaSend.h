// The sending exports: media data, pop headers, deletions and raw data
// sent to the printer through the "media" service.
#pragma once

#include "dp/PipsConfig.h"
#include "dp/media/MediaExchangeRecords.h"

#include <cstdint>

extern "C" {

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

} // extern "C"
