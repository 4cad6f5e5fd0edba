// The whole-image needs of a placed image before printing.
#include "qmk/image/ImagePreProcessSetting.h"

#include "qmk/common/Environment.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"

namespace qmk::model {

// Works out which whole-image steps a placed image needs before printing, from the image's own
// filter states, the colour mode and the flags given at construction. The factory picks the
// subclass by launching application, and callers then ask the need queries, which the pre-print
// and band steps must both follow. The filter-based queries look the image up through the root on
// each call; without an id or an image they answer false. For depth work LUMEQ and DA share one
// filter and split on whether the image has LUMEQ available, so at most one of them applies.
ImagePreProcessSetting::ImagePreProcessSetting(const IImageRootAccessor& root,
                                               std::shared_ptr<ImageID> id, int32_t /*imageItemId*/,
                                               const ColorManagement& colorManagement,
                                               bool patternPrint, bool depthProcessing,
                                               bool lumeqAvailable)
    : root_(root)
    , id_(std::move(id))
    , colorManagement_(colorManagement)
    , patternPrint_(patternPrint)
    , lumeqAvailable_(lumeqAvailable)
    , depthProcessing_(depthProcessing) {}

ImagePreProcessSetting::~ImagePreProcessSetting() = default;

std::shared_ptr<Image> ImagePreProcessSetting::image() const {
    // The lookup is repeated on each call instead of keeping the image, so callers must test the
    // result for null. A null id never reaches the root.
    return id_ ? root_.getImage(*id_) : nullptr;
}

bool ImagePreProcessSetting::needPrintPreProcess() const {
    // Pattern printing alone is enough to make this true. The band flag is not wanted here, hence
    // the null argument.
    return needHDR(nullptr) || needLUMEQ() || needDA() || needMainImageCache();
}

bool ImagePreProcessSetting::needHDR(bool* bandFlag) const {
    // Cleared before the early returns, so the caller may read the flag even when the answer is
    // false. This version writes no other value to it.
    if (bandFlag) {
        *bandFlag = false;
    }
    const auto mode = colorManagement_.getCurrentColorMode();
    // A missing colour mode passes this test: HDR is refused only when a mode is set and it is not
    // ICCProfile.
    if (mode && mode->getId() != ColorModeID::ICCProfile) {
        return false;
    }
    const auto target = image();
    return target && target->imageSetting().filterState(kImageFilterHRP);
}

bool ImagePreProcessSetting::needLUMEQ() const {
    if (!depthProcessing_) {
        return false;
    }
    const auto target = image();
    // Availability is read from the image here, not from lumeqAvailable_; the RWL override adds
    // the flag.
    return target && target->isLUMEQAvailable() &&
           target->imageSetting().filterState(kImageFilterDepthReproduction);
}

bool ImagePreProcessSetting::needDA() const {
    if (!depthProcessing_) {
        return false;
    }
    const auto target = image();
    // The counterpart of needLUMEQ: same filter, opposite availability. An image with the depth
    // filter on but no LUMEQ gets its mask from the analysis instead.
    return target && target->imageSetting().filterState(kImageFilterDepthReproduction) &&
           !target->isLUMEQAvailable();
}

bool ImagePreProcessSetting::needMainImageCache() const {
    // A pattern print works from one fully prepared main image, so its HDR and colour matching are
    // done up front and the band step skips them.
    return patternPrint_;
}

bool ImagePreProcessSetting::needReductionImage() const {
    bool band = false;
    // Called on its own line so that band is filled before it is read below. The reduced image
    // serves the DA mask and the analysis for HDR by bands.
    const bool hdr = needHDR(&band);
    return needDA() || (hdr && band);
}

void ImagePreProcessSetting::setAvairableLUMEQ(bool available) {
    lumeqAvailable_ = available;
}

bool ImagePreProcessSetting::isSame(const ImagePreProcessSetting& other) const {
    // Two null ids count as the same image; a null and a set id do not.
    const bool sameImage = id_ == other.id_ || (id_ && other.id_ && !(*id_ != *other.id_));
    if (!sameImage) {
        return false;
    }
    bool band = false;
    bool otherBand = false;
    // Compares the resulting needs, not the inputs: two settings that differ in depthProcessing_
    // are still the same when the image has no depth filter. Each needHDR call must stay left of
    // the band comparison, which reads what they wrote.
    return needHDR(&band) == other.needHDR(&otherBand) && band == otherBand &&
           needLUMEQ() == other.needLUMEQ() && needDA() == other.needDA();
}

// Starts with LUMEQ flagged as available; setAvairableLUMEQ can withdraw it later, and needLUMEQ
// below then answers false whatever the image says.
RWLPreProcessSetting::RWLPreProcessSetting(const IImageRootAccessor& root,
                                           std::shared_ptr<ImageID> id, int32_t imageItemId,
                                           const ColorManagement& colorManagement,
                                           bool patternPrint, bool depthProcessing)
    : ImagePreProcessSetting(root, std::move(id), imageItemId, colorManagement, patternPrint,
                             depthProcessing, true) {}

bool RWLPreProcessSetting::needHDR(bool* bandFlag) const {
    return ImagePreProcessSetting::needHDR(bandFlag);
}

bool RWLPreProcessSetting::needLUMEQ() const {
    return isLUMEQAvailableFlag() && ImagePreProcessSetting::needLUMEQ();
}

PSPreProcessSetting::PSPreProcessSetting(const IImageRootAccessor& root,
                                         std::shared_ptr<ImageID> id, int32_t imageItemId,
                                         const ColorManagement& colorManagement, bool patternPrint,
                                         bool depthProcessing)
    : ImagePreProcessSetting(root, std::move(id), imageItemId, colorManagement, patternPrint,
                             depthProcessing, false) {}

SinglePreProcessSetting::SinglePreProcessSetting(const IImageRootAccessor& root,
                                                 std::shared_ptr<ImageID> id, int32_t imageItemId,
                                                 const ColorManagement& colorManagement,
                                                 bool patternPrint, bool depthProcessing)
    : ImagePreProcessSetting(root, std::move(id), imageItemId, colorManagement, patternPrint,
                             depthProcessing, false) {}

std::shared_ptr<ImagePreProcessSetting> ImagePreProcessSettingFactory::createPreProcessSetting(
    const IImageRootAccessor& root, std::shared_ptr<ImageID> id, int32_t imageItemId,
    const ColorManagement& colorManagement, bool patternPrint, bool depthProcessing) {
    switch (Environment::launchAppType()) {
    case LaunchAppType::RawDevelopmentHost:
        return std::make_shared<RWLPreProcessSetting>(
            root, std::move(id), imageItemId, colorManagement, patternPrint, depthProcessing);
    case LaunchAppType::LightroomFolder:
    case LaunchAppType::Files:
        return std::make_shared<SinglePreProcessSetting>(
            root, std::move(id), imageItemId, colorManagement, patternPrint, depthProcessing);
    case LaunchAppType::Photoshop:
        return std::make_shared<PSPreProcessSetting>(
            root, std::move(id), imageItemId, colorManagement, patternPrint, depthProcessing);
    }
    // An application type without a case above gets no setting, so callers must check for null.
    return nullptr;
}

} // namespace qmk::model
