// The tiled form of the blur, with the single-image blur it calls passed in
// (ImageData::blurImage uses the platform blur; tests count the calls).
#pragma once

#include "qmk/image/ImageData.h"

#include <functional>
#include <memory>

namespace qmk::model {

using ImageBlur = std::function<std::shared_ptr<ImageData>(const ImageData&, int)>;

std::shared_ptr<ImageData> tiledBlur(const ImageData& source, int radius, int tileSize,
                                     const ImageBlur& blur);

} // namespace qmk::model
