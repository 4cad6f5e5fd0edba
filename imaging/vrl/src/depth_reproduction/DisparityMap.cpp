/*
 * Turns a sparse 8-bit disparity map, a contrast map and a three-channel photo into a dense map of
 * the sparse map's size. operator() shrinks the inputs to one cell per window, drops unreliable
 * samples, splits the small photo into segments, gives each segment one value and spreads those
 * values between touching segments, then smooths the result along the photo and scales it back up.
 * In the maps 0 means "no sample", a rule the steps share and must keep. The steps pass their
 * results through matrices and change no member; Initialize sets the parameters they read, checked
 * beforehand.
 */
#include "vrl/depth_reproduction/DisparityMap.h"

#include "vrl/algebra/LUInverse.h"
#include "vrl/algebra/Median.h"
#include "vrl/core/Exception.h"
#include "vrl/image_analyzation/FastSlic.h"
#include "vrl/image_analyzation/HistogramIntersection.h"
#include "vrl/image_analyzation/ImageHistogram.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/ImageScalingBilinear.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vrl {

namespace {

void RequireDisparityParameter(bool ok, const char* message) {
    if (!ok) {
        throw Exception(Exception::PARAMETER_ERROR, message);
    }
}

} // namespace

DisparityMap::DisparityMap(const PARAMS& params) {
    Initialize(params);
}

// Checks before it stores, so a rejected set throws and leaves the previous parameters in place.
void DisparityMap::Initialize(const PARAMS& params) {
    EnsureParameters(params);
    params_ = params;
}

void DisparityMap::EnsureParameters(const PARAMS& p) {
    // windowSize is a divisor and the loop step in ResizeMap, so 0 can't be let through.
    RequireDisparityParameter(
        p.windowSize >= 1,
        "Error in DisparityMap::EnsureParameters, windowSize must be greater than 1");
    RequireDisparityParameter(p.thresholdReliability >= 0,
                              "Error in DisparityMap::EnsureParameters, "
                              "thresholdReliability must be greater than 0");
    RequireDisparityParameter(p.thresholdVarianceToDenoise >= 0,
                              "Error in DisparityMap::EnsureParameters, "
                              "thresholdVarianceToDenoise must be greater than 0");
    // GetSegmentSeeds divides by the square root of this number.
    RequireDisparityParameter(p.numSegmentsPreDefined >= 1,
                              "Error in DisparityMap::EnsureParameters, "
                              "numSegmentsPreDefined must be greater than 0.");
    RequireDisparityParameter(
        p.importantValue >= 0,
        "Error in DisparityMap::EnsureParameters, importantValue must be greater than 0");
    RequireDisparityParameter(
        p.thresholdArea >= 0,
        "Error in DisparityMap::EnsureParameters, thresholdArea must be greater than 0");
    RequireDisparityParameter(
        p.thresholdVarianceToDeleteSegments >= 0,
        "Error in DisparityMap::EnsureParameters, thresholdVarianceToDeleteSegments must be "
        "greater than 0");
    // The histograms need at least 16 bins to tell colours apart.
    RequireDisparityParameter(
        p.histogramBins >= 16 && p.histogramBins <= 256,
        "Error in DisparityMap::EnsureParameters, histogramBins must be in the range of "
        "[1,256].");
    // Within 0..1 the factor 1 - consistency in PropagateAreaDisparity is never negative, so no
    // off-diagonal entry of its matrix changes sign or outweighs the diagonal.
    RequireDisparityParameter(
        p.consistency >= 0 && p.consistency <= 1,
        "Error in DisparityMap::EnsureParameters, consistency must be in the range of [0,1].");
    RequireDisparityParameter(
        p.wls_lambda >= 0,
        "Error in DisparityMap::EnsureParameters, wls_lambda must be greater than 0");
    RequireDisparityParameter(
        p.wls_sigma >= 0,
        "Error in DisparityMap::EnsureParameters, wls_sigma must be greater than 0");
    RequireDisparityParameter(
        p.wls_itrNum >= 0,
        "Error in DisparityMap::EnsureParameters, wls_itrNum must be greater than 0");
}

// Picks the value at the centre of each windowSize square instead of averaging, since an average
// would mix the 0 of missing samples into real disparities. The sparse and contrast maps both go
// through here, so their cells stay aligned.
void DisparityMap::ResizeMap(const Matrix& map, Matrix& out) const {
    if (map.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::ResizeMap, map channel must be 1");
    }
    const int w = params_.windowSize;
    // Guarantees at least one window centre in each direction; an empty map is refused here too,
    // as windowSize is at least 1.
    if (std::min(map.rows(), map.cols()) < w) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DisparityMap::ResizeMap, map size must be greater than "
                        "windowSize");
    }
    if (map.depth() != D8U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::ResizeMap, map depth must be D8U");
    }
    const int h = w / 2;
    // Rounds to the nearest count: 10 rows with a window of 4 give 2.5 + 0.5 = 3 cells. The
    // centres are rows 2 and 6, which land in cells 0 and 1, so cell 2 keeps its 0.
    const int rows = std::max(1, static_cast<int>(double(map.rows()) / w + 0.5));
    const int cols = std::max(1, static_cast<int>(double(map.cols()) / w + 0.5));
    Matrix result(rows, cols, D8UC1);
    // Cells no window centre reaches hold no sample.
    for (int y = 0; y < rows; ++y) {
        std::fill(result.ptr<unsigned char>(y), result.ptr<unsigned char>(y) + cols, 0);
    }
    for (int y = h; y < map.rows(); y += w) {
        // The 64-bit product keeps rows * y from overflowing int on large maps.
        const int oy = std::min(static_cast<int>(int64_t(rows) * y / map.rows()), rows - 1);
        const unsigned char* in = map.ptr<unsigned char>(y);
        unsigned char* o = result.ptr<unsigned char>(oy);
        int ox = 0;
        for (int x = h; x < map.cols() && ox < cols; x += w) {
            o[ox++] = in[x];
        }
    }
    out = result;
}

// Moves disparityCenter to 128, in place. Missing samples stay 0, and a valid one is held at 1 or
// more so that it can't turn into "missing". With a centre of 200 the shift is -72: 210 becomes
// 138, while 50 would be -22 and is stored as 1.
void DisparityMap::ShiftDisparityValue(Matrix& map) const {
    const int s = 128 - params_.disparityCenter;
    for (int y = 0; y < map.rows(); ++y) {
        unsigned char* p = map.ptr<unsigned char>(y);
        for (int x = 0; x < map.cols(); ++x) {
            if (p[x] != 0) {
                p[x] = static_cast<unsigned char>(std::clamp(int(p[x]) + s, 1, 255));
            }
        }
    }
}

// Keeps a sample only if its contrast is above the threshold and it agrees with the valid samples
// of its 3x3 neighbourhood. A kept sample retains its own value, not the mean. Results go to a
// separate matrix, so a dropped cell still counts when its neighbours are judged.
void DisparityMap::DenoiseFromSparseMap(const Matrix& sparse, const Matrix& contrast,
                                        Matrix& out) const {
    const int rows = sparse.rows(), cols = sparse.cols();
    Matrix result(rows, cols, D8UC1);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const int v = sparse.at<unsigned char>(y, x);
            unsigned char d = 0;
            if (contrast.at<unsigned char>(y, x) > params_.thresholdReliability && v != 0) {
                double n = 1, sum = v, sumSq = double(v) * v;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (dx == 0 && dy == 0) {
                            continue;
                        }
                        // Clamping repeats border cells, so at an edge the cell itself or a
                        // neighbour can be counted more than once.
                        const int yy = std::clamp(y + dy, 0, rows - 1);
                        const int xx = std::clamp(x + dx, 0, cols - 1);
                        const int u = sparse.at<unsigned char>(yy, xx);
                        if (u != 0) {
                            n += 1;
                            sum += u;
                            sumSq += double(u) * u;
                        }
                    }
                }
                const double m = sum / n;
                // Mean of squares minus square of the mean. For 100 with a single valid neighbour
                // of 110 this is 11050 - 11025 = 25, so the sample survives only with a threshold
                // above 25. A sample with no valid neighbour has variance 0.
                if (sumSq / n - m * m < params_.thresholdVarianceToDenoise) {
                    d = static_cast<unsigned char>(v);
                }
            }
            result.at<unsigned char>(y, x) = d;
        }
    }
    out = result;
}

// Gives the 8-bit image that segmentation, histograms and the final smoothing work on. Input that
// isn't D8U is read as 16-bit, which holds because operator() admits only those two depths.
void DisparityMap::PrepareGuidance(const Matrix& image, Matrix& guidance) {
    if (image.depth() == D8U) {
        guidance = image;
        return;
    }
    Matrix g(image.rows(), image.cols(), D8UC3);
    // Counts values, not pixels; the three channels required by operator() make this match the
    // width of g.
    const int n = image.cols() * image.channels();
    for (int y = 0; y < image.rows(); ++y) {
        const unsigned short* in = image.ptr<unsigned short>(y);
        unsigned char* o = g.ptr<unsigned char>(y);
        for (int x = 0; x < n; ++x) {
            // Maps 65535 to 255 and 257 to 1; the cap stops rounding in the product from passing
            // 255.
            o[x] = StorePixelValue<unsigned char>(std::min(in[x] * 0.0038910505836575876, 255.0));
        }
    }
    guidance = g;
}

// Places seeds on a regular grid, then moves them in two passes towards places with many valid
// samples whose disparity is close to importantValue. Seeds thus gather where segments can get a
// dependable value. The disparities compared here are already shifted by ShiftDisparityValue.
Vector<Point2D<int>> DisparityMap::GetSegmentSeeds(const Matrix& d) const {
    const int rows = d.rows(), cols = d.cols();
    // Half the side of the density box, taken from the height alone and used in both directions.
    const int r = rows / 3;
    const int n = params_.numSegmentsPreDefined;
    const double c0 = params_.importantValue;
    // Inclusive integral image of the validity, in floats.
    std::vector<float> integral(size_t(rows) * cols, 0.0f);
    // Floats hold these counts exactly up to 16777216 cells.
    for (int y = 0; y < rows; ++y) {
        float rowSum = 0;
        for (int x = 0; x < cols; ++x) {
            rowSum += d.at<unsigned char>(y, x) != 0 ? 1.0f : 0.0f;
            integral[size_t(y) * cols + x] =
                rowSum + (y > 0 ? integral[size_t(y - 1) * cols + x] : 0);
        }
    }
    // Coordinates outside the map are clamped, so a box crossing the border covers fewer cells
    // while its divisor stays the same: seeds near the border score lower.
    auto J = [&](int x, int y) {
        return double(
            integral[size_t(std::clamp(y, 0, rows - 1)) * cols + std::clamp(x, 0, cols - 1)]);
    };
    // A full box spans 2r by 2r cells, so the share of valid cells is at most 1: 90 rows give r =
    // 30 and a divisor of 3600. With fewer than 3 rows r is 0, the four corners cancel and the
    // density is 0.
    const double divisor = r > 0 ? 4.0 * r * r : 1.0;
    auto density = [&](int x, int y) {
        const double box =
            (J(x - r, y - r) - J(x + r, y - r) - J(x - r, y + r) + J(x + r, y + r)) / divisor;
        const double v = d.at<unsigned char>(y, x);
        // The weight is 1 at importantValue and falls linearly to 0 at distance c0, then below 0.
        // With c0 = 128, values 64 and 192 both weigh 0.5, and an empty cell weighs 0. A c0 of 0
        // would divide by zero; it yields equal densities instead, so no seed moves.
        return c0 > 0 ? box * (1.0 - std::fabs(v - c0) / c0) : 0.0;
    };
    const double root = std::sqrt(double(n));
    // Spacing that gives about n grid cells. For 100 columns, 60 rows and n = 100 it is 10 by 6,
    // and the half-cell margins leave 9 by 9 = 81 seeds.
    const int sx = std::max(1, static_cast<int>(std::ceil(cols / root)));
    const int sy = std::max(1, static_cast<int>(std::ceil(rows / root)));
    std::vector<SEED> seeds;
    for (int y = sy / 2; y < rows - sy / 2; y += sy) {
        for (int x = sx / 2; x < cols - sx / 2; x += sx) {
            if (seeds.size() < size_t(2) * n) {
                seeds.push_back({x, y, density(x, y)});
            }
        }
    }
    // Squared search radius, compared with squared distances: spacing 10 by 6 gives 680, about 26
    // cells.
    const double reach = 5.0 * (double(sx) * sx + double(sy) * sy);
    for (int pass = 0; pass < 2; ++pass) {
        // Seeds are updated in place, so later ones in a pass already see the new positions and
        // densities of earlier ones.
        for (size_t i = 0; i < seeds.size(); ++i) {
            int best = -1;
            for (size_t j = 0; j < seeds.size(); ++j) {
                if (j == i) {
                    continue;
                }
                const double dx = seeds[j].x - seeds[i].x, dy = seeds[j].y - seeds[i].y;
                if (dx * dx + dy * dy >= reach || !(seeds[j].value > seeds[i].value)) {
                    continue;
                }
                if (best < 0 || seeds[j].value > seeds[best].value) {
                    best = static_cast<int>(j);
                }
            }
            if (best < 0) {
                continue;
            }
            const double dx = seeds[best].x - seeds[i].x, dy = seeds[best].y - seeds[i].y;
            const double len = std::sqrt(dx * dx + dy * dy);
            if (!(len > 0)) {
                continue;
            }
            // The density gap sets the stride, capped at half a grid spacing. A gap of 0.8 towards
            // a seed straight to the right, with sx = 10, moves 5 cells. The casts truncate, so a
            // small gap may move nothing.
            const double step = std::min(seeds[best].value - seeds[i].value, 0.5);
            seeds[i].x =
                std::clamp(seeds[i].x + static_cast<int>(step * sx * dx / len), 0, cols - 1);
            seeds[i].y =
                std::clamp(seeds[i].y + static_cast<int>(step * sy * dy / len), 0, rows - 1);
            seeds[i].value = density(seeds[i].x, seeds[i].y);
        }
    }
    Vector<Point2D<int>> points(seeds.size(), Point2D<int>());
    for (size_t i = 0; i < seeds.size(); ++i) {
        points[i] = Point2D<int>(seeds[i].x, seeds[i].y);
    }
    return points;
}

// Gives each segment the median of its valid samples, or 0 if it has too few or they vary too
// much. PropagateAreaDisparity reads that 0 as "unknown" and fills it from other segments. count
// must be at least 1, since it divides the area.
void DisparityMap::CalculateValuePerSegment(const Matrix& d, const Matrix_t<int>& labels, int count,
                                            Vector<double>& values) const {
    std::vector<std::vector<double>> lists(count);
    std::vector<double> sum(count, 0.0), sumSq(count, 0.0);
    for (int y = 0; y < d.rows(); ++y) {
        for (int x = 0; x < d.cols(); ++x) {
            const int v = d.at<unsigned char>(y, x);
            const int l = labels.at<int>(y, x);
            if (v == 0 || l < 0 || l >= count) {
                continue;
            }
            sum[l] += v;
            sumSq[l] += double(v) * v;
            lists[l].push_back(v);
        }
    }
    values = Vector<double>(static_cast<uint64_t>(count), 0.0);
    // thresholdArea is a fraction of the mean segment size: 0.5 on 100 by 60 cells with 100
    // segments demands more than 30 valid samples.
    const double area = params_.thresholdArea * double(d.rows()) * d.cols() / count;
    const Median median(256);
    for (int s = 0; s < count; ++s) {
        const double n = double(lists[s].size());
        if (!(n > area) || n == 0) {
            continue;
        }
        const double m = sum[s] / n;
        const double variance = sumSq[s] / n - m * m;
        if (variance < params_.thresholdVarianceToDeleteSegments) {
            Vector<double> list(lists[s].size(), 0.0);
            std::copy(lists[s].begin(), lists[s].end(), list.begin());
            values[s] = median(list);
        }
    }
}

// Spreads segment values over a graph whose edges join touching segments, weighted by colour
// similarity. It solves a linear system by inverting its matrix, then gives each segment a
// weighted mean of the known values. Known segments are smoothed as well, not just unknown ones
// filled.
void DisparityMap::PropagateAreaDisparity(const Matrix& guidance, const Matrix_t<int>& labels,
                                          const Vector<double>& values, Matrix& out) const {
    const int n = static_cast<int>(values.size());
    const int rows = guidance.rows(), cols = guidance.cols();
    std::vector<char> adjacent(size_t(n) * n, 0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const int a = labels.at<int>(y, x);
            if (a < 0 || a >= n) {
                continue;
            }
            // Looking right and below is enough, because each pair is entered in both directions.
            // At the last column or row the label stands in for its own neighbour and is skipped.
            const int right = x + 1 < cols ? labels.at<int>(y, x + 1) : a;
            const int below = y + 1 < rows ? labels.at<int>(y + 1, x) : a;
            for (int b : {right, below}) {
                if (b != a && b >= 0 && b < n) {
                    adjacent[size_t(a) * n + b] = adjacent[size_t(b) * n + a] = 1;
                }
            }
        }
    }
    VectorC<Vector<double>> histograms;
    ImageHistogram(255.0, 0.0, static_cast<uint64_t>(params_.histogramBins))(guidance, labels, n,
                                                                             histograms);
    const HistogramIntersection intersect;
    Matrix a(n, n, D32FC1);
    const float keep = static_cast<float>(1.0 - params_.consistency);
    std::vector<float> weights(size_t(n) * n, 0.0f);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (adjacent[size_t(i) * n + j]) {
                const double h = intersect(histograms[j], histograms[i]);
                // Equal histograms (h = 1) give a weight of about 1, and less overlap gives less
                // when weightCoefficient is positive. The small addend keeps an edge above 0 even
                // if the exponential vanishes.
                const float w = static_cast<float>(
                    std::exp(-(1.0 - h) * params_.weightCoefficient) + 1.1920928955078125e-7);
                weights[size_t(i) * n + j] = weights[size_t(j) * n + i] = w;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        float rowSum = 0;
        for (int j = 0; j < n; ++j) {
            rowSum += weights[size_t(i) * n + j];
        }
        for (int j = 0; j < n; ++j) {
            // The diagonal holds the sum of a row's weights, the rest the negated weights times 1
            // - consistency. A higher consistency therefore ties a segment more to its own value
            // and less to its neighbours.
            a.at<float>(i, j) = i == j ? rowSum : -keep * weights[size_t(i) * n + j];
        }
    }
    Matrix inverse;
    // A segment without neighbours has a row of zeros, and a consistency of 0 makes the rows sum
    // to zero; neither matrix has an inverse.
    if (!LUInverse()(a, inverse)) {
        throw Exception(
            Exception::PARAMETER_ERROR,
            "Error in DisparityMap::PropagateAreaDisparity, segment matrix is singular");
    }
    std::vector<double> propagated(n, 0.0);
    for (int i = 0; i < n; ++i) {
        double rowSum = 0;
        for (int j = 0; j < n; ++j) {
            // Unknown segments are left out of the sum, so dividing by it makes the known weights
            // add up to 1. Two segments with weight 1 and consistency 0.5 have inverse rows (1.33,
            // 0.67) and (0.67, 1.33). Values 100 and 40 become 80 and 60; values 100 and 0
            // (unknown) become 100 and 100.
            if (!(values[j] < 2.220446049250313e-16)) {
                rowSum += inverse.at<float>(i, j) * params_.consistency;
            }
        }
        double v = 0;
        for (int j = 0; j < n; ++j) {
            if (!(values[j] < 2.220446049250313e-16)) {
                double w = inverse.at<float>(i, j) * params_.consistency;
                // A tiny sum means hardly any link to a known segment; dividing by it would blow
                // up noise, so the result stays near 0. With no known segment it is exactly 0.
                if (rowSum > 0.001) {
                    w /= rowSum;
                }
                v += w * values[j];
            }
        }
        propagated[i] = v;
    }
    Matrix result(rows, cols, D8UC1);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const int l = labels.at<int>(y, x);
            result.at<unsigned char>(y, x) =
                (l >= 0 && l < n) ? StorePixelValue<unsigned char>(propagated[l]) : 0;
        }
    }
    out = result;
}

// The checks come first because the steps read rows through typed pointers and index the maps with
// shared coordinates. dense is written only by the last call, so an exception from an earlier step
// leaves it as it was.
void DisparityMap::operator()(const Matrix& photo, const Matrix& sparse, const Matrix& contrast,
                              Matrix& dense) const {
    if (photo.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::operator(), img channels must be 3");
    }
    if (sparse.channels() != 1 || contrast.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::operator(), map channels must be 1");
    }
    if (photo.rows() != sparse.rows() || photo.cols() != sparse.cols() ||
        contrast.rows() != sparse.rows() || contrast.cols() != sparse.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::operator(), input img/sparseMap/contrastMap are "
                        "same size");
    }
    if (sparse.depth() != D8U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::operator(), input sparse depth must be D8U");
    }
    if (contrast.depth() != D8U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::operator(), input contrast depth must be D8U");
    }
    if (photo.depth() != D8U && photo.depth() != D16U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DisparityMap::operator(), img depth must be D8U/D16U");
    }
    Matrix s, c;
    ResizeMap(sparse, s);
    ResizeMap(contrast, c);
    Matrix image;
    ImageScalingBilinear()(photo, image, Size(s.rows(), s.cols()));
    // Works on the reduced copy, so the caller's map is untouched. It has to precede seeding and
    // segment values, which expect the shifted scale; the dense result stays on that scale.
    ShiftDisparityValue(s);
    Matrix d;
    DenoiseFromSparseMap(s, c, d);
    Matrix g;
    PrepareGuidance(image, g);
    const Vector<Point2D<int>> seeds = GetSegmentSeeds(d);
    Matrix_t<int> labels;
    // At least 1, because the count sizes the segment tables and divides the area.
    const int count =
        std::max(1, FastSlic(10.2, 4, seeds)(g, params_.numSegmentsPreDefined, labels));
    Vector<double> values;
    CalculateValuePerSegment(d, labels, count, values);
    Matrix p;
    PropagateAreaDisparity(g, labels, values, p);
    Matrix w;
    // Smooths the blocky per-segment map with the photo as guide, while both are still small; only
    // then is it enlarged.
    FastWlsFilter(params_.wls_sigma, params_.wls_lambda, params_.wls_itrNum, false)(p, g, w);
    ImageScalingBilinear()(w, dense, Size(sparse.rows(), sparse.cols()));
}

} // namespace vrl
