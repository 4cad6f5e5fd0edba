// One exchange with the printer's "media" service through the sequence
// engine: a sequence generated for the operation, one request with the
// parameters, the caller's filter.
#pragma once

#include "dp/PipsConfig.h"
#include "dp/plugin/shared/ResponseFilter.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace media {

using ParamList = std::vector<std::pair<std::string, std::string>>;

inline constexpr char kCustomMediaType[] = "custom-media-type-tenzo-custom";

// The custom media pair for a media id.
ParamList customMediaPair(const char* mediaId);

// 0 or the engine's result; 1 when no sequence can be generated or a
// parameter is refused.
uint32_t exchange(const _tagPipsConfig* config, uint32_t operation, const ParamList& params,
                  CResponseFilter* filter);

// A "NotFoundFile" detail, in any letter case.
bool detailIsNotFound(CResponseFilter* filter);

} // namespace media
