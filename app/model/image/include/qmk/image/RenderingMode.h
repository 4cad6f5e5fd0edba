// What an image is made for: a thumbnail, a print, the main preview or the
// HRP preview.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class RenderingMode : int32_t {
    Thumbnail = 0,
    Print = 1,
    MainPreview = 2,
    // A main preview the loader always gets at normal resolution.
    MainPreviewNormal = 3,
    HRPPreview = 4,
};

} // namespace qmk::model
