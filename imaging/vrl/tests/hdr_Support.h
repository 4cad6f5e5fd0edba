// Shared helpers of the HDR tone-reproduction tests: synthetic HDR images and
// the engine's parameter set.
#pragma once

#include "hdr/HdrIctcp.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/hdr/HdrInfo.h"
#include "vrl/hdr/Htr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace hdr_test {

// A 16-bit RGB scene: a dark ramp on the left, a bright window on the right,
// a small checker texture everywhere.
inline vrl::Matrix Scene(int rows, int cols) {
    vrl::Matrix image(rows, cols, vrl::D16UC3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const double x = double(c) / std::max(1, cols - 1);
            const double y = double(r) / std::max(1, rows - 1);
            double level = x < 0.6 ? 0.002 + 0.05 * x * y : 0.4 + 0.6 * y;
            level *= ((r / 3 + c / 3) % 2 == 0) ? 1.0 : 0.9;
            const double v = std::min(1.0, level) * 65535.0;
            image.at<uint16_t>(r, c, 0) = static_cast<uint16_t>(v);
            image.at<uint16_t>(r, c, 1) = static_cast<uint16_t>(v * 0.9);
            image.at<uint16_t>(r, c, 2) = static_cast<uint16_t>(v * (x < 0.6 ? 0.7 : 1.0));
        }
    }
    return image;
}

// A 16-bit RGB image of noise over the whole code range, the same for a
// seed: black, white and dark pixels among pixels of any colour.
inline vrl::Matrix Noise(int rows, int cols, unsigned seed) {
    vrl::Matrix image(rows, cols, vrl::D16UC3);
    std::mt19937 random(seed);
    for (int r = 0; r < rows; ++r) {
        uint16_t* row = image.ptr<uint16_t>(r);
        for (int c = 0; c < cols; ++c) {
            const uint32_t pick = random() % 8;
            for (int i = 3 * c; i < 3 * c + 3; ++i) {
                row[i] = pick == 0   ? 0
                         : pick == 1 ? 65535
                         : pick < 4  ? static_cast<uint16_t>(random() % 2048)
                                     : static_cast<uint16_t>(random());
            }
        }
    }
    return image;
}

// The pixel passes one pixel at a time while it lives, four at a time
// again (where the processor can) after.
class OnePixelAtATime {
public:
    OnePixelAtATime()
        : was_(vrl::detail::FourAtATime().exchange(false)) {}
    ~OnePixelAtATime() { vrl::detail::FourAtATime() = was_; }
    OnePixelAtATime(const OnePixelAtATime&) = delete;
    OnePixelAtATime& operator=(const OnePixelAtATime&) = delete;

private:
    bool was_;
};

inline vrl::HDR_INFO Info(double inMax, double inMin, double outMax, double outMin) {
    vrl::HDR_INFO info;
    info.input = {65535.0, inMax, 0.0, inMin, vrl::CS_BT2020};
    info.output = {65535.0, outMax, 0.0, outMin, vrl::CS_BT2020};
    return info;
}

// The HDR-print engine's defaults, with a smaller window for small images.
inline vrl::Htr::PARAMS Params() {
    vrl::Htr::PARAMS p;
    p.numSegmentsSet.Create(4);
    p.numSegmentsSet[0] = 1;
    p.numSegmentsSet[1] = 2;
    p.numSegmentsSet[2] = 4;
    p.numSegmentsSet[3] = 8;
    p.numSegments = 4;
    p.workColorSpace = vrl::CS_ICTCP;
    p.luminanceThreshold = 1.3;
    p.detailSeparation = true;
    p.resizedLongSide = 1200;
    p.autoSegments = true;
    p.uniformityWeight = 0.04;
    p.windowSize = 30.0;
    p.rangeSigma = 1.0;
    p.thresholdHighX = 1.0;
    p.thresholdHighY = 1.0;
    p.chromaCompression = false;
    p.transitionEnd = 3.0;
    p.smoothingSigma = 0.03f;
    p.smoothingLambda = 30.0f;
    return p;
}

template <typename F>
void ExpectThrow(F&& f, vrl::Exception::TYPE kind, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), kind) << e.message();
        EXPECT_EQ(std::string(e.message()), message);
    }
}

inline bool SameMatrix(const vrl::Matrix& a, const vrl::Matrix& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols() || a.type() != b.type()) {
        return false;
    }
    for (int r = 0; r < a.rows(); ++r) {
        for (int c = 0; c < a.cols() * a.channels(); ++c) {
            if (a.ptr<uint16_t>(r)[c] != b.ptr<uint16_t>(r)[c]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace hdr_test
