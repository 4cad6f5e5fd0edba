/*
 * Turns a colour photo into an 8-bit defocus map, where 0 stands for sharp and 255 for fully
 * blurred. The photo is brought to 8 bits, a Laplacian of its luminance gives the edge map, and
 * FastSlic splits it into segments. SegmentVariances then measures how much the edge values vary
 * inside each segment, and BlurDegree2Defocus turns that variance into a level. The levels are
 * painted back over the segments and smoothed with the photo as guide. The steps run in this order
 * because each one reads the result of the one before.
 */
#include "vrl/depth_reproduction/DefocusAnalysis.h"

#include "image_analyzation/LabelBuckets.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_analyzation/FastSlic.h"
#include "vrl/image_processing/ColorMatrices.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/ImageConverter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace vrl {

namespace {

void Require(bool ok, const char* message) {
    if (!ok) {
        throw Exception(Exception::PARAMETER_ERROR, message);
    }
}

} // namespace

// Throws on the first value out of range. The tests state what must hold, so a NaN, for which
// every comparison is false, is refused as well, and the upper bounds of DBL_MAX and FLT_MAX keep
// infinity out.
void DefocusAnalysis::EnsureParameters(const PARAMS& p) {
    Require(p.slicRatio > 0 && p.slicRatio <= DBL_MAX,
            "Error in DefocusAnalysis::EnsureParameters, slicRatio must be greater than 0 less "
            "than DBL_MAX");
    Require(p.slicNumLabels >= 1, "Error in DefocusAnalysis::EnsureParameters, slicNumLabels must "
                                  "be greater than 1 less than INT_MAX.");
    Require(p.slicNumItr >= 1, "Error in DefocusAnalysis::EnsureParameters, slicNumItr must be "
                               "greater than 1 less than INT_MAX.");
    Require(p.areaNumThres > 0 && p.areaNumThres <= DBL_MAX,
            "Error in DefocusAnalysis::EnsureParameters, areaNumThres must be greater than 0 less "
            "than DBL_MAX");
    Require(p.focusVatThres > 0 && p.focusVatThres <= DBL_MAX,
            "Error in DefocusAnalysis::EnsureParameters, focusVatThres must be greater than 0 "
            "less than DBL_MAX");
    Require(p.coef > 0 && p.coef <= DBL_MAX,
            "Error in DefocusAnalysis::EnsureParameters, coef must be greater than 0 less than "
            "DBL_MAX");
    Require(p.upperVatThres >= 0 && p.upperVatThres <= DBL_MAX,
            "Error in DefocusAnalysis::EnsureParameters, upperVatThres must be greater than 0 "
            "less than DBL_MAX");
    Require(p.lowerVatThres >= 0 && p.lowerVatThres <= DBL_MAX,
            "Error in DefocusAnalysis::EnsureParameters, lowerVatThres must be greater than 0 "
            "less than DBL_MAX");
    // Strictly less: two equal thresholds are refused, and so is an upper one of 0, since the
    // lower one cannot be negative.
    Require(p.lowerVatThres < p.upperVatThres,
            "Error in DefocusAnalysis::EnsureParameters, upperVatThres must be greater than "
            "lowerVarThres");
    Require(p.inFocusratio > 0 && p.inFocusratio <= 1,
            "Error in DefocusAnalysis::EnsureParameters, inFocusratio must be greater than 0 and "
            "less than 1");
    Require(p.wlsLambda >= 0 && p.wlsLambda <= FLT_MAX,
            "Error in DefocusAnalysis::EnsureParameters, wlsLambda must be greater than 0 less "
            "than FLT_MAX");
    Require(p.wlsSigma >= 0 && p.wlsSigma <= FLT_MAX,
            "Error in DefocusAnalysis::EnsureParameters, wlsSigma must be greater than 0 less "
            "than FLT_MAX");
    Require(p.wlsItrNum >= 0, "Error in DefocusAnalysis::EnsureParameters, wlsItrNum must be "
                              "greater than 0 less than FLT_MAX");
}

// Returns one variance per segment, indexed by label. A segment with too few usable pixels keeps
// the initial 0, which operator() later turns into level 255, so tiny segments count as blurred.
Vector<double> DefocusAnalysis::SegmentVariances(const Matrix& edges, const Matrix_t<int>& labels,
                                                 int segments) const {
    if (segments < 1) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusAnalysis::SegmentVariances, there must be a segment");
    }
    if (edges.rows() != labels.rows() || edges.cols() != labels.cols() || edges.type() != D64FC1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DefocusAnalysis::SegmentVariances, edge map and labels must "
                        "have one size");
    }
    const double pixels = double(edges.rows()) * edges.cols();
    // Segment by segment on the pool, each segment's pixels in raster order:
    // the sums are those of one scan at any thread count.
    detail::LabelBuckets buckets;
    // Groups the pixel indices (y * cols + x) by label, so that each segment can be summed on its
    // own without scanning the whole image again.
    buckets.Build(edges.rows(), edges.cols(), segments, [&](int y) { return labels.ptr<int>(y); });
    Vector<double> variances(static_cast<uint64_t>(segments), 0.0);
    // The least area is a fraction of the mean segment area. With 1200 x 800 pixels, 1000 segments
    // and areaNumThres 0.5 it is 0.5 * 960000 / 1000 = 480, and a segment needs more than 480
    // pixels to be measured.
    const double minArea = params_.areaNumThres * pixels / segments;
    const std::size_t cols = static_cast<std::size_t>(edges.cols());
    // The third argument is the mean pixel count of a segment, kept at 1 or more for the case of
    // more segments than pixels. Each segment writes only its own element of variances, so the
    // pieces need no lock.
    ParallelRange(0, segments, std::max<int64_t>(1, int64_t(pixels) / segments),
                  [&](int64_t first, int64_t last) {
                      for (int s = static_cast<int>(first); s < static_cast<int>(last); ++s) {
                          double sum = 0.0;
                          double sumSq = 0.0;
                          uint64_t count = 0;
                          // The pixels ascend in raster order: the row
                          // changes seldom and is found again only then.
                          std::size_t rowStart = 0;
                          // An end of 0 makes the first pixel, whatever its index, look up its row
                          // before row is read.
                          std::size_t rowEnd = 0;
                          const double* row = nullptr;
                          for (const uint32_t* p = buckets.begin(s); p != buckets.end(s); ++p) {
                              if (*p >= rowEnd) {
                                  // With 1200 columns, index 2500 lies in row 2, which spans 2400
                                  // to 3599, and is read at column 100.
                                  const std::size_t y = *p / cols;
                                  row = edges.ptr<double>(static_cast<int>(y));
                                  rowStart = y * cols;
                                  rowEnd = rowStart + cols;
                              }
                              const double e = row[*p - rowStart];
                              // One NaN would spoil both sums, so it is left out and does not
                              // count towards the segment's area either.
                              if (std::isnan(e)) {
                                  continue;
                              }
                              sum += e;
                              sumSq += e * e;
                              ++count;
                          }
                          if (count == 0 || !(double(count) > minArea)) {
                              continue;
                          }
                          const double mean = sum / count;
                          // The mean of the squares less the square of the mean: the values 1 and
                          // 3 give 10 / 2 - 2 * 2 = 1. In a flat segment rounding can push this
                          // slightly below zero, and BlurDegree2Defocus throws on a negative
                          // value, hence the clamp on the next line.
                          const double v = sumSq / count - mean * mean;
                          variances[s] = v < 0.0 ? 0.0 : v;
                      }
                  });
    return variances;
}

// Maps a variance to a level that falls in a straight line from 255 at 0 to 0 at focusVatThres,
// and stays 0 above it. A quarter of the threshold gives 0.75 * 255 = 191.25, cut to 191. The
// result always fits a byte, which the cast in operator() relies on.
int DefocusAnalysis::BlurDegree2Defocus(double v) const {
    // Written as a negation so that NaN throws too.
    if (!(v >= 0.0)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusAnalysis::BlurDegree2Defocus, segmentsValue must be 0 or "
                        "over ");
    }
    const double t = params_.focusVatThres;
    if (v > t) {
        return 0;
    }
    const double level = std::clamp((1.0 - v / t) * 255.0, 0.0, 255.0);
    return static_cast<int>(level);
}

// Assigns target only at the very end, so an exception from any step leaves the caller's matrix as
// it was.
void DefocusAnalysis::operator()(const Matrix& source, Matrix& target) const {
    if (source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DefocusAnalysis::operator(), src channels must be 3");
    }
    // The longer side must be exactly 1200 pixels; smaller images are refused just as larger ones
    // are.
    if (std::max(source.rows(), source.cols()) != 1200) {
        throw Exception(Exception::SIZE_ERROR,
                        "Error in DefocusAnalysis::operator(), 1200 pixels of long side of src "
                        "must be as follows");
    }
    if (source.depth() != D8U && source.depth() != D16U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DefocusAnalysis::operator(), img depth must be D8U/D16U");
    }
    const int rows = source.rows();
    const int cols = source.cols();
    // 8-bit target image.
    Matrix p8;
    if (source.depth() == D8U) {
        p8 = source;
    } else {
        // Every 16-bit sample's 8-bit value, made once.
        static const std::vector<unsigned char> to8 = [] {
            std::vector<unsigned char> table(65536);
            for (std::size_t v = 0; v < table.size(); ++v) {
                // The factor takes 65535 to 255 and 257 to 1, so the full 16-bit range fills the
                // full 8-bit range. The table has an entry for each possible sample, so the lookup
                // below needs no bounds check.
                table[v] = StorePixelValue<unsigned char>(double(v) * 0.0038910505836575876);
            }
            return table;
        }();
        p8.Create(rows, cols, D8UC3);
        ParallelFor(p8, [&](int y) {
            const unsigned short* in = source.ptr<unsigned short>(y);
            unsigned char* out = p8.ptr<unsigned char>(y);
            const unsigned char* table = to8.data();
            for (int x = 0; x < 3 * cols; ++x) {
                out[x] = table[in[x]];
            }
        });
    }
    // Edge map: the Laplacian of the luminance (four neighbours, borders
    // replicated). Each piece of rows makes the luminance of its rows and of
    // the two beside them as it goes, in a ring of three: the luminance is
    // finite, so the zero taps of the Laplacian filter add nothing and each
    // value is its sum of the same terms in the same order.
    Matrix edges(rows, cols, D64FC1);
    // Each piece has a ring of its own and fills it from p8, so pieces share no luminance and the
    // edge values do not depend on where the rows are split.
    ParallelRange(0, rows, int64_t(cols) * 8, [&](int64_t first, int64_t last) {
        std::vector<double> ring(3 * static_cast<std::size_t>(cols));
        const auto lumaRow = [&](int y) {
            // Row y lives in slot y % 3, so any three consecutive rows sit in different slots. At
            // y = 7 the ring holds rows 6, 7 and 8 in slots 0, 1 and 2; the step to y = 8 writes
            // row 9 over row 6, which is no longer needed.
            double* l = ring.data() + static_cast<std::size_t>(y % 3) * cols;
            const unsigned char* in = p8.ptr<unsigned char>(y);
            for (int x = 0; x < cols; ++x) {
                const double rgb[3] = {double(in[3 * x]), double(in[3 * x + 1]),
                                       double(in[3 * x + 2])};
                double ycc[3];
                color::MultiplyMatrix3(color::kSRGB2YCbCr, rgb, ycc);
                l[x] = ycc[0];
            }
        };
        const int begin = static_cast<int>(first);
        const int end = static_cast<int>(last);
        // A piece that starts inside the image needs the row above its first one, which belongs to
        // another piece and is therefore made again here.
        if (begin > 0) {
            lumaRow(begin - 1);
        }
        lumaRow(begin);
        for (int y = begin; y < end; ++y) {
            // The row below has to be in the ring before down is read; rows y - 1 and y are there
            // from the earlier steps.
            if (y + 1 < rows) {
                lumaRow(y + 1);
            }
            const double* mid = ring.data() + static_cast<std::size_t>(y % 3) * cols;
            // At the top and bottom borders the middle row stands in for the missing neighbour, as
            // the edge pixel does at the left and right.
            const double* up =
                y > 0 ? ring.data() + static_cast<std::size_t>((y - 1) % 3) * cols : mid;
            const double* down =
                y + 1 < rows ? ring.data() + static_cast<std::size_t>((y + 1) % 3) * cols : mid;
            double* e = edges.ptr<double>(y);
            for (int x = 0; x < cols; ++x) {
                const double left = mid[x > 0 ? x - 1 : 0];
                const double right = mid[x + 1 < cols ? x + 1 : cols - 1];
                // The weights add up to zero, so a flat area gives 0: with 100 everywhere, 100 +
                // 100 - 400 + 100 + 100. Regrouping the sum could change its last bits.
                e[x] = (((up[x] + left) + -4.0 * mid[x]) + right) + down[x];
            }
        }
    });
    // Superpixels.
    Matrix_t<int> labels;
    // At least one segment is assumed even if FastSlic returns fewer, because SegmentVariances
    // throws below 1.
    const int segments = std::max(1, FastSlic(params_.slicRatio * 255.0, params_.slicNumItr)(
                                         p8, params_.slicNumLabels, labels));
    const Vector<double> variances = SegmentVariances(edges, labels, segments);
    std::vector<unsigned char> levels(segments);
    for (int s = 0; s < segments; ++s) {
        levels[s] = static_cast<unsigned char>(BlurDegree2Defocus(variances[s]));
    }
    Matrix filled(rows, cols, D8UC1);
    ParallelFor(filled, [&](int y) {
        const int* l = labels.ptr<int>(y);
        unsigned char* out = filled.ptr<unsigned char>(y);
        for (int x = 0; x < cols; ++x) {
            // A label outside the range has no entry in levels; its pixel gets 255, the same as a
            // segment of zero variance.
            out[x] = (l[x] >= 0 && l[x] < segments) ? levels[l[x]] : 255;
        }
    });
    // Smoothing along the photo's edges.
    Matrix smoothed;
    FastWlsFilter(params_.wlsSigma, params_.wlsLambda, params_.wlsItrNum, false)(filled, p8,
                                                                                 smoothed);
    target = smoothed;
}

} // namespace vrl
