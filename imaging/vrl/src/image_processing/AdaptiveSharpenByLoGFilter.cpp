// Guidance-steered LoG sharpening with tone and response damping.
#include "vrl/image_processing/AdaptiveSharpenByLoGFilter.h"

#include "PixelStore.h"
#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/SharpenByLoGFilter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <vector>

namespace vrl {

namespace {

constexpr double kAmountEpsilon = 2.220446049250313e-16;

bool InUnitRange(double v) {
    return v >= 0.0 && v <= 1.0;
}

bool IsSupportedType(MAT_TYPE type) {
    return type == D8UC1 || type == D16UC1 || type == D32FC1 || type == D64FC1;
}

double Clamp01(double v) {
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// Two pixels' sums side by side, each lane adding its own products in order.
using Pair = detail::DoublePair;
using detail::LoadPair;

// Hands consume(x, n, index) the pixels [xBegin, xEnd) of a row in runs of
// 8, 4, 2 or 1 neighbours under one kernel (index < 0: a pixel left as it
// is, always alone); the kernel indices are made once into indices.
template <typename IndexOf, typename Consume>
inline void ForKernelRuns(int xBegin, int xEnd, int* indices, IndexOf&& indexOf,
                          Consume&& consume) {
    for (int x = xBegin; x < xEnd; ++x) {
        indices[x - xBegin] = indexOf(x);
    }
    for (int x = xBegin; x < xEnd;) {
        const int index = indices[x - xBegin];
        int n = 1;
        if (index >= 0) {
            while (n < 8 && x + n < xEnd && indices[x + n - xBegin] == index) {
                ++n;
            }
            n = n >= 8 ? 8 : n >= 4 ? 4 : n >= 2 ? 2 : 1;
        }
        consume(x, n, index);
        x += n;
    }
}

// Every kernel's taps, offsets limited to the image (an offset beyond it
// reads the edge pixel everywhere), made for the call from the bank's flat
// tables (a band's size decides the limits): kernel k's taps are [first[k],
// first[k + 1]), each an offset into a window of padded rows (row dy - dyMin
// of the window, `stride` values a row, padLeft of them before column 0).
struct LoGTapTable {
    LoGTapTable(const std::vector<uint64_t>& tapFirst, const std::vector<int>& tapDx,
                const std::vector<int>& tapDy, const std::vector<double>& tapWeight, int rows,
                int cols)
        : first(tapFirst.data())
        , weights(tapWeight.data())
        , offsets(std::max<std::size_t>(tapWeight.size(), 1)) {
        const std::size_t tapCount = tapWeight.size();
        auto clampX = [cols](int dx) { return std::clamp(dx, -(cols - 1), cols - 1); };
        auto clampY = [rows](int dy) { return std::clamp(dy, -(rows - 1), rows - 1); };
        int dxMin = 0;
        for (std::size_t i = 0; i < tapCount; ++i) {
            const int dx = clampX(tapDx[i]);
            const int dy = clampY(tapDy[i]);
            dxMin = std::min(dxMin, dx);
            dxMax = std::max(dxMax, dx);
            dyMin = std::min(dyMin, dy);
            dyMax = std::max(dyMax, dy);
        }
        padLeft = -dxMin;
        window = dyMax - dyMin + 1;
        stride = int64_t(padLeft) + cols + dxMax;
        for (std::size_t i = 0; i < tapCount; ++i) {
            offsets[i] = int64_t(clampY(tapDy[i]) - dyMin) * stride + clampX(tapDx[i]);
        }
    }

    // The ring of 2 * window padded rows that a piece of rows loads into.
    // Every row lives twice, so the window of any output row is contiguous:
    // virtual row v (clamped to the image) sits at slots v mod window and
    // v mod window + window.
    std::size_t ringSize() const { return static_cast<std::size_t>(2 * window) * stride; }
    int64_t ringOffset(int64_t v) const { return (((v % window) + window) % window) * stride; }
    // Copies a row just loaded at ringOffset into its second slot.
    void mirrorRow(double* a) const { std::copy(a, a + stride, a + int64_t(window) * stride); }
    // Output row y's window in the ring, at its first row's first pixel.
    const double* windowOf(const double* ring, int y) const {
        return ring + ringOffset(int64_t(y) + dyMin) + padLeft;
    }

    // Kernel index's response at a pixel of the window (at: the pixel's
    // place in the window's first row).
    [[gnu::always_inline]] double response(int index, const double* at) const {
        double sum = 0.0;
        for (uint64_t i = first[index]; i < first[index + 1]; ++i) {
            sum += weights[i] * at[offsetOf[i]];
        }
        return sum;
    }

    // The responses of N neighbouring pixels under one kernel (N even), out[j]
    // for the pixel at at + j, each summed in the order response() adds.
    template <int N>
    [[gnu::always_inline]] void responses(int index, const double* at, double* out) const {
        Pair sums[N / 2];
        for (int j = 0; j < N / 2; ++j) {
            sums[j] = Pair{0.0, 0.0};
        }
        for (uint64_t i = first[index]; i < first[index + 1]; ++i) {
            const Pair w = {weights[i], weights[i]};
            const double* p = at + offsetOf[i];
            for (int j = 0; j < N / 2; ++j) {
                sums[j] += w * LoadPair(p + 2 * j);
            }
        }
        for (int j = 0; j < N / 2; ++j) {
            detail::StorePair(out + 2 * j, sums[j]);
        }
    }

    const uint64_t* first;
    const double* weights;
    detail::ScratchBuffer<int64_t> offsets;
    const int64_t* offsetOf = offsets.data();
    int dxMax = 0;
    int dyMin = 0;
    int dyMax = 0;
    int padLeft = 0;
    int window = 1;
    int64_t stride = 0;
};

// The responses of a run of n (8, 4, 2 or 1) pixels under one kernel. Made
// twice, the second with the three-operand instruction forms of processors
// with AVX; both do the same operations on the same values, 128 bits at a
// time and without fused multiply-adds.
[[gnu::always_inline]] inline void RunResponsesIn(const LoGTapTable& taps, int index, int n,
                                                  const double* at, double* out) {
    switch (n) {
    case 8:
        taps.responses<8>(index, at, out);
        break;
    case 4:
        taps.responses<4>(index, at, out);
        break;
    case 2:
        taps.responses<2>(index, at, out);
        break;
    default:
        out[0] = taps.response(index, at);
        break;
    }
}

VRL_AVX_OR_BASE(void, RunResponses,
                (const LoGTapTable& taps, int index, int n, const double* at, double* out),
                (taps, index, n, at, out), RunResponsesIn(taps, index, n, at, out);)

// Loads the rows of output row y's window that the ring does not hold yet
// (it holds those up to loadedUpTo).
template <typename Load>
void LoadWindow(int y, int dyMin, int dyMax, int64_t& loadedUpTo, const Load& load) {
    for (int64_t v = std::max(loadedUpTo + 1, int64_t(y) + dyMin); v <= int64_t(y) + dyMax; ++v) {
        load(v);
    }
    loadedUpTo = int64_t(y) + dyMax;
}

// Columns xBegin .. xEnd - 1 of one output row from its window (base: the
// window's first row at column 0): each run of pixels under one kernel
// sharpened together, a pixel under no kernel keeping its centre value.
template <typename G, typename C, typename O>
void SharpenRow(const AdaptiveSharpenByLoGFilter& filter, const LoGTapTable& taps, int xBegin,
                int xEnd, int* indices, const G* guide, const double* base, const C* centre, O* out,
                double fullScale) {
    ForKernelRuns(
        xBegin, xEnd, indices,
        [&](int x) { return filter.GetFilterIndex(static_cast<double>(guide[x])); },
        [&](int x, int n, int index) {
            if (index < 0) {
                out[x] = centre[x];
                return;
            }
            double response[8];
            RunResponses(taps, index, n, base + x, response);
            for (int j = 0; j < n; ++j) {
                out[x + j] = detail::SaturateStore<O>(filter.SuppressConvolution(
                    static_cast<double>(centre[x + j]), response[j], fullScale));
            }
        });
}

} // namespace

AdaptiveSharpenByLoGFilter::AdaptiveSharpenByLoGFilter(const Vector<double>& x,
                                                       const Vector<double>& sigma,
                                                       const Vector<double>& amount,
                                                       const PARAMS& params)
    : params_(params) {
    EnsureValidParameter(params);
    MakeFilters(x, sigma, amount);
}

void AdaptiveSharpenByLoGFilter::Initialize(const Vector<double>& x, const Vector<double>& sigma,
                                            const Vector<double>& amount, const PARAMS& params) {
    params_ = params;
    MakeFilters(x, sigma, amount);
}

void AdaptiveSharpenByLoGFilter::EnsureValidParameter(const PARAMS& p) {
    if (p.numFilter < 1) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, numFilter "
                        "must be greater than 0");
    }
    if (!InUnitRange(p.thXHigh)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, thXHigh must "
                        "be between 0 and 1");
    }
    if (!InUnitRange(p.thXLow)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, thXLow must "
                        "be between 0 and 1");
    }
    if (!InUnitRange(p.thYHigh)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, thYHigh must "
                        "be between 0 and 1");
    }
    if (!InUnitRange(p.thYLow)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, thYLow must "
                        "be between 0 and 1");
    }
    if (!InUnitRange(p.thXConvolvedLow)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, "
                        "thXConvolvedLow must be between 0 and 1");
    }
    if (!InUnitRange(p.thXConvolvedHigh)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, "
                        "thXConvolvedHigh must be between 0 and 1");
    }
    if (p.thXConvolvedLow >= p.thXConvolvedHigh) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, "
                        "thXConvolvedHigh must be grater than thXConvolvedLow");
    }
    if (!InUnitRange(p.thYConvolved)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::EnsureValidParameter, "
                        "thYConvolved must be between 0 and 1");
    }
}

void AdaptiveSharpenByLoGFilter::MakeFilters(const Vector<double>& x, const Vector<double>& sigma,
                                             const Vector<double>& amount) {
    for (uint64_t k = 0; k + 1 < x.size(); ++k) {
        if (!(x[k] < x[k + 1])) {
            throw Exception(Exception::PARAMETER_ERROR,
                            "Error in AdaptiveSharpenByLoGFilter::Makefilter, data x must be "
                            "monotonically increasing");
        }
    }
    const LinearInterpolation sigmaCurve(x, sigma);
    const LinearInterpolation amountCurve(x, amount);

    // The first sample without sharpening starts the range of untouched
    // pixels. A table without such a sample gets the initial cut-off 0 (the
    // depth engine's stored tables were tuned with that rule), whatever an
    // earlier table set.
    double cutoff = 0.0;
    for (uint64_t k = 0; k < amount.size(); ++k) {
        if (amount[k] < kAmountEpsilon) {
            cutoff = x[k];
            break;
        }
    }

    const int count = std::max(params_.numFilter, 0);
    VectorC<ImageFilter::CONV_FILTER> bank;
    bank.Create(static_cast<uint64_t>(count));
    for (int i = 0; i < count; ++i) {
        // A single kernel sits at xMin.
        const double p = count > 1 ? params_.xMin + (params_.xMax - params_.xMin) * i / (count - 1)
                                   : params_.xMin;
        try {
            SharpenByLoGFilter::MakeLoGFilter(sigmaCurve(p), amountCurve(p), bank[i]);
        } catch (const Exception&) {
            // This kernel stays without taps: its pixels pass unchanged.
        } catch (const std::exception&) {
        }
    }
    // The bank's taps in flat tables, as the pixel loops read them.
    std::vector<uint64_t> tapFirst(static_cast<std::size_t>(count) + 1, 0);
    for (int k = 0; k < count; ++k) {
        const ImageFilter::CONV_FILTER& f = bank[k];
        tapFirst[k + 1] = tapFirst[k] + std::min({f.weights.size(), f.dx.size(), f.dy.size()});
    }
    std::vector<int> tapDx(tapFirst.back());
    std::vector<int> tapDy(tapFirst.back());
    std::vector<double> tapWeight(tapFirst.back());
    for (int k = 0; k < count; ++k) {
        const ImageFilter::CONV_FILTER& f = bank[k];
        for (uint64_t i = tapFirst[k], t = 0; i < tapFirst[k + 1]; ++i, ++t) {
            tapDx[i] = f.dx[t];
            tapDy[i] = f.dy[t];
            tapWeight[i] = f.weights[t];
        }
    }
    filters_ = bank;
    xCutoff_ = cutoff;
    tapFirst_ = std::move(tapFirst);
    tapDx_ = std::move(tapDx);
    tapDy_ = std::move(tapDy);
    tapWeight_ = std::move(tapWeight);
}

int AdaptiveSharpenByLoGFilter::GetMaxFilterSize() const {
    int best = std::numeric_limits<int>::min();
    for (uint64_t i = 0; i < filters_.size(); ++i) {
        best = std::max(best, static_cast<int>(filters_[i].size));
    }
    return best;
}

int AdaptiveSharpenByLoGFilter::GetFilterIndex(double g) const {
    const uint64_t n = filters_.size();
    if (n == 0 || std::isnan(g)) {
        return -1;
    }
    if (g < params_.xMin) {
        return 0;
    }
    if (g >= xCutoff_) {
        return -1;
    }
    const double f = (g - params_.xMin) / (params_.xMax - params_.xMin) * double(n - 1);
    if (std::isnan(f)) {
        return 0; // a zero-width range with g at xMin
    }
    if (f <= -1.0) {
        return -1;
    }
    // Values beyond xMax (up to the cut-off) use the last kernel.
    if (f >= double(n - 1)) {
        return static_cast<int>(n - 1);
    }
    return static_cast<int>(f);
}

double AdaptiveSharpenByLoGFilter::SuppressConvolution(double c, double v, double m) const {
    const PARAMS& p = params_;
    double gT = 1.0;
    const double xH = p.thXHigh * m;
    if (c > xH) {
        gT = (m - xH * p.thYHigh) / (m - xH) + (p.thYHigh - 1.0) / (m - xH) * c;
    } else {
        const double xL = p.thXLow * m;
        if (c < xL) {
            gT = (1.0 - p.thYLow) / xL * c + p.thYLow;
        }
    }
    gT = Clamp01(gT);

    double gR = 1.0;
    const double a = std::fabs(v);
    const double cL = p.thXConvolvedLow * m;
    const double cH = p.thXConvolvedHigh * m;
    if (a <= cL) {
        gR = 1.0;
    } else if (a >= cH) {
        gR = Clamp01(p.thYConvolved);
    } else {
        gR = Clamp01((cH - cL * p.thYConvolved) / (cH - cL) +
                     a * (p.thYConvolved - 1.0) / (cH - cL));
    }
    return c - gT * gR * v;
}

void AdaptiveSharpenByLoGFilter::operator()(const Matrix& source, const Matrix& guidance,
                                            Matrix& target, double fullScale) const {
    if (!IsSupportedType(source.type())) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::operator(), input matrix type must "
                        "be D8UC1/D16UC1/D32FC1/D64FC1");
    }
    if (!IsSupportedType(guidance.type())) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::operator(), guidance matrix type "
                        "must be D8UC1/D16UC1/D32FC1/D64FC1");
    }
    // The guidance is read at the source's positions.
    if (guidance.rows() < source.rows() || guidance.cols() < source.cols() ||
        (guidance.data() == nullptr && source.rows() > 0 && source.cols() > 0)) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::operator(), guidance matrix must "
                        "cover the input matrix");
    }
    switch (source.depth()) {
    case D8U:
        ApplyFilter<unsigned char>(source, guidance, target, fullScale);
        break;
    case D16U:
        ApplyFilter<unsigned short>(source, guidance, target, fullScale);
        break;
    case D32F:
        ApplyFilter<float>(source, guidance, target, fullScale);
        break;
    default:
        ApplyFilter<double>(source, guidance, target, fullScale);
        break;
    }
}

template <typename T>
void AdaptiveSharpenByLoGFilter::ApplyFilter(const Matrix& source, const Matrix& guidance,
                                             Matrix& target, double fullScale) const {
    switch (guidance.depth()) {
    case D8U:
        ApplyFilter<T, unsigned char>(source, guidance, target, fullScale);
        break;
    case D16U:
        ApplyFilter<T, unsigned short>(source, guidance, target, fullScale);
        break;
    case D32F:
        ApplyFilter<T, float>(source, guidance, target, fullScale);
        break;
    default:
        ApplyFilter<T, double>(source, guidance, target, fullScale);
        break;
    }
}

template <typename T, typename G>
void AdaptiveSharpenByLoGFilter::ApplyFilter(const Matrix& sourceIn, const Matrix& guidanceIn,
                                             Matrix& target, double fullScale) const {
    // Hold both inputs: the target may be one of them and is re-created.
    const Matrix source(sourceIn);
    const Matrix guidance(guidanceIn);
    const int rows = source.rows();
    const int cols = source.cols();
    target.Create(rows, cols, source.type());
    if (rows < 1 || cols < 1 || source.data() == nullptr) {
        return;
    }

    LoGTapTable taps(tapFirst_, tapDx_, tapDy_, tapWeight_, rows, cols);
    const int dyMin = taps.dyMin;
    const int dyMax = taps.dyMax;
    const int padLeft = taps.padLeft;
    const int dxMax = taps.dxMax;

    int begin = 0;
    int end = 0;
    RoiRows(source, begin, end);
    const int xBegin = std::clamp(source.roi().x, 0, cols);
    const int xEnd = static_cast<int>(
        std::clamp<int64_t>(int64_t(source.roi().x) + source.roi().width, xBegin, cols));
    // Pieces of rows on the pool, each with its ring of rows.
    ParallelRange(begin, end, int64_t(cols) * 16, [&](int64_t firstRow, int64_t lastRow) {
        detail::ScratchBuffer<double> ring(taps.ringSize());
        detail::ScratchBuffer<int> indices(static_cast<std::size_t>(std::max(xEnd - xBegin, 1)));
        auto load = [&](int64_t v) {
            const int r = detail::ClampIndex(v, rows - 1);
            double* a = ring.data() + taps.ringOffset(v);
            detail::LoadPaddedRow(source.ptr<T>(r), cols, padLeft, dxMax, a);
            taps.mirrorRow(a);
        };
        int64_t loadedUpTo = firstRow + dyMin - 1;
        for (int y = int(firstRow); y < int(lastRow); ++y) {
            LoadWindow(y, dyMin, dyMax, loadedUpTo, load);
            const double* base = taps.windowOf(ring.data(), y);
            SharpenRow(*this, taps, xBegin, xEnd, indices.data(), guidance.ptr<G>(y), base,
                       source.ptr<T>(y), target.ptr<T>(y), fullScale);
        }
    });
}

void AdaptiveSharpenByLoGFilter::SharpenRows(
    int rows, int cols, const Matrix& guidance, const Rect& region, double fullScale,
    const std::function<void(int, double*)>& loadRow,
    const std::function<void(int, const double*)>& storeRow) const {
    if (!IsSupportedType(guidance.type())) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::SharpenRows, guidance matrix type "
                        "must be D8UC1/D16UC1/D32FC1/D64FC1");
    }
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        int64_t(region.x) + region.width > cols || int64_t(region.y) + region.height > rows) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::SharpenRows, the region must lie "
                        "inside the image");
    }
    if (region.width == 0 || region.height == 0) {
        return;
    }
    if (guidance.rows() < rows || guidance.cols() < cols || guidance.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in AdaptiveSharpenByLoGFilter::SharpenRows, guidance matrix must "
                        "cover the image");
    }
    switch (guidance.depth()) {
    case D8U:
        StreamRows<unsigned char>(rows, cols, guidance, region, fullScale, loadRow, storeRow);
        break;
    case D16U:
        StreamRows<unsigned short>(rows, cols, guidance, region, fullScale, loadRow, storeRow);
        break;
    case D32F:
        StreamRows<float>(rows, cols, guidance, region, fullScale, loadRow, storeRow);
        break;
    default:
        StreamRows<double>(rows, cols, guidance, region, fullScale, loadRow, storeRow);
        break;
    }
}

template <typename G>
void AdaptiveSharpenByLoGFilter::StreamRows(
    int rows, int cols, const Matrix& guidance, const Rect& region, double fullScale,
    const std::function<void(int, double*)>& loadRow,
    const std::function<void(int, const double*)>& storeRow) const {
    LoGTapTable taps(tapFirst_, tapDx_, tapDy_, tapWeight_, rows, cols);
    const int dyMin = taps.dyMin;
    const int dyMax = taps.dyMax;
    const int padLeft = taps.padLeft;
    const int dxMax = taps.dxMax;
    const int64_t stride = taps.stride;
    const int xBegin = region.x;
    const int xEnd = region.x + region.width;
    // As operator() on the image held whole, the rows made as the ring needs
    // them. A piece makes the window - 1 rows above and below it once more,
    // so pieces are at least 8 rows; about four a thread, so that a thread
    // that starts late or shares its core takes fewer of them instead of
    // holding up the loop's end. The results do not depend on them.
    const int64_t begin = region.y;
    const int64_t end = int64_t(region.y) + region.height;
    const int64_t pieces =
        std::max<int64_t>(1, std::min<int64_t>((end - begin) / 8, ThreadPool::ThreadCount() * 4));
    const int64_t chunk = (end - begin + pieces - 1) / pieces;
    ParallelChunks(end - begin, chunk, [&](int64_t, int64_t from, int64_t to) {
        detail::ScratchBuffer<double> ring(taps.ringSize());
        detail::ScratchBuffer<double> out(static_cast<std::size_t>(cols));
        detail::ScratchBuffer<int> indices(static_cast<std::size_t>(xEnd - xBegin));
        auto load = [&](int64_t v) {
            const int r = detail::ClampIndex(v, rows - 1);
            double* a = ring.data() + taps.ringOffset(v);
            double* mid = a + padLeft;
            loadRow(r, mid);
            const double left = mid[0];
            const double right = mid[cols - 1];
            std::fill(a, mid, left);
            std::fill(mid + cols, mid + cols + dxMax, right);
            taps.mirrorRow(a);
        };
        const int64_t firstRow = begin + from;
        const int64_t lastRow = begin + to;
        int64_t loadedUpTo = firstRow + dyMin - 1;
        for (int y = int(firstRow); y < int(lastRow); ++y) {
            LoadWindow(y, dyMin, dyMax, loadedUpTo, load);
            const double* base = taps.windowOf(ring.data(), y);
            const double* centre = base + int64_t(-dyMin) * stride;
            SharpenRow(*this, taps, xBegin, xEnd, indices.data(), guidance.ptr<G>(y), base, centre,
                       out.data(), fullScale);
            storeRow(y, out.data());
        }
    });
}

} // namespace vrl
