// The parameter elements of the SetConfiguration document.
#pragma once

#include "RavoWriter.h"
#include "dp/commands/RAVOLib.h"

#include <cstdint>

namespace ravolib {

// SetConfiguration: reserved length of its set elements, its check (0 or
// -401) and its elements.
std::uint64_t configReservedLength(const tagRavoConfigParam& param);
std::int32_t configCheck(const tagRavoConfigParam& param);
bool configWriteElements(RavoWriter& writer, const tagRavoConfigParam& param);

} // namespace ravolib
