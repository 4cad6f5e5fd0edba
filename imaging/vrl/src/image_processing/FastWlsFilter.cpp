// Weighted-least-squares smoothing by alternating exact 1-D solves.
#include "vrl/image_processing/FastWlsFilter.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace vrl {

namespace {

constexpr int kStripWidth = 256;
constexpr int kMinStripWidth = 32;
// Rows ahead of the vertical solves' walk whose pieces of the strip are
// asked for early: a step reads a few cache lines of each of its rows, one
// row pitch apart, which the processor does not foresee by itself.
constexpr int kAhead = 6;
constexpr int kFloatsPerLine = 16;

// Columns per strip of the vertical pass: the widest of 256, 128, 64 and 32
// that still gives every thread several strips (an analysis-size image has
// only five strips of 256). Each column is solved on its own, so the width
// changes only which columns are walked together, never a result.
int VerticalStripWidth(int cols) {
    const int64_t wanted = int64_t(ThreadPool::ThreadCount()) * 4;
    int strip = kStripWidth;
    while (strip > kMinStripWidth && (int64_t(cols) + strip - 1) / strip < wanted) {
        strip /= 2;
    }
    return std::min(cols, strip);
}

// Range weight of two guidance pixels: the table entry of their squared
// distance, summed over the channels in float. Distances beyond the table
// (16-bit or float guidance) and NaN use its last entry.
template <typename G>
inline float RangeWeight(const float* table, const G* p, const G* q, int channels) {
    float d = 0.0f;
    for (int k = 0; k < channels; ++k) {
        const float diff = static_cast<float>(p[k]) - static_cast<float>(q[k]);
        d += diff * diff;
    }
    const uint64_t index = d < static_cast<float>(FastWlsFilter::kTableSize)
                               ? static_cast<uint64_t>(d)
                               : FastWlsFilter::kTableSize - 1;
    return table[index];
}

// The range weights of every pixel to its left neighbour (across, column 0
// unused) and to the one below it (down, the last row unused), looked up
// once for a filter that solves the same systems in several iterations.
template <typename G>
void NeighbourWeights(const Matrix& guidance, const float* table, Matrix& across, Matrix& down) {
    const int rows = guidance.rows();
    const int cols = guidance.cols();
    const int gch = guidance.channels();
    across.Create(rows, cols, MakeType(D32F, 1));
    down.Create(rows, cols, MakeType(D32F, 1));
    ParallelRange(0, rows, int64_t(cols) * 2, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const G* g = guidance.ptr<G>(y);
            float* left = across.ptr<float>(y);
            left[0] = 0.0f;
            for (int i = 1; i < cols; ++i) {
                left[i] = RangeWeight(table, g + static_cast<std::size_t>(i) * gch,
                                      g + static_cast<std::size_t>(i - 1) * gch, gch);
            }
            float* below = down.ptr<float>(y);
            if (y + 1 == rows) {
                std::fill(below, below + cols, 0.0f);
                continue;
            }
            const G* g1 = guidance.ptr<G>(y + 1);
            for (int j = 0; j < cols; ++j) {
                below[j] = RangeWeight(table, g1 + static_cast<std::size_t>(j) * gch,
                                       g + static_cast<std::size_t>(j) * gch, gch);
            }
        }
    });
}

template <typename T> void ToFloat(const Matrix& source, Matrix& work) {
    const std::size_t n = static_cast<std::size_t>(source.cols()) * source.channels();
    ParallelRange(0, source.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const T* in = source.ptr<T>(y);
            float* out = work.ptr<float>(y);
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = static_cast<float>(in[i]);
            }
        }
    });
}

template <typename T> inline T FromFloat(float v) {
    if constexpr (std::is_same_v<T, unsigned char>) {
        return v > 255.0f ? 255 : (v > 0.0f ? static_cast<T>(v) : 0);
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        return v > 65535.0f ? 65535 : (v > 0.0f ? static_cast<T>(v) : 0);
    } else {
        constexpr float hi = std::numeric_limits<float>::max();
        return v > hi ? hi : (v < -hi ? -hi : v);
    }
}

template <typename T> void FromFloatMatrix(const Matrix& work, Matrix& target) {
    const std::size_t n = static_cast<std::size_t>(work.cols()) * work.channels();
    ParallelRange(0, work.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const float* in = work.ptr<float>(y);
            T* out = target.ptr<T>(y);
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = FromFloat<T>(in[i]);
            }
        }
    });
}

// The source scaled by factor in its own element type, saturated.
template <typename T> void ScaleInto(const Matrix& source, double factor, Matrix& out) {
    out.Create(source.rows(), source.cols(), source.type());
    const std::size_t n = static_cast<std::size_t>(source.cols()) * source.channels();
    ParallelRange(0, source.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const T* in = source.ptr<T>(y);
            T* o = out.ptr<T>(y);
            for (std::size_t i = 0; i < n; ++i) {
                o[i] = detail::SaturateStore<T>(static_cast<double>(in[i]) * factor);
            }
        }
    });
}

} // namespace

FastWlsFilter::FastWlsFilter(float sigma, float lambda, int iterations, bool decay)
    : sigmaColor_(sigma * 255.0f)
    , lambda_(lambda)
    , numIterations_(iterations)
    , decayLambda_(decay) {
    PrepareBlfKernel(sigma * 255.0f);
}

FastWlsFilter::FastWlsFilter(float sigma, float lambda, int iterations, bool decay, double maxValue)
    : FastWlsFilter(sigma, lambda, iterations, decay) {
    maxValue_ = maxValue;
}

void FastWlsFilter::PrepareBlfKernel(float s) {
    Vector<float> table;
    table.Create(kTableSize);
    // Each entry on its own, pieces of the table on the pool.
    ParallelRange(0, int64_t(kTableSize), 16, [&](int64_t first, int64_t last) {
        for (uint64_t i = uint64_t(first); i < uint64_t(last); ++i) {
            table[i] = std::exp(-std::sqrt(static_cast<float>(i)) / s);
        }
    });
    blfKernel_ = table;
}

float FastWlsFilter::IterationWeight(int t) const {
    if (!decayLambda_) {
        return lambda_;
    }
    const int n = numIterations_;
    const double share = double(lambda_ * 3.0f);
    // 4^(n-1-t) / (4^n - 1), in the stable form once 4^n leaves double's
    // exact integers.
    if (n <= 26) {
        return static_cast<float>(share * std::ldexp(1.0, 2 * (n - 1 - t)) /
                                  (std::ldexp(1.0, 2 * n) - 1.0));
    }
    return static_cast<float>(share * std::ldexp(1.0, -2 * (t + 1)) /
                              (1.0 - std::ldexp(1.0, -2 * n)));
}

void FastWlsFilter::SolveTridiagonal(float* x, const float* a, const float* b, float* c,
                                     int n) const {
    if (n < 1) {
        return;
    }
    c[0] = c[0] / b[0];
    x[0] = x[0] / b[0];
    for (int i = 1; i < n; ++i) {
        const float m = 1.0f / (b[i] - a[i] * c[i - 1]);
        c[i] = c[i] * m;
        x[i] = (x[i] - a[i] * x[i - 1]) * m;
    }
    for (int i = n - 1; i > 0; --i) {
        x[i - 1] = x[i - 1] - c[i - 1] * x[i];
    }
}

void FastWlsFilter::operator()(const Matrix& source, const Matrix& guidance, Matrix& target) const {
    const bool selfGuided = guidance.rows() < 1 || guidance.cols() < 1;
    Dispatch(source, selfGuided ? source : guidance, target,
             "Error: In FastWlsFilter::operator(), depth type must be D8U/D16U/D32F");
}

void FastWlsFilter::operator()(const Matrix& source, Matrix& target, double /*unused*/) const {
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error: In FastWlsFilter::operator() depth type must be D8U/D16U/D32F");
    }
    if (!(maxValue_ > 0.0) || !std::isfinite(maxValue_)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error: In FastWlsFilter::operator() maxValue must be greater than 0");
    }
    const Matrix src(source);
    Matrix guidance;
    const double factor = 255.0 / maxValue_;
    if (depth == D8U) {
        ScaleInto<unsigned char>(src, factor, guidance);
    } else if (depth == D16U) {
        ScaleInto<unsigned short>(src, factor, guidance);
    } else {
        ScaleInto<float>(src, factor, guidance);
    }
    Dispatch(src, guidance, target,
             "Error: In FastWlsFilter::operator() depth type must be D8U/D16U/D32F");
}

void FastWlsFilter::Dispatch(const Matrix& source, const Matrix& guidance, Matrix& target,
                             const char* depthMessage) const {
    if (guidance.depth() != source.depth()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in FastWlsFilter::operator(), src and guidance depth must be same");
    }
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR, depthMessage);
    }
    // The passes walk the guidance's lines and solve the image at the same
    // positions.
    if (guidance.rows() != source.rows() || guidance.cols() != source.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in FastWlsFilter::operator(), src and guidance size must be same");
    }
    switch (depth) {
    case D8U:
        ApplyFilter<unsigned char>(source, guidance, target);
        break;
    case D16U:
        ApplyFilter<unsigned short>(source, guidance, target);
        break;
    default:
        ApplyFilter<float>(source, guidance, target);
        break;
    }
}

template <typename T>
void FastWlsFilter::ApplyFilter(const Matrix& sourceIn, const Matrix& guidanceIn,
                                Matrix& target) const {
    // Hold both inputs: the target may be one of them and is re-created.
    const Matrix source(sourceIn);
    const Matrix guidance(guidanceIn);
    // A float image is solved in its new target; other types in a float
    // work image converted back at the end.
    Matrix work;
    if constexpr (std::is_same_v<T, float>) {
        target.Create(source.rows(), source.cols(), source.type());
        work = target;
    } else {
        work.Create(source.rows(), source.cols(), MakeType(D32F, source.channels()));
        target.Create(source.rows(), source.cols(), source.type());
    }
    if (source.rows() < 1 || source.cols() < 1) {
        return;
    }
    if (numIterations_ < 1) {
        ToFloat<T>(source, work);
        FromFloatMatrix<T>(work, target);
        return;
    }
    // Every iteration weighs the same neighbour pairs: with more than one,
    // their range weights are looked up once.
    Matrix across, down;
    if (numIterations_ > 1) {
        NeighbourWeights<T>(guidance, blfKernel_.data(), across, down);
    }
    const Matrix* acrossWeights = numIterations_ > 1 ? &across : nullptr;
    const Matrix* downWeights = numIterations_ > 1 ? &down : nullptr;
    // The first vertical pass reads the source as it goes and the last
    // horizontal pass writes the target, so the work image is not filled
    // or read back in passes of their own.
    for (int t = 0; t < numIterations_; ++t) {
        const float weight = IterationWeight(t);
        Vertical1DSolver<T>(guidance, downWeights, work, weight, t == 0 ? &source : nullptr);
        Horizontal1DSolver<T>(guidance, acrossWeights, work, weight,
                              t + 1 == numIterations_ ? &target : nullptr);
    }
}

// One tridiagonal solve per column, all columns of a strip at once so that
// every step walks whole rows.
template <typename G>
void FastWlsFilter::Vertical1DSolver(const Matrix& guidance, const Matrix* weights, Matrix& work,
                                     float weight, const Matrix* source) const {
    const int n = guidance.rows();
    const int cols = guidance.cols();
    const int gch = guidance.channels();
    const int wch = work.channels();
    const float* table = blfKernel_.data();
    const float negWeight = -weight;

    const int strip = VerticalStripWidth(cols);
    const int strips = strip > 0 ? (cols + strip - 1) / strip : 0;
    // Strips of columns are independent systems: pieces of strips run on
    // the pool, each with its own coefficient rows.
    ParallelRangeFine(0, strips, int64_t(strip) * n, [&](int64_t firstStrip, int64_t lastStrip) {
        detail::ScratchBuffer<float> below(static_cast<std::size_t>(strip));
        detail::ScratchBuffer<float> above(static_cast<std::size_t>(strip));
        detail::ScratchBuffer<float> diag(static_cast<std::size_t>(strip));
        detail::ScratchBuffer<float> inverse(static_cast<std::size_t>(strip));
        detail::ScratchBuffer<float> cPrime(static_cast<std::size_t>(strip) * n);

        for (int x0 = int(firstStrip) * strip; x0 < int(lastStrip) * strip && x0 < cols;
             x0 += strip) {
            const int w = std::min(strip, cols - x0);
            float* a = below.data();
            float* c = above.data();
            float* b = diag.data();
            float* m = inverse.data();
            std::fill(a, a + w, 0.0f);
            for (int i = 0; i < n; ++i) {
                if (i + kAhead < n) {
                    const int r = i + kAhead;
                    const float* next = work.ptr<float>(r) + static_cast<std::size_t>(x0) * wch;
                    for (int j = 0; j < w * wch; j += kFloatsPerLine) {
                        __builtin_prefetch(next + j, 1);
                    }
                    if (weights != nullptr) {
                        const float* toNext = weights->ptr<float>(r) + x0;
                        for (int j = 0; j < w; j += kFloatsPerLine) {
                            __builtin_prefetch(toNext + j, 0);
                        }
                    }
                }
                // Weights towards the next row (none below the last one).
                if (i + 1 < n && weights != nullptr) {
                    const float* below = weights->ptr<float>(i) + x0;
                    for (int j = 0; j < w; ++j) {
                        c[j] = below[j] * negWeight;
                    }
                } else if (i + 1 < n) {
                    const G* g0 = guidance.ptr<G>(i) + static_cast<std::size_t>(x0) * gch;
                    const G* g1 = guidance.ptr<G>(i + 1) + static_cast<std::size_t>(x0) * gch;
                    for (int j = 0; j < w; ++j) {
                        c[j] = RangeWeight(table, g1 + j * gch, g0 + j * gch, gch) * negWeight;
                    }
                } else {
                    std::fill(c, c + w, 0.0f);
                }
                for (int j = 0; j < w; ++j) {
                    b[j] = 1.0f - a[j] - c[j];
                }
                float* cp = cPrime.data() + static_cast<std::size_t>(i) * strip;
                float* xr = work.ptr<float>(i) + static_cast<std::size_t>(x0) * wch;
                if (source != nullptr) {
                    const G* in = source->ptr<G>(i) + static_cast<std::size_t>(x0) * wch;
                    for (int j = 0; j < w * wch; ++j) {
                        xr[j] = static_cast<float>(in[j]);
                    }
                }
                if (i == 0) {
                    for (int j = 0; j < w; ++j) {
                        cp[j] = c[j] / b[j];
                    }
                    for (int j = 0; j < w * wch; ++j) {
                        xr[j] = xr[j] / b[j / wch];
                    }
                } else {
                    const float* cpPrev = cp - strip;
                    const float* xp = work.ptr<float>(i - 1) + static_cast<std::size_t>(x0) * wch;
                    for (int j = 0; j < w; ++j) {
                        m[j] = 1.0f / (b[j] - a[j] * cpPrev[j]);
                        cp[j] = c[j] * m[j];
                    }
                    if (wch == 1) {
                        for (int j = 0; j < w; ++j) {
                            xr[j] = (xr[j] - a[j] * xp[j]) * m[j];
                        }
                    } else {
                        for (int j = 0; j < w; ++j) {
                            for (int k = 0; k < wch; ++k) {
                                const int e = j * wch + k;
                                xr[e] = (xr[e] - a[j] * xp[e]) * m[j];
                            }
                        }
                    }
                }
                std::swap(a, c);
            }
            // Back substitution, bottom to top.
            for (int i = n - 1; i > 0; --i) {
                if (i - 1 - kAhead >= 0) {
                    const float* next =
                        work.ptr<float>(i - 1 - kAhead) + static_cast<std::size_t>(x0) * wch;
                    for (int j = 0; j < w * wch; j += kFloatsPerLine) {
                        __builtin_prefetch(next + j, 1);
                    }
                }
                const float* cp = cPrime.data() + static_cast<std::size_t>(i - 1) * strip;
                const float* xr = work.ptr<float>(i) + static_cast<std::size_t>(x0) * wch;
                float* xp = work.ptr<float>(i - 1) + static_cast<std::size_t>(x0) * wch;
                if (wch == 1) {
                    for (int j = 0; j < w; ++j) {
                        xp[j] = xp[j] - cp[j] * xr[j];
                    }
                } else {
                    for (int j = 0; j < w; ++j) {
                        for (int k = 0; k < wch; ++k) {
                            const int e = j * wch + k;
                            xp[e] = xp[e] - cp[j] * xr[e];
                        }
                    }
                }
            }
        }
    });
}

// One tridiagonal solve per row; the system is set up once per row and
// solved for each channel. Each solve is a chain of dependent steps, so a
// block of rows is eliminated side by side (independent chains interleaved)
// with the coefficients laid out column-major within the block.
template <typename G>
void FastWlsFilter::Horizontal1DSolver(const Matrix& guidance, const Matrix* weights, Matrix& work,
                                       float weight, Matrix* target) const {
    constexpr int kBlock = 8;
    const int rows = guidance.rows();
    const int n = guidance.cols();
    const int gch = guidance.channels();
    const int wch = work.channels();
    const float* table = blfKernel_.data();
    const float negWeight = -weight;

    const std::size_t size = static_cast<std::size_t>(n) * kBlock;
    const int blocks = (rows + kBlock - 1) / kBlock;
    // Blocks of rows are independent systems: pieces of blocks run on the
    // pool, each with its own coefficients.
    ParallelRange(0, blocks, int64_t(n) * kBlock, [&](int64_t firstBlock, int64_t lastBlock) {
        detail::ScratchBuffer<float> below(size);
        detail::ScratchBuffer<float> cPrime(size);
        detail::ScratchBuffer<float> inverse(size);
        float* a = below.data();
        float* cp = cPrime.data();
        float* m = inverse.data();
        for (int y0 = int(firstBlock) * kBlock; y0 < int(lastBlock) * kBlock && y0 < rows;
             y0 += kBlock) {
            const int block = std::min(kBlock, rows - y0);
            // Below-diagonal weights: a[i] between pixels i - 1 and i; the
            // above-diagonal weight of pixel i is the below-diagonal one of i + 1.
            for (int r = 0; r < block; ++r) {
                a[r] = 0.0f;
                if (weights != nullptr) {
                    const float* left = weights->ptr<float>(y0 + r);
                    for (int i = 1; i < n; ++i) {
                        a[static_cast<std::size_t>(i) * kBlock + r] = left[i] * negWeight;
                    }
                    continue;
                }
                const G* g = guidance.ptr<G>(y0 + r);
                for (int i = 1; i < n; ++i) {
                    a[static_cast<std::size_t>(i) * kBlock + r] =
                        RangeWeight(table, g + static_cast<std::size_t>(i) * gch,
                                    g + static_cast<std::size_t>(i - 1) * gch, gch) *
                        negWeight;
                }
            }
            // Forward elimination of the systems, shared by every channel.
            for (int r = 0; r < block; ++r) {
                const float c0 = n > 1 ? a[kBlock + r] : 0.0f;
                const float b0 = 1.0f - a[r] - c0;
                cp[r] = c0 / b0;
                m[r] = b0;
            }
            for (int i = 1; i < n; ++i) {
                const std::size_t at = static_cast<std::size_t>(i) * kBlock;
                const float* an = i + 1 < n ? a + at + kBlock : nullptr;
                for (int r = 0; r < block; ++r) {
                    const float ci = an ? an[r] : 0.0f;
                    const float bi = 1.0f - a[at + r] - ci;
                    const float mi = 1.0f / (bi - a[at + r] * cp[at - kBlock + r]);
                    m[at + r] = mi;
                    cp[at + r] = ci * mi;
                }
            }
            // Forward and back substitution per channel.
            float* x[kBlock];
            for (int r = 0; r < block; ++r) {
                x[r] = work.ptr<float>(y0 + r);
            }
            for (int k = 0; k < wch; ++k) {
                for (int r = 0; r < block; ++r) {
                    x[r][k] = x[r][k] / m[r];
                }
                for (int i = 1; i < n; ++i) {
                    const std::size_t at = static_cast<std::size_t>(i) * kBlock;
                    const std::size_t e = static_cast<std::size_t>(i) * wch + k;
                    for (int r = 0; r < block; ++r) {
                        x[r][e] = (x[r][e] - a[at + r] * x[r][e - wch]) * m[at + r];
                    }
                }
                for (int i = n - 1; i > 0; --i) {
                    const std::size_t at = static_cast<std::size_t>(i - 1) * kBlock;
                    const std::size_t e = static_cast<std::size_t>(i) * wch + k;
                    for (int r = 0; r < block; ++r) {
                        x[r][e - wch] = x[r][e - wch] - cp[at + r] * x[r][e];
                    }
                }
            }
            if (target != nullptr) {
                const std::size_t count = static_cast<std::size_t>(n) * wch;
                for (int r = 0; r < block; ++r) {
                    const float* in = x[r];
                    G* out = target->ptr<G>(y0 + r);
                    for (std::size_t e = 0; e < count; ++e) {
                        out[e] = FromFloat<G>(in[e]);
                    }
                }
            }
        }
    });
}

} // namespace vrl
