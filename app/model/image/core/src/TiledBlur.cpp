// The tiled blur: each tile blurred with a margin of twice the radius read
// around it, cut back to the tile and joined again.
#include "TiledBlur.h"

#include <algorithm>
#include <cstdint>

namespace qmk::model {

std::vector<BlurTile> blurTiles(uint32_t width, uint32_t height, int radius, int tileSize) {
    if (tileSize <= 0) {
        return {};
    }
    const int64_t tile = tileSize;
    // Rounds up, so a partial tile at the edge counts: 1000 pixels in tiles of 256 give 4.
    const int64_t tileRows = (int64_t{height} + tile - 1) / tile;
    const int64_t tileColumns = (int64_t{width} + tile - 1) / tile;
    const int64_t margin = 2 * int64_t{std::max(radius, 0)};
    // The tile's extent on one axis and the margins read around it.
    struct Span {
        int64_t start, length, before, after;
    };
    // With extent 1000, tile 256 and radius 10 the margin is 20: index 0 gives start 0, length
    // 256, before 0, after 20; index 3 gives start 768, length 232, before 20, after 0.
    const auto span = [&](int64_t index, int64_t count, int64_t extent) {
        const int64_t start = index * tile;
        const int64_t length = index == count - 1 ? extent - start : tile;
        const int64_t before = std::min(start, margin);
        // Near the far edge only the pixels left after the tile are read; the last tile may reach
        // past the extent, so a negative rest becomes 0.
        const int64_t after =
            start + tile + margin <= extent ? margin : std::max<int64_t>(extent - start - tile, 0);
        return Span{start, length, before, after};
    };
    const auto i32 = [](int64_t v) { return static_cast<int32_t>(v); };
    std::vector<BlurTile> tiles;
    for (int64_t i = 0; i < tileRows; ++i) {
        const Span y = span(i, tileRows, height);
        for (int64_t j = 0; j < tileColumns; ++j) {
            const Span x = span(j, tileColumns, width);
            tiles.push_back(
                {{i32(x.start - x.before), i32(y.start - y.before),
                  i32(x.before + x.length + x.after), i32(y.before + y.length + y.after)},
                 {i32(x.before), i32(y.before), i32(x.length), i32(y.length)}});
        }
    }
    return tiles;
}

// Builds one row of tiles at a time from left to right and joins each finished row below the
// result. A failed crop, blur or join gives null for the whole image, never a partial one.
std::shared_ptr<ImageData> tiledBlur(const ImageData& source, int radius, int tileSize,
                                     const ImageBlur& blur) {
    const uint32_t width = source.imageSize().width;
    const uint32_t height = source.imageSize().height;
    if (tileSize <= 0) {
        return {};
    }
    // Within one tile (or without pixels) the image is blurred whole.
    const std::vector<BlurTile> tiles = blurTiles(width, height, radius, tileSize);
    if (tiles.size() <= 1) {
        return blur(source, radius);
    }
    std::shared_ptr<ImageData> result;
    std::shared_ptr<ImageData> row;
    // The piece's top plus the tile's top inside it cancels the margin, leaving the tile's top in
    // the source. It is equal for all tiles of a row, so a change marks a new row.
    int32_t rowTop = tiles[0].piece.top + tiles[0].tile.top;
    for (const BlurTile& t : tiles) {
        const int32_t top = t.piece.top + t.tile.top;
        if (top != rowTop) {
            result = result ? ImageData::jointVerticalImage(*result, *row) : row;
            if (!result) {
                return {};
            }
            row = nullptr;
            rowTop = top;
        }
        const auto piece = source.cropImage(t.piece);
        const auto blurred = piece ? blur(*piece, radius) : nullptr;
        const auto cut = blurred ? blurred->cropImage(t.tile) : nullptr;
        if (!cut) {
            return {};
        }
        row = row ? ImageData::jointHorizontalImage(*row, *cut) : cut;
        if (!row) {
            return {};
        }
    }
    // The loop joins a row only when the next one begins, so the last is still pending here. With
    // a single row of tiles there is no result yet and the row is the image.
    return result ? ImageData::jointVerticalImage(*result, *row) : row;
}

} // namespace qmk::model
