// The media quality parameter container (media blocks back to back) and
// the miniPOP prefix, and the exports that receive, search, read, spread,
// archive and sort the containers and miniPOP archives.
#pragma once

#include "dp/PipsConfig.h"
#include "dp/media/MediaExchangeRecords.h"

#include <cstdint>

namespace media {

// True when the blocks cover the data exactly and each block is whole.
bool checkMediaQualityContainer(const uint8_t* data, uint64_t size);

// Decodes the prefix into the record (a copy of the prefix from array new).
uint32_t ConvertPrefixToMiniPopInfo(const char* prefix, miniPOPInfo* info);

} // namespace media

// The exports of the container and the miniPOP archives.
extern "C" {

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

} // extern "C"
