// The image processor's preview paths and the single steps they share.
#include "qmk/image/ImageProcessor.h"

#include "ipl/IplOperation.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/AnchorPointBuff.h"
#include "qmk/image/CacheImageData.h"
#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageCache.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageProcessScenario.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/IplOperationFactory.h"

#include <exception>
#include <string>

namespace qmk::model {

namespace {

constexpr int kCannotConvert = 2;
constexpr int kFailed = 3;

// The HDR inputs of a preview: the metadata bytes when there are any, else
// the band HDR information.
struct PreviewHdrInput {
    std::shared_ptr<MetaData> metaData;
    BandHdrInfo band;

    explicit PreviewHdrInput(const ImageProcessor::AdditionalDataList& additionalData)
        : metaData(IPLParamConverter::getMetaData(additionalData)) {
        if (metaData && metaData->data()) {
            return;
        }
        metaData.reset();
        for (const auto& entry : additionalData) {
            if (entry && entry->type() == AdditionalDataType::HDR) {
                band = entry->bandHdrInfo();
                break;
            }
        }
    }
    const uint8_t* bytes() const { return metaData ? metaData->data() : nullptr; }
    uint32_t size() const { return metaData ? static_cast<uint32_t>(metaData->dataSize()) : 0; }
};

// A step's result, when there is one, becomes the current image.
void takeResult(std::shared_ptr<ImageData>& result, std::shared_ptr<ImageData>& current) {
    if (result) {
        current = std::move(result);
    }
}

} // namespace

ImageProcessor::~ImageProcessor() = default;

bool ImageProcessor::progressCallback(ipl::IplOperationType, const ipl::IplImage&,
                                      const ProcessContinue& go) const {
    return go.shouldContinue();
}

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
    ImageProcessScenario scenario(iplHandle());
    if (const int code = scenario.addOperation(operation); code != 0) {
        return code;
    }
    return executeScenario(&scenario, in, out, go);
}

int ImageProcessor::runOperations(const Operations& operations, const ImageData* in,
                                  std::shared_ptr<ImageData>* out, const ProcessContinue& go,
                                  bool withCallbacks) {
    out->reset();
    if (operations.empty()) {
        return 0;
    }
    ImageProcessScenario scenario(iplHandle());
    if (withCallbacks) {
        if (const int code = scenario.setCallbackFunction(
                [this](ipl::IplOperationType type) { startedOperation(type); },
                [this](ipl::IplOperationType type) { finishedOperation(type); })) {
            return code;
        }
    }
    for (const auto& operation : operations) {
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
    if (path.empty() || !common::FileSystemUtils::isFileExist(path)) {
        out->reset();
        return 0;
    }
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
    if (!operation) {
        return kFailed;
    }
    return runOperation(*operation, in, out, go);
}

int ImageProcessor::executeHrp(const ImageProcessSetting& setting, const ImageData* in,
                               const uint8_t* metadata, uint32_t metadataSize,
                               const BandHdrInfo& band, std::shared_ptr<ImageData>* out,
                               const Resolution& resolution, const ProcessContinue& go) {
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
    if (source->is2ndCache()) {
        *out = current;
        return 0;
    }
    const auto file = [&](CacheType type) {
        if (cache) {
            cache->add(imageItemId, requestSize, current, additionalData, setting, type, true);
        }
    };
    std::shared_ptr<ImageData> result;
    if (!source->is1stCache()) {
        if (const int code = executeColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
        file(CacheType::Stage1);
    }
    if (setting->needDisplayColorMatching()) {
        if (const int code =
                executeMonitorProfileColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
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
    if (!source->is2ndCache()) {
        if (!source->is1stCache()) {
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
            file(CacheType::Stage1);
        }
        if (const int code = executeColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
        file(CacheType::Stage2);
    }
    if (setting->needColorAdjustment()) {
        if (const int code = executeColorAdjustment(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
    }
    if (setting->needDisplayColorMatching()) {
        if (const int code =
                executeMonitorProfileColorMatching(*setting, current.get(), &result, go)) {
            return code;
        }
        takeResult(result, current);
    }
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

} // namespace qmk::model
