// The geometry both Photoshop plug-ins compute alike: packed row bytes, the
// trimmed size of a request, the trim carried into document pixels, and the
// check of a request that came from the application.
#pragma once

#include "qmk/hostplugin/PluginTypes.h"

#include <cstdint>

namespace qmk::hostplugin {

// Bytes of a packed row: 3, 4 or 1 bytes a pixel for RGB, CMYK and gray at
// depth 8, twice that at any other depth; 0 for another colour mode (and
// for a row whose bytes do not fit an int).
int calcRowBytes(int width, int colorMode, int depth);
// The same in 64 bits, for any width.
std::int64_t calcRowBytes64(std::int64_t width, int colorMode, int depth);
bool isEmptyTrim(const PLUGINTrimRect& trim);
// The size when the trim is empty, else (right - left, bottom - top).
PLUGINImageSize trimmingSize(const PLUGINImageSize& size, const PLUGINTrimRect& trim);
// The trim in document pixels (each edge scaled and truncated); an empty
// trim gives the whole document.
PLUGINTrimRect calcOriginalTrimRect(const PLUGINImageSize& documentSize,
                                    const PLUGINImageSize& requestSize, const PLUGINTrimRect& trim);
// True when a request's size is positive in both directions and its trim is
// empty or a rectangle of at least one pixel inside that size.
bool isValidRequest(const PLUGINImageSize& size, const PLUGINTrimRect& trim);

} // namespace qmk::hostplugin
