// Whole-image, analysis and band runs of the HDR-print engine.
#include "HrpController.h"

#include "icc_e/ICCProfileData.h"
#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/hdr/HtrColorTables.h"
#include "vrl/image_processing/Chromaweave.h"
#include "vrl/image_processing/Gamma.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/ImageNormalization.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/Lut3D.h"
#include "vrl/image_processing/LutResults.h"
#include "vrl/image_processing/PQ.h"
#include "vrl/io/DebugOut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <malloc.h>
#include <new>
#include <utility>

namespace hrp {

namespace {

constexpr int64_t kMaxSide = std::numeric_limits<int32_t>::max();

// The caller's pixels as a matrix of three 16-bit channels, without copying.
vrl::Matrix Wrap(const XIP_IMAGEINFO& image) {
    return vrl::Matrix(static_cast<int>(image.height), static_cast<int>(image.width),
                       image.rowBytes / 2, vrl::D16UC3, image.pixels);
}

// Copies a result into the caller's destination, rows packed at width x 3.
void CopyOut(const vrl::Matrix& result, const XIP_IMAGEINFO& dst) {
    if (result.rows() != static_cast<int>(dst.height) ||
        result.cols() != static_cast<int>(dst.width) || result.type() != vrl::D16UC3) {
        throw vrl::Exception(vrl::Exception::ARGUMENT_ERROR,
                             "Error in HrpController, result size differs from the destination");
    }
    const std::size_t bytes = static_cast<std::size_t>(dst.width) * 6;
    for (int r = 0; r < result.rows(); ++r) {
        std::memcpy(static_cast<uint8_t*>(dst.pixels) + static_cast<std::size_t>(r) * dst.rowBytes,
                    result.ptr<uint16_t>(r), bytes);
    }
}

void ApplyTable(const vrl::Matrix& src, vrl::Matrix& dst, const std::vector<uint16_t>& table) {
    vrl::SetLutResults(src, dst, table.data());
}

template <typename F> std::vector<uint16_t> MakeTable(const F& curve) {
    const vrl::Lut1D<F, vrl::LinearInterpolationFast> lut(65536, curve,
                                                          vrl::LinearInterpolationFast());
    std::vector<uint16_t> table(65536, 0);
    vrl::CalcLutResults(lut, table.data(), 65535, 0);
    return table;
}

double ScaleFactor(int64_t pixelCount) {
    return std::sqrt(static_cast<double>(pixelCount) / HrpController::kReferencePixels);
}

// The printed Y of RGB (0, 0, 0) through a transform.
double PrintedBlackY(const vrl::Chromaweave& transform) {
    const double black[3] = {0.0, 0.0, 0.0};
    double out[3] = {0.0, 0.0, 0.0};
    transform(black, out, 3);
    return out[1];
}

} // namespace

struct HrpController::ColorSetup {
    icc_e::ICCProfileData source;
    icc_e::ICCProfileData xyz;
    const void* printer = nullptr;
    uint16_t intent = 1;
    bool blackPoint = false;
    double extracted = -1.0;
    vrl::HDR_INFO hdr{};
    // The print transform the black point was read through, until the print
    // compensation takes it over.
    std::unique_ptr<vrl::Chromaweave> print;

    // made: a print transform already made from the same profiles, intent
    // and black point compensation, or null.
    ColorSetup(const XIP_IMAGEINFO& image, const tagHRP_PROCESS_INFO& info,
               const HRP_PRINT_PARAM& param, std::unique_ptr<vrl::Chromaweave> made = nullptr)
        : source(image.colorSpaceCode != 0 ? icc_e::ICCProfileData::BT2020RGB
                                           : icc_e::ICCProfileData::sRGB)
        , xyz(icc_e::ICCProfileData::XYZ)
        , printer(param.printerProfile)
        , intent(ConvertColorMode2RenderingIntent(param.colorMode))
        , blackPoint(param.bkCompensationMode == HRP_BK_COMPENSATION_ON) {
        // The black point transform is the print transform with outputs of
        // half the scale (0..1 instead of 0..2), so it is read through the
        // print transform, made once: each output is exactly twice the
        // black point transform's, and halving it gives that value back.
        try {
            print = made ? std::move(made) : MakePrintTransform();
            extracted = 200.0 * (PrintedBlackY(*print) / 2.0);
        } catch (...) {
            print.reset();
            extracted = -1.0;
        }
        const double b = extracted > 0.0 ? extracted : static_cast<double>(info.minLuminance);
        hdr = SetHtrInfo(info, param.luminance, b, image.colorSpaceCode);
    }

    // Hands over the transform made for the black point; made anew when it
    // is gone (or could not be made, which then fails again).
    std::unique_ptr<vrl::Chromaweave> TakePrintTransform() {
        return print ? std::move(print) : MakePrintTransform();
    }

private:
    std::unique_ptr<vrl::Chromaweave> MakePrintTransform() const {
        return std::make_unique<vrl::Chromaweave>(
            source.data(), xyz.data(), printer,
            static_cast<vrl::Chromaweave::RENDERING_INTENT>(intent), 2.0, 0.0, blackPoint);
    }
};

namespace {

// The declared size of an ICC profile (its first four bytes, big-endian).
uint32_t DeclaredProfileSize(const void* profile) {
    const auto* b = static_cast<const uint8_t*>(profile);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

// A profile's bytes as far as its declared size, which is as far as the
// colour module reads it when it makes a transform.
std::vector<uint8_t> ProfileBytes(const void* profile) {
    const auto* b = static_cast<const uint8_t*>(profile);
    return std::vector<uint8_t>(b, b + DeclaredProfileSize(profile));
}

// Whether a profile is the one whose bytes were kept.
bool SameProfile(const void* profile, const std::vector<uint8_t>& kept) {
    return DeclaredProfileSize(profile) == kept.size() &&
           std::memcmp(profile, kept.data(), kept.size()) == 0;
}

// Every 16-bit code normalised and linearised by the same steps as an image.
std::vector<uint16_t> LinearCodes(const tagHRP_PROCESS_INFO& info) {
    vrl::Matrix codes(1, 65536, vrl::D16UC1);
    for (int v = 0; v < 65536; ++v) {
        codes.ptr<uint16_t>(0)[v] = static_cast<uint16_t>(v);
    }
    vrl::Matrix normalized;
    HrpController::NormalizeImage(codes, normalized, info);
    vrl::Matrix linear;
    HrpController::Convert2Linear(normalized, linear, info);
    const uint16_t* l = linear.ptr<uint16_t>(0);
    return std::vector<uint16_t>(l, l + 65536);
}

// The source normalised, linearised and colour-corrected into linear. With
// code tables in the grid, one pass: each code normalised and linearised
// through a table made by the same steps (the given one, else made here),
// then colour-corrected; otherwise step by step.
void LinearizeAndCorrect(const vrl::Matrix& source, const tagHRP_PROCESS_INFO& info,
                         const vrl::HtrColorCorrection& correction,
                         const std::vector<uint16_t>* table, vrl::Matrix& linear) {
    const vrl::TetrahedralInterpolation<double>& grid = correction.interpolation();
    if (!grid.hasCodeTables()) {
        vrl::Matrix normalized;
        HrpController::NormalizeImage(source, normalized, info);
        HrpController::Convert2Linear(normalized, linear, info);
        normalized.Release();
        correction(linear, linear);
        return;
    }
    const std::vector<uint16_t> made =
        table == nullptr ? LinearCodes(info) : std::vector<uint16_t>();
    const uint16_t* codes = table == nullptr ? made.data() : table->data();
    const int cols = source.cols();
    // A given buffer of the source's size and type is written as it is:
    // each pixel is read before it is written, so it may be the source's.
    if (linear.rows() != source.rows() || linear.cols() != cols || linear.type() != vrl::D16UC3 ||
        linear.data() == nullptr) {
        linear.Create(source.rows(), cols, vrl::D16UC3);
    }
    vrl::ParallelRangeFine(0, source.rows(), int64_t(cols) * 3, [&](int64_t first, int64_t last) {
        for (int r = int(first); r < int(last); ++r) {
            vrl::InterpolateCodeRow(grid, codes, source.ptr<uint16_t>(r), linear.ptr<uint16_t>(r),
                                    cols);
        }
    });
}

// Gives the C library's free heap memory back to the system when a band
// is done. The pool's workers each take their band work from a heap of
// their own, and a band's pieces fall to other workers than the last
// band's: kept, each heap would hold the most any band ever left in it,
// together far more than one band uses at once.
struct GiveBackFreedHeap {
    GiveBackFreedHeap() = default;
    GiveBackFreedHeap(const GiveBackFreedHeap&) = delete;
    GiveBackFreedHeap& operator=(const GiveBackFreedHeap&) = delete;
    ~GiveBackFreedHeap() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
};

} // namespace

struct HrpController::BandSetup {
    // The settings the set-up was made from.
    uint32_t colorSpaceCode = 0;
    uint32_t gammaType = 0;
    uint32_t minCode = 0;
    uint32_t maxCode = 0;
    float minLuminance = 0.0f;
    float maxLuminance = 0.0f;
    uint32_t luminance = 0;
    uint32_t colorMode = 0;
    uint32_t bkCompensationMode = 0;
    int64_t fullPixels = 0;
    std::vector<uint8_t> printerBytes;

    std::unique_ptr<const ColorSetup> setup;
    std::unique_ptr<const vrl::Htr> htr;
    std::unique_ptr<const vrl::HtrColorCorrection> correction;
    std::unique_ptr<const vrl::Dpg> dpg;
    // The linear code of every caller code: normalised, then linearised.
    std::vector<uint16_t> linearCodes;

    BandSetup(const XIP_IMAGEINFO& image, const tagHRP_PROCESS_INFO& info,
              const HRP_PRINT_PARAM& param, int64_t pixels)
        : colorSpaceCode(image.colorSpaceCode)
        , gammaType(info.gammaType)
        , minCode(info.minCode)
        , maxCode(info.maxCode)
        , minLuminance(info.minLuminance)
        , maxLuminance(info.maxLuminance)
        , luminance(param.luminance)
        , colorMode(param.colorMode)
        , bkCompensationMode(param.bkCompensationMode)
        , fullPixels(pixels) {}

    // The printer profile is compared by its bytes, as far as its declared
    // size, which is as far as the colour module read it when the set-up
    // was made.
    bool Matches(const XIP_IMAGEINFO& image, const tagHRP_PROCESS_INFO& info,
                 const HRP_PRINT_PARAM& param, int64_t pixels) const {
        if (image.colorSpaceCode != colorSpaceCode || info.gammaType != gammaType ||
            info.minCode != minCode || info.maxCode != maxCode ||
            !(info.minLuminance == minLuminance) || !(info.maxLuminance == maxLuminance) ||
            param.luminance != luminance || param.colorMode != colorMode ||
            param.bkCompensationMode != bkCompensationMode || pixels != fullPixels) {
            return false;
        }
        // The caller may hand the same profile in a new buffer each band.
        return SameProfile(param.printerProfile, printerBytes);
    }
};

// The analysis' print transform, kept for the set-up of the first band,
// with what it was made from: the source's colour space, the printer
// profile (its bytes, as far as its declared size), the intent and the
// black point compensation.
struct HrpController::KeptTransform {
    bool wideSource = false;
    uint16_t intent = 0;
    bool blackPoint = false;
    std::vector<uint8_t> printerBytes;
    std::unique_ptr<vrl::Chromaweave> transform;

    KeptTransform(const XIP_IMAGEINFO& image, const HRP_PRINT_PARAM& param,
                  std::unique_ptr<vrl::Chromaweave> made)
        : wideSource(image.colorSpaceCode != 0)
        , intent(ConvertColorMode2RenderingIntent(param.colorMode))
        , blackPoint(param.bkCompensationMode == HRP_BK_COMPENSATION_ON)
        , printerBytes(ProfileBytes(param.printerProfile))
        , transform(std::move(made)) {}

    bool MadeFor(const XIP_IMAGEINFO& image, const HRP_PRINT_PARAM& param) const {
        return (image.colorSpaceCode != 0) == wideSource &&
               ConvertColorMode2RenderingIntent(param.colorMode) == intent &&
               (param.bkCompensationMode == HRP_BK_COMPENSATION_ON) == blackPoint &&
               SameProfile(param.printerProfile, printerBytes);
    }
};

HrpController::~HrpController() = default;

HrpController::HrpController() {
    SetDefaultParams();
    gammaTable_ = MakeTable(vrl::GammaCorrection(65535.0, 0.0, 65535.0, 0.0, 0.45454545454545453));
    // Keeps the standard output stream, where failures are written, silent.
    vrl::Singleton<vrl::DebugOut>::singleton();
}

void HrpController::SetDefaultParams() {
    vrl::Htr::PARAMS& p = htrParams_;
    const int candidates[] = {1, 2, 4, 8, 14, 20};
    p.numSegmentsSet.Create(std::size(candidates));
    for (std::size_t i = 0; i < std::size(candidates); ++i) {
        p.numSegmentsSet[i] = candidates[i];
    }
    p.numSegments = 1;
    p.workColorSpace = vrl::CS_ICTCP;
    p.luminanceThreshold = 1.3;
    p.detailSeparation = true;
    p.resizedLongSide = 1200;
    p.autoSegments = true;
    p.uniformityWeight = 0.04;
    p.windowSize = 300.0;
    p.rangeSigma = 1.0;
    p.thresholdHighX = 1.0;
    p.thresholdHighY = 1.0;
    p.chromaCompression = false;
    p.transitionEnd = 3.0;
    p.smoothingSigma = 0.03f;
    p.smoothingLambda = 30.0f;

    dpgParams_.workColorSpace = vrl::CS_ICTCP;
    dpgParams_.printModel.reset();
    dpgParams_.smoothingSigma = 0.03f;
    dpgParams_.smoothingLambda = 200.0f;
}

int HrpController::IsValidImage(const XIP_IMAGEINFO* image) {
    if (image == nullptr || image->width == 0 || image->height == 0 || image->channels != 3 ||
        image->bitsPerChannel != 16 || image->channelOrder != 1 || image->colorSpaceCode != 2 ||
        image->pixels == nullptr) {
        return HRP_INVALID;
    }
    // Matrices index rows and columns with 32-bit values.
    if (image->width > kMaxSide || image->height > kMaxSide) {
        return HRP_INVALID;
    }
    if (image->rowBytes != static_cast<uint64_t>(image->width) * 6) {
        return HRP_INVALID;
    }
    return HRP_OK;
}

int HrpController::IsSameImageSizeAndType(const XIP_IMAGEINFO* a, const XIP_IMAGEINFO* b) {
    if (a == nullptr || b == nullptr || a->width != b->width || a->height != b->height ||
        a->bitsPerChannel != b->bitsPerChannel || a->channels != b->channels ||
        a->channelOrder != b->channelOrder || a->rowBytes != b->rowBytes) {
        return HRP_INVALID;
    }
    return HRP_OK;
}

int HrpController::IsValidParams(const tagHRP_PROCESS_INFO* info, const HRP_PRINT_PARAM* param) {
    if (info == nullptr || param == nullptr) {
        return HRP_INVALID;
    }
    if (info->gammaType >= 3 || info->minCode > info->thresholdCode ||
        info->thresholdCode > info->maxCode) {
        return HRP_INVALID;
    }
    // Equal minimum and maximum codes leave the normalisation without a range.
    if (info->minCode == info->maxCode) {
        return HRP_INVALID;
    }
    if (!(info->minLuminance <= info->thresholdLuminance) ||
        !(info->thresholdLuminance <= info->maxLuminance) || !(info->maxLuminance <= 10000.0f)) {
        return HRP_INVALID;
    }
    if (param->luminance != 100 && param->luminance != 200 && param->luminance != 400) {
        return HRP_INVALID;
    }
    if (!(param->threshold >= 0.0f && param->threshold <= 100.0f)) {
        return HRP_INVALID;
    }
    if (!(param->printWidth > 0.0) || !(param->printHeight > 0.0)) {
        return HRP_INVALID;
    }
    if (param->printerProfile == nullptr) {
        return HRP_INVALID;
    }
    if (param->colorMode != HRP_COLOR_MODE_PERCEPTUAL &&
        param->colorMode != HRP_COLOR_MODE_RELATIVE_COLORIMETRIC) {
        return HRP_INVALID;
    }
    if (param->bkCompensationMode > 1) {
        return HRP_INVALID;
    }
    return HRP_OK;
}

int HrpController::IsValidBandInfo(const XIP_IMAGEINFO* band, const XIP_TANSBANDINFO* rect,
                                   const HRP_BANDPOSINFO* pos) {
    if (band == nullptr || rect == nullptr || pos == nullptr) {
        return HRP_INVALID;
    }
    const int64_t w = band->width;
    const int64_t h = band->height;
    if (rect->left < 0 || rect->top < 0 || rect->left > rect->right || rect->right > w - 1 ||
        rect->top > rect->bottom || rect->bottom > h - 1) {
        return HRP_INVALID;
    }
    if (pos->fullWidth == 0 || pos->fullHeight == 0 || pos->fullWidth > kMaxSide ||
        pos->fullHeight > kMaxSide) {
        return HRP_INVALID;
    }
    if (pos->left > pos->right || pos->right > pos->fullWidth - 1 || pos->top > pos->bottom ||
        pos->bottom > pos->fullHeight - 1) {
        return HRP_INVALID;
    }
    return HRP_OK;
}

int HrpController::IsValidanalysisbuffer(const vrl::Htr::_HRP_ANALYSIS_BUFFER& buffer) {
    const int limit = vrl::Htr::_HRP_ANALYSIS_BUFFER::kMaxAnalysisSide;
    if (buffer.analysisSize.rows < 1 || buffer.analysisSize.rows > limit ||
        buffer.analysisSize.cols < 1 || buffer.analysisSize.cols > limit) {
        return HRP_INVALID;
    }
    if (buffer.labels.empty()) {
        return HRP_INVALID;
    }
    // One segment leaves every label 0. The rows are read until a label
    // above 0 turns up (in the first rows of any real segmentation): the
    // largest label can then no longer be 0.
    int largest = std::numeric_limits<int>::min();
    for (int r = 0; r < buffer.labels.rows() && largest <= 0; ++r) {
        const int* l = buffer.labels[r];
        largest = std::max(largest, *std::max_element(l, l + buffer.labels.cols()));
    }
    if (largest == 0) {
        return HRP_INVALID;
    }
    // The kept segment count never exceeds the curve table.
    if (buffer.numSegments < 1 ||
        buffer.numSegments > vrl::Htr::_HRP_ANALYSIS_BUFFER::kMaxSegments ||
        static_cast<uint64_t>(buffer.numSegments) > buffer.toneCurves.size() ||
        buffer.weights.size() != static_cast<uint64_t>(buffer.numSegments)) {
        return HRP_INVALID;
    }
    if (buffer.toneCurves.empty()) {
        return HRP_INVALID;
    }
    const vrl::Vector<double>& first = buffer.toneCurves[0];
    if (!first.empty() && *std::max_element(first.begin(), first.end()) == 0.0) {
        return HRP_INVALID;
    }
    return HRP_OK;
}

uint16_t HrpController::ConvertColorMode2RenderingIntent(uint32_t colorMode) {
    switch (colorMode) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 4;
    default:
        return 1;
    }
}

double HrpController::ExtractBlackPointLuminanceFromICC(const void* source, const void* xyz,
                                                        const void* printer, uint16_t intent,
                                                        bool blackPoint) {
    try {
        const vrl::Chromaweave transform(source, xyz, printer,
                                         static_cast<vrl::Chromaweave::RENDERING_INTENT>(intent),
                                         1.0, 0.0, blackPoint);
        return 200.0 * PrintedBlackY(transform);
    } catch (...) {
        return -1.0;
    }
}

vrl::HDR_INFO HrpController::SetHtrInfo(const tagHRP_PROCESS_INFO& info, uint32_t printLuminance,
                                        double blackPoint, uint32_t colorSpaceCode) {
    const double target =
        printLuminance < 101 ? blackPoint : 0.01 * static_cast<double>(printLuminance) * blackPoint;
    const vrl::COLOR_SPACE cs = colorSpaceCode != 0 ? vrl::CS_BT2020 : vrl::CS_SRGB;
    vrl::HDR_INFO hdr;
    hdr.input = {65535.0, static_cast<double>(info.maxLuminance), 0.0, blackPoint, cs};
    hdr.output = {65535.0, static_cast<double>(printLuminance), 0.0, target, cs};
    return hdr;
}

vrl::Htr::PARAMS HrpController::SetHtrParams(int64_t pixelCount, const vrl::HDR_INFO& info) const {
    vrl::Htr::PARAMS p = htrParams_;
    p.smoothingLambda = static_cast<float>(p.smoothingLambda * ScaleFactor(pixelCount));
    p.luminanceThreshold = std::clamp(p.luminanceThreshold, info.input.minLuminance,
                                      std::max(info.input.minLuminance, info.input.maxLuminance));
    return p;
}

vrl::Dpg::PARAMS HrpController::SetDpgParams(int64_t pixelCount,
                                             const vrl::ImageConverterInterface& transform) const {
    vrl::Dpg::PARAMS p = dpgParams_;
    p.smoothingLambda = static_cast<float>(p.smoothingLambda * ScaleFactor(pixelCount));
    constexpr int kGrid = 17;
    const double step = 65535.0 / 16.0;
    vrl::Vector<double> nodes;
    nodes.Create(3 * kGrid * kGrid * kGrid);
    // The print model's nodes through the colour module, a plane of the grid
    // per task on the pool: each node is converted on its own, so the table
    // does not depend on the thread count.
    vrl::ParallelRange(0, kGrid, kGrid * kGrid, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            std::size_t n = 3 * static_cast<std::size_t>(i) * kGrid * kGrid;
            for (int j = 0; j < kGrid; ++j) {
                for (int k = 0; k < kGrid; ++k) {
                    const double in[3] = {double(i) * step, j * step, k * step};
                    transform(in, &nodes[n], 3);
                    n += 3;
                }
            }
        }
    });
    p.printModel = std::make_shared<vrl::Lut3D>(nodes, kGrid, 65535.0);
    return p;
}

vrl::HDR_INFO HrpController::SetDpgInfo(const vrl::HDR_INFO& info) {
    vrl::HDR_INFO d;
    d.input = {info.output.maxValue, 100.0, info.output.minValue, 0.0, info.output.colorSpace};
    d.output = d.input;
    return d;
}

void HrpController::NormalizeImage(const vrl::Matrix& src, vrl::Matrix& dst,
                                   const tagHRP_PROCESS_INFO& info) {
    const vrl::ImageNormalization op(static_cast<double>(info.maxCode),
                                     static_cast<double>(info.minCode), 65535.0, 0.0);
    vrl::ImageConverter()(src, dst, op);
}

void HrpController::Degamma(const vrl::Matrix& src, vrl::Matrix& dst) {
    static const std::vector<uint16_t> table =
        MakeTable(vrl::GammaCorrection(65535.0, 0.0, 65535.0, 0.0, 2.2));
    ApplyTable(src, dst, table);
}

void HrpController::PQ2Linear(const vrl::Matrix& src, vrl::Matrix& dst,
                              const tagHRP_PROCESS_INFO& info) {
    const std::vector<uint16_t> table =
        MakeTable(vrl::PQEOTF(65535.0, 0.0, vrl::ConvertLuminance2PQ(info.maxLuminance),
                              vrl::ConvertLuminance2PQ(info.minLuminance), 65535.0, 0.0));
    ApplyTable(src, dst, table);
}

void HrpController::Convert2Linear(const vrl::Matrix& src, vrl::Matrix& dst,
                                   const tagHRP_PROCESS_INFO& info) {
    switch (info.gammaType) {
    case HRP_GAMMA_LINEAR:
        src.CloneTo(dst);
        break;
    case HRP_GAMMA_22:
        Degamma(src, dst);
        break;
    case HRP_GAMMA_PQ:
        PQ2Linear(src, dst, info);
        break;
    default:
        throw vrl::Exception(vrl::Exception::PARAMETER_ERROR,
                             "Error in HrpController::Convert2Linear, gamma type is invalid");
    }
}

void HrpController::GammaEncode(const vrl::Matrix& src, vrl::Matrix& dst) const {
    ApplyTable(src, dst, gammaTable_);
}

void HrpController::RunHTR(const vrl::Matrix& src, vrl::Matrix& result,
                           const tagHRP_PROCESS_INFO& info, const vrl::HDR_INFO& hdr) const {
    const vrl::Htr::PARAMS params = SetHtrParams(int64_t(src.rows()) * int64_t(src.cols()), hdr);
    vrl::Matrix normalized;
    NormalizeImage(src, normalized, info);
    vrl::Matrix linear;
    Convert2Linear(normalized, linear, info);
    normalized.Release();
    vrl::Htr htr(hdr, params);
    htr.SetTryAllSegmentCandidates(true);
    vrl::Matrix toned;
    htr(linear, toned);
    GammaEncode(toned, result);
}

void HrpController::RunDPG(const vrl::Matrix& src, vrl::Matrix& dst, const vrl::HDR_INFO& hdr,
                           int64_t pixelCount,
                           const vrl::ImageConverterInterface& transform) const {
    const vrl::Dpg dpg(SetDpgInfo(hdr), SetDpgParams(pixelCount, transform));
    dpg(src, dst);
}

int HrpController::Run(const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                       const tagHRP_PROCESS_INFO* info, const HRP_PRINT_PARAM* param, bool print) {
    if (int r = IsValidImage(src); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidImage(dst); r != HRP_OK) {
        return r;
    }
    if (int r = IsSameImageSizeAndType(src, dst); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidParams(info, param); r != HRP_OK) {
        return r;
    }
    bandSetup_.reset();
    htrParams_.resizedLongSide = 1024;
    htrParams_.windowSize = 256.0;
    try {
        ColorSetup setup(*src, *info, *param);
        const bool hasBlackPoint = setup.extracted > 0.0;
        const vrl::Matrix source = Wrap(*src);
        vrl::Matrix result;
        RunHTR(source, result, *info, setup.hdr);
        const vrl::HtrColorCompression compression;
        compression(result, result);
        vrl::Matrix output = result;
        if (print && hasBlackPoint) {
            const auto transform = setup.TakePrintTransform();
            vrl::Matrix compensated;
            RunDPG(result, compensated, setup.hdr, int64_t(result.rows()) * result.cols(),
                   *transform);
            output = compensated;
        }
        CopyOut(output, *dst);
    } catch (...) {
        return HRP_FAILED;
    }
    return HRP_OK;
}

int HrpController::RunAnalyze(const XIP_IMAGEINFO* src, const tagHRP_PROCESS_INFO* info,
                              const HRP_PRINT_PARAM* param) {
    if (int r = IsValidImage(src); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidParams(info, param); r != HRP_OK) {
        return r;
    }
    bandSetup_.reset();
    keptTransform_.reset();
    htrParams_.luminanceThreshold = param->threshold;
    const int limit = vrl::Htr::_HRP_ANALYSIS_BUFFER::kMaxAnalysisSide;
    if (std::max(src->width, src->height) > static_cast<uint32_t>(limit)) {
        return HRP_INVALID;
    }
    buffer_.analysisSize =
        vrl::Size(static_cast<int32_t>(src->height), static_cast<int32_t>(src->width));
    try {
        ColorSetup setup(*src, *info, *param);
        const vrl::Matrix source = Wrap(*src);
        const vrl::HtrColorCorrection correction(setup.hdr);
        vrl::Matrix linear;
        LinearizeAndCorrect(source, *info, correction, nullptr, linear);
        const vrl::Htr::PARAMS params =
            SetHtrParams(int64_t(src->width) * int64_t(src->height), setup.hdr);
        vrl::Htr htr(setup.hdr, params);
        htr.SetTryAllSegmentCandidates(true);
        htr.Analyze(linear, &buffer_);
        if (setup.print) {
            // Kept for the first band, which makes the same transform; a
            // band set-up without it makes its own.
            try {
                keptTransform_ =
                    std::make_unique<KeptTransform>(*src, *param, std::move(setup.print));
            } catch (const std::bad_alloc&) {
                keptTransform_.reset();
            }
        }
    } catch (const vrl::Exception& e) {
        std::cout << e.message() << '\n';
        return HRP_FAILED;
    } catch (...) {
        return HRP_FAILED;
    }
    return HRP_OK;
}

int HrpController::RunCorrection(const XIP_IMAGEINFO* src, const tagHRP_PROCESS_INFO* info,
                                 const HRP_PRINT_PARAM* param, const XIP_TANSBANDINFO* bandRect,
                                 const HRP_BANDPOSINFO* bandPos, const XIP_IMAGEINFO* dst) {
    if (int r = IsValidImage(src); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidImage(dst); r != HRP_OK) {
        return r;
    }
    if (int r = IsSameImageSizeAndType(src, dst); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidParams(info, param); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidBandInfo(src, bandRect, bandPos); r != HRP_OK) {
        return r;
    }
    if (int r = IsValidanalysisbuffer(buffer_); r != HRP_OK) {
        return r;
    }
    buffer_.fullSize = vrl::Size(static_cast<int32_t>(bandPos->fullHeight),
                                 static_cast<int32_t>(bandPos->fullWidth));
    vrl::Htr::BAND_INFO band;
    band.left = static_cast<int32_t>(bandPos->left);
    band.top = static_cast<int32_t>(bandPos->top);
    band.right = static_cast<int32_t>(bandPos->right);
    band.bottom = static_cast<int32_t>(bandPos->bottom);
    band.overlapTop = bandRect->overlapTop;
    band.overlapBottom = bandRect->overlapBottom;
    band.overlapLeft = bandRect->overlapLeft;
    band.overlapRight = bandRect->overlapRight;
    const int64_t fullPixels = int64_t(bandPos->fullWidth) * int64_t(bandPos->fullHeight);
    const GiveBackFreedHeap giveBack;
    try {
        if (!bandSetup_ || !bandSetup_->Matches(*src, *info, *param, fullPixels)) {
            bandSetup_.reset();
            auto made = std::make_shared<BandSetup>(*src, *info, *param, fullPixels);
            std::unique_ptr<vrl::Chromaweave> kept;
            if (keptTransform_ && keptTransform_->MadeFor(*src, *param)) {
                kept = std::move(keptTransform_->transform);
            }
            keptTransform_.reset();
            auto colour = std::make_unique<ColorSetup>(*src, *info, *param, std::move(kept));
            const vrl::HDR_INFO& hdr = colour->hdr;
            made->htr = std::make_unique<const vrl::Htr>(hdr, SetHtrParams(fullPixels, hdr));
            made->correction = std::make_unique<const vrl::HtrColorCorrection>(hdr);
            made->linearCodes = LinearCodes(*info);
            {
                const auto transform = colour->TakePrintTransform();
                made->dpg = std::make_unique<const vrl::Dpg>(SetDpgInfo(hdr),
                                                             SetDpgParams(fullPixels, *transform));
            }
            made->setup = std::move(colour);
            // The transform was made, so the module read the printer
            // profile up to its declared size.
            made->printerBytes = ProfileBytes(param->printerProfile);
            bandSetup_ = std::move(made);
        }
        const BandSetup& cached = *bandSetup_;
        const vrl::Matrix source = Wrap(*src);
        // Every step works in the caller's destination, which has the
        // band's size and type: the band is never copied into the engine's
        // own memory, and each step reads a pixel before writing it.
        vrl::Matrix work = Wrap(*dst);
        LinearizeAndCorrect(source, *info, *cached.correction, &cached.linearCodes, work);
        cached.htr->Correct(work, work, &buffer_, &band);
        GammaEncode(work, work);
        (*cached.dpg)(work, work);
        if (work.data() != dst->pixels) {
            CopyOut(work, *dst);
        }
    } catch (const vrl::Exception& e) {
        std::cout << e.message() << '\n';
        return HRP_FAILED;
    } catch (...) {
        return HRP_FAILED;
    }
    return HRP_OK;
}

} // namespace hrp
