// The image processor's print paths: the whole-image work of a placement
// before printing and the processing of each print band.
#include "qmk/analytics/GAManager.h"
#include "qmk/image/AnchorPointBuff.h"
#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataCalc.h"
#include "qmk/image/ImageDataHolder.h"
#include "qmk/image/ImagePreProcessSetting.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/IplOperationFactory.h"
#include "qmk/image/PrintPreProcessedImages.h"

#include "ipl/PixelforgeApi.h"

namespace qmk::model {

namespace {

// Prints an image placement in two stages, each of which builds a list of library operations and
// hands it to runOperations(). processPrePrintImage() works on the whole image and adds its
// results, a cached main image or a mask, to the caller's container. processPrintImage() then
// turns one band into output, using that mask where the settings ask for one. Band HDR also links
// the stages through the handle registry: the first stage registers an HRP id for the placement
// and the second fetches its handle, so the pre-print stage must run first. Both return 0 on
// success and a nonzero code otherwise.
constexpr int kFailed = 3;

// The HDR block's metadata bytes and their count; none when there is none.
struct HdrMetaData {
    // Shares ownership of the block, so the pointer from bytes() stays usable at least as long as
    // this object lives.
    std::shared_ptr<MetaData> block;

    explicit HdrMetaData(const ImageProcessor::AdditionalDataList& additionalData)
        : block(IPLParamConverter::getMetaData(additionalData)) {}
    const uint8_t* bytes() const { return block ? block->data() : nullptr; }
    // Also gives 0 when a block exists but has no data, so a null pointer is not paired with a
    // nonzero length.
    uint32_t size() const {
        return block && block->data() ? static_cast<uint32_t>(block->dataSize()) : 0;
    }
};

// The first depth-capable RAW block that has image bytes.
std::shared_ptr<AdditionalImageData>
depthImageBytes(const ImageProcessor::AdditionalDataList& additionalData) {
    for (const auto& entry : additionalData) {
        // A depth-capable entry without image bytes does not end the search; a later one can still
        // match.
        if (entry && entry->type() == AdditionalDataType::DepthCapableRaw &&
            entry->additionalImageData()) {
            return entry->additionalImageData();
        }
    }
    return nullptr;
}

// Appends the colour matching the image needs, if any; false when it is
// needed but cannot be made.
bool addColorMatching(const IplOperationFactory& factory, const ImageProcessSetting& s,
                      const ImageData& image,
                      std::vector<std::shared_ptr<ipl::IplOperation>>& operations) {
    int result = 0;
    // A null operation alone is not a failure. The result code separates "not needed" (0) from
    // "could not be made" (nonzero).
    if (auto operation = factory.createColorMatchingOperation(s, image, &result)) {
        operations.push_back(std::move(operation));
    }
    return result == 0;
}

} // namespace

// Describes raw bytes as an 8-bit gray image of the given size, with the colour profile taken from
// spec. The bytes per row are derived from the total: 6000 bytes over 100 rows give 60. Null bytes
// with a count of 0 still produce an image, with a row length of 0.
std::shared_ptr<ImageData> ImageProcessor::createMaskImage(const ImageDataSpec& spec,
                                                           const ImageSize& size,
                                                           const uint8_t* bytes,
                                                           uint64_t byteCount) const {
    // The height is the divisor for the row length below.
    if (size.height == 0) {
        return nullptr;
    }
    ImageDataSpec mask;
    mask.colorFormat = ColorFormat::Gray;
    mask.width = size.width;
    mask.height = size.height;
    mask.bitDepth = BitDepth::Bits8;
    mask.colorProfile = spec.colorProfile;
    return std::make_shared<ImageData>(mask, static_cast<uint32_t>(byteCount / size.height), bytes,
                                       byteCount, size, ImageRect{});
}

// Joins the names of the needed processing steps with slashes for the analytics event. Needing
// DRP, DA and LRP gives "DAP/LRP", CRP alone gives "CRP", and no step at all gives "x" so that the
// value is not empty.
std::string ImageProcessor::createImageProsessName(const ImagePreProcessSetting& pre,
                                                   const ImageProcessSetting& s) const {
    std::string name;
    const auto append = [&name](const char* part) {
        // The first part gets no slash in front.
        if (!name.empty()) {
            name += '/';
        }
        name += part;
    };
    if (s.needCRP()) {
        append("CRP");
    }
    if (s.needDRP()) {
        append(pre.needDA() ? "DAP" : "DRP");
    }
    if (s.needHRP()) {
        append("HRP");
    }
    if (s.needLRP()) {
        append("LRP");
    }
    return name.empty() ? "x" : name;
}

// Runs the library's HDR analysis on the whole image and keeps the resulting handle id under the
// placement, where processPrintImage() finds it through hrpHandle(). A placement that already has
// an HRP id passes that id in again.
int ImageProcessor::executeBandHdrPreProcess(const ImageID& id, int imageItemId,
                                             const ImageProcessSetting& s, const ImageData& image,
                                             const BandHdrInfo& band, const ImageSize& printSize,
                                             const Resolution& res) {
    int32_t handleId = getHandleId(id.getId(), imageItemId, ImageProcessingType::HRP);
    // Has to be noted before the library call, which receives a pointer to handleId and can
    // overwrite it.
    const bool isNew = handleId == -1;
    const auto param =
        IplOperationFactory(*this).createPreHdrPrintParam(s, image, band, printSize, res);
    if (!param) {
        return kFailed;
    }
    const auto converted = IPLParamConverter::convertImageData(&image);
    if (!converted) {
        return kFailed;
    }
    if (ipl::iplExecuteHdrPrePrint(iplHandle(), *param, *converted, &handleId) !=
        ipl::kIplSuccess) {
        return kFailed;
    }
    // Registering a known placement again would add a second entry for the same keys.
    if (isNew) {
        registerHandleId(handleId, id.getId(), imageItemId, ImageProcessingType::HRP);
    }
    return 0;
}

// Does the work that needs the whole image, in two independent parts: first the main image cache
// or the band HDR analysis, then the LUMEQ or DA mask. The container in out must already exist,
// since results are only added to it. An early failure can leave a result of the first part in it.
int ImageProcessor::processPrePrintImage(
    const ImagePreProcessSetting& pre, const ImageProcessSetting& s, const ImageSize& printSize,
    const ImageID& id, int imageItemId, const std::shared_ptr<ImageData>& main,
    const std::shared_ptr<ImageData>& reduced, const AdditionalDataList& additionalData,
    const BandHdrInfo& band, const Resolution& res, const ContinueCallback& callback, void* context,
    std::shared_ptr<PrintPreProcessedImages>* out) {
    if (!out || !*out) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    const IplOperationFactory factory(*this);
    // Filled in by needHDR(); with HDR on, it marks HDR that is done band by band.
    bool bandFlag = false;
    const bool hdr = pre.needHDR(&bandFlag);
    const bool pattern = hdr && pre.isPatternPrint();

    if (pre.needMainImageCache()) {
        if (!main) {
            return kFailed;
        }
        Operations operations;
        // With HDR on, this test is the exact opposite of the one in processPrintImage(): pattern
        // prints and HDR without the band flag are handled here, other band HDR there. Changing
        // one test alone would apply HDR twice or not at all.
        if ((hdr && !bandFlag) || pattern) {
            // The 16-bit conversion has to stand before the HDR operation in the list.
            if (main->imageDataSpec().bitDepth == BitDepth::Bits8) {
                operations.push_back(factory.createBitConvertOperation(ipl::kIplDepth16));
            }
            const HdrMetaData meta(additionalData);
            auto operation =
                factory.createHdrPrintOperation(s, meta.bytes(), meta.size(), band, printSize, res);
            if (!operation) {
                return kFailed;
            }
            operations.push_back(std::move(operation));
        }
        // Colour matching for the cached image happens here, which is why processPrintImage()
        // leaves it out when needMainImageCache() is set.
        if (!addColorMatching(factory, s, *main, operations)) {
            return kFailed;
        }
        // If the run leaves this null, main itself goes into the cache.
        std::shared_ptr<ImageData> result;
        // A nonzero code from the run is returned unchanged, so callers can see values other than
        // kFailed.
        if (const int code = runOperations(operations, main.get(), &result, go, false)) {
            return code;
        }
        // The list arrives as a const reference, so a copy is made that can be moved into the
        // cache entry.
        AdditionalDataList copy = additionalData;
        (*out)->addImageData(std::make_shared<PrintPreProcessedCacheImageData>(
            std::make_shared<ImageDataHolder>(result ? result : main, true), std::move(copy),
            PrintPreProcessedImageDataType::MainImageCache));
    } else if (bandFlag && hdr) {
        // The HDR bands need the analysis of the whole (reduced) image.
        if (!reduced) {
            return kFailed;
        }
        // A separate pointer, so that reduced still refers to the unconverted image when the DA
        // step below uses it.
        std::shared_ptr<ImageData> analysed = reduced;
        if (reduced->imageDataSpec().bitDepth == BitDepth::Bits8) {
            std::shared_ptr<ImageData> deep;
            if (const int code =
                    runOperations({factory.createBitConvertOperation(ipl::kIplDepth16)},
                                  reduced.get(), &deep, go, false)) {
                return code;
            }
            analysed = deep;
        }
        if (const int code =
                executeBandHdrPreProcess(id, imageItemId, s, *analysed, band, printSize, res)) {
            return code;
        }
    }

    // LUMEQ takes precedence: when DA is needed as well, only the LUMEQ mask is made.
    // processPrintImage() chooses its filter in the same order, so mask and filter match.
    if (pre.needLUMEQ()) {
        if (!main) {
            return kFailed;
        }
        auto operation =
            factory.createDrpPrePrintOperation(additionalData, printSize, id, imageItemId, *main);
        if (!operation) {
            return kFailed;
        }
        // Keeps the depth bytes alive until the run has ended, as the input image is built from a
        // raw pointer to them.
        const auto depth = depthImageBytes(additionalData);
        // The size comes from the main image and the bytes from the depth block, so the row length
        // is the depth byte count divided by the main image's height.
        const auto input =
            createMaskImage(main->imageDataSpec(), main->imageSize(),
                            depth ? depth->data() : nullptr, depth ? depth->dataSize() : 0);
        if (!input) {
            return kFailed;
        }
        std::shared_ptr<ImageData> mask;
        if (const int code = runOperations({operation}, input.get(), &mask, go, false)) {
            return code;
        }
        (*out)->addImageData(std::make_shared<PrintPreProcessedCacheImageData>(
            std::make_shared<ImageDataHolder>(mask, true), AdditionalDataList{},
            PrintPreProcessedImageDataType::LumeqMask));
    } else if (pre.needDA()) {
        if (!reduced) {
            return kFailed;
        }
        Operations operations;
        // The DA mask is computed from the colour-matched reduced image, so matching goes into the
        // list first.
        if (!addColorMatching(factory, s, *reduced, operations)) {
            return kFailed;
        }
        auto operation = factory.createDAMaskOperation(additionalData, band, hdr);
        if (!operation) {
            return kFailed;
        }
        operations.push_back(std::move(operation));
        std::shared_ptr<ImageData> mask;
        if (const int code = runOperations(operations, reduced.get(), &mask, go, false)) {
            return code;
        }
        (*out)->addImageData(std::make_shared<PrintPreProcessedCacheImageData>(
            std::make_shared<ImageDataHolder>(mask, false), AdditionalDataList{},
            PrintPreProcessedImageDataType::DAMask));
    }
    // Also reached when the settings ask for none of these steps; the container is then unchanged.
    return 0;
}

// Processes one band in a fixed order: band HDR with a crop to validRect, colour matching, colour
// adjustment, then at most one filter. The output is set only after the last run has succeeded.
int ImageProcessor::processPrintImage(const ImagePreProcessSetting& pre,
                                      const ImageProcessSetting& s, const ImageID& id,
                                      int imageItemId, const std::shared_ptr<ImageData>& mask,
                                      const std::shared_ptr<ImageData>& bandImage,
                                      const ImageRect& bandRect, const ImageSize& fullSize,
                                      const ImageRect& validRect, const ContinueCallback& callback,
                                      void* context, const std::shared_ptr<ImageDataCalc>& calc,
                                      const void* drpInfo, const BandHdrInfo& band,
                                      const Resolution& res, std::shared_ptr<ImageData>* out) {
    // The mask is not checked here because only the LUMEQ and DA filters use it.
    if (!out || !bandImage || !calc) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    IplOperationFactory factory(*this);
    // Refers to the input of the next step: the band as given, or the cropped HDR result.
    std::shared_ptr<ImageData> current = bandImage;

    bool bandFlag = false;
    if (pre.needHDR(&bandFlag) && bandFlag && !pre.isPatternPrint()) {
        // The HDR result is cropped to this rectangle, so a zero one would leave nothing to print.
        if (validRect.isZero()) {
            return kFailed;
        }
        Operations operations;
        if (current->imageDataSpec().bitDepth == BitDepth::Bits8) {
            operations.push_back(factory.createBitConvertOperation(ipl::kIplDepth16));
        }
        // The handle belongs to the HRP id that the pre-print analysis registered for the same
        // placement.
        auto operation = factory.createBandHdrPrintOperation(
            hrpHandle(id.getId(), imageItemId), s, band, fullSize, bandRect, *calc->getSrcTrim_px(),
            *calc->getDstTrim_px(), calc->getHrpBandParam(), res, calc, validRect);
        if (!operation) {
            return kFailed;
        }
        operations.push_back(std::move(operation));
        std::shared_ptr<ImageData> result;
        if (const int code = runOperations(operations, current.get(), &result, go, false)) {
            return code;
        }
        // From here on the steps see only the valid part of the band, and their operations are
        // created from the cropped image.
        current = result->cropImage(validRect);
        if (!current) {
            return kFailed;
        }
    }

    Operations operations;
    // With a main image cache the matching was already done before printing, and a second pass
    // would change the colours again.
    if (!pre.needMainImageCache() && !addColorMatching(factory, s, *current, operations)) {
        return kFailed;
    }
    // The curves' anchors and the converted mask live until the run has ended.
    AnchorPointBuff master, red, green, blue, gray;
    if (s.needColorAdjustment()) {
        auto operation = factory.createColorAdjustmentOperation(s, *current, &master, &red, &green,
                                                                &blue, &gray);
        if (!operation) {
            return kFailed;
        }
        operations.push_back(std::move(operation));
    }
    std::unique_ptr<ipl::IplImage> convertedMask;
    std::shared_ptr<ipl::IplOperation> filter;
    // A mask filter excludes the CRP filter, even when the settings also need CRP.
    if (pre.needLUMEQ() || pre.needDA()) {
        convertedMask = IPLParamConverter::convertImageData(mask.get());
        if (!convertedMask) {
            return kFailed;
        }
        // Only the LUMEQ variant receives drpInfo; the analysis variant gets null in its place.
        filter = pre.needLUMEQ()
                     ? factory.createDrpPrintOperation(ipl::kIplDRPMainLumeq, calc, drpInfo,
                                                       convertedMask.get(), *current)
                     : factory.createDrpPrintOperation(ipl::kIplDRPMainAnalysis, calc, nullptr,
                                                       convertedMask.get(), *current);
        if (!filter) {
            return kFailed;
        }
    } else if (s.needCRP()) {
        filter = factory.createCrpPrintOperation(calc, *current);
        if (!filter) {
            return kFailed;
        }
    }
    // Comes last in the list, so the filter follows colour matching and adjustment.
    if (filter) {
        operations.push_back(std::move(filter));
    }
    // May stay null after a successful run; the output is then the current image itself.
    std::shared_ptr<ImageData> result;
    if (const int code = runOperations(operations, current.get(), &result, go, true)) {
        return code;
    }
    *out = result ? result : current;
    // Reached only after success, so a failed band reports nothing, and a placement printed in
    // several bands sets the value once per band.
    common::GAManager::instance().setParamString(common::PARAMETER_EVENT_NAME_PRINTSETTING,
                                                 common::PARAMETER_KEY_IMAGEPROCCESING,
                                                 createImageProsessName(pre, s));
    return 0;
}

} // namespace qmk::model
