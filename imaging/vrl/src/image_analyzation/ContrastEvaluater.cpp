// Local-contrast ratio of two images in a shared perceptual work space.
#include "vrl/image_analyzation/ContrastEvaluater.h"

#include "vrl/core/Exception.h"
#include "vrl/image_processing/ConvertICtCp.h"
#include "vrl/image_processing/PQ.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vrl {

namespace {

// Compares the local contrast and the chroma of two images of equal size. The constructor derives
// the blur size from the viewing geometry and gives each image a code range on one common PQ
// scale. The call operator then converts both images to that work space, blurs their intensities,
// and writes a contrast-ratio map and a chroma-distance map, returning the mean ratio.
// ColorizeContrastMap works apart from this and turns a single-channel map into a three-channel
// picture.
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kChromaOffset = 32767.0;

} // namespace

int ContrastEvaluater::GetPixelsFromFrequency(double frequency, double outputWidth,
                                              double viewingDistance, int imageWidth) {
    if (outputWidth < 0.0 || viewingDistance < 0.0) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastEvaluater::GetPixelsFrom Frequency, widthOutput and "
                        "distanceViewing must be greater than 0");
    }
    // Half a period of the frequency, in pixels. For outputWidth 2 and viewingDistance 1, atan2(1,
    // 1) times the constant is 90; with frequency 2 and imageWidth 1850 that gives 0.5 / (90 * 2 /
    // 1850), about 5.14, so 5 pixels are returned.
    const double pixels = 0.5 / (std::atan2(outputWidth / 2.0, viewingDistance) * frequency /
                                 imageWidth * 114.59155902616465);
    // A frequency or width of 0 asks for an infinite blur.
    if (!(pixels < static_cast<double>(std::numeric_limits<int>::max()))) {
        // The negated comparison brings NaN here too, which a plain "greater or equal" test would
        // let through to the cast.
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastEvaluater::GetPixelsFromFrequency, frequency and "
                        "widthOutput must give a finite pixel count");
    }
    // The value is below the largest int by now, so the cast is defined. It drops the fraction,
    // and anything under one pixel becomes 1.
    return pixels < 1.0 ? 1 : static_cast<int>(pixels);
}

ContrastEvaluater::ContrastEvaluater(const HDR_IMAGE_INFO& first, const HDR_IMAGE_INFO& second,
                                     int imageWidth, double frequency, double outputWidth,
                                     double viewingDistance)
    : filter_(GaussianFilter::GetSigmaFromSize(
          GetPixelsFromFrequency(frequency, outputWidth, viewingDistance, imageWidth)))
    , info1_(first)
    , info2_(second) {
    // One code scale over the union of both luminance ranges.
    const double p1max = ConvertLuminance2PQ(first.maxLuminance);
    const double p1min = ConvertLuminance2PQ(first.minLuminance);
    const double p2max = ConvertLuminance2PQ(second.maxLuminance);
    const double p2min = ConvertLuminance2PQ(second.minLuminance);
    const double hi = std::max(p1max, p2max);
    const double lo = std::min(p1min, p2min);
    // Guards the division below: equal ends would make the scale infinite. Written as a negation,
    // it also rejects NaN.
    if (!(hi > lo)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastEvaluater::ContrastEvaluater, luminance range must not "
                        "be empty");
    }
    const double scale = (outputMax_ - outputMin_) / (hi - lo);

    // Equal PQ values must get equal codes in both images, or the later differences would mix
    // scales. With PQ ranges 0.1 to 0.5 and 0.2 to 0.9, the union is 0.8 wide: the first image's
    // maxCode lies 0.4 / 0.8, half the code span, below outputMax_, while the second image's
    // maxCode is outputMax_ itself.
    range1_.maxCode = p2max < p1max ? outputMax_ : outputMax_ - (hi - p1max) * scale;
    range1_.minCode = p1min < p2min ? outputMin_ : (p1min - lo) * scale;
    range1_.maxPQ = p1max;
    range1_.minPQ = p1min;
    range2_.maxCode = p1max < p2max ? outputMax_ : outputMax_ - (hi - p2max) * scale;
    range2_.minCode = p2min < p1min ? outputMin_ : (p2min - lo) * scale;
    range2_.maxPQ = p2max;
    range2_.minPQ = p2min;
}

void ContrastEvaluater::ToWorkSpace(const Matrix& image, const HDR_IMAGE_INFO& info,
                                    const WORK_RANGE& range, Matrix& work) const {
    // The value and luminance limits belong to the image, the code limits to its place on the
    // common scale. The chroma offset is the same for both images, so their chroma planes can be
    // subtracted directly.
    const ConvertxRGB2ICtCp toWork(info.maxValue, info.minValue, info.maxLuminance,
                                   info.minLuminance, range.maxCode, range.minCode, kChromaOffset,
                                   info.colorSpace);
    toWork(image, work);
}

double ContrastEvaluater::operator()(const Matrix& first, const Matrix& second, Matrix& contrastMap,
                                     Matrix& chromaMap) const {
    if (first.rows() != second.rows() || first.cols() != second.cols() ||
        first.type() != second.type()) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in ContrastEvaluater::operator(), image "
                                                   "type and size must be same");
    }
    // Testing the first image is enough here and for the channels, because the types were found
    // equal above. The loops below read rows as unsigned short.
    if (first.depth() != D16U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ContrastEvaluater::operator(), depth type must be 16U");
    }
    // The work-space converter reads three values per pixel.
    if (first.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ContrastEvaluater::operator(), data channels must be 3");
    }
    const int rows = first.rows();
    const int cols = first.cols();

    Matrix work1;
    Matrix work2;
    // Each image must go with its own info and range; swapping them would break the common scale
    // set up in the constructor.
    ToWorkSpace(first, info1_, range1_, work1);
    ToWorkSpace(second, info2_, range2_, work2);

    // The blurred intensities.
    Matrix intensity1(rows, cols, D16UC1);
    Matrix intensity2(rows, cols, D16UC1);
    for (int r = 0; r < rows; ++r) {
        const unsigned short* a = work1.ptr<unsigned short>(r);
        const unsigned short* b = work2.ptr<unsigned short>(r);
        unsigned short* ia = intensity1.ptr<unsigned short>(r);
        unsigned short* ib = intensity2.ptr<unsigned short>(r);
        for (int c = 0; c < cols; ++c) {
            ia[c] = a[3 * c];
            ib[c] = b[3 * c];
        }
    }
    Matrix blurred1;
    Matrix blurred2;
    filter_(intensity1, blurred1);
    filter_(intensity2, blurred2);

    // Contrast ratio: the largest difference to the four neighbours at the
    // kernel's distance, second over first.
    const int k = filter_.verticalSize();
    Matrix contrast(rows, cols, D16UC1);
    double total = 0.0;
    for (int r = 0; r < rows; ++r) {
        // Clamping keeps the neighbours inside the image. In row 0 the upper neighbour is the
        // pixel itself, whose difference of 0 cannot raise the maximum; with k = 5, row 2 uses row
        // 0, a shorter distance.
        const int up = std::max(r - k, 0);
        const int down = std::min(r + k, rows - 1);
        unsigned short* out = contrast.ptr<unsigned short>(r);
        for (int c = 0; c < cols; ++c) {
            const int left = std::max(c - k, 0);
            const int right = std::min(c + k, cols - 1);
            const int nr[4] = {up, r, r, down};
            const int nc[4] = {c, left, right, c};
            const double f1 = blurred1.at<unsigned short>(r, c);
            const double f2 = blurred2.at<unsigned short>(r, c);
            double m1 = 0.0;
            double m2 = 0.0;
            for (int n = 0; n < 4; ++n) {
                m1 = std::max(m1, std::fabs(f1 - blurred1.at<unsigned short>(nr[n], nc[n])));
                m2 = std::max(m2, std::fabs(f2 - blurred2.at<unsigned short>(nr[n], nc[n])));
            }
            // The blurred samples are whole numbers, so m1 is either 0 or at least 1 and the
            // epsilon only separates out zero. A flat spot in the first image counts as ratio 1,
            // whatever the second image shows there.
            const double ratio = m1 > kEpsilon ? m2 / m1 : 1.0;
            // Ratios from 0 to 2 fill the 16-bit range, and larger ones are capped so the cast
            // cannot overflow. With m1 = 200 and m2 = 100 the ratio 0.5 gives 16383.75, stored as
            // 16383; a ratio of 1 is stored as 32767.
            const auto value = static_cast<unsigned short>(std::min(ratio, 2.0) * 65535.0 * 0.5);
            out[c] = value;
            // Sums the stored codes, so the returned mean includes the cap and the dropped
            // fractions.
            total += value;
        }
    }

    // Chroma distance of the work images.
    Matrix chroma(rows, cols, D16UC1);
    for (int r = 0; r < rows; ++r) {
        const unsigned short* a = work1.ptr<unsigned short>(r);
        const unsigned short* b = work2.ptr<unsigned short>(r);
        unsigned short* out = chroma.ptr<unsigned short>(r);
        for (int c = 0; c < cols; ++c) {
            double s = 0.0;
            for (int ch = 1; ch < 3; ++ch) {
                // Taken in double because the square of a 16-bit difference can exceed an int.
                const double d = double(b[3 * c + ch]) - double(a[3 * c + ch]);
                s += d * d;
            }
            // Differences of 3000 and 4000 give 5000. Two full-range differences would give about
            // 92681, hence the cap.
            out[c] = static_cast<unsigned short>(std::min(std::sqrt(s), 65535.0));
        }
    }

    // Assigned only here, so a failed argument check leaves both outputs as they were.
    contrastMap = contrast;
    chromaMap = chroma;
    const double count = double(rows) * cols * contrast.channels();
    // Undoes the code scale. Ratios of 1 everywhere return 32767 / 32767.5, just under 1, and an
    // image without pixels returns 0.
    return count > 0.0 ? total / count / 32767.5 : 0.0;
}

void ContrastEvaluater::ColorizeContrastMap(const Matrix& map, Matrix& picture) {
    if (map.type() != D8UC1 && map.type() != D16UC1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ContrastEvaluater::ColorizeContrastMap, "
                        "type of data must be 8UC1/16UC1");
    }
    const bool wide = map.type() == D16UC1;
    // The upper side has one step fewer than the lower: 255 - 128 = 127. The scale takes that side
    // exactly to the top, while v = 0 overshoots to about 257 and relies on the clamp.
    const double mid = wide ? 32768.0 : 128.0;
    const double scale = wide ? 65535.0 / 32767.0 : 255.0 / 127.0;
    const double top = wide ? 65535.0 : 255.0;
    // Hold the map: the picture may share its buffer.
    const Matrix source(map);
    Matrix out(source.rows(), source.cols(), wide ? D16UC3 : D8UC3);
    for (int r = 0; r < source.rows(); ++r) {
        for (int c = 0; c < source.cols(); ++c) {
            const double v =
                wide ? source.at<unsigned short>(r, c) : source.at<unsigned char>(r, c);
            // Channel 0 grows below the middle, channel 2 above it, and channel 1 takes the rest.
            // For 8 bits, v = 64 gives 128.5, 126.5 and 0, stored as 128, 126 and 0; v = 128 gives
            // 0, 255 and 0.
            const double c0 = std::clamp((mid - v) * scale, 0.0, top);
            const double c2 = std::clamp((v - mid) * scale, 0.0, top);
            const double c1 = std::clamp(top - (v < mid ? c0 : c2), 0.0, top);
            if (wide) {
                unsigned short* p = out.ptr<unsigned short>(r) + 3 * c;
                p[0] = static_cast<unsigned short>(c0);
                p[1] = static_cast<unsigned short>(c1);
                p[2] = static_cast<unsigned short>(c2);
            } else {
                unsigned char* p = out.ptr<unsigned char>(r) + 3 * c;
                p[0] = static_cast<unsigned char>(c0);
                p[1] = static_cast<unsigned char>(c1);
                p[2] = static_cast<unsigned char>(c2);
            }
        }
    }
    picture = out;
}

} // namespace vrl
