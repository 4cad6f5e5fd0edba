// The application's values as the framework's records, and back.
#include "qmk/image/IPLParamConverter.h"

#include "qmk/color/CorrectionSettings.h"
#include "qmk/image/AnchorPointBuff.h"

#include "ipl/IplLimits.h"

#include <algorithm>
#include <exception>

namespace qmk::model {

namespace {

// The darker-tone value a print under the clear coat's except-white state gets.
constexpr uint16_t kClearCoatDarkerTone = 4;

// The returned record points into the buffer, so the buffer has to outlive every use of the
// record. Without a curve or a buffer the record stays at its defaults. The count is stored in 8
// bits, which limits a curve to 255 anchors.
ipl::IplToneCurvePoints curvePoints(const std::shared_ptr<ToneCurve>& curve,
                                    AnchorPointBuff* buffer) {
    ipl::IplToneCurvePoints points;
    if (!curve || !buffer) {
        return points;
    }
    const auto anchors = curve->getAnchors();
    points.pointCount = static_cast<uint8_t>(anchors.size());
    points.points = makeToneCurve(anchors, buffer);
    return points;
}

// A correction the model holds (it takes any whole number: a favourite or
// the last settings may carry one stored by another version) held within
// the range the adjustment takes, which refuses the whole record for one
// value beyond it and leaves the photo neither shown nor printed.
int16_t heldCorrection(int value, int lowest = ipl::kIplCorrectionMin,
                       int highest = ipl::kIplCorrectionMax) {
    return static_cast<int16_t>(std::clamp(value, lowest, highest));
}

// Clamped as an int before the cast, because a negative value would otherwise turn into a large
// unsigned one.
uint16_t heldDarkerTone(int value) {
    return static_cast<uint16_t>(std::clamp(value, 0, static_cast<int>(ipl::kIplDarkerToneMax)));
}

} // namespace

// RGB treats each depth other than 16 as 8 bits. For CMYK and Gray, a depth that is neither 8 nor
// 16 falls back to kIplRGB8, as does an unknown format.
ipl::IplColorSpace IPLParamConverter::convertColorSpace(ColorFormat format, BitDepth depth) {
    switch (format) {
    case ColorFormat::RGB:
        return depth == BitDepth::Bits16 ? ipl::kIplRGB16 : ipl::kIplRGB8;
    case ColorFormat::CMYK:
        if (depth == BitDepth::Bits8) {
            return ipl::kIplCMYK8;
        }
        return depth == BitDepth::Bits16 ? ipl::kIplCMYK16 : ipl::kIplRGB8;
    case ColorFormat::Gray:
        if (depth == BitDepth::Bits8) {
            return ipl::kIplGray8;
        }
        return depth == BitDepth::Bits16 ? ipl::kIplGray16 : ipl::kIplRGB8;
    }
    return ipl::kIplRGB8;
}

// Only Bits8 gives the 8-bit depth; every other value counts as 16.
ipl::IplDepth IPLParamConverter::convertDepth(BitDepth depth) {
    return depth == BitDepth::Bits8 ? ipl::kIplDepth8 : ipl::kIplDepth16;
}

ipl::IplRenderingIntent IPLParamConverter::convertMatchingMethodID(RenderingIntent intent) {
    switch (intent) {
    case RenderingIntent::RelativeColorimetric:
    case RenderingIntent::PerceptualPhotograph:
    case RenderingIntent::Saturation:
        // The cast relies on both enums using the same numbers for these three intents.
        // Renumbering either one would silently select another intent.
        return static_cast<ipl::IplRenderingIntent>(intent);
    case RenderingIntent::Perceptual:
        break;
    }
    return ipl::kIplPerceptual;
}

// Values 0 to 3 go through unchanged and all others become 2, so both -1 and 7 give 2. The range
// has to match the framework's enum.
ipl::IplPrintColorMode IPLParamConverter::convertColorMode(ColorModeID mode) {
    const auto value = static_cast<int32_t>(mode);
    return static_cast<ipl::IplPrintColorMode>(value >= 0 && value < 4 ? value : 2);
}

// The luminance setting counts only when lrp is set. Without it, or with an ID other than High and
// Middle, the result is the 100 level.
ipl::IplLRPEffect IPLParamConverter::convertLuminanceType(bool lrp, LRPSettingID id) {
    if (!lrp) {
        return ipl::kIplLuminance100;
    }
    switch (id) {
    case LRPSettingID::High:
        return ipl::kIplLuminance400;
    case LRPSettingID::Middle:
        return ipl::kIplLuminance200;
    default:
        return ipl::kIplLuminance100;
    }
}

// Returns null for each input it can't convert, so callers have to check the result. Exceptions
// derived from std::exception end here as null too.
std::unique_ptr<ipl::IplImage> IPLParamConverter::convertImageData(const ImageData* image) {
    // A file-backed buffer has no pixels in memory; its byte count is the
    // length of its path.
    if (!image || image->isFile() || !image->data()) {
        return nullptr;
    }
    const ImageDataSpec& spec = image->imageDataSpec();
    const bool eight = spec.bitDepth == BitDepth::Bits8;
    // Starts from gray, so any format that is neither RGB nor CMYK is passed on as gray. Depths
    // other than 8 bits count as 16.
    ipl::IplColorSpace colorSpace = eight ? ipl::kIplGray8 : ipl::kIplGray16;
    if (spec.colorFormat == ColorFormat::RGB) {
        colorSpace = eight ? ipl::kIplRGB8 : ipl::kIplRGB16;
    } else if (spec.colorFormat == ColorFormat::CMYK) {
        colorSpace = eight ? ipl::kIplCMYK8 : ipl::kIplCMYK16;
    }
    const ipl::IplSize size{image->imageSize().width, image->imageSize().height};
    const auto length = static_cast<size_t>(image->dataSize());
    // Fewer bytes than the pixel size needs: the framework would read past them.
    const uint64_t needed = uint64_t{size.width} * size.height * samplesPerPixel(spec.colorFormat) *
                            bytesPerSample(spec.bitDepth);
    // 4000 x 3000 RGB pixels at 16 bits need 4000 * 3000 * 3 * 2 = 72,000,000 bytes. The product
    // starts from a 64-bit factor so that large sizes don't wrap and slip past this test. A longer
    // buffer is accepted.
    if (length < needed) {
        return nullptr;
    }
    try {
        std::unique_ptr<ipl::IplImage> converted;
        const ColorProfileData& profile = spec.colorProfile;
        // A profile is either a path or a block of bytes, and each kind has its own constructor.
        // Passing a file profile's data() as profile bytes would hand over the wrong thing.
        if (profile.isFile()) {
            converted = std::make_unique<ipl::IplImage>(image->data(), length, size, colorSpace, 0,
                                                        profile.filePath());
        } else {
            converted = std::make_unique<ipl::IplImage>(image->data(), length, size, colorSpace, 0,
                                                        profile.data(), profile.dataSize());
        }
        // The converted image must hold data of exactly the source's byte count; anything else
        // counts as a failure.
        if (!converted->data() || converted->dataSize() != image->dataSize()) {
            return nullptr;
        }
        return converted;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<ImageData> IPLParamConverter::convertIplImage(const ipl::IplImage& image,
                                                              const ImageSize& fullSize) {
    const ipl::IplSize size = image.imageSize();
    // The row length below is a division by this height.
    if (size.height == 0) {
        return nullptr;
    }
    ColorFormat format = ColorFormat::RGB;
    BitDepth depth = BitDepth::Bits8;
    switch (image.colorSpace()) {
    case ipl::kIplRGB16:
        depth = BitDepth::Bits16;
        break;
    case ipl::kIplGray8:
        format = ColorFormat::Gray;
        break;
    case ipl::kIplGray16:
        format = ColorFormat::Gray;
        depth = BitDepth::Bits16;
        break;
    case ipl::kIplCMYK8:
        format = ColorFormat::CMYK;
        break;
    case ipl::kIplCMYK16:
        format = ColorFormat::CMYK;
        depth = BitDepth::Bits16;
        break;
    // Colour spaces not listed above, kIplRGB8 among them, keep the starting values of RGB at 8
    // bits.
    default:
        break;
    }
    try {
        // The stride is worked out from the total, so padding is included: 36,000 bytes over 100
        // rows give 360 per row. This holds only if all rows are equally long.
        const auto rowBytes = static_cast<uint32_t>(image.dataSize() / size.height);
        ImageDataSpec spec;
        spec.colorFormat = format;
        // The spec records the size of the full picture, while the ImageSize given to the
        // constructor below is that of the pixels at hand. The two differ for a reduced image.
        spec.width = fullSize.width;
        spec.height = fullSize.height;
        spec.bitDepth = depth;
        spec.colorProfile =
            ColorProfileData(image.colorProfile().data(), image.colorProfile().dataSize());
        return std::make_shared<ImageData>(spec, rowBytes, image.data(), image.dataSize(),
                                           ImageSize{size.width, size.height}, ImageRect{});
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Fills the adjustment record for one picture. Grayscale and colour take separate branches, and
// each writes only its own fields, so the caller should pass a freshly initialised record. The
// tone curves in it point into the AnchorPointBuff arguments, which therefore have to live as long
// as the record is used.
void IPLParamConverter::convertColorAdjustmentParam(
    bool isPrint, ColorModeID mode, ColorFormat format, bool softProof, BitDepth depth,
    const CorrectionSettings& corrections, bool apply, AnchorPointBuff* master,
    AnchorPointBuff* red, AnchorPointBuff* green, AnchorPointBuff* blue, AnchorPointBuff* gray,
    ipl::IplColorAdjustmentParam* out) {
    if (!out) {
        return;
    }
    // With apply off, the values come from newly created settings instead of the picture's. The
    // pointer is kept in a local because the reference below refers into it until the function
    // ends.
    const std::shared_ptr<CorrectionSettings> neutral =
        apply ? nullptr : CorrectionSettings::create();
    const CorrectionSettings& values = apply ? corrections : *neutral;

    out->colorModeId = static_cast<uint16_t>(mode);
    out->contrast = heldCorrection(values.getContrast());
    out->brightness = heldCorrection(values.getBrightness());
    out->imageColorSpace = convertColorSpace(format, depth);
    out->softProof = softProof ? 1 : 0;
    const bool clearCoatExceptWhite = values.isCurrentClearCoatExceptionWhite();
    const auto curves = values.getToneCurves();

    if (mode == ColorModeID::Grayscale) {
        ipl::IplMonochromeParams& mono = out->monochrome;
        out->adjustmentMode = isPrint ? ipl::kIplMonochromePrint : ipl::kIplMonochromePreview;
        // Without a point, both coordinates keep what the record held on entry. X has its own
        // limits, while Y uses the common correction range.
        if (const auto point = values.getMonochromePoint()) {
            mono.monochromeX = heldCorrection(static_cast<int>(point->getX()),
                                              ipl::kIplMonochromeXMin, ipl::kIplMonochromeXMax);
            mono.monochromeY = heldCorrection(static_cast<int>(point->getY()));
        }
        mono.darkerTone =
            values.getApplyDarkerTone() ? heldDarkerTone(values.getDarkerToneValue()) : 0;
        if (const auto contrast = values.getCurrentMonochroContrasty()) {
            mono.monochromeContrast = static_cast<int16_t>(contrast->getId());
        }
        mono.highlight = heldCorrection(values.getHighlight());
        mono.shadow = heldCorrection(values.getShadow());
        if (curves) {
            mono.toneCurveGray = curvePoints(curves->getGray(), gray);
        }
        // The clear-coat value steps in only if the user has not turned on a darker tone. With the
        // setting off, the 0 stored above becomes 4; with it on, the user's own value stays.
        if (isPrint && clearCoatExceptWhite && !values.getApplyDarkerTone()) {
            mono.darkerTone = kClearCoatDarkerTone;
        }
        // Returning here leaves the colour balance and the colour curves of the record as they
        // were.
        return;
    }
    out->adjustmentMode = isPrint ? ipl::kIplColorPrint : ipl::kIplColorPreview;
    out->colorBalanceC = heldCorrection(values.getColorBalanceC());
    out->colorBalanceM = heldCorrection(values.getColorBalanceM());
    out->colorBalanceY = heldCorrection(values.getColorBalanceY());
    // The four curves need a buffer each, because the record keeps a pointer into every one of
    // them until it is used.
    if (curves) {
        out->color.toneCurveRgb = curvePoints(curves->getRgb(), master);
        out->color.toneCurveRed = curvePoints(curves->getRed(), red);
        out->color.toneCurveGreen = curvePoints(curves->getGreen(), green);
        out->color.toneCurveBlue = curvePoints(curves->getBlue(), blue);
    }
    // Unlike the grayscale branch, this does not look at the user's darker-tone setting. In all
    // other cases the field is left alone.
    if (isPrint && clearCoatExceptWhite) {
        out->darkerTone = kClearCoatDarkerTone;
    }
}

// The first HDR entry decides, even if its metadata is null. Null entries are skipped, and a list
// without an HDR entry gives null.
std::shared_ptr<MetaData>
IPLParamConverter::getMetaData(const std::vector<std::shared_ptr<AdditionalData>>& data) {
    for (const auto& entry : data) {
        if (entry && entry->type() == AdditionalDataType::HDR) {
            return entry->metaData();
        }
    }
    return nullptr;
}

// Uses the same first HDR entry as getMetaData, so the two results belong together. Without one,
// the record comes back with its default values.
ipl::IplBandHdrInfo
IPLParamConverter::getBandHdrInfo(const std::vector<std::shared_ptr<AdditionalData>>& data) {
    ipl::IplBandHdrInfo info;
    for (const auto& entry : data) {
        if (entry && entry->type() == AdditionalDataType::HDR) {
            const BandHdrInfo& band = entry->bandHdrInfo();
            info.gammaType = static_cast<uint32_t>(band.gammaType);
            info.minLuminance = band.value1;
            info.maxLuminance = band.value2;
            break;
        }
    }
    return info;
}

// The points are written into storage obtained from the buffer, and the caller gets a pointer to
// it rather than an array of its own.
const ipl::IplToneCurvePoint* makeToneCurve(const std::vector<std::shared_ptr<Point>>& anchors,
                                            AnchorPointBuff* buffer) {
    if (!buffer) {
        return nullptr;
    }
    ipl::IplToneCurvePoint* points = buffer->createBuff(anchors.size());
    for (size_t i = 0; i < anchors.size(); ++i) {
        const auto& anchor = anchors[i];
        // Only the low byte is kept, so 256 becomes 0 and 300 becomes 44; anchors are expected
        // within 0 to 255. A null anchor becomes the point (0, 0), which keeps the count equal to
        // the number of anchors.
        points[i].x = static_cast<uint8_t>(anchor ? anchor->getX() & 0xFF : 0);
        points[i].y = static_cast<uint8_t>(anchor ? anchor->getY() & 0xFF : 0);
    }
    return points;
}

} // namespace qmk::model
