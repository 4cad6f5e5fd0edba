// The image processor's paths: previews and the single steps they share, the
// whole-image work of a placement before printing and each print band.
#include "qmk/image/ImageProcessor.h"

#include "ipl/IplOperation.h"
#include "ipl/PixelforgeApi.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/AnchorPointBuff.h"
#include "qmk/image/CacheImageData.h"
#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageCache.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataCalc.h"
#include "qmk/image/ImageDataHolder.h"
#include "qmk/image/ImagePreProcessSetting.h"
#include "qmk/image/ImageProcessScenario.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/IplOperationFactory.h"
#include "qmk/image/PrintPreProcessedImages.h"

#include <exception>
#include <string>
#include <vector>

namespace qmk::model {

namespace {

// Runs the image framework's operations for previews, for the whole-image work before a print and
// for each print band. Each path carries a current image from step to step: the recipe says
// whether a step is needed, the operation factory builds it, a scenario runs it, and a step that
// had nothing to do leaves the image as it was. Previews can start from a cached stage and file
// the stages they make. For printing, processPrePrintImage has to come first, because
// processPrintImage relies on its masks, its prepared main image and its registered HRP handle.
constexpr int kStopped = 1;
// ImageProcessScenario also returns 2 when memory runs out, so a caller cannot tell the two causes
// apart.
constexpr int kCannotConvert = 2;
constexpr int kFailed = 3;

// The HDR inputs of a preview: the metadata bytes when there are any, else
// the band HDR information.
struct PreviewHdrInput {
    std::shared_ptr<MetaData> metaData;
    BandHdrInfo band;

    explicit PreviewHdrInput(const ImageProcessor::AdditionalDataList& additionalData)
        : metaData(IPLParamConverter::getMetaData(additionalData)) {
        // Metadata with bytes wins, and band keeps its default. A block without bytes is dropped
        // below, so afterwards metaData is either null or has data.
        if (metaData && metaData->data()) {
            return;
        }
        metaData.reset();
        for (const auto& entry : additionalData) {
            if (entry && entry->type() == AdditionalDataType::HDR) {
                band = entry->bandHdrInfo();
                // The first HDR entry is taken and later ones are ignored.
                break;
            }
        }
    }
    const uint8_t* bytes() const { return metaData ? metaData->data() : nullptr; }
    // Zero exactly when bytes() is null for want of a block, so the pair can be handed on
    // together.
    uint32_t size() const { return metaData ? static_cast<uint32_t>(metaData->dataSize()) : 0; }
};

// A step's result, when there is one, becomes the current image.
void takeResult(std::shared_ptr<ImageData>& result, std::shared_ptr<ImageData>& current) {
    // The move also empties result for the next step. That matters because executeHrp can return 0
    // without touching its output, and a leftover image would then be taken as new.
    if (result) {
        current = std::move(result);
    }
}

// The HDR block's metadata bytes and their count; none when there is none.
struct HdrMetaData {
    std::shared_ptr<MetaData> block;

    explicit HdrMetaData(const ImageProcessor::AdditionalDataList& additionalData)
        : block(IPLParamConverter::getMetaData(additionalData)) {}
    const uint8_t* bytes() const { return block ? block->data() : nullptr; }
    uint32_t size() const {
        // The size is 0 when the block has no bytes, so it never describes missing data. Unlike
        // PreviewHdrInput this has no band fallback: the print path gets its band information from
        // the caller.
        return block && block->data() ? static_cast<uint32_t>(block->dataSize()) : 0;
    }
};

// The first depth-capable RAW block that has image bytes.
std::shared_ptr<AdditionalImageData>
depthImageBytes(const ImageProcessor::AdditionalDataList& additionalData) {
    // Null entries and depth blocks without image bytes are passed over, so the search goes on to
    // the next usable one.
    for (const auto& entry : additionalData) {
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
    // Tells the two kinds of null operation apart: 0 means the image needs no matching, anything
    // else that the matching could not be made.
    int result = 0;
    if (auto operation = factory.createColorMatchingOperation(s, image, &result)) {
        operations.push_back(std::move(operation));
    }
    return result == 0;
}

} // namespace

ImageProcessor::~ImageProcessor() = default;

bool ImageProcessor::progressCallback(ipl::IplOperationType, const ipl::IplImage&,
                                      const ProcessContinue& go) const {
    // The answer comes from the caller's own continue callback; the operation type and the image
    // play no part in it.
    return go.shouldContinue();
}

// Called around operations only when runOperations is asked for callbacks, as the final run of a
// print band does.
void ImageProcessor::startedOperation(ipl::IplOperationType) {}

void ImageProcessor::finishedOperation(ipl::IplOperationType) {}

int ImageProcessor::executeScenario(ImageProcessScenario* scenario, const ImageData* in,
                                    std::shared_ptr<ImageData>* out, const ProcessContinue& go) {
    if (!scenario || !in || !out) {
        return kFailed;
    }
    const auto converted = IPLParamConverter::convertImageData(in);
    if (!converted) {
        return kCannotConvert;
    }
    ipl::IplImage result;
    const int code = scenario->executeScenario(
        converted.get(), &result,
        [this, &go](ipl::IplOperationType type, const ipl::IplImage& image) {
            return progressCallback(type, image, go);
        });
    // A stop or failure leaves *out untouched, so a caller's empty result stays empty and its
    // current image stays valid.
    if (code != 0) {
        return code;
    }
    auto image = IPLParamConverter::convertIplImage(
        result, ImageSize{in->imageDataSpec().width, in->imageDataSpec().height});
    if (!image) {
        return kCannotConvert;
    }
    *out = std::move(image);
    return 0;
}

int ImageProcessor::runOperation(const ipl::IplOperation& operation, const ImageData* in,
                                 std::shared_ptr<ImageData>* out, const ProcessContinue& go) {
    // The scenario lives for this one operation and is ended on every return path.
    ImageProcessScenario scenario(iplHandle());
    if (const int code = scenario.addOperation(operation); code != 0) {
        return code;
    }
    return executeScenario(&scenario, in, out, go);
}

int ImageProcessor::runOperations(const Operations& operations, const ImageData* in,
                                  std::shared_ptr<ImageData>* out, const ProcessContinue& go,
                                  bool withCallbacks) {
    // Cleared first so that an empty list means success with no image. Callers then carry on with
    // their input.
    out->reset();
    if (operations.empty()) {
        return 0;
    }
    ImageProcessScenario scenario(iplHandle());
    // Callbacks are registered before the operations are added, and only on request; the pre-print
    // runs go without them.
    if (withCallbacks) {
        if (const int code = scenario.setCallbackFunction(
                [this](ipl::IplOperationType type) { startedOperation(type); },
                [this](ipl::IplOperationType type) { finishedOperation(type); })) {
            return code;
        }
    }
    for (const auto& operation : operations) {
        // Entries are dereferenced here, so callers must leave out operations the factory could
        // not make.
        if (const int code = scenario.addOperation(*operation)) {
            return code;
        }
    }
    return executeScenario(&scenario, in, out, go);
}

int ImageProcessor::executeColorMatching(const ImageProcessSetting& setting, const ImageData* in,
                                         std::shared_ptr<ImageData>* out,
                                         const ProcessContinue& go) {
    if (!in || !out) {
        return kFailed;
    }
    int result = 0;
    const auto operation =
        IplOperationFactory(*this).createColorMatchingOperation(setting, *in, &result);
    if (!operation) {
        // Nothing to do, or a matching that cannot be made (3).
        out->reset();
        return result;
    }
    return runOperation(*operation, in, out, go);
}

int ImageProcessor::executeMonitorProfileColorMatching(const ImageProcessSetting& setting,
                                                       const ImageData* in,
                                                       std::shared_ptr<ImageData>* out,
                                                       const ProcessContinue& go) {
    if (!in || !out) {
        return kFailed;
    }
    std::string path;
    setting.getMonitorProfile(&path, nullptr, nullptr);
    // No profile, or a file that is not there, counts as nothing to do: the image is shown without
    // display matching instead of failing.
    if (path.empty() || !common::FileSystemUtils::isFileExist(path)) {
        out->reset();
        return 0;
    }
    // The existence test above does not rule out an exception, because the file can vanish or be
    // unreadable by the time it is used.
    try {
        const ipl::IplOperation operation(ipl::IplProfileConvertParam(
            ipl::kIplRGB8, path, ipl::kIplPerceptual, false, setting.isPrint()));
        return runOperation(operation, in, out, go);
    } catch (const std::exception&) {
        // The file went or cannot be read.
        return kFailed;
    }
}

int ImageProcessor::executeColorAdjustment(const ImageProcessSetting& setting, const ImageData* in,
                                           std::shared_ptr<ImageData>* out,
                                           const ProcessContinue& go) {
    if (!in || !out) {
        return kFailed;
    }
    // The curves' anchors live until the run has ended.
    AnchorPointBuff master, red, green, blue, gray;
    const auto operation = IplOperationFactory(*this).createColorAdjustmentOperation(
        setting, *in, &master, &red, &green, &blue, &gray);
    // Unlike colour matching, a null operation here is always a failure, so callers ask
    // needColorAdjustment before calling.
    if (!operation) {
        return kFailed;
    }
    return runOperation(*operation, in, out, go);
}

int ImageProcessor::executeHrp(const ImageProcessSetting& setting, const ImageData* in,
                               const uint8_t* metadata, uint32_t metadataSize,
                               const BandHdrInfo& band, std::shared_ptr<ImageData>* out,
                               const Resolution& resolution, const ProcessContinue& go) {
    // Returns success without touching *out, so the caller must pass an empty result for this to
    // read as nothing done.
    if (!setting.needHRP()) {
        return 0;
    }
    if (!in || !out) {
        return kFailed;
    }
    const auto operation = IplOperationFactory(*this).createHdrPrintOperation(
        setting, metadata, metadataSize, band, in->imageSize(), resolution);
    if (!operation) {
        // The printer profile cannot be read.
        return kFailed;
    }
    return runOperation(*operation, in, out, go);
}

int ImageProcessor::processThumbnailImage(const std::shared_ptr<ImageProcessSetting>& setting,
                                          IImageCache* cache, const ImageSize& requestSize,
                                          int imageItemId, const AdditionalDataList& additionalData,
                                          const std::shared_ptr<CacheImageData>& source,
                                          const ContinueCallback& callback, void* context,
                                          std::shared_ptr<ImageData>* out) {
    if (!setting || !source || !out) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    std::shared_ptr<ImageData> current = source->imageData();
    // The second stage is the last one for thumbnails, so such a source is already finished.
    if (source->is2ndCache()) {
        *out = current;
        return 0;
    }
    // Captures by reference and files whatever current holds at the moment of the call, so it must
    // come after takeResult.
    const auto file = [&](CacheType type) {
        if (cache) {
            cache->add(imageItemId, requestSize, current, additionalData, setting, type, true);
        }
    };
    std::shared_ptr<ImageData> result;
    // A first-stage source has already been through colour matching, and a second pass would
    // convert it again.
    if (!source->is1stCache()) {
        if (const int code = executeColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
        file(CacheType::Stage1);
    }
    // When display matching is off, the first-stage image is the final one and no second stage is
    // filed.
    if (setting->needDisplayColorMatching()) {
        if (const int code =
                executeMonitorProfileColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
        // Filed also when the profile was missing and the image passed through unchanged.
        file(CacheType::Stage2);
    }
    *out = current;
    return 0;
}

int ImageProcessor::processMainPreviewImage(const std::shared_ptr<ImageProcessSetting>& setting,
                                            IImageCache* cache, const ImageSize& requestSize,
                                            int imageItemId,
                                            const AdditionalDataList& additionalData,
                                            const std::shared_ptr<CacheImageData>& source,
                                            const ContinueCallback& callback, void* context,
                                            bool cacheSource, std::shared_ptr<ImageData>* out) {
    if (!setting || !source || !out) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    std::shared_ptr<ImageData> current = source->imageData();
    // The third stage already includes adjustment and display matching.
    if (source->is3rdCache()) {
        *out = current;
        return 0;
    }
    const auto file = [&](CacheType type) {
        if (cache) {
            cache->add(imageItemId, requestSize, current, additionalData, setting, type, false);
        }
    };
    std::shared_ptr<ImageData> result;
    // The source's stage decides where work starts: a second-stage image goes straight to the
    // adjustment, a first-stage one skips HRP, and anything earlier runs the whole chain.
    if (!source->is2ndCache()) {
        if (!source->is1stCache()) {
            // Stage 0 is the unprocessed source. It is filed only if the caller wants that and it
            // did not come from that stage already.
            if (!source->is0thCache() && cacheSource) {
                file(CacheType::Stage0);
            }
            if (setting->needPreProcess()) {
                const PreviewHdrInput hdr(additionalData);
                if (const int code = executeHrp(*setting, current.get(), hdr.bytes(), hdr.size(),
                                                hdr.band, &result, Resolution{}, go)) {
                    return code;
                }
                takeResult(result, current);
            }
            // Filed whether or not HRP ran; without HRP this stage holds the same image as the
            // source.
            file(CacheType::Stage1);
        }
        if (const int code = executeColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
        // The last point before user corrections and the monitor come in, so a change to those
        // alone can start again from here.
        file(CacheType::Stage2);
    }
    if (setting->needColorAdjustment()) {
        // Corrections the adjustment refuses or cannot make (a tone curve it
        // cannot draw, an image it does not take) leave the photo shown as
        // matched, without them, rather than not at all.
        const int code = executeColorAdjustment(*setting, current.get(), &result, go);
        // A stop must still end the preview. Treated like a failed adjustment, it would let a
        // cancelled run go on and be filed as finished.
        if (code == kStopped) {
            return code;
        }
        if (code == 0) {
            takeResult(result, current);
        }
    }
    if (setting->needDisplayColorMatching()) {
        if (const int code =
                executeMonitorProfileColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
    }
    // Filed even when neither adjustment nor display matching was needed, so that a later run
    // given this image as its source can return at once.
    file(CacheType::Stage3);
    *out = current;
    return 0;
}

int ImageProcessor::processHRPPreviewImage(const std::shared_ptr<ImageProcessSetting>& setting,
                                           const AdditionalDataList& additionalData,
                                           const std::shared_ptr<CacheImageData>& source,
                                           const ContinueCallback& callback, void* context,
                                           std::shared_ptr<ImageData>* out) {
    if (!setting || !source || !out) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    std::shared_ptr<ImageData> current = source->imageData();
    std::shared_ptr<ImageData> result;
    // This preview neither uses a cached stage nor files one: whatever the source is, HRP and
    // colour matching start from it. It has no colour adjustment step either.
    if (setting->needPreProcess()) {
        const PreviewHdrInput hdr(additionalData);
        if (const int code = executeHrp(*setting, current.get(), hdr.bytes(), hdr.size(), hdr.band,
                                        &result, Resolution{}, go)) {
            return code;
        }
        takeResult(result, current);
    }
    if (const int code = executeColorMatching(*setting, current.get(), &result, go)) {
        return code;
    }
    takeResult(result, current);
    if (setting->needDisplayColorMatching()) {
        if (const int code =
                executeMonitorProfileColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
    }
    *out = current;
    return 0;
}

// ---- print paths: the whole-image work of a placement before printing and
// the processing of each print band

std::shared_ptr<ImageData> ImageProcessor::createMaskImage(const ImageDataSpec& spec,
                                                           const ImageSize& size,
                                                           const uint8_t* bytes,
                                                           uint64_t byteCount) const {
    // The height is the divisor for the row length below. The null result makes the pre-print step
    // fail.
    if (size.height == 0) {
        return nullptr;
    }
    ImageDataSpec mask;
    mask.colorFormat = ColorFormat::Gray;
    mask.width = size.width;
    mask.height = size.height;
    mask.bitDepth = BitDepth::Bits8;
    mask.colorProfile = spec.colorProfile;
    // The row length is derived from the data: 6000 bytes over 100 rows give 60 bytes a row. The
    // division drops any remainder.
    return std::make_shared<ImageData>(mask, static_cast<uint32_t>(byteCount / size.height), bytes,
                                       byteCount, size, ImageRect{});
}

std::string ImageProcessor::createImageProsessName(const ImagePreProcessSetting& pre,
                                                   const ImageProcessSetting& s) const {
    std::string name;
    const auto append = [&name](const char* part) {
        // The slash goes in only between parts, so the name neither starts nor ends with one.
        if (!name.empty()) {
            name += '/';
        }
        name += part;
    };
    if (s.needCRP()) {
        append("CRP");
    }
    if (s.needDRP()) {
        // The depth filter is reported as DAP when its mask comes from the analysis. With HRP also
        // on and no contrast filter the name becomes "DAP/HRP".
        append(pre.needDA() ? "DAP" : "DRP");
    }
    if (s.needHRP()) {
        append("HRP");
    }
    if (s.needLRP()) {
        append("LRP");
    }
    // A print without any of these filters still gets a non-empty name.
    return name.empty() ? "x" : name;
}

int ImageProcessor::executeBandHdrPreProcess(const ImageID& id, int imageItemId,
                                             const ImageProcessSetting& s, const ImageData& image,
                                             const BandHdrInfo& band, const ImageSize& printSize,
                                             const Resolution& res) {
    int32_t handleId = getHandleId(id.getId(), imageItemId, ImageProcessingType::HRP);
    // -1 means that this image and placement have no HRP handle yet. An existing one is passed
    // back to the framework and used again.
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
    // Reads and writes handleId: the framework fills in a new handle when it was given -1. The
    // bands need that handle, not an image, so this step returns no picture.
    if (ipl::iplExecuteHdrPrePrint(iplHandle(), *param, *converted, &handleId) !=
        ipl::kIplSuccess) {
        return kFailed;
    }
    // Registered only after success and only when new, so a failed analysis leaves no entry and a
    // reused handle is not entered twice.
    if (isNew) {
        registerHandleId(handleId, id.getId(), imageItemId, ImageProcessingType::HRP);
    }
    return 0;
}

int ImageProcessor::processPrePrintImage(
    const ImagePreProcessSetting& pre, const ImageProcessSetting& s, const ImageSize& printSize,
    const ImageID& id, int imageItemId, const std::shared_ptr<ImageData>& main,
    const std::shared_ptr<ImageData>& reduced, const AdditionalDataList& additionalData,
    const BandHdrInfo& band, const Resolution& res, const ContinueCallback& callback, void* context,
    std::shared_ptr<PrintPreProcessedImages>* out) {
    // The container must already exist: results are added to it, not put in its place.
    if (!out || !*out) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    const IplOperationFactory factory(*this);
    bool bandFlag = false;
    const bool hdr = pre.needHDR(&bandFlag);
    // Pattern printing overrides HDR by bands: the whole main image is treated even when the band
    // flag is set.
    const bool pattern = hdr && pre.isPatternPrint();

    if (pre.needMainImageCache()) {
        if (!main) {
            return kFailed;
        }
        Operations operations;
        if ((hdr && !bandFlag) || pattern) {
            // An 8-bit image is widened to 16 bits in the same run, ahead of HDR; a deeper one
            // goes in as it is.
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
        // Appended after HDR, so the matching works on the HDR result. Whether it is needed is
        // judged from the main image as it came in.
        if (!addColorMatching(factory, s, *main, operations)) {
            return kFailed;
        }
        std::shared_ptr<ImageData> result;
        // With neither HDR nor matching to do the list is empty, result stays null and the main
        // image itself is stored below.
        if (const int code = runOperations(operations, main.get(), &result, go, false)) {
            return code;
        }
        AdditionalDataList copy = additionalData;
        (*out)->addImageData(std::make_shared<PrintPreProcessedCacheImageData>(
            std::make_shared<ImageDataHolder>(result ? result : main, true), std::move(copy),
            PrintPreProcessedImageDataType::MainImageCache));
    } else if (bandFlag && hdr) {
        // The HDR bands need the analysis of the whole (reduced) image.
        if (!reduced) {
            return kFailed;
        }
        // Shares the reduced image unless it has to be widened; the caller's image is not changed
        // either way.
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
        // Leaves its outcome behind the registered handle, which processPrintImage asks for by the
        // same image id and item.
        if (const int code =
                executeBandHdrPreProcess(id, imageItemId, s, *analysed, band, printSize, res)) {
            return code;
        }
    }

    // Independent of the HDR work above: one placement can need both. Here the mask comes from the
    // full main image's depth data, while the DA branch uses the reduced image.
    if (pre.needLUMEQ()) {
        if (!main) {
            return kFailed;
        }
        auto operation =
            factory.createDrpPrePrintOperation(additionalData, printSize, id, imageItemId, *main);
        if (!operation) {
            return kFailed;
        }
        const auto depth = depthImageBytes(additionalData);
        // The operation runs over the depth bytes, not the photo. The main image lends only its
        // size and colour profile; without depth bytes the data is null and the row length 0.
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
        // Matching comes before the mask operation in the same run, so the analysis sees matched
        // colours.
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
    // Also reached when nothing was needed, in which case the container is left as it was.
    return 0;
}

int ImageProcessor::processPrintImage(const ImagePreProcessSetting& pre,
                                      const ImageProcessSetting& s, const ImageID& id,
                                      int imageItemId, const std::shared_ptr<ImageData>& mask,
                                      const std::shared_ptr<ImageData>& bandImage,
                                      const ImageRect& bandRect, const ImageSize& fullSize,
                                      const ImageRect& validRect, const ContinueCallback& callback,
                                      void* context, const std::shared_ptr<ImageDataCalc>& calc,
                                      const void* drpInfo, const BandHdrInfo& band,
                                      const Resolution& res, std::shared_ptr<ImageData>* out) {
    // The mask is not checked here because only the depth filters use it.
    if (!out || !bandImage || !calc) {
        return kFailed;
    }
    const ProcessContinue go{callback, context};
    IplOperationFactory factory(*this);
    std::shared_ptr<ImageData> current = bandImage;

    bool bandFlag = false;
    // HDR by bands is left out for pattern prints, whose main image had HDR applied before
    // printing; repeating it would apply it twice.
    if (pre.needHDR(&bandFlag) && bandFlag && !pre.isPatternPrint()) {
        // The HDR result is cropped to this rectangle afterwards, so an empty one leaves nothing
        // to print.
        if (validRect.isZero()) {
            return kFailed;
        }
        Operations operations;
        if (current->imageDataSpec().bitDepth == BitDepth::Bits8) {
            operations.push_back(factory.createBitConvertOperation(ipl::kIplDepth16));
        }
        // Relies on the handle registered by executeBandHdrPreProcess, so the whole-image step
        // must have succeeded for this id and item before its first band.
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
        // The list held at least the HDR operation, so a successful run has set result. Cropping
        // now means that matching, adjustment and filter all work on the valid area only.
        current = result->cropImage(validRect);
        if (!current) {
            return kFailed;
        }
    }

    Operations operations;
    // The prepared main image is already matched; matching its bands again would convert the
    // colours twice.
    if (!pre.needMainImageCache() && !addColorMatching(factory, s, *current, operations)) {
        return kFailed;
    }
    // The curves' anchors and the converted mask live until the run has ended.
    AnchorPointBuff master, red, green, blue, gray;
    std::shared_ptr<ipl::IplOperation> adjustment;
    if (s.needColorAdjustment()) {
        adjustment = factory.createColorAdjustmentOperation(s, *current, &master, &red, &green,
                                                            &blue, &gray);
        if (!adjustment) {
            return kFailed;
        }
        // Copied into the list, not moved, because the retry below needs the same pointer to find
        // and remove it.
        operations.push_back(adjustment);
    }
    std::unique_ptr<ipl::IplImage> convertedMask;
    std::shared_ptr<ipl::IplOperation> filter;
    // Depth goes ahead of contrast: CRP is considered only when neither mask is in use, so a band
    // gets one of these filters at most.
    if (pre.needLUMEQ() || pre.needDA()) {
        convertedMask = IPLParamConverter::convertImageData(mask.get());
        if (!convertedMask) {
            return kFailed;
        }
        // Both variants take the converted mask; only LUMEQ also gets drpInfo, while the analysis
        // variant passes null in its place.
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
    // Appended last, so the filter works on matched and adjusted colours.
    if (filter) {
        operations.push_back(std::move(filter));
    }
    std::shared_ptr<ImageData> result;
    int code = runOperations(operations, current.get(), &result, go, true);
    // A stop is not retried, or a cancelled print would start over. Without an adjustment a second
    // run would be identical, so the code is returned as it is.
    if (code != 0 && code != kStopped && adjustment) {
        // Corrections the adjustment refuses or cannot make print the photo
        // as its preview shows it, without them, instead of failing the
        // band (which would take the photo off the page). When the band
        // still fails, the adjustment was not the cause.
        std::erase(operations, adjustment);
        // Starts again from the same current image, which the failed run left alone. If the
        // adjustment was the only operation, the list is now empty: the run returns 0 with no
        // result and the band goes out as it came in.
        code = runOperations(operations, current.get(), &result, go, true);
    }
    if (code != 0) {
        return code;
    }
    *out = result ? result : current;
    // Reached only for a band that succeeded. The name comes from the settings, so it still lists
    // the filters that were asked for after a retry without adjustment.
    common::GAManager::instance().setParamString(common::PARAMETER_EVENT_NAME_PRINTSETTING,
                                                 common::PARAMETER_KEY_IMAGEPROCCESING,
                                                 createImageProsessName(pre, s));
    return 0;
}

} // namespace qmk::model
