// The media quality parameter container (media blocks back to back) and
// the miniPOP prefix.
#pragma once

#include "dp/media/MediaExchangeRecords.h"

#include <cstdint>

namespace media {

// True when the blocks cover the data exactly and each block is whole.
bool checkMediaQualityContainer(const uint8_t* data, uint64_t size);

// Decodes the prefix into the record (a copy of the prefix from array new).
uint32_t ConvertPrefixToMiniPopInfo(const char* prefix, miniPOPInfo* info);

} // namespace media
