// How well a second image keeps the local contrast of a first one at a viewing size.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/image_analyzation/HdrImageInfo.h"
#include "vrl/image_processing/GaussianFilter.h"

namespace vrl {

// Both 16-bit RGB images are taken into ICtCp with PQ coding over the union
// of their luminance ranges; their intensities are blurred with a Gaussian
// whose size follows from a spatial frequency seen at the given print width
// and viewing distance, and the local contrast of the second is divided by
// that of the first. The object does not change after construction.
class ContrastEvaluater {
public:
    // A work range: the output codes and PQ values of one image.
    struct WORK_RANGE {
        double maxCode = 0.0;
        double maxPQ = 0.0;
        double minCode = 0.0;
        double minPQ = 0.0;
        COLOR_SPACE colorSpace = CS_ICTCP;
    };

    // imageWidth in pixels, frequency in cycles per degree, outputWidth and
    // viewingDistance in one unit. Throws PARAMETER_ERROR for a negative
    // width or distance, a pixel count that does not fit an int, or two
    // descriptions whose luminance ranges together are empty.
    ContrastEvaluater(const HDR_IMAGE_INFO& first, const HDR_IMAGE_INFO& second, int imageWidth,
                      double frequency, double outputWidth, double viewingDistance);

    // Pixels for half a period of the frequency (at least 1).
    static int GetPixelsFromFrequency(double frequency, double outputWidth, double viewingDistance,
                                      int imageWidth);

    // first and second: the same size and type (ARGUMENT_ERROR), 16-bit with
    // three channels (ARGUMENT_ERROR). contrastMap (D16UC1) holds the ratio
    // of local contrasts, 2.0 at most, as ratio x 32767.5; chromaMap (D16UC1)
    // the distance of the chroma channels, at most 65535. Returns the mean
    // ratio: 1.0 (almost) when the contrast is kept.
    double operator()(const Matrix& first, const Matrix& second, Matrix& contrastMap,
                      Matrix& chromaMap) const;

    // A map (D8UC1 or D16UC1, else ARGUMENT_ERROR) as a picture of three
    // channels of the map's depth: below the middle channel 0 rises, above
    // it channel 2, and channel 1 is full at the middle.
    static void ColorizeContrastMap(const Matrix& map, Matrix& picture);

    int kernelSize() const noexcept { return filter_.verticalSize(); }
    const WORK_RANGE& firstRange() const noexcept { return range1_; }
    const WORK_RANGE& secondRange() const noexcept { return range2_; }

private:
    void ToWorkSpace(const Matrix& image, const HDR_IMAGE_INFO& info, const WORK_RANGE& range,
                     Matrix& work) const;

    GaussianFilter filter_;
    HDR_IMAGE_INFO info1_;
    HDR_IMAGE_INFO info2_;
    double outputMax_ = 65535.0;
    double outputMin_ = 0.0;
    WORK_RANGE range1_;
    WORK_RANGE range2_;
};

} // namespace vrl
