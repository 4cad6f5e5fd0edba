// The recipes of thumbnails, previews, HRP previews and prints.
#include "qmk/image/ImageProcessSetting.h"

#include "qmk/common/Environment.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/PrinterAppFilter.h"
#include "qmk/mediator/OtherSettingData.h"

namespace qmk::model {

namespace {

// Turns the user's adjustments into a recipe for one rendering: which steps run and with which
// profile and intent. The factory chooses the class by rendering mode, and each class answers the
// same questions for its own use; the image processor asks them step by step. The base constructor
// takes over the colour management, corrections and other settings that the answers are drawn
// from. For cached images, isSameCache compares two recipes stage by stage, so a stage may be
// reused only when everything that shaped it agrees.
std::shared_ptr<OtherSettingData> cloneOrNew(const std::shared_ptr<OtherSettingData>& other) {
    return other ? other->cloneOtherSettingData() : OtherSettingData::create();
}

// Intent of the colour matching step in colour modes 1 to 3.
RenderingIntent intentOutsideIcc(ColorModeID mode, ColorFormat format) {
    // Gray and CMYK without a colour mode are only being brought to RGB, so they get the
    // colorimetric intent. The same CMYK image in another mode outside ICC gets Perceptual.
    if (mode == ColorModeID::NoColorMode &&
        (format == ColorFormat::Gray || format == ColorFormat::CMYK)) {
        return RenderingIntent::RelativeColorimetric;
    }
    return RenderingIntent::Perceptual;
}

// Shared by the preview and print recipes. A preview passes its soft-proof state with print false;
// a print passes softProof false with print true.
std::string printProfilePath(const ImageProcessSetting& setting, ColorFormat format, bool softProof,
                             bool print) {
    std::string path;
    ColorProfileUtils::getPrintProfilePath(setting.colorMode(), softProof,
                                           setting.printerProfilePath(), format, print, &path);
    return path;
}

} // namespace

ColorProfileParam ColorProfileParam::createToRGBParam(ColorFormat format) {
    std::string path;
    // CMYK goes to Adobe RGB and Gray to sRGB. Other formats keep an empty path, so callers ask
    // needColorMatching first, which is false for an RGB thumbnail.
    if (format == ColorFormat::CMYK) {
        path = ColorProfileUtils::adobeRGBProfilePath();
    } else if (format == ColorFormat::Gray) {
        path = ColorProfileUtils::sRGBProfilePath();
    }
    return {std::move(path), RenderingIntent::RelativeColorimetric, false};
}

// cloneOrNew supplies other settings even when the adjustment has none, because the getters
// dereference them without a test. The system profile path is read once here, so a recipe keeps
// its answer if the system setting changes later, and a newer recipe will then compare as
// different.
ImageProcessSetting::ImageProcessSetting(RenderingMode mode, const ImageAdjustSetting& adjust)
    : mode_(mode)
    , otherSettings_(cloneOrNew(adjust.otherSettingData()))
    , systemProfilePath_(ColorProfileUtils::systemProfilePath()) {
    // Parts the adjustment does not have leave the members at their defaults.
    if (const auto colorManagement = adjust.colorManagement()) {
        colorManagement_ = *colorManagement;
    }
    if (const auto corrections = adjust.correctionSettings()) {
        corrections_ = *corrections;
    }
}

ImageProcessSetting::~ImageProcessSetting() = default;

LRPSettingID ImageProcessSetting::lrpEffect() const {
    return colorManagement_.getCurrentLrpSettingID();
}

void ImageProcessSetting::setHRPState(const HRPState&) {}

// Nothing to cancel by default; the print recipe overrides this to fall back from depth to
// contrast.
void ImageProcessSetting::cancelDRP() {}

bool ImageProcessSetting::getIsZoomScale() const {
    return false;
}

bool ImageProcessSetting::isHighResolution() const {
    return otherSettings_->isShowUsingHightDefinition();
}

ColorModeID ImageProcessSetting::colorMode() const {
    const auto mode = colorManagement_.getCurrentColorMode();
    // A missing mode reads as NoColorMode, so callers need no null test.
    return mode ? mode->getId() : ColorModeID::NoColorMode;
}

void ImageProcessSetting::getMonitorProfile(std::string* path, std::shared_ptr<uint8_t[]>*,
                                            uint64_t*) const {
    // The path is the only output written; the other two arguments are ignored, and callers pass
    // null for them.
    if (!path) {
        return;
    }
    // These numbers are the ones convertDisplayColorMachingMode returns, so the two switches must
    // be changed together.
    switch (displayColorMatchingMode()) {
    case 0:
        *path = systemProfilePath_;
        break;
    case 1:
        *path = ColorProfileUtils::adobeRGBProfilePath();
        break;
    case 2:
        *path = ColorProfileUtils::sRGBProfilePath();
        break;
    case 3:
        *path = otherSettings_->selectMonitorProfilePath(Environment::pluginAppType());
        break;
    case 4:
        *path = OtherSettingData::rwlMonitorProfilePath();
        break;
    // An unknown mode leaves the string as it was. Callers pass an empty one, which the image
    // processor takes to mean no display matching.
    default:
        break;
    }
}

DisplayColorMatchingMode
ImageProcessSetting::convertDisplayColorMachingMode(DisplayColorMatchingType type) {
    // The returned number selects the profile in getMonitorProfile. MonitorProfile, for example,
    // gives 3, which there picks the monitor profile selected for the plug-in application.
    switch (type) {
    case DisplayColorMatchingType::SRGB:
        return 2;
    case DisplayColorMatchingType::AdobeRGB:
        return 1;
    case DisplayColorMatchingType::OSSettings:
        return 0;
    case DisplayColorMatchingType::MonitorProfile:
        return 3;
    case DisplayColorMatchingType::Auto:
        return 4;
    }
    // A value outside the enumeration falls back to the system profile.
    return 0;
}

bool ImageProcessSetting::isReflectColorAdjustInPreview() const {
    return otherSettings_->isReflectColorAdjustInPreview();
}

uint32_t ImageProcessSetting::imageMode() const {
    switch (mode_) {
    case RenderingMode::Print:
        return 3;
    case RenderingMode::MainPreview:
    case RenderingMode::HRPPreview:
        // The high-definition setting raises these two previews from 1 to 2. MainPreviewNormal
        // stays at 1 whatever that setting says.
        return isHighResolution() ? 2 : 1;
    case RenderingMode::MainPreviewNormal:
        return 1;
    case RenderingMode::Thumbnail:
        break;
    }
    return 0;
}

uint32_t ImageProcessSetting::developMode() const {
    // Thumbnails, and mode values outside 0 to 4, have no develop steps.
    if (mode_ == RenderingMode::Thumbnail || static_cast<int32_t>(mode_) > 4 ||
        static_cast<int32_t>(mode_) < 0) {
        return 0;
    }
    // Two independent bits: HRP alone gives 1, DRP alone gives 2 and both together give 3.
    return (needHRP() ? 1u : 0u) + (needDRP() ? 2u : 0u);
}

bool ImageProcessSetting::sameDisplayMatching(const ImageProcessSetting& other) const {
    // Equal modes are not enough: two recipes in mode 3 can still name different monitor profiles,
    // so the paths are compared as well.
    if (displayColorMatchingMode() != other.displayColorMatchingMode()) {
        return false;
    }
    std::string mine;
    std::string theirs;
    getMonitorProfile(&mine, nullptr, nullptr);
    other.getMonitorProfile(&theirs, nullptr, nullptr);
    // Only the paths are compared. A profile file replaced under the same name still counts as the
    // same.
    return mine == theirs;
}

// ---- thumbnail -----------------------------------------------------------------------

ThumbnailImageProcessSetting::ThumbnailImageProcessSetting(const ImageAdjustSetting& adjust)
    : ImageProcessSetting(RenderingMode::Thumbnail, adjust) {}

bool ThumbnailImageProcessSetting::needColorMatching(ColorFormat format) const {
    // The colour mode plays no part in a thumbnail: an RGB image is taken as it is, and other
    // formats are brought to RGB.
    return format != ColorFormat::RGB;
}

ColorProfileParam ThumbnailImageProcessSetting::colorMatchingParam(ColorFormat format) const {
    return ColorProfileParam::createToRGBParam(format);
}

bool ThumbnailImageProcessSetting::needDisplayColorMatching() const {
    // When the setting limits display matching to the preview, thumbnails go without it.
    return !otherSettingData()->useOnlyApplyPreview();
}

DisplayColorMatchingMode ThumbnailImageProcessSetting::displayColorMatchingMode() const {
    return convertDisplayColorMachingMode(
        otherSettingData()->currentMatchingType(Environment::pluginAppType()));
}

bool ThumbnailImageProcessSetting::isSameCache(CacheType type,
                                               const ImageProcessSetting& other) const {
    // Images of different cache groups are never shared, whatever the stage.
    if (cacheGroup() != other.cacheGroup()) {
        return false;
    }
    switch (type) {
    case CacheType::Stage1:
        // The first stage depends on the image's format alone, since createToRGBParam reads no
        // user setting. Any thumbnail recipe of the group can therefore use it.
        return true;
    case CacheType::Stage2:
        if (needDisplayColorMatching() != other.needDisplayColorMatching()) {
            return false;
        }
        // Both recipes agree by now on whether to match. If neither does, the display profile
        // cannot have affected the image and is not compared.
        return !needDisplayColorMatching() || sameDisplayMatching(other);
    default:
        // Thumbnail processing files only the first two stages, so other types never match.
        return false;
    }
}

// ---- main preview --------------------------------------------------------------------

MainPreviewImageProcessSetting::MainPreviewImageProcessSetting(RenderingMode mode,
                                                               const ImageAdjustSetting& adjust,
                                                               const ImageSetting& image,
                                                               bool hrpAvailable)
    : ImageProcessSetting(mode, adjust)
    , softProof_(colorManagement().getIsSoftProofing())
    , lrp_(colorManagement().getCurrentIsLRP())
    , hrpFilter_(image.filterState(kImageFilterHRP))
    , hrpAvailable_(hrpAvailable) {}

bool MainPreviewImageProcessSetting::needColorMatching(ColorFormat format) const {
    // Only an RGB image with no colour mode can skip matching; any colour mode needs it even for
    // RGB.
    return format != ColorFormat::RGB || colorMode() != ColorModeID::NoColorMode;
}

ColorProfileParam MainPreviewImageProcessSetting::colorMatchingParam(ColorFormat format) const {
    const ColorModeID mode = colorMode();
    RenderingIntent intent = RenderingIntent::Perceptual;
    if (mode == ColorModeID::ICCProfile) {
        // The printer's intent matters only while its output is being simulated; without soft
        // proofing the preview is matched with Perceptual.
        intent = needSoftProof() ? printerProfileRenderingIntent() : RenderingIntent::Perceptual;
    } else {
        intent = intentOutsideIcc(mode, format);
    }
    return {printProfilePath(*this, format, needSoftProof(), false), intent,
            needBlackPointCompensation()};
}

bool MainPreviewImageProcessSetting::needBlackPointCompensation() const {
    // The printer setting is ignored outside the ICC colour mode.
    return isUseICCProfileColorMode() && printerProfileBlackPointCompensation();
}

bool MainPreviewImageProcessSetting::needColorAdjustment() const {
    if (isReflectColorAdjustInPreview()) {
        return true;
    }
    // A monochrome mode needs the adjustment step even when corrections are not to be shown.
    // needApplyColorAdjustmentParam then stays false, which keeps the two cases apart.
    const auto mode = colorManagement().getCurrentColorMode();
    return mode && mode->getIsMonochrome();
}

bool MainPreviewImageProcessSetting::needApplyColorAdjustmentParam() const {
    return isReflectColorAdjustInPreview();
}

DisplayColorMatchingMode MainPreviewImageProcessSetting::displayColorMatchingMode() const {
    return convertDisplayColorMachingMode(
        otherSettingData()->currentMatchingType(Environment::pluginAppType()));
}

bool MainPreviewImageProcessSetting::needHRP() const {
    // The filter on the image has no effect outside the ICC colour mode.
    return hrpFilter_ && isUseICCProfileColorMode();
}

bool MainPreviewImageProcessSetting::needLRP() const {
    return lrp_ && isUseICCProfileColorMode();
}

bool MainPreviewImageProcessSetting::check0(const ImageProcessSetting& other) const {
    if (needHRP() != other.needHRP() || needLRP() != other.needLRP()) {
        return false;
    }
    // The LRP effect is compared only when LRP is on. Both sides agree on that by now, so testing
    // either one is enough.
    return !other.needLRP() || lrpEffect() == other.lrpEffect();
}

bool MainPreviewImageProcessSetting::check1(const ImageProcessSetting& other) const {
    if (!check0(other)) {
        return false;
    }
    // Black point compensation counts at this stage only where HRP is available; otherwise a
    // change to it leaves the first stage reusable.
    return !hrpAvailable_ || isBlackPointCompensation() == other.isBlackPointCompensation();
}

bool MainPreviewImageProcessSetting::check2(const ImageProcessSetting& other) const {
    if (needSoftProof() != other.needSoftProof() || colorMode() != other.colorMode()) {
        return false;
    }
    // Without soft proofing, or outside ICC mode, colorMatchingParam takes neither the printer's
    // intent nor anything else compared below, so a changed printer setting does not discard the
    // image.
    if (!needSoftProof() || colorMode() != ColorModeID::ICCProfile) {
        return true;
    }
    return printerProfilePath() == other.printerProfilePath() &&
           printerProfileRenderingIntent() == other.printerProfileRenderingIntent() &&
           needBlackPointCompensation() == other.needBlackPointCompensation();
}

bool MainPreviewImageProcessSetting::check3(const ImageProcessSetting& other) const {
    // Corrections are compared even when they are not shown in the preview, so a changed
    // correction discards the last stage in any case.
    if (needApplyColorAdjustmentParam() != other.needApplyColorAdjustmentParam() ||
        !correctionSettings().isEqual(other.correctionSettings()) ||
        needDisplayColorMatching() != other.needDisplayColorMatching()) {
        return false;
    }
    // Without display matching the monitor profile cannot have shaped the image, and the
    // comparison ends here.
    if (!needDisplayColorMatching()) {
        return true;
    }
    if (!sameDisplayMatching(other)) {
        return false;
    }
    return !hrpAvailable_ || isBlackPointCompensation() == other.isBlackPointCompensation();
}

bool MainPreviewImageProcessSetting::isSameCache(CacheType type,
                                                 const ImageProcessSetting& other) const {
    if (cacheGroup() != other.cacheGroup()) {
        return false;
    }
    // Later stages are built from earlier ones, so their checks add up. When only the monitor
    // profile changes, check3 fails but check1 and check2 hold: the second stage is reused, and
    // only colour adjustment and display matching run again.
    switch (type) {
    case CacheType::Loaded:
        // A merely loaded image is never matched through the recipes.
        return false;
    case CacheType::Stage0:
        return check0(other);
    case CacheType::Stage1:
        return check1(other);
    case CacheType::Stage2:
        return check1(other) && check2(other);
    case CacheType::Stage3:
        return check1(other) && check2(other) && check3(other);
    }
    return false;
}

// ---- print ---------------------------------------------------------------------------

PrintImageProcessSetting::PrintImageProcessSetting(const ImageAdjustSetting& adjust,
                                                   const ImageSetting& image, bool hrpAvailable,
                                                   BitDepth depth)
    : ImageProcessSetting(RenderingMode::Print, adjust)
    , crpFilter_(image.filterState(kImageFilterContrastReproduction))
    , drpFilter_(image.filterState(kImageFilterDepthReproduction))
    , lrp_(colorManagement().getCurrentIsLRP())
    , hrpFilter_(image.filterState(kImageFilterHRP))
    , appFilter_(PrinterAppFilter::isApplied())
    , hrpAvailable_(hrpAvailable)
    , depth_(depth) {}

bool PrintImageProcessSetting::needColorMatching(ColorFormat format) const {
    return format != ColorFormat::RGB || colorMode() != ColorModeID::NoColorMode;
}

ColorProfileParam PrintImageProcessSetting::colorMatchingParam(ColorFormat format) const {
    const ColorModeID mode = colorMode();
    // A print takes the printer's intent directly in ICC mode; unlike the preview, it has no
    // soft-proof condition.
    const RenderingIntent intent = mode == ColorModeID::ICCProfile ? printerProfileRenderingIntent()
                                                                   : intentOutsideIcc(mode, format);
    return {printProfilePath(*this, format, false, true), intent, needBlackPointCompensation()};
}

bool PrintImageProcessSetting::needBlackPointCompensation() const {
    return isUseICCProfileColorMode() && printerProfileBlackPointCompensation();
}

bool PrintImageProcessSetting::needHRP() const {
    return hrpFilter_ && isUseICCProfileColorMode();
}

bool PrintImageProcessSetting::needLRP() const {
    return lrp_ && isUseICCProfileColorMode();
}

void PrintImageProcessSetting::cancelDRP() {
    // Contrast replaces depth only where depth was on, so an image without the depth filter keeps
    // its contrast state. A second call changes nothing.
    if (drpFilter_) {
        drpFilter_ = false;
        crpFilter_ = true;
    }
}

// ---- HRP preview ---------------------------------------------------------------------

HRPPreviewImageProcessSetting::HRPPreviewImageProcessSetting(const ImageAdjustSetting& adjust)
    : ImageProcessSetting(RenderingMode::HRPPreview, adjust) {}

ColorProfileParam HRPPreviewImageProcessSetting::colorMatchingParam(ColorFormat) const {
    // Matches straight to the chosen printer profile whatever the image's format, so the format
    // argument is not used.
    return {printerProfilePath(), printerProfileRenderingIntent(), needBlackPointCompensation()};
}

DisplayColorMatchingMode HRPPreviewImageProcessSetting::displayColorMatchingMode() const {
    // Reads the RWL matching type, where the other previews go by the plug-in application type.
    return convertDisplayColorMachingMode(otherSettingData()->currentMatchingTypeRWL());
}

// ---- factory -------------------------------------------------------------------------

std::shared_ptr<ImageProcessSetting> ImageProcessSettingFactory::createSetting(
    RenderingMode mode, const ImageAdjustSetting& adjust, const ImageSetting& image,
    IImageProcessSettingDelegate* delegate, bool hrpAvailable, BitDepth depth) {
    std::shared_ptr<ImageProcessSetting> setting;
    switch (mode) {
    case RenderingMode::HRPPreview:
        setting = std::make_shared<HRPPreviewImageProcessSetting>(adjust);
        break;
    case RenderingMode::Print:
        // The print recipe is the only one here that takes the bit depth.
        setting = std::make_shared<PrintImageProcessSetting>(adjust, image, hrpAvailable, depth);
        break;
    case RenderingMode::Thumbnail:
        setting = std::make_shared<ThumbnailImageProcessSetting>(adjust);
        break;
    // Both main preview modes arrive here, as does any unlisted value. The mode is passed on
    // because imageMode tells them apart later.
    default:
        setting =
            std::make_shared<MainPreviewImageProcessSetting>(mode, adjust, image, hrpAvailable);
        break;
    }
    // Set on all kinds alike, after construction, so the constructors cannot rely on the delegate.
    setting->setDelegate(delegate);
    return setting;
}

} // namespace qmk::model
