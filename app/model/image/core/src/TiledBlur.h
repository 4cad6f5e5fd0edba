// The tiled form of the blur, with the single-image blur it calls passed in
// (ImageData::blurImage uses the platform blur; tests count the calls).
#pragma once

#include "qmk/image/ImageData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

using ImageBlur = std::function<std::shared_ptr<ImageData>(const ImageData&, int)>;

// One tile of the tiled blur: the piece of the source it is blurred from
// (the tile and a margin of twice the radius around it, within the source)
// and where the tile lies inside that piece.
struct BlurTile {
    ImageRect piece;
    ImageRect tile; // in the piece's pixels
};

// The tiles of a width × height source, row by row, left to right; none
// when tileSize is not positive.
std::vector<BlurTile> blurTiles(uint32_t width, uint32_t height, int radius, int tileSize);

std::shared_ptr<ImageData> tiledBlur(const ImageData& source, int radius, int tileSize,
                                     const ImageBlur& blur);

} // namespace qmk::model
