// Segment-by-segment tone mapping with per-segment curves and weight maps.
#include "vrl/hdr/FastObjectAdaptiveToneMapping.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/GlobalToneMappingOperatorAdaptive.h"
#include "vrl/image_processing/ImageScalingBilinear.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace vrl {

namespace {

constexpr double kFloatEpsilon = 1.1920929e-7;
constexpr double kDoubleEpsilon = 2.220446049250313e-16;

[[noreturn]] void ThrowBand() {
    throw Exception(Exception::ARGUMENT_ERROR, "");
}

template <typename T> double MaxOf(const Matrix& m) {
    double best = -std::numeric_limits<double>::max();
    const std::size_t n = static_cast<std::size_t>(m.cols()) * m.channels();
    for (int r = 0; r < m.rows(); ++r) {
        const T* p = m.ptr<T>(r);
        for (std::size_t i = 0; i < n; ++i) {
            best = std::max(best, static_cast<double>(p[i]));
        }
    }
    return best;
}

template <typename T>
void SegmentsInfo(const Matrix& src, const Matrix_t<int>& labels, int count, SEGMENTS_INFO& info) {
    const int channels = src.channels();
    std::vector<double> sum(static_cast<std::size_t>(count), 0.0);
    std::vector<double> sumSq(static_cast<std::size_t>(count), 0.0);
    for (int r = 0; r < src.rows(); ++r) {
        const T* p = src.ptr<T>(r);
        const int* l = labels[r];
        for (int c = 0; c < src.cols(); ++c) {
            const int k = l[c];
            if (k < 0 || k >= count) {
                throw Exception(Exception::PARAMETER_ERROR,
                                "Error in ImagSegments::GetSegmentsInfo(), label out of range");
            }
            info.area[k] += 1.0;
            for (int ch = 0; ch < channels; ++ch) {
                const double v = static_cast<double>(p[c * channels + ch]);
                sum[k] += v;
                sumSq[k] += v * v;
                info.maxVal[k] = std::max(info.maxVal[k], v);
                info.minVal[k] = std::min(info.minVal[k], v);
            }
            info.maxCol[k] = std::max(info.maxCol[k], c);
            info.minCol[k] = std::min(info.minCol[k], c);
            info.maxRow[k] = std::max(info.maxRow[k], r);
            info.minRow[k] = std::min(info.minRow[k], r);
        }
    }
    for (int k = 0; k < count; ++k) {
        if (info.area[k] <= 0.0) {
            info.maxVal[k] = 0.0;
            info.minVal[k] = 0.0;
            continue;
        }
        const double n = info.area[k] * channels;
        const double mean = sum[k] / n;
        info.mean[k] = mean;
        info.stddev[k] = std::sqrt(std::max(0.0, sumSq[k] / n - mean * mean));
    }
}

// I(x, y) = the mask's sum over columns 0..x and rows 0..y.
Matrix_t<float> IntegralImage(const Matrix& mask) {
    Matrix_t<float> integral(mask.rows(), mask.cols());
    for (int r = 0; r < mask.rows(); ++r) {
        const unsigned char* m = mask.ptr<unsigned char>(r);
        float* out = integral[r];
        const float* above = r > 0 ? integral[r - 1] : nullptr;
        float line = 0.0f;
        for (int c = 0; c < mask.cols(); ++c) {
            line += static_cast<float>(m[c]);
            out[c] = line + (above != nullptr ? above[c] : 0.0f);
        }
    }
    return integral;
}

template <typename T> T StoreResult(double v) {
    if constexpr (std::is_same_v<T, unsigned short>) {
        return static_cast<unsigned short>(std::clamp(v, 0.0, 65535.0));
    } else {
        return static_cast<float>(std::clamp(v, -3.4028234663852886e38, 3.4028234663852886e38));
    }
}

// One contributing segment at a grid point.
struct Contribution {
    double weight;
    const double* curve;
    int64_t last;
};

// Weight maps of the whole label grid, every map read at every position.
struct FullMaps {
    const VectorC<Matrix>& maps;
    uint64_t size() const { return maps.size(); }
    void RowMaps(int, std::vector<uint64_t>& out) const {
        out.resize(static_cast<std::size_t>(maps.size()));
        for (uint64_t i = 0; i < maps.size(); ++i) {
            out[static_cast<std::size_t>(i)] = i;
        }
    }
    float at(uint64_t i, int gy, int gx) const { return maps[i].at<float>(gy, gx); }
};

// Weight maps kept over their windows: on a grid row only the maps whose
// window holds the row are read (the others are zero there).
struct WindowedMaps {
    const SegmentWeights& maps;
    uint64_t size() const { return maps.size(); }
    void RowMaps(int gy, std::vector<uint64_t>& out) const {
        out.clear();
        for (uint64_t i = 0; i < maps.size(); ++i) {
            const Rect& w = maps.window(i);
            if (gy >= w.y && gy < w.y + w.height && w.width > 0) {
                out.push_back(i);
            }
        }
    }
    float at(uint64_t i, int gy, int gx) const { return maps.at(i, gy, gx); }
};

// The blend of every segment's curve at each pixel; grid position of pixel
// (x, y) = (trunc((x + colOffset) * scaleX), trunc((y + rowOffset) * scaleY)),
// limited to the grid. The segments are summed in their order, so either
// weight source gives the same values. A row is blended one segment at a
// time over all its runs of pixels on one grid column, so each curve's
// entries stay in the cache while the row reads them; every pixel's sum
// still adds its segments in their order.
template <typename T, typename Maps>
void Blend(const Matrix& src, Matrix& dst, const Size& labelSize, double scaleY, double scaleX,
           int64_t rowOffset, int64_t colOffset, const VectorC<Vector<double>>& curves,
           const Maps& weights) {
    const uint64_t n = weights.size();
    const int cols = src.cols();
    ParallelRange(0, src.rows(), int64_t(cols) * 4, [&](int64_t first, int64_t last) {
        std::vector<uint64_t> rowMaps;
        rowMaps.reserve(static_cast<std::size_t>(n));
        std::vector<int64_t> index(static_cast<std::size_t>(cols));
        std::vector<double> sum(static_cast<std::size_t>(cols));
        // Runs of pixels on one grid column: first pixel, grid column and
        // weight sum; one more start closes the last run.
        std::vector<int> runStart;
        std::vector<int64_t> runColumn;
        std::vector<double> runWeight;
        runStart.reserve(static_cast<std::size_t>(cols) + 1);
        runColumn.reserve(static_cast<std::size_t>(cols));
        runWeight.reserve(static_cast<std::size_t>(cols));
        for (int y = int(first); y < int(last); ++y) {
            const int64_t gy = std::min<int64_t>(
                static_cast<int64_t>(double(y + rowOffset) * scaleY), labelSize.rows - 1);
            weights.RowMaps(static_cast<int>(gy), rowMaps);
            const T* in = src.ptr<T>(y);
            T* out = dst.ptr<T>(y);
            runStart.clear();
            runColumn.clear();
            for (int x = 0; x < cols; ++x) {
                const int64_t gx = std::min<int64_t>(
                    static_cast<int64_t>(double(x + colOffset) * scaleX), labelSize.cols - 1);
                if (runColumn.empty() || gx != runColumn.back()) {
                    runStart.push_back(x);
                    runColumn.push_back(gx);
                }
                const double v = static_cast<double>(in[x]);
                index[x] = v > 0.0 ? static_cast<int64_t>(std::min(v, 9.0e18)) : 0;
                sum[x] = 0.0;
            }
            runStart.push_back(cols);
            const std::size_t runs = runColumn.size();
            runWeight.assign(runs, 0.0);
            for (const uint64_t i : rowMaps) {
                if (curves[i].size() == 0) {
                    continue;
                }
                const double* curve = curves[i].data();
                const int64_t top = static_cast<int64_t>(curves[i].size()) - 1;
                for (std::size_t r = 0; r < runs; ++r) {
                    const double w =
                        weights.at(i, static_cast<int>(gy), static_cast<int>(runColumn[r]));
                    if (!(w > kFloatEpsilon)) {
                        continue;
                    }
                    runWeight[r] += w;
                    for (int x = runStart[r]; x < runStart[r + 1]; ++x) {
                        sum[x] += w * curve[std::min(index[x], top)];
                    }
                }
            }
            for (std::size_t r = 0; r < runs; ++r) {
                const double weightSum = runWeight[r];
                for (int x = runStart[r]; x < runStart[r + 1]; ++x) {
                    out[x] =
                        StoreResult<T>(weightSum > kDoubleEpsilon ? sum[x] / weightSum : sum[x]);
                }
            }
        }
    });
}

// Checks that the stored curves and weight maps cover labelSize.
void CheckTables(const Size& labelSize, const VectorC<Vector<double>>& curves,
                 const VectorC<Matrix>& weights) {
    if (labelSize.rows < 1 || labelSize.cols < 1) {
        ThrowBand();
    }
    if (curves.size() < weights.size()) {
        ThrowBand();
    }
    for (const Matrix& w : weights) {
        if (w.rows() != labelSize.rows || w.cols() != labelSize.cols || w.type() != D32FC1) {
            ThrowBand();
        }
    }
}

void CheckTables(const Size& labelSize, const VectorC<Vector<double>>& curves,
                 const SegmentWeights& weights) {
    if (labelSize.rows < 1 || labelSize.cols < 1) {
        ThrowBand();
    }
    if (curves.size() < weights.size() || weights.gridSize() != labelSize) {
        ThrowBand();
    }
    for (uint64_t i = 0; i < weights.size(); ++i) {
        const Rect& w = weights.window(i);
        if (w.width == 0 && w.height == 0) {
            continue;
        }
        const Matrix& v = weights.values(i);
        if (w.x < 0 || w.y < 0 || w.width < 1 || w.height < 1 ||
            int64_t(w.x) + w.width > labelSize.cols || int64_t(w.y) + w.height > labelSize.rows ||
            v.rows() != w.height || v.cols() != w.width || v.type() != D32FC1) {
            ThrowBand();
        }
    }
}

void CheckDepth(const Matrix& src, const char* message) {
    if (src.depth() != D16U && src.depth() != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR, message);
    }
}

// Tone-maps a strip of a full image of fullSize: a horizontal strip starting
// at full-image row `offset` (horizontal) or a vertical one starting at
// column `offset`. Only D16U strips are taken.
template <typename Weights, typename Maps>
void BlendStrip(const Matrix& band, Matrix& dst, const Size& fullSize, const Size& labelSize,
                const VectorC<Vector<double>>& curves, const Weights& weights, bool horizontal,
                int offset) {
    if (band.rows() < 1 || band.cols() < 1 || fullSize.rows < 1 || fullSize.cols < 1 ||
        labelSize.rows < 1 || labelSize.cols < 1) {
        ThrowBand();
    }
    const int length = horizontal ? band.rows() : band.cols();
    const int fullLength = horizontal ? fullSize.rows : fullSize.cols;
    if (offset < 0 || int64_t(length) + offset > fullLength) {
        ThrowBand();
    }
    if (band.depth() != D16U) {
        throw Exception(
            Exception::ARGUMENT_ERROR,
            "Error in FastObjectAdaptiveToneMapping::ApplyToneMapping, data depth must be D16U");
    }
    CheckTables(labelSize, curves, weights);
    if (band.channels() != 1) {
        ThrowBand();
    }
    Matrix out(band.rows(), band.cols(), band.type());
    Blend<unsigned short>(band, out, labelSize, double(labelSize.rows) / fullSize.rows,
                          double(labelSize.cols) / fullSize.cols, horizontal ? offset : 0,
                          horizontal ? 0 : offset, curves, Maps{weights});
    dst = out;
}

template <typename Maps, typename Weights>
void ApplyWhole(const Matrix& src, Matrix& dst, const Size& labelSize,
                const VectorC<Vector<double>>& curves, const Weights& weights) {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::ApplyToneMapping, data depth must be D16U");
    CheckTables(labelSize, curves, weights);
    if (src.channels() != 1) {
        ThrowBand();
    }
    Matrix out(src.rows(), src.cols(), src.type());
    if (src.rows() > 0 && src.cols() > 0) {
        const double scaleY = double(labelSize.rows) / src.rows();
        const double scaleX = double(labelSize.cols) / src.cols();
        if (src.depth() == D16U) {
            Blend<unsigned short>(src, out, labelSize, scaleY, scaleX, 0, 0, curves, Maps{weights});
        } else {
            Blend<float>(src, out, labelSize, scaleY, scaleX, 0, 0, curves, Maps{weights});
        }
    }
    dst = out;
}

} // namespace

SEGMENTS_INFO::SEGMENTS_INFO(int count) {
    const uint64_t n = count > 0 ? static_cast<uint64_t>(count) : 0;
    area = Vector<double>(n, 0.0);
    mean = Vector<double>(n, 0.0);
    stddev = Vector<double>(n, 0.0);
    maxVal = Vector<double>(n, std::numeric_limits<double>::lowest());
    minVal = Vector<double>(n, std::numeric_limits<double>::max());
    maxCol = Vector<int>(n, std::numeric_limits<int>::min());
    minCol = Vector<int>(n, std::numeric_limits<int>::max());
    maxRow = Vector<int>(n, std::numeric_limits<int>::min());
    minRow = Vector<int>(n, std::numeric_limits<int>::max());
}

void GetSegmentsInfo(const Matrix& src, const Matrix_t<int>& labels, int count,
                     SEGMENTS_INFO& info) {
    if (src.rows() != labels.rows() || src.cols() != labels.cols() || labels.type() != D32SC1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImagSegments::GetSegmentsInfo(), invalid data size");
    }
    info = SEGMENTS_INFO(count);
    if (count < 1) {
        if (src.rows() > 0 && src.cols() > 0) {
            throw Exception(Exception::PARAMETER_ERROR,
                            "Error in ImagSegments::GetSegmentsInfo(), label out of range");
        }
        return;
    }
    if (src.depth() == D16U) {
        SegmentsInfo<unsigned short>(src, labels, count, info);
    } else if (src.depth() == D32F) {
        SegmentsInfo<float>(src, labels, count, info);
    } else {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImagSegments::GetSegmentsInfo(), data depth must be D16U/D32F");
    }
}

void GetSegmentMask(const Matrix_t<int>& labels, int index, Matrix& mask) {
    if (labels.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in GetSegmentMask, segments channel must be 1");
    }
    mask.Create(labels.rows(), labels.cols(), D8UC1);
    for (int r = 0; r < labels.rows(); ++r) {
        const int* l = labels[r];
        unsigned char* m = mask.ptr<unsigned char>(r);
        for (int c = 0; c < labels.cols(); ++c) {
            m[c] = l[c] == index ? 1 : 0;
        }
    }
}

double GetMax(const Matrix& m) {
    if (m.depth() == D16U) {
        return MaxOf<unsigned short>(m);
    }
    if (m.depth() == D32F) {
        return MaxOf<float>(m);
    }
    throw Exception(Exception::ARGUMENT_ERROR, "Error in GetMax, data depth must be D16U/D32F");
}

FastObjectAdaptiveToneMapping::FastObjectAdaptiveToneMapping(double windowSize, double sigma)
    : windowSize_(windowSize) {
    InitializeBlfKernel(sigma);
}

void FastObjectAdaptiveToneMapping::InitializeBlfKernel(double sigma) {
    kernel_.Create(kKernelSize);
    for (uint64_t d = 0; d < kKernelSize; ++d) {
        kernel_[d] = std::exp(static_cast<double>(d) * (-sigma) / 65535.0);
    }
}

void FastObjectAdaptiveToneMapping::operator()(const Matrix& src, Matrix& dst, double inMax,
                                               double inMin, double outMax, double outMin,
                                               double threshold, double transitionEnd,
                                               const Matrix_t<int>& labels, int n) const {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::operator(), data depth must be D16U/D32F");
    const double maxIn = GetMax(src);
    Matrix low;
    ImageScalingBilinear()(src, low, labels.size());
    VectorC<Vector<double>> curves;
    curves.Create(n > 0 ? static_cast<uint64_t>(n) : 0);
    const uint64_t length = static_cast<uint64_t>(std::max(0.0, maxIn)) + 1;
    for (Vector<double>& curve : curves) {
        curve = Vector<double>(length, 0.0);
    }
    const double top = std::max(maxIn, outMax);
    SegmentWeights weights;
    CalcToneMappingCurve(low, top, inMax, inMin, outMax, outMin, threshold, transitionEnd, labels,
                         n, curves);
    MakeCrossRegionConsistencyMask(low, top, labels, n, weights);
    ApplyToneMapping(src, dst, labels.size(), curves, weights);
}

void FastObjectAdaptiveToneMapping::operator()(const Matrix& src, double inMax, double inMin,
                                               double outMax, double outMin, double threshold,
                                               double transitionEnd, const Matrix_t<int>& labels,
                                               int n, VectorC<Vector<double>>& curves,
                                               VectorC<Matrix>& weights) const {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::operator(), data depth must be D16U/D32F");
    const double maxIn = GetMax(src);
    Matrix low;
    ImageScalingBilinear()(src, low, labels.size());
    const double top = std::max(maxIn, outMax);
    CalcToneMappingCurve(low, top, inMax, inMin, outMax, outMin, threshold, transitionEnd, labels,
                         n, curves);
    MakeCrossRegionConsistencyMask(low, top, labels, n, weights);
}

void FastObjectAdaptiveToneMapping::operator()(const Matrix& src, double inMax, double inMin,
                                               double outMax, double outMin, double threshold,
                                               double transitionEnd, const Matrix_t<int>& labels,
                                               int n, VectorC<Vector<double>>& curves,
                                               SegmentWeights& weights) const {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::operator(), data depth must be D16U/D32F");
    const double maxIn = GetMax(src);
    Matrix low;
    ImageScalingBilinear()(src, low, labels.size());
    const double top = std::max(maxIn, outMax);
    CalcToneMappingCurve(low, top, inMax, inMin, outMax, outMin, threshold, transitionEnd, labels,
                         n, curves);
    MakeCrossRegionConsistencyMask(low, top, labels, n, weights);
}

void FastObjectAdaptiveToneMapping::CalcToneMappingCurve(const Matrix& src, double top,
                                                         double inMax, double inMin, double outMax,
                                                         double outMin, double threshold,
                                                         double transitionEnd,
                                                         const Matrix_t<int>& labels, int n,
                                                         VectorC<Vector<double>>& curves) const {
    CheckDepth(
        src,
        "Error in FastObjectAdaptiveToneMapping::CalcToneMappingCurve, data depth must be D16U");
    // Never more curves than the caller's table holds.
    if (n < 0 || static_cast<uint64_t>(n) > curves.size()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in FastObjectAdaptiveToneMapping::CalcToneMappingCurve, number of "
                        "segments exceeds the curve table");
    }
    const double minSlope = (outMax - outMin) * 0.01 / (inMax - inMin);
    Matrix mask;
    for (int i = 0; i < n; ++i) {
        GetSegmentMask(labels, i, mask);
        GlobalToneMappingOperatorAdaptive op;
        op.Initialize(top, inMin, outMax, outMin, threshold, transitionEnd, 1024, 1.0, minSlope);
        op.MakeLUT(src, mask);
        op.calcLUT(curves[static_cast<std::size_t>(i)]);
    }
}

namespace {

// The analysis image scaled to the kernel's index range.
Matrix KernelScaled(const Matrix& src, double top, uint64_t kernelSize) {
    CheckDepth(src, "Error in FastObjectAdaptiveToneMapping::MakeCrossRegionConsistencyMask, data "
                    "depth must be D16U");
    const double factor = top > 0.0 ? static_cast<double>(kernelSize - 1) / top : 0.0;
    Matrix scaled(src.rows(), src.cols(), src.type());
    const std::size_t count = static_cast<std::size_t>(src.cols()) * src.channels();
    for (int r = 0; r < src.rows(); ++r) {
        if (src.depth() == D16U) {
            const unsigned short* in = src.ptr<unsigned short>(r);
            unsigned short* out = scaled.ptr<unsigned short>(r);
            for (std::size_t i = 0; i < count; ++i) {
                out[i] = StoreResult<unsigned short>(in[i] * factor);
            }
        } else {
            const float* in = src.ptr<float>(r);
            float* out = scaled.ptr<float>(r);
            for (std::size_t i = 0; i < count; ++i) {
                out[i] = StoreResult<float>(in[i] * factor);
            }
        }
    }
    return scaled;
}

} // namespace

void FastObjectAdaptiveToneMapping::MakeCrossRegionConsistencyMask(const Matrix& src, double top,
                                                                   const Matrix_t<int>& labels,
                                                                   int n,
                                                                   VectorC<Matrix>& weights) const {
    MakeSurroundAreaMatrix(labels, KernelScaled(src, top, kernel_.size()), windowSize_, n, weights);
}

void FastObjectAdaptiveToneMapping::MakeCrossRegionConsistencyMask(const Matrix& src, double top,
                                                                   const Matrix_t<int>& labels,
                                                                   int n,
                                                                   SegmentWeights& weights) const {
    MakeSurroundAreaMatrix(labels, KernelScaled(src, top, kernel_.size()), windowSize_, n, weights);
}

void FastObjectAdaptiveToneMapping::MakeSurroundAreaMatrix(const Matrix_t<int>& labels,
                                                           const Matrix& src, double windowSize,
                                                           int n, VectorC<Matrix>& weights) const {
    SegmentWeights windowed;
    MakeSurroundAreaMatrix(labels, src, windowSize, n, windowed);
    const int rows = labels.rows();
    const int cols = labels.cols();
    weights.Create(windowed.size());
    for (uint64_t i = 0; i < windowed.size(); ++i) {
        Matrix& w = weights[static_cast<std::size_t>(i)];
        w.Create(rows, cols, D32FC1);
        for (int r = 0; r < rows; ++r) {
            std::fill(w.ptr<float>(r), w.ptr<float>(r) + cols, 0.0f);
        }
        const Rect& window = windowed.window(i);
        const Matrix& values = windowed.values(i);
        for (int r = 0; r < window.height; ++r) {
            std::copy(values.ptr<float>(r), values.ptr<float>(r) + window.width,
                      w.ptr<float>(window.y + r) + window.x);
        }
    }
}

void FastObjectAdaptiveToneMapping::MakeSurroundAreaMatrix(const Matrix_t<int>& labels,
                                                           const Matrix& src, double windowSize,
                                                           int n, SegmentWeights& weights) const {
    const uint64_t count = n > 0 ? static_cast<uint64_t>(n) : 0;
    weights.Create(count);
    const int h = static_cast<int>(windowSize * 0.5);
    SEGMENTS_INFO info(n);
    GetSegmentsInfo(src, labels, n, info);
    const int rows = labels.rows();
    const int cols = labels.cols();
    weights.SetGridSize(Size(rows, cols));
    const uint64_t kernelLast = kernel_.size() > 0 ? kernel_.size() - 1 : 0;
    Matrix mask;
    for (int i = 0; i < n; ++i) {
        if (info.area[i] <= 0.0 || kernel_.size() == 0) {
            continue;
        }
        const int x0 = std::max(info.minCol[i] - h, 0);
        const int x1 = std::min(info.maxCol[i] + h, cols - 1);
        const int y0 = std::max(info.minRow[i] - h, 0);
        const int y1 = std::min(info.maxRow[i] + h, rows - 1);
        if (x1 < x0 || y1 < y0) {
            continue;
        }
        GetSegmentMask(labels, i, mask);
        const Matrix_t<float> integral = IntegralImage(mask);
        const double mean = info.mean[i];
        auto at = [&](int x, int y) {
            x = std::clamp(x, 0, cols - 1);
            y = std::clamp(y, 0, rows - 1);
            return static_cast<double>(integral[y][x]);
        };
        Matrix values(y1 - y0 + 1, x1 - x0 + 1, D32FC1);
        for (int y = y0; y <= y1; ++y) {
            float* out = values.ptr<float>(y - y0);
            for (int x = x0; x <= x1; ++x) {
                const double area =
                    at(x - h, y - h) - at(x - h, y + h) - at(x + h, y - h) + at(x + h, y + h);
                const double value = src.depth() == D16U
                                         ? static_cast<double>(src.at<unsigned short>(y, x))
                                         : static_cast<double>(src.at<float>(y, x));
                const double d = std::fabs(value - mean);
                const uint64_t index =
                    d >= double(kernelLast) ? kernelLast : static_cast<uint64_t>(d);
                out[x - x0] = static_cast<float>(area * kernel_[index]);
            }
        }
        weights.Set(static_cast<uint64_t>(i), Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), values);
    }
}

void FastObjectAdaptiveToneMapping::ApplyToneMapping(const Matrix& src, Matrix& dst,
                                                     const Size& labelSize,
                                                     const VectorC<Vector<double>>& curves,
                                                     const VectorC<Matrix>& weights) const {
    ApplyWhole<FullMaps>(src, dst, labelSize, curves, weights);
}

void FastObjectAdaptiveToneMapping::ApplyToneMapping(const Matrix& src, Matrix& dst,
                                                     const Size& labelSize,
                                                     const VectorC<Vector<double>>& curves,
                                                     const SegmentWeights& weights) const {
    ApplyWhole<WindowedMaps>(src, dst, labelSize, curves, weights);
}

void FastObjectAdaptiveToneMapping::ApplyToneMapping_TB(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const VectorC<Matrix>& weights,
                                                        int rowOffset) const {
    BlendStrip<VectorC<Matrix>, FullMaps>(band, dst, fullSize, labelSize, curves, weights, true,
                                          rowOffset);
}

void FastObjectAdaptiveToneMapping::ApplyToneMapping_TB(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const SegmentWeights& weights,
                                                        int rowOffset) const {
    BlendStrip<SegmentWeights, WindowedMaps>(band, dst, fullSize, labelSize, curves, weights, true,
                                             rowOffset);
}

void FastObjectAdaptiveToneMapping::ApplyToneMapping_LR(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const VectorC<Matrix>& weights,
                                                        int columnOffset) const {
    BlendStrip<VectorC<Matrix>, FullMaps>(band, dst, fullSize, labelSize, curves, weights, false,
                                          columnOffset);
}

void FastObjectAdaptiveToneMapping::ApplyToneMapping_LR(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const SegmentWeights& weights,
                                                        int columnOffset) const {
    BlendStrip<SegmentWeights, WindowedMaps>(band, dst, fullSize, labelSize, curves, weights, false,
                                             columnOffset);
}

} // namespace vrl
