// The plug-ins' shared geometry.
#include "qmk/hostplugin/PluginGeometry.h"

#include <limits>

namespace qmk::hostplugin {

std::int64_t calcRowBytes64(std::int64_t width, int colorMode, int depth) {
    std::int64_t samples = 0;
    switch (colorMode) {
    case kPluginColorRGB:
        samples = 3;
        break;
    case kPluginColorCMYK:
        samples = 4;
        break;
    case kPluginColorGray:
        samples = 1;
        break;
    default:
        return 0;
    }
    return width * samples * (depth == 8 ? 1 : 2);
}

int calcRowBytes(int width, int colorMode, int depth) {
    const std::int64_t bytes = calcRowBytes64(width, colorMode, depth);
    return bytes < std::numeric_limits<int>::min() || bytes > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(bytes);
}

bool isEmptyTrim(const PLUGINTrimRect& trim) {
    return trim.top == 0 && trim.left == 0 && trim.bottom == 0 && trim.right == 0;
}

PLUGINImageSize trimmingSize(const PLUGINImageSize& size, const PLUGINTrimRect& trim) {
    if (isEmptyTrim(trim)) {
        return size;
    }
    return {trim.right - trim.left, trim.bottom - trim.top};
}

PLUGINTrimRect calcOriginalTrimRect(const PLUGINImageSize& documentSize,
                                    const PLUGINImageSize& requestSize,
                                    const PLUGINTrimRect& trim) {
    if (isEmptyTrim(trim)) {
        return {0, 0, documentSize.height, documentSize.width};
    }
    const double sx = static_cast<double>(documentSize.width) / requestSize.width;
    const double sy = static_cast<double>(documentSize.height) / requestSize.height;
    return {static_cast<int>(trim.top * sy), static_cast<int>(trim.left * sx),
            static_cast<int>(trim.bottom * sy), static_cast<int>(trim.right * sx)};
}

bool isValidRequest(const PLUGINImageSize& size, const PLUGINTrimRect& trim) {
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    if (isEmptyTrim(trim)) {
        return true;
    }
    return trim.left >= 0 && trim.top >= 0 && trim.left < trim.right && trim.top < trim.bottom &&
           trim.right <= size.width && trim.bottom <= size.height;
}

} // namespace qmk::hostplugin
