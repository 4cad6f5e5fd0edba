// A table of an automatic font size: ascending keys (a slot width in 1/100 mm,
// or a text length in characters) to values (tenths of a point, or percent).
#pragma once

#include <cstdint>
#include <map>

namespace qmk::model {

using FontSizeTable = std::map<uint32_t, uint32_t>;

} // namespace qmk::model
