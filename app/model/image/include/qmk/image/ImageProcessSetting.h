// The frozen recipe of one image request: a snapshot of the colour
// management, the other settings and the corrections taken when a thumbnail,
// preview, HRP preview or print image is asked for. It decides every
// processing step (colour matching with its profile and intent, colour
// adjustment, HDR, LRP, depth and contrast reproduction, display matching,
// bit depth) and whether a cached stage made under another recipe can be
// reused. Only cancelDRP and setHRPState change a recipe after creation.
#pragma once

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/HRPState.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/image/RenderingMode.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class OtherSettingData;

// The stages of a preview: 0 the image as loaded, 1 the 0th cached stage
// ... 4 the 3rd.
enum class CacheType : int32_t {
    Loaded = 0,
    Stage0 = 1,
    Stage1 = 2,
    Stage2 = 3,
    Stage3 = 4,
};

// The display colour matching of a request: 0 the system's display profile,
// 1 Adobe RGB, 2 sRGB, 3 the chosen monitor profile, 4 the one the
// RAW-development application handed over; kNoDisplayColorMatching none.
using DisplayColorMatchingMode = uint32_t;
inline constexpr DisplayColorMatchingMode kNoDisplayColorMatching = 0xFFFFFFFFu;

// The target of a colour matching step.
class ColorProfileParam {
public:
    ColorProfileParam(std::string profilePath, RenderingIntent intent, bool blackPointCompensation)
        : profilePath_(std::move(profilePath))
        , intent_(intent)
        , blackPointCompensation_(blackPointCompensation) {}

    // Adobe RGB for CMYK, sRGB for gray, no path for RGB; relative
    // colorimetric, no black point compensation.
    static ColorProfileParam createToRGBParam(ColorFormat format);

    const std::string& getProfilePath() const { return profilePath_; }
    RenderingIntent getRenderingIntent() const { return intent_; }
    bool getBlackPointCompensation() const { return blackPointCompensation_; }

private:
    std::string profilePath_;
    RenderingIntent intent_;
    bool blackPointCompensation_;
};

// The layout mode behind a request; kept, never asked.
class IImageProcessSettingDelegate {
public:
    virtual ~IImageProcessSettingDelegate() = default;
};

class ImageProcessSetting {
public:
    virtual ~ImageProcessSetting();

    virtual bool needColorMatching(ColorFormat format) const = 0;
    virtual ColorProfileParam colorMatchingParam(ColorFormat format) const = 0;
    virtual bool needBlackPointCompensation() const = 0;
    virtual bool needSoftProof() const = 0;
    virtual bool needColorAdjustment() const = 0;
    virtual bool needApplyColorAdjustmentParam() const = 0;
    virtual bool needDisplayColorMatching() const = 0;
    virtual DisplayColorMatchingMode displayColorMatchingMode() const = 0;
    virtual bool needHRP() const = 0;
    virtual bool needDRP() const = 0;
    virtual bool needCRP() const = 0;
    virtual bool needLRP() const = 0;
    virtual bool needPreProcess() const = 0;
    // The colour management's LRP level.
    virtual LRPSettingID lrpEffect() const;
    // Ignored except by the HRP preview.
    virtual void setHRPState(const HRPState& state);
    // Turns a depth request into a contrast one (print only).
    virtual void cancelDRP();
    virtual BitDepth outputBitDepth() const = 0;
    virtual bool isPrint() const = 0;
    virtual bool getIsZoomScale() const;
    virtual int32_t cacheGroup() const = 0;
    // Asked by a cached entry's recipe with the new request's recipe as other.
    virtual bool isSameCache(CacheType type, const ImageProcessSetting& other) const = 0;
    virtual bool isBlackPointCompensation() const = 0;
    // Every kind answers; the base answer is the high-definition preference.
    virtual bool isHighResolution() const = 0;

    void setDelegate(IImageProcessSettingDelegate* delegate) { delegate_ = delegate; }
    RenderingMode renderingMode() const { return mode_; }
    // The current colour mode's id; no colour mode (2) when there is none.
    ColorModeID colorMode() const;
    bool isUseICCProfileColorMode() const { return colorMode() == ColorModeID::ICCProfile; }
    std::string printerProfilePath() const { return colorManagement_.currentProfileFilePath(); }
    RenderingIntent printerProfileRenderingIntent() const {
        return colorManagement_.currentMatchingMethod();
    }
    bool printerProfileBlackPointCompensation() const {
        return colorManagement_.getIsUsingBlackPointCompensation();
    }
    bool needBitConvert(BitDepth depth) const { return outputBitDepth() != depth; }
    ColorFormat outputColorFormat() const { return ColorFormat::RGB; }
    // The display profile path for displayColorMatchingMode; a mode outside
    // 0..4 leaves *path as it is. The byte outputs are never written.
    void getMonitorProfile(std::string* path, std::shared_ptr<uint8_t[]>* bytes,
                           uint64_t* size) const;
    // sRGB -> 2, Adobe RGB -> 1, the system's setting -> 0, monitor profile
    // -> 3, automatic -> 4; anything else -> 0.
    static DisplayColorMatchingMode convertDisplayColorMachingMode(DisplayColorMatchingType type);
    bool isReflectColorAdjustInPreview() const;
    // The image mode for the loader: print 3; main and HRP previews 2 at high
    // resolution, else 1; the second main preview 1; thumbnails 0.
    uint32_t imageMode() const;
    // needHRP plus 2 for needDRP, for every mode but thumbnails.
    uint32_t developMode() const;

    const ColorManagement& colorManagement() const { return colorManagement_; }
    const CorrectionSettings& correctionSettings() const { return corrections_; }
    const std::shared_ptr<OtherSettingData>& otherSettingData() const { return otherSettings_; }

protected:
    ImageProcessSetting(RenderingMode mode, const ImageAdjustSetting& adjust);
    ImageProcessSetting(const ImageProcessSetting&) = delete;
    ImageProcessSetting& operator=(const ImageProcessSetting&) = delete;

    bool sameDisplayMatching(const ImageProcessSetting& other) const;

private:
    IImageProcessSettingDelegate* delegate_ = nullptr;
    RenderingMode mode_;
    ColorManagement colorManagement_;
    std::shared_ptr<OtherSettingData> otherSettings_;
    CorrectionSettings corrections_;
    std::string systemProfilePath_;
};

class ThumbnailImageProcessSetting : public ImageProcessSetting {
public:
    explicit ThumbnailImageProcessSetting(const ImageAdjustSetting& adjust);

    bool needColorMatching(ColorFormat format) const override;
    ColorProfileParam colorMatchingParam(ColorFormat format) const override;
    bool needBlackPointCompensation() const override { return false; }
    bool needSoftProof() const override { return false; }
    bool needColorAdjustment() const override { return false; }
    bool needApplyColorAdjustmentParam() const override { return false; }
    bool needDisplayColorMatching() const override;
    DisplayColorMatchingMode displayColorMatchingMode() const override;
    bool needHRP() const override { return false; }
    bool needDRP() const override { return false; }
    bool needCRP() const override { return false; }
    bool needLRP() const override { return false; }
    bool needPreProcess() const override { return false; }
    BitDepth outputBitDepth() const override { return BitDepth::Bits8; }
    bool isPrint() const override { return false; }
    int32_t cacheGroup() const override { return 0; }
    bool isSameCache(CacheType type, const ImageProcessSetting& other) const override;
    bool isBlackPointCompensation() const override { return false; }
    bool isHighResolution() const override { return ImageProcessSetting::isHighResolution(); }
};

class MainPreviewImageProcessSetting : public ImageProcessSetting {
public:
    MainPreviewImageProcessSetting(RenderingMode mode, const ImageAdjustSetting& adjust,
                                   const ImageSetting& image, bool hrpAvailable);

    bool needColorMatching(ColorFormat format) const override;
    ColorProfileParam colorMatchingParam(ColorFormat format) const override;
    bool needBlackPointCompensation() const override;
    bool needSoftProof() const override { return softProof_; }
    bool needColorAdjustment() const override;
    bool needApplyColorAdjustmentParam() const override;
    bool needDisplayColorMatching() const override { return true; }
    DisplayColorMatchingMode displayColorMatchingMode() const override;
    bool needHRP() const override;
    bool needDRP() const override { return false; }
    bool needCRP() const override { return false; }
    bool needLRP() const override;
    bool needPreProcess() const override { return needHRP(); }
    BitDepth outputBitDepth() const override { return BitDepth::Bits8; }
    bool isPrint() const override { return false; }
    int32_t cacheGroup() const override { return 1; }
    bool isSameCache(CacheType type, const ImageProcessSetting& other) const override;
    bool isBlackPointCompensation() const override {
        return printerProfileBlackPointCompensation();
    }
    bool isHighResolution() const override { return ImageProcessSetting::isHighResolution(); }

private:
    bool check0(const ImageProcessSetting& other) const;
    bool check1(const ImageProcessSetting& other) const;
    bool check2(const ImageProcessSetting& other) const;
    bool check3(const ImageProcessSetting& other) const;

    bool softProof_;
    bool lrp_;
    bool hrpFilter_;
    bool hrpAvailable_;
};

class PrintImageProcessSetting : public ImageProcessSetting {
public:
    PrintImageProcessSetting(const ImageAdjustSetting& adjust, const ImageSetting& image,
                             bool hrpAvailable, BitDepth depth);

    bool needColorMatching(ColorFormat format) const override;
    ColorProfileParam colorMatchingParam(ColorFormat format) const override;
    bool needBlackPointCompensation() const override;
    bool needSoftProof() const override { return false; }
    bool needColorAdjustment() const override { return true; }
    bool needApplyColorAdjustmentParam() const override { return true; }
    bool needDisplayColorMatching() const override { return false; }
    DisplayColorMatchingMode displayColorMatchingMode() const override {
        return kNoDisplayColorMatching;
    }
    bool needHRP() const override;
    bool needDRP() const override { return drpFilter_ && appFilter_; }
    bool needCRP() const override { return crpFilter_ && appFilter_; }
    bool needLRP() const override;
    bool needPreProcess() const override { return needHRP(); }
    void cancelDRP() override;
    BitDepth outputBitDepth() const override { return depth_; }
    bool isPrint() const override { return true; }
    bool getIsZoomScale() const override { return needDRP() || needCRP(); }
    int32_t cacheGroup() const override { return 2; }
    bool isSameCache(CacheType, const ImageProcessSetting&) const override { return false; }
    bool isBlackPointCompensation() const override {
        return printerProfileBlackPointCompensation();
    }
    bool isHighResolution() const override { return ImageProcessSetting::isHighResolution(); }

private:
    bool crpFilter_;
    bool drpFilter_;
    bool lrp_;
    bool hrpFilter_;
    bool appFilter_;
    bool hrpAvailable_;
    BitDepth depth_;
};

class HRPPreviewImageProcessSetting : public ImageProcessSetting {
public:
    explicit HRPPreviewImageProcessSetting(const ImageAdjustSetting& adjust);

    bool needColorMatching(ColorFormat) const override { return true; }
    ColorProfileParam colorMatchingParam(ColorFormat format) const override;
    bool needBlackPointCompensation() const override {
        return printerProfileBlackPointCompensation();
    }
    bool needSoftProof() const override { return true; }
    bool needColorAdjustment() const override { return false; }
    bool needApplyColorAdjustmentParam() const override { return false; }
    bool needDisplayColorMatching() const override { return true; }
    DisplayColorMatchingMode displayColorMatchingMode() const override;
    bool needHRP() const override { return state_.isHRP(); }
    bool needDRP() const override { return false; }
    bool needCRP() const override { return false; }
    bool needLRP() const override { return state_.lrpEffect() != LRPSettingID::None; }
    bool needPreProcess() const override { return needHRP(); }
    LRPSettingID lrpEffect() const override { return state_.lrpEffect(); }
    void setHRPState(const HRPState& state) override { state_ = state; }
    BitDepth outputBitDepth() const override { return BitDepth::Bits8; }
    bool isPrint() const override { return false; }
    int32_t cacheGroup() const override { return 3; }
    bool isSameCache(CacheType, const ImageProcessSetting&) const override { return false; }
    bool isBlackPointCompensation() const override {
        return printerProfileBlackPointCompensation();
    }
    bool isHighResolution() const override { return false; }

private:
    HRPState state_;
};

class ImageProcessSettingFactory {
public:
    // The recipe of the rendering mode from the adjustment's three models;
    // image, hrpAvailable and depth are the image's own switches, whether it
    // can take HDR print and the requested depth (used where the mode needs
    // them).
    static std::shared_ptr<ImageProcessSetting>
    createSetting(RenderingMode mode, const ImageAdjustSetting& adjust, const ImageSetting& image,
                  IImageProcessSettingDelegate* delegate, bool hrpAvailable, BitDepth depth);
};

} // namespace qmk::model
