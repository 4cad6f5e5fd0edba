// Which window's image caches an operation means: the main window's or the
// pattern-print window's.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class ImageCacheSystemID : int32_t {
    Main = 0,
    PatternPrint = 1,
};

} // namespace qmk::model
