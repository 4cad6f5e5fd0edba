/*
 * Checks caller-described images and parameter records, wraps the pixels as matrices without
 * copying, and hands them to the vrl algorithms. A controller is built once from a filter table:
 * the chosen record is located, bounds-checked, converted from defocus to mask levels and given a
 * cut-off, then turned into the filters that each band call uses. The three mask functions need no
 * controller; they validate, bring an HDR photo to gamma 2.2 where one is involved, compute into a
 * matrix of their own and copy that to the caller's mask. Validation has to come first throughout,
 * because the wrapping and copying helpers check neither null pointers nor row lengths. Bad image
 * arguments come back as DRP_INVALID, while table errors are thrown for the exported functions to
 * translate.
 */
#include "DRPController.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/depth_reproduction/DefocusAnalysis.h"
#include "vrl/depth_reproduction/DefocusMap.h"
#include "vrl/depth_reproduction/DisparityMap.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/io/DebugOut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace drp {

namespace {

// Amounts below this, the spacing of doubles at 1.0, count as zero.
constexpr double kAmountZero = 2.220446049250313e-16;
// Negative when read as int32_t, so the sign test in ReadFilterTable catches it together with
// offsets of 2 GiB and more.
constexpr uint32_t kNotFound = 0xFFFFFFFFu;

// What a record's values may be. Defocus is a distance in circles of
// confusion and an amount a sharpening strength: both finite and not
// negative (the shipped table: defocus 0 to 6, amounts 0 to 1.5). The LoG
// sigma sizes every kernel (ceil(6 sigma), at least 5) and so the band
// margin: 0.5 gives the smallest kernel, 5 x 5, and 2.0 the largest, 13 x 13
// with a margin of 6 (the shipped table: 0.8 to 1.5). Below 0.5 the kernel
// stays 5 x 5 while its weights grow as 1 / sigma^4.
constexpr double kMinSigma = 0.5;
constexpr double kMaxSigma = 2.0;

// Assembles the value from little-endian bytes, so neither the alignment of p nor the host's byte
// order matters: 0C 00 00 00 gives 12. The caller must have checked that four bytes are there.
uint32_t ReadU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Collects eight little-endian bytes and copies the bit pattern, which avoids an unaligned or
// aliasing read. Any pattern can come out, NaN and infinity included, so ReadFilterTable tests
// every value it gets from here.
double ReadDouble(const unsigned char* p) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits |= uint64_t(p[i]) << (8 * i);
    }
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The part of the HDR record that is used here; luminances are in cd/m2.
struct HdrFields {
    uint32_t gammaType;
    uint32_t minCode;
    float minLuminance;
    uint32_t maxCode;
    float maxLuminance;
};

// The record type is opaque, so the fields are copied from fixed byte offsets. hdr must not be
// null and must have at least 32 readable bytes, as the last field ends there.
HdrFields ReadHdr(const tagHRP_PROCESS_INFO* hdr) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(hdr);
    HdrFields f{};
    std::memcpy(&f.gammaType, p + 4, 4);
    std::memcpy(&f.minCode, p + 8, 4);
    std::memcpy(&f.minLuminance, p + 12, 4);
    std::memcpy(&f.maxCode, p + 24, 4);
    std::memcpy(&f.maxLuminance, p + 28, 4);
    return f;
}

// Wraps a described image without copying.
vrl::Matrix Wrap(const XIP_IMAGEINFO* image) {
    // The row step is passed in samples, not bytes: a 16-bit RGB row of 600 bytes has a step of
    // 300. An odd byte count would be cut by the division, which is why RowsHoldPixels must have
    // accepted the image before. The matrix points at the caller's pixels, so writing to it writes
    // to the image.
    const bool wide = image->bitsPerChannel == 16;
    const int channels = static_cast<int>(image->channels);
    const vrl::MAT_TYPE type =
        static_cast<vrl::MAT_TYPE>((wide ? vrl::D16U : vrl::D8U) | ((channels - 1) << 3));
    return vrl::Matrix(static_cast<int>(image->height), static_cast<int>(image->width),
                       image->rowBytes / (wide ? 2 : 1), type, image->pixels);
}

// Copies the matrix into the image, the whole matrix or only rect.
void CopyMatrix2VRLImage(const vrl::Matrix& m, const XIP_IMAGEINFO* image,
                         const XIP_TANSBANDINFO* rect) {
    // The image must have room for the matrix at the same sample size and channel count; the
    // callers ensure that, not this function. Padding at the end of the image rows is left alone.
    if (m.depth() != vrl::D8U && m.depth() != vrl::D16U) {
        throw vrl::Exception(vrl::Exception::ARGUMENT_ERROR,
                             "Error in CopyMatrix2VRLImage matrix type must be D8U/D16U");
    }
    const size_t sample = m.depth() == vrl::D16U ? 2 : 1;
    const size_t pixel = sample * static_cast<size_t>(m.channels());
    int top = 0, bottom = m.rows() - 1, left = 0, right = m.cols() - 1;
    if (rect != nullptr) {
        top = rect->top;
        bottom = rect->bottom;
        left = rect->left;
        right = rect->right;
    }
    unsigned char* base = static_cast<unsigned char*>(image->pixels);
    for (int y = top; y <= bottom; ++y) {
        // step() counts samples, so it is scaled to bytes, while rowBytes already is in bytes. The
        // two row lengths may differ, hence the copy row by row.
        const unsigned char* from =
            static_cast<const unsigned char*>(m.data()) + size_t(y) * m.step() * sample;
        std::memcpy(base + size_t(y) * image->rowBytes + size_t(left) * pixel,
                    from + size_t(left) * pixel, size_t(right - left + 1) * pixel);
    }
}

// The PQ curve of SMPTE ST 2084: a signal of 0 to 1 becomes a luminance of 0 to 10000 cd/m2. The
// max keeps the base of the outer power from going negative for very small signals, where the
// result would be NaN.
double PqEotf(double signal) {
    constexpr double m1 = 2610.0 / 16384.0;
    constexpr double m2 = 2523.0 / 4096.0 * 128.0;
    constexpr double c1 = 3424.0 / 4096.0;
    constexpr double c2 = 2413.0 / 4096.0 * 32.0;
    constexpr double c3 = 2392.0 / 4096.0 * 32.0;
    const double e = std::pow(std::clamp(signal, 0.0, 1.0), 1.0 / m2);
    return 10000.0 * std::pow(std::max(e - c1, 0.0) / (c2 - c3 * e), 1.0 / m1);
}

// The inverse of PqEotf, with the same constants, so a change to one needs the same change in the
// other. Luminances outside 0 to 10000 are clamped; 10000 gives 1 and 0 gives a value just above
// 0.
double PqInverse(double luminance) {
    constexpr double m1 = 2610.0 / 16384.0;
    constexpr double m2 = 2523.0 / 4096.0 * 128.0;
    constexpr double c1 = 3424.0 / 4096.0;
    constexpr double c2 = 2413.0 / 4096.0 * 32.0;
    constexpr double c3 = 2392.0 / 4096.0 * 32.0;
    const double y = std::pow(std::clamp(luminance / 10000.0, 0.0, 1.0), m1);
    return std::pow((c1 + c2 * y) / (1.0 + c3 * y), m2);
}

// A 65536-entry table over 0..M read with linear interpolation.
class CurveTable {
public:
    // Calls f once per entry here, so that the per-pixel lookup costs no pow. With a full scale of
    // 255 the entries lie 1/257 of a code apart. f is not kept, so it may capture locals by
    // reference.
    template <typename F>
    CurveTable(double fullScale, F f)
        : fullScale_(fullScale)
        , values_(65536) {
        for (int i = 0; i < 65536; ++i) {
            values_[i] = f(i * fullScale / 65535.0);
        }
    }
    double operator()(double v) const {
        const double pos = std::clamp(v, 0.0, fullScale_) * 65535.0 / fullScale_;
        // The index stops at 65534 because entry i + 1 is read as well. At full scale pos is
        // 65535, so t becomes 1 and the last entry is returned.
        const int i = std::min(static_cast<int>(pos), 65534);
        const double t = pos - i;
        return values_[i] + (values_[i + 1] - values_[i]) * t;
    }

private:
    double fullScale_;
    std::vector<double> values_;
};

// Rescales the codes of an HDR photo to the full sample range and brings them to gamma 2.2. The
// fields must have passed IsValidHdr, since both the code range and the luminance range are
// divisors here.
template <typename T>
void Normalize(const vrl::Matrix& source, vrl::Matrix& target, const HdrFields& f,
               double fullScale) {
    // Stretches minCode to maxCode over the full range: with codes 16 to 235 in 8 bits the gain is
    // 255 / 219, so 16 becomes 0 and 235 becomes 255.
    const double gain = fullScale / (double(f.maxCode) - double(f.minCode));
    const CurveTable gamma(fullScale,
                           [&](double v) { return fullScale * std::pow(v / fullScale, 1 / 2.2); });
    const double pqLow = PqInverse(f.minLuminance);
    const double pqHigh = PqInverse(f.maxLuminance);
    const double range = double(f.maxLuminance) - double(f.minLuminance);
    // Spreads the value over the PQ signals between the two luminances, decodes it and rescales
    // the light so that minLuminance lands on 0 and maxLuminance on full scale. The result is
    // linear, so the gamma curve still has to follow.
    const CurveTable pq(fullScale, [&](double v) {
        const double signal = pqLow + (pqHigh - pqLow) * v / fullScale;
        return (PqEotf(signal) - f.minLuminance) / range * fullScale;
    });
    vrl::Matrix out(source.rows(), source.cols(), source.type());
    const int n = source.cols() * source.channels();
    // Each row from its own source row: rows on the pool.
    vrl::ParallelFor(out, [&](int y) {
        const T* in = source.ptr<T>(y);
        T* o = out.ptr<T>(y);
        for (int x = 0; x < n; ++x) {
            double v = (double(in[x]) - f.minCode) * gain;
            // Type 2 is decoded to linear light and then gamma-coded, type 0 is only gamma-coded,
            // and type 1 already has its gamma and keeps the stretched value. For type 0 with
            // codes 0 to 255, code 46 becomes about 117. Codes below minCode give a negative v,
            // which the tables clamp to 0.
            if (f.gammaType == 2) {
                v = gamma(pq(v));
            } else if (f.gammaType == 0) {
                v = gamma(v);
            }
            o[x] = vrl::StorePixelValue<T>(v);
        }
    });
    target = out;
}

// Tests null first, so callers can go on to read the fields after it succeeds. The bit depth is
// left to them, and the pixel pointer and row length to RowsHoldPixels.
bool IsRgbImage(const XIP_IMAGEINFO* image) {
    return image != nullptr && image->height != 0 && image->width != 0 && image->rowBytes != 0 &&
           image->channels == 3 && image->channelOrder == 1;
}

// Compares the description only, not the pixel pointers. Neither argument may be null.
bool SameLayout(const XIP_IMAGEINFO* a, const XIP_IMAGEINFO* b) {
    return a->width == b->width && a->height == b->height && a->rowBytes == b->rowBytes &&
           a->bitsPerChannel == b->bitsPerChannel && a->channels == b->channels &&
           a->channelOrder == b->channelOrder;
}

// The rows of an image must hold its pixels, so that nothing is read or
// written beyond a row.
bool RowsHoldPixels(const XIP_IMAGEINFO* image) {
    // The product is formed in 64 bits, so a large width cannot wrap to a small row length. A
    // 16-bit RGB row of 100 pixels needs 100 x 3 x 2 = 600 bytes. Width and height are held to the
    // int range because Wrap casts both to int.
    const uint64_t sample = image->bitsPerChannel == 16 ? 2 : 1;
    return image->pixels != nullptr &&
           image->rowBytes >= uint64_t(image->width) * image->channels * sample &&
           image->rowBytes % sample == 0 && image->width <= uint32_t(INT32_MAX) &&
           image->height <= uint32_t(INT32_MAX);
}

} // namespace

// The gate for every use of a lens record: what it accepts has no zero divisor for the f-number or
// the circle of confusion, and has distinct, ordered end points for the disparity coding.
// Disparities may be negative, but their codes must fit an 8-bit map.
bool DRPController::IsValid(const tagDRP_PROCESS_INFO* p) {
    if (p == nullptr || p->fNumberNumerator == 0 || p->fNumberDenominator == 0) {
        return false;
    }
    if (p->windowSizeY == 0 || p->windowSizeY != p->windowSizeX) {
        return false;
    }
    if (!(p->disparityMax > p->disparityMin)) {
        return false;
    }
    if (p->disparityMaxBit > 255 || p->disparityMaxBit <= p->disparityMinBit) {
        return false;
    }
    if (p->defocusCoefficient == 0 || p->last == 0 || p->circleOfConfusionUnit == 0) {
        return false;
    }
    if (p->zeroDisparityCode < p->disparityMinBit || p->zeroDisparityCode > p->disparityMaxBit) {
        return false;
    }
    return p->reliabilityThreshold < 256;
}

// Gives the defocus, in permissible circles of confusion, at the larger of the two disparity
// magnitudes. Disparities of -20 to 22, a coefficient of 1000000, an f-number of 20/10 and a unit
// of 1000000 give 22 x 1.0 / (2.0 x 2.2) = 5.0. An invalid record is not an error here: like a
// null one it yields 6.0.
double DRPController::DefocusMax(const tagDRP_PROCESS_INFO* p) {
    if (!IsValid(p)) {
        return 6.0;
    }
    // Converted to double before the absolute value, as the magnitude of the smallest int32_t does
    // not fit an int32_t.
    const double disparity =
        std::max(std::fabs(double(p->disparityMin)), std::fabs(double(p->disparityMax)));
    const double fNumber = double(p->fNumberNumerator) / double(p->fNumberDenominator);
    const double coc = p->circleOfConfusionUnit / 1000000.0 * 2.2;
    return disparity * (p->defocusCoefficient / 1000000.0) / (fNumber * coc);
}

// The table starts with a count, followed by that many pairs of id and byte offset, each number
// four bytes long. With one entry the pairs end at byte 12, the earliest place for a record that
// overlaps none of them. The offset is returned unchecked; ReadFilterTable tests it against the
// table length.
uint32_t DRPController::GetFilterPosition(uint32_t id, const unsigned char* table,
                                          size_t tableBytes) {
    if (table == nullptr) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in GetFilterPosition, filterTable must not be nullptr");
    }
    if (tableBytes < 4) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in GetFilterPosition, filterTable is shorter than its count");
    }
    const uint32_t n = ReadU32(table);
    if (n >= 65) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in GetFilterPosition, number of filter ID must not be "
                             "greater than 64");
    }
    if (tableBytes < 4 + size_t(n) * 8) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in GetFilterPosition, filterTable is shorter than its "
                             "entries");
    }
    // The loop runs on after a match, so the last of several entries with the same id wins.
    uint32_t position = kNotFound;
    for (uint32_t i = 0; i < n; ++i) {
        if (ReadU32(table + 4 + 8 * i) == id) {
            position = ReadU32(table + 8 + 8 * i);
        }
    }
    return position;
}

// A record is a count n followed by n defocus values, n sigmas and n amounts, all doubles.
// Everything is checked before it is stored, so the returned record holds finite, non-negative
// amounts and sigmas within the limits.
FilterRecord DRPController::ReadFilterTable(uint32_t id, const unsigned char* table,
                                            size_t tableBytes,
                                            const vrl::DepthReproduction::PARAMS& params) {
    const uint32_t position = GetFilterPosition(id, table, tableBytes);
    if (static_cast<int32_t>(position) < 0) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in ReadFiltertable, filter ID not found");
    }
    // The count itself must lie inside the table before it is read. The sum is formed in size_t,
    // and the offset is below 2 GiB after the sign test, so it cannot wrap.
    if (tableBytes < size_t(position) + 4) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in ReadFiltertable, record lies beyond the filter table");
    }
    const unsigned char* record = table + position;
    const uint32_t n = ReadU32(record);
    if (n >= 17) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in ReadFiltertable, number of filter table must not be "
                             "greater than 16");
    }
    // Three doubles per point make 24 bytes: a record at offset 12 with two points needs 12 + 4 +
    // 48 = 64 bytes of table.
    if (tableBytes < size_t(position) + 4 + size_t(n) * 24) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error, in ReadFiltertable, record lies beyond the filter table");
    }
    // Built from the same parameters as depth_, so the levels of the filter points and those of
    // the mask share one scale.
    const vrl::DepthReproduction scale(params);
    FilterRecord out;
    out.level = vrl::Vector<double>(n, 0.0);
    out.sigma = vrl::Vector<double>(n, 0.0);
    out.amount = vrl::Vector<double>(n, 0.0);
    for (uint32_t i = 0; i < n; ++i) {
        // The values are stored by column, not by point: with n = 2 the defocus values start at
        // byte 4, the sigmas at 20 and the amounts at 36.
        const double defocus = ReadDouble(record + 4 + 8 * i);
        const double sigma = ReadDouble(record + 4 + 8 * (n + i));
        const double amount = ReadDouble(record + 4 + 8 * (2 * n + i));
        if (!(std::isfinite(defocus) && defocus >= 0.0)) {
            throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                                 "Error, in ReadFiltertable, defocus values must be finite and "
                                 "not negative");
        }
        // Written as a negated range test so that NaN, which fails every comparison, is refused
        // too.
        if (!(sigma >= kMinSigma && sigma <= kMaxSigma)) {
            throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                                 "Error, in ReadFiltertable, LoG sigma must lie between 0.5 and "
                                 "2.0");
        }
        if (!(std::isfinite(amount) && amount >= 0.0)) {
            throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                                 "Error, in ReadFiltertable, sharpening amounts must be finite "
                                 "and not negative");
        }
        out.level[i] = scale.LevelOfDefocus(defocus);
        out.sigma[i] = sigma;
        out.amount[i] = amount;
    }
    return out;
}

// Appends a closing point with amount 0 to a record that has none, placed beyond the 8-bit levels.
// Levels 0 and 200 with amounts 1.0 and 1.5 become levels 0, 200, 256, 257 with amounts 1.0, 1.5,
// 1.5, 0. The last point is taken as the highest level; the order is not checked here.
void DRPController::SharpenAllLevelsWithoutZeroAmount(FilterRecord& record) {
    const uint64_t n = record.level.size();
    if (n < 2) {
        return; // the filter rejects it
    }
    for (uint64_t i = 0; i < n; ++i) {
        if (record.amount[i] < kAmountZero) {
            return; // the record sets its own cut-off
        }
    }
    const double lastLevel = record.level[n - 1];
    const double lastSigma = record.sigma[n - 1];
    const double lastAmount = record.amount[n - 1];
    // A last level of 256 or more already covers the mask range, so just the closing zero is
    // added, one level above it.
    const bool extend = lastLevel < 256.0;
    const uint64_t m = n + (extend ? 2 : 1);
    FilterRecord out;
    out.level = vrl::Vector<double>(m, 0.0);
    out.sigma = vrl::Vector<double>(m, 0.0);
    out.amount = vrl::Vector<double>(m, 0.0);
    for (uint64_t i = 0; i < n; ++i) {
        out.level[i] = record.level[i];
        out.sigma[i] = record.sigma[i];
        out.amount[i] = record.amount[i];
    }
    uint64_t k = n;
    double top = lastLevel;
    if (extend) {
        top = 256.0;
        out.level[k] = top;
        out.sigma[k] = lastSigma;
        out.amount[k] = lastAmount;
        ++k;
    }
    out.level[k] = top + 1.0;
    out.sigma[k] = lastSigma;
    out.amount[k] = 0.0;
    // Replaced only now, because the loop above still reads the old points.
    record = out;
}

// The steps depend on each other: the defocus range fixes the level scale, the scale converts the
// record, and the record is completed before the filters are made from it. An exception at any
// step means that no controller exists.
DRPController::DRPController(int filterId, const unsigned char* table, size_t tableBytes, int mode,
                             const tagDRP_PROCESS_INFO* info) {
    (void)vrl::Singleton<vrl::DebugOut>::singleton();
    if (mode < 0 || mode > 1) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error in DRPController::DRPController, Initialize failed");
    }
    vrl::DepthReproduction::PARAMS params;
    params.levelMax = 255;
    params.levelMin = 0;
    params.defocusMin = 0.0;
    params.defocusMax = DefocusMax(info);
    depth_.Initialize(params);
    // Mode selects a second bank of ids: filter 3 in mode 1 is record 65539. The unsigned
    // arithmetic keeps a negative filterId well defined; it becomes a large id that is looked up
    // like any other.
    const uint32_t id = static_cast<uint32_t>(filterId) + static_cast<uint32_t>(mode) * 65536u;
    FilterRecord record = ReadFilterTable(id, table, tableBytes, params);
    SharpenAllLevelsWithoutZeroAmount(record);
    vrl::AdaptiveSharpenByLoGFilter::PARAMS fp;
    fp.numFilter = 256;
    // The x range equals levelMin to levelMax above, the scale on which the record's levels were
    // computed. Changing one without the other would shift the filters against the mask.
    fp.xMax = 255.0;
    fp.xMin = 0.0;
    fp.thXHigh = 0.7;
    fp.thYHigh = 0.0;
    fp.thXLow = 0.3;
    fp.thYLow = 0.0;
    fp.thXConvolvedLow = 0.05;
    fp.thXConvolvedHigh = 0.5;
    fp.thYConvolved = 0.0;
    filter_.Initialize(record.level, record.sigma, record.amount, fp);
    // An empty filter set is turned into a failed construction, so a finished controller has at
    // least one filter.
    if (filter_.filters().size() == 0) {
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error in DRPController::DRPController, Initialize failed");
    }
}

int DRPController::GetParametersForBandProcessing(XIP_BANDINFO* band) const {
    if (band == nullptr) {
        return DRP_INVALID;
    }
    const int size = filter_.GetMaxFilterSize();
    if (size < 1) {
        return DRP_INVALID;
    }
    // Half the kernel side, rounded down, is how far a centred kernel reaches past its pixel: 13
    // gives a margin of 6 and 5 gives 2.
    const uint32_t h = static_cast<uint32_t>(size / 2);
    *band = XIP_BANDINFO{0, 256, 256, h, h, h, h};
    return DRP_OK;
}

// All arguments are tested before a matrix is made, so a refused call has written nothing to dst.
int DRPController::ApplyDRPForEachBand(const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* mask,
                                       const XIP_TANSBANDINFO* rect,
                                       const XIP_IMAGEINFO* dst) const {
    if (!IsRgbImage(src) || (src->bitsPerChannel != 8 && src->bitsPerChannel != 16)) {
        return DRP_INVALID;
    }
    const uint64_t pixels = uint64_t(src->width) * src->height;
    // Both limits amount to the same 1000080000 bytes of pixels: 333360000 x 3 for 8 bits and
    // 166680000 x 6 for 16.
    if (pixels >= (src->bitsPerChannel == 8 ? 333360001ull : 166680001ull)) {
        return DRP_INVALID;
    }
    if (mask == nullptr || mask->height == 0 || mask->width == 0 || mask->rowBytes == 0 ||
        mask->bitsPerChannel != 8 || mask->channels != 1 || mask->width != src->width ||
        mask->height != src->height) {
        return DRP_INVALID;
    }
    if (dst == nullptr || dst->width != src->width || dst->height != src->height ||
        dst->rowBytes != src->rowBytes || dst->bitsPerChannel != src->bitsPerChannel ||
        dst->channels != src->channels || dst->channelOrder != src->channelOrder) {
        return DRP_INVALID;
    }
    if (rect == nullptr) {
        return DRP_INVALID;
    }
    // As unsigned numbers, negative coordinates turn into huge ones and fail the comparison with
    // the width or height: -1 becomes 4294967295.
    const uint32_t left = uint32_t(rect->left), right = uint32_t(rect->right);
    const uint32_t top = uint32_t(rect->top), bottom = uint32_t(rect->bottom);
    if (!(left <= right && right < src->width && left < src->width && top <= bottom &&
          bottom < src->height && top < src->height)) {
        return DRP_INVALID;
    }
    if (!RowsHoldPixels(src) || !RowsHoldPixels(mask) || !RowsHoldPixels(dst)) {
        return DRP_INVALID;
    }
    const vrl::Matrix source = Wrap(src);
    const vrl::Matrix depthMask = Wrap(mask);
    // The band rectangle is written straight into the destination.
    vrl::Matrix target = Wrap(dst);
    // The rectangle is inclusive, so its width is right - left + 1: columns 4 to 19 are 16 wide.
    depth_.SharpenRegion(source, depthMask, filter_, target,
                         vrl::Rect(int32_t(left), int32_t(top), int32_t(right - left + 1),
                                   int32_t(bottom - top + 1)));
    return DRP_OK;
}

// Null is valid and stands for an ordinary photo. The tests are phrased so that a NaN luminance
// fails them, and the strict comparisons keep the divisors in Normalize above zero.
bool IsValidHdr(const tagHRP_PROCESS_INFO* hdr) {
    if (hdr == nullptr) {
        return true;
    }
    const HdrFields f = ReadHdr(hdr);
    return f.minLuminance >= 0.0f && f.maxLuminance > f.minLuminance &&
           f.maxLuminance <= 10000.0f && f.maxCode > f.minCode && f.gammaType <= 2;
}

// A non-null hdr must have passed IsValidHdr. After a null one, target refers to the caller's own
// pixels and must not be written to.
void NormalizeHdr(const vrl::Matrix& source, vrl::Matrix& target, const tagHRP_PROCESS_INFO* hdr) {
    if (hdr == nullptr) {
        // The analyses only read their photo: it is shared, not copied.
        target = source;
        return;
    }
    const HdrFields f = ReadHdr(hdr);
    // The full scale follows the sample type of the photo, not the record's maxCode, so codes 64
    // to 940 in 16-bit samples are stretched to 0 to 65535.
    if (source.depth() == vrl::D16U) {
        Normalize<unsigned short>(source, target, f, 65535.0);
    } else {
        Normalize<unsigned char>(source, target, f, 255.0);
    }
}

int PreprocessMask(const XIP_IMAGEINFO* disparity, const XIP_IMAGEINFO* mask,
                   const tagDRP_PROCESS_INFO* info) {
    // Comes first because it also rules out a null info, which is dereferenced below.
    if (!DRPController::IsValid(info)) {
        return DRP_INVALID;
    }
    if (disparity == nullptr || disparity->height == 0 || disparity->width == 0 ||
        disparity->rowBytes == 0 || disparity->bitsPerChannel != 8 || disparity->channels != 1) {
        return DRP_INVALID;
    }
    if (mask == nullptr || !SameLayout(disparity, mask) || !RowsHoldPixels(disparity) ||
        !RowsHoldPixels(mask)) {
        return DRP_INVALID;
    }
    // The two pairs of code and value tie the map's codes to disparities. The millionths and the
    // factor 2.2 are the same as in DefocusMax and have to stay in step with it.
    vrl::DefocusMap::PARAMS p;
    p.disparityMax.bit = static_cast<int>(info->disparityMaxBit);
    p.disparityMax.value = info->disparityMax;
    p.disparityMin.bit = static_cast<int>(info->disparityMinBit);
    p.disparityMin.value = info->disparityMin;
    p.permissibleCircleOfConfusion = info->circleOfConfusionUnit / 1000000.0 * 2.2;
    p.Fnumber = double(info->fNumberNumerator) / double(info->fNumberDenominator);
    p.defocusCoeff = info->defocusCoefficient / 1000000.0;
    const vrl::DefocusMap map(p);
    vrl::Matrix out;
    map(Wrap(disparity), out, 255.0, 0.0);
    // The caller's mask is touched only after the computation has succeeded; an exception before
    // this leaves it as it was.
    CopyMatrix2VRLImage(out, mask, nullptr);
    return DRP_OK;
}

int GenerateDRPMask(const XIP_IMAGEINFO* photo, const XIP_IMAGEINFO* mask,
                    const tagHRP_PROCESS_INFO* hdr) {
    if (photo == nullptr || photo->pixels == nullptr ||
        (photo->bitsPerChannel != 8 && photo->bitsPerChannel != 16) || photo->height == 0 ||
        photo->width == 0 || photo->rowBytes == 0) {
        return DRP_INVALID;
    }
    // Either side may be the long one, so 1200 x 800 and 800 x 1200 both pass; a photo of another
    // size has to be scaled by the caller.
    if ((photo->height > photo->width ? photo->height : photo->width) != 1200) {
        return DRP_INVALID;
    }
    if (photo->channels != 3 || photo->channelOrder != 1 || photo->colorSpaceCode >= 4) {
        return DRP_INVALID;
    }
    // Only the size of the mask has to agree with the photo. Its row length may differ, and its
    // stated bit depth and channel count are not looked at.
    if (mask == nullptr || mask->width != photo->width || mask->height != photo->height) {
        return DRP_INVALID;
    }
    if (!IsValidHdr(hdr)) {
        return DRP_INVALID;
    }
    // The mask is written as an 8-bit one-channel buffer; its rows must hold it.
    if (mask->pixels == nullptr || mask->rowBytes < mask->width || !RowsHoldPixels(photo)) {
        return DRP_INVALID;
    }
    const vrl::Matrix source = Wrap(photo);
    vrl::DefocusAnalysis::PARAMS params;
    const vrl::DefocusAnalysis::FOCUS_INFO focus;
    vrl::Matrix normalized;
    NormalizeHdr(source, normalized, hdr);
    // Has to run before the analysis is constructed, since params is passed to the constructor.
    vrl::DefocusAnalysis::EnsureParameters(params);
    const vrl::DefocusAnalysis analysis(params, focus);
    vrl::Matrix out;
    analysis(normalized, out);
    CopyMatrix2VRLImage(out, mask, nullptr);
    return DRP_OK;
}

int CalculateDRPMask(const XIP_IMAGEINFO* sparse, const XIP_IMAGEINFO* dense,
                     const XIP_IMAGEINFO* contrast, const XIP_IMAGEINFO* photo,
                     const tagDRP_PROCESS_INFO* info, const tagHRP_PROCESS_INFO* hdr) {
    if (!IsRgbImage(photo) || (photo->bitsPerChannel != 8 && photo->bitsPerChannel != 16)) {
        return DRP_INVALID;
    }
    if (sparse == nullptr || sparse->height == 0 || sparse->width == 0 || sparse->rowBytes == 0 ||
        sparse->bitsPerChannel != 8 || sparse->channels != 1) {
        return DRP_INVALID;
    }
    // The dense and contrast maps must match the sparse map down to the row length, so the 8-bit,
    // one-channel test above holds for all three.
    if (contrast == nullptr || dense == nullptr || !SameLayout(sparse, contrast) ||
        !SameLayout(sparse, dense)) {
        return DRP_INVALID;
    }
    // The photo has its own pixel format and row length, so only width and height are compared.
    if (sparse->width != photo->width || sparse->height != photo->height) {
        return DRP_INVALID;
    }
    if (!DRPController::IsValid(info) || !IsValidHdr(hdr)) {
        return DRP_INVALID;
    }
    if (!RowsHoldPixels(photo) || !RowsHoldPixels(sparse) || !RowsHoldPixels(contrast) ||
        !RowsHoldPixels(dense)) {
        return DRP_INVALID;
    }
    vrl::DisparityMap::PARAMS p;
    // One side is enough, because IsValid has made sure that windowSizeX and windowSizeY are equal
    // and not 0.
    p.windowSize = static_cast<int>(info->windowSizeX);
    p.disparityCenter = static_cast<int>(info->zeroDisparityCode);
    p.thresholdReliability = info->reliabilityThreshold;
    const double maxBit = static_cast<int32_t>(info->disparityMaxBit);
    // The threshold is a variance, so it grows with the square of the code range: a maxBit of 255
    // gives 50 x 50 = 2500, and 102 gives 20 x 20 = 400.
    p.thresholdVarianceToDenoise = (maxBit / 5.1) * (maxBit / 5.1);
    p.numSegmentsPreDefined = 800;
    p.importantValue = 128.0;
    p.thresholdArea = 0.05;
    p.thresholdVarianceToDeleteSegments = 1600.0;
    p.histogramBins = 64;
    p.weightCoefficient = 1.0;
    p.consistency = 0.9;
    p.wls_itrNum = 30;
    p.wls_lambda = 100.0f;
    p.wls_sigma = 0.03f;
    const vrl::DisparityMap map(p);
    vrl::Matrix normalized;
    NormalizeHdr(Wrap(photo), normalized, hdr);
    vrl::Matrix out;
    map(normalized, Wrap(sparse), Wrap(contrast), out);
    CopyMatrix2VRLImage(out, dense, nullptr);
    return DRP_OK;
}

} // namespace drp
