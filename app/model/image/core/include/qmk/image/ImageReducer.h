// Smaller (or larger) copies of decoded pixels for the caches and the print
// path: an area average that weighs each source pixel by the part of it that
// falls into the destination pixel, and a nearest-neighbour form.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/DataStore.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataFormat.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

// The working record of one merge step.
struct ImageReducerMergeParam {
    double accumulators[4] = {0, 0, 0, 0};
    uint32_t bitDepth = 8;
    uint32_t sourceRowSamples = 0;      // used at 16 bits
    uint32_t destinationRowSamples = 0; // used at 16 bits
    uint32_t sourceRowBytes = 0;        // used at 8 bits
    uint32_t destinationRowBytes = 0;   // used at 8 bits
    uint32_t destinationX = 0;
    uint32_t destinationY = 0;
    uint32_t firstSourceX = 0;
    uint32_t firstSourceY = 0;
    uint32_t endSourceX = 0; // one past the last column touched
    uint32_t endSourceY = 0; // one past the last row touched
    uint32_t currentSourceX = 0;
    uint32_t currentSourceY = 0;
    uint32_t yOffset = 0;
    uint32_t xOffset = 0;
    double scaleX = 1;
    double scaleY = 1;
    // The covered part of the first and of the last column and row; a block
    // of one column or row is covered by left + right - 1.
    double leftCoverage = 1;
    double topCoverage = 1;
    double rightCoverage = 1;
    double bottomCoverage = 1;
};

class ImageReducer {
public:
    // Area average of the whole source (spec.width × spec.height, rows
    // sourceRowBytes apart at 8 bits, packed at 16 bits) to the destination
    // size. The result keeps the source's spec, with packed rows; empty when
    // the output cannot be allocated or the pixels do not hold the source.
    static std::shared_ptr<ImageData> reduce(const ImageDataSpec& spec, uint32_t sourceRowBytes,
                                             const DataStore& pixels, const ImageSize& destination);
    // The part of the area average of a whole image (whole pixels) to
    // wholeDestination that starts at (partLeft, partTop) and is
    // destination large: the source holds spec.width × spec.height pixels of
    // the whole from (heldLeft, heldTop), and the result is those pixels of
    // the whole's average, to the bit (a band of a print read by itself is
    // the band of the whole). Source pixels outside those held add nothing.
    static std::shared_ptr<ImageData> reducePart(const ImageDataSpec& spec, uint32_t sourceRowBytes,
                                                 const DataStore& pixels, const ImageSize& whole,
                                                 uint32_t heldLeft, uint32_t heldTop,
                                                 const ImageSize& wholeDestination,
                                                 uint32_t partLeft, uint32_t partTop,
                                                 const ImageSize& destination);
    // Nearest neighbour of sourceSize pixels to the destination size; same
    // result rules.
    static std::shared_ptr<ImageData>
    reduceNearest(const ImageDataSpec& spec, const ImageSize& sourceSize, uint32_t sourceRowBytes,
                  const DataStore& pixels, const ImageSize& destination);

    // One merge step: adds the current source pixel, weighed by its overlap
    // with the destination pixel, to the accumulators and writes their
    // rounded (and clamped) values as the destination pixel.
    static void mergeRGB(ImageReducerMergeParam& param, const uint8_t* source,
                         uint8_t* destination);
    static void mergeCMYK(ImageReducerMergeParam& param, const uint8_t* source,
                          uint8_t* destination);
    static void mergeGray(ImageReducerMergeParam& param, const uint8_t* source,
                          uint8_t* destination);
};

} // namespace qmk::model
