// The pixel buffer the image pipeline passes around. It is held through a
// shared pointer and never changed after construction: every operation
// builds a new buffer and leaves its source untouched, so any number of
// threads may use one buffer at the same time. An empty pointer is the
// failure result of every operation ("no image"); a failed allocation throws
// std::bad_alloc.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/DataStore.h"
#include "qmk/image/GWMarginType.h"
#include "qmk/image/GWPaintColor.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageRect.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class ImageData : public DataStore {
public:
    // Takes the array (byteCount bytes) over.
    ImageData(const ImageDataSpec& spec, uint32_t rowBytes, std::unique_ptr<uint8_t[]>&& bytes,
              uint64_t byteCount, const ImageSize& size, const ImageRect& sourceRect);
    // Copies byteCount bytes.
    ImageData(const ImageDataSpec& spec, uint32_t rowBytes, const uint8_t* bytes,
              uint64_t byteCount, const ImageSize& size, const ImageRect& sourceRect);
    // Stands for the pixels in the file at filePath; rowBytes() is 0.
    ImageData(const ImageDataSpec& spec, const std::string& filePath, const ImageSize& size,
              const ImageRect& sourceRect);
    ~ImageData() override;

    const ImageDataSpec& imageDataSpec() const { return spec_; }
    uint32_t rowBytes() const { return rowBytes_; }
    const ImageSize& imageSize() const { return imageSize_; }
    const ImageRect& sourceRect() const { return sourceRect_; }
    // Only for the maker of a buffer nobody else holds yet: where the
    // buffer lies in the full image.
    void setSourceRect(const ImageRect& rect) { sourceRect_ = rect; }
    // A new random UUID text for every constructed buffer.
    const std::string& uuid() const { return uuid_; }

    // The rectangle as a new buffer: a width or height of 0 counts as 1, rows
    // below the bottom edge are dropped. Gray and RGB only (empty for CMYK);
    // pixels of the rectangle outside the buffer read as 0.
    std::shared_ptr<ImageData> cropImage(const ImageRect& rect) const;
    // The rectangle, read row by row from the cache file when this buffer is
    // file-backed (gray or RGB only; empty when a row passes the end of the
    // file), else cropImage.
    std::shared_ptr<ImageData> partImageData(const ImageRect& rect) const;
    // A buffer of that size in this buffer's format, three samples per pixel,
    // every sample white (maximum) or black (0).
    std::shared_ptr<ImageData> paintImage(const ImageSize& size, GWPaintColor color) const;
    static std::shared_ptr<ImageData> paintImage(const ImageDataSpec& spec, const ImageSize& size,
                                                 GWPaintColor color);
    // The rectangle (all zero: the whole buffer, else clipped to the buffer's
    // size) mirrored left-right, three samples per pixel. Empty for a buffer
    // of zero width or height.
    std::shared_ptr<ImageData> flipHorizontal(const ImageRect& rect) const;
    // The buffer mirrored top-bottom; mirrorLeft and mirrorRight widen it on
    // that side by the mirror image of the flipped strip's end square.
    std::shared_ptr<ImageData> flipVertical(bool mirrorLeft, bool mirrorRight) const;
    // The whole buffer blurred by a Gaussian of sigma = radius with its edges
    // clamped, read back at 8 bits (16-bit samples come back as multiples of
    // 257). Same spec, size and row bytes; empty without pixels in memory.
    static std::shared_ptr<ImageData> blurImage(const ImageData& source, int radius);
    // The same blur tile by tile, each tile blurred with a margin of twice the
    // radius around it, so no single blur exceeds one tile and its margins.
    static std::shared_ptr<ImageData> blurImage(const ImageData& source, int radius, int tileSize);
    // The buffer with a painted band of that width added on one side; empty
    // for a type outside 0..3.
    std::shared_ptr<ImageData> addMargin(GWMarginType type, int width, GWPaintColor color) const;
    // Side by side (rows of a then rows of b), or one above the other; empty
    // when the formats or bit depths differ or a partner lacks the rows.
    static std::shared_ptr<ImageData> jointHorizontalImage(const ImageData& left,
                                                           const ImageData& right);
    static std::shared_ptr<ImageData> jointVerticalImage(const ImageData& top,
                                                         const ImageData& bottom);

private:
    ImageDataSpec spec_;
    uint32_t rowBytes_;
    ImageSize imageSize_;
    ImageRect sourceRect_;
    std::string uuid_;
};

} // namespace qmk::model
