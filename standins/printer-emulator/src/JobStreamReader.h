// Reads the whole stream of a print job as the printer takes it: RAVO
// documents, after each SendData exactly the bytes it announces, and in the
// packets' bytes the SGRaster sequences (start and end of document, reset,
// image format, resolution, block position, raster start and end, the
// compression method, the transfers of each plane's row, end of page), each
// transfer followed by exactly its bytes, decoded and placed into the page.
// The first stray, missing or unknown byte ends the reading at its offset.
#pragma once

#include "printeremu/Record.h"

#include <cstdint>
#include <vector>

namespace printeremu {

StreamCheck readJobStream(const std::vector<uint8_t>& bytes);

} // namespace printeremu
