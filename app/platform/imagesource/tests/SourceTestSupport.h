// Reads through the file source for the tests, and comparisons of pixels
// that name the first difference.
#pragma once

#include "ImageFileFixture.h"
#include "qmk/image/ImageReducer.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace qmk::model::testing {

// Carries a test from an image file to a verdict on its pixels. readPixels runs the file source
// and keeps everything it hands back, and picture() turns that into the Picture form that the
// comparisons take. The expected side can come from reducedPicture, which sends a known picture
// through ImageReducer. samePixels then demands equality and nearPixels allows a bounded
// difference, both answering with a gtest result whose text says what differed.
struct PixelRead {
    unsigned int result = 99;
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize size;

    // The delivered pixels as a picture of that many channels.
    Picture picture(uint32_t channels) const {
        // Any depth other than Bits16, None included, is labelled 8 bits, so check depth itself
        // where it matters.
        Picture p{size.width, size.height, channels, depth == BitDepth::Bits16 ? 16u : 8u, {}};
        // Without delivered data the picture keeps its size but has no bytes, which samePixels
        // reports as a byte count mismatch against a filled picture.
        if (pixels && pixels->data()) {
            p.bytes.assign(pixels->data(), pixels->data() + pixels->dataSize());
        }
        return p;
    }
};

inline PixelRead readPixels(const std::string& path, ILImageSize size, ILTrimRect trim = {}) {
    PixelRead r;
    // The size passed in is the one asked for; r.size receives the one reported back, and
    // picture() uses the latter.
    r.result = SingleConnectionProvider::createImageDataSub(path, size, trim, &r.pixels,
                                                            &r.rowBytes, &r.depth, &r.size);
    return r;
}

// The picture brought to a size by the reducer, as the source does.
inline Picture reducedPicture(const Picture& picture, uint32_t width, uint32_t height) {
    ImageDataSpec spec;
    // Channel counts other than 1 and 4 are all described as RGB, so pass only 1, 3 or 4 channels.
    spec.colorFormat = picture.channels == 1   ? ColorFormat::Gray
                       : picture.channels == 4 ? ColorFormat::CMYK
                                               : ColorFormat::RGB;
    spec.width = picture.width;
    spec.height = picture.height;
    spec.bitDepth = picture.bits == 16 ? BitDepth::Bits16 : BitDepth::Bits8;
    const DataStore source(picture.bytes.data(), picture.bytes.size());
    const auto reduced = ImageReducer::reduce(spec, picture.rowBytes(), source, {width, height});
    Picture out{width, height, picture.channels, picture.bits, {}};
    // The bytes are copied out because the reducer's result is released when this function
    // returns.
    out.bytes.assign(reduced->data(), reduced->data() + reduced->dataSize());
    return out;
}

inline ::testing::AssertionResult samePixels(const Picture& actual, const Picture& expected) {
    if (actual.width != expected.width || actual.height != expected.height ||
        actual.bits != expected.bits || actual.channels != expected.channels) {
        return ::testing::AssertionFailure()
               << "got " << actual.width << "x" << actual.height << "x" << actual.channels << " at "
               << actual.bits << " bits, want " << expected.width << "x" << expected.height << "x"
               << expected.channels << " at " << expected.bits;
    }
    // Must come before the sample loop, which indexes both pictures with the same coordinates.
    if (actual.bytes.size() != expected.bytes.size()) {
        return ::testing::AssertionFailure()
               << "got " << actual.bytes.size() << " bytes, want " << expected.bytes.size();
    }
    for (uint32_t y = 0; y < actual.height; ++y) {
        for (uint32_t x = 0; x < actual.width; ++x) {
            for (uint32_t c = 0; c < actual.channels; ++c) {
                if (actual.sample(x, y, c) != expected.sample(x, y, c)) {
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") sample " << c << " is "
                           << actual.sample(x, y, c) << ", want " << expected.sample(x, y, c);
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Same size and format, each sample within maxDifference and the mean
// difference within meanDifference.
inline ::testing::AssertionResult nearPixels(const Picture& actual, const Picture& expected,
                                             uint32_t maxDifference, double meanDifference) {
    if (actual.width != expected.width || actual.height != expected.height ||
        actual.channels != expected.channels || actual.bits != expected.bits ||
        actual.bytes.size() != expected.bytes.size()) {
        // The text gives only width and height; when these agree, the channels, bits or byte count
        // differ.
        return ::testing::AssertionFailure()
               << "got " << actual.width << "x" << actual.height << ", want " << expected.width
               << "x" << expected.height;
    }
    double sum = 0;
    uint32_t worst = 0;
    for (uint32_t y = 0; y < actual.height; ++y) {
        for (uint32_t x = 0; x < actual.width; ++x) {
            for (uint32_t c = 0; c < actual.channels; ++c) {
                // Samples become signed before subtracting, since 3 - 5 in unsigned arithmetic
                // would wrap to a huge value instead of giving 2.
                const uint32_t d =
                    uint32_t(std::abs(int(actual.sample(x, y, c)) - int(expected.sample(x, y, c))));
                sum += d;
                worst = std::max(worst, d);
            }
        }
    }
    // The mean is per sample, not per pixel: a total difference of 6 over 2x2 pixels of 3 channels
    // is 6 / 12 = 0.5. Widening to size_t first keeps the product from overflowing 32 bits.
    const double mean = sum / double(size_t{actual.width} * actual.height * actual.channels);
    // Both limits are inclusive and catch different errors: with limits 2 and 0.5, one sample off
    // by 3 fails on the first, while every sample off by 1 fails on the second.
    if (worst > maxDifference || mean > meanDifference) {
        return ::testing::AssertionFailure() << "largest difference " << worst << ", mean " << mean;
    }
    return ::testing::AssertionSuccess();
}

} // namespace qmk::model::testing
