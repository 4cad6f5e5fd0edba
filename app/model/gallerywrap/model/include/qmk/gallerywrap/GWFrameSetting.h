// Every choice that shapes a gallery wrap: the split of the image over
// frames, the frame size, thickness and folding, what the sides show, the
// fold line, the image's quarter turn and the registration marks (mirrored
// with the application's printer marks). Everything but the gallery-wrap
// model reads it through IGWFrameSettingAccessor.
#pragma once

#include "qmk/gallerywrap/GWFrameSettingBase.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/layout/IRegistrationMarksModifier.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>

namespace qmk::model {

class GWFrameSideEffectInfo;
class GWFrameSizeInfo;
class GWFrameThicknessInfo;
class GWImageSplitInfo;
class IGWFrameSizeCalculator;
class ILayoutCategoryAccessor;
class PrinterMarks;
class RegistrationMarks;
class Size;
class Size100mm;

namespace favorite {
class FavoriteInfoData;
}

class GWFrameSetting : public GWFrameSettingBase,
                       public IGWFrameSettingAccessor,
                       public IRegistrationMarksModifier {
public:
    static constexpr int32_t kFoldLineLength_100mm = 1000;
    static constexpr int32_t kFoldLineAreaLength_100mm = 1500;

    static std::shared_ptr<GWFrameSetting> create();

    // Keeps the accessor, mirrors the printer marks and starts the
    // sub-models (the frame size loads the preset and custom sizes).
    void initializeAtStartup(const ILayoutCategoryAccessor& categories,
                             const std::shared_ptr<PrinterMarks>& printerMarks);

    void setCurrentImageSplit(const std::shared_ptr<GWImageSplitInfo>& split);
    void setCurrentFrameSize(const std::shared_ptr<GWFrameSizeInfo>& size);
    void changeCurrentFrameSizeToDefaultFrameSize();
    void setCurrentFrameThickness(const std::shared_ptr<GWFrameThicknessInfo>& thickness);
    // Only for a custom current thickness.
    void setCurrentFrameThickness(int32_t value);
    void setIsUsingFoldingAmount(bool isUsing);
    void setFoldingAmount(int32_t value);
    void setCurrentFrameSideEffect(const std::shared_ptr<GWFrameSideEffectInfo>& effect);

    void setDefault();
    // The defaults, and whether the image-size frame size may be chosen for
    // this image (with force: an image-size current size becomes the default).
    void deserializeToDefault(const Size* imageSize);
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
    // True only when every sub-model took its part; all are applied.
    bool deserializeFavorite(const favorite::FavoriteInfoData& data);

    MQTResult updateIsEnabledBasedOnImageSize(const Size* imageSize, bool force);
    void updateCurrentBasedOnImageSize(const Size& imageBasedSize);
    void updateFrameActualSize(const IGWFrameSizeCalculator& calculator);
    // Not split, and the image (none or 0 x 0 counts as fitting) is at least
    // the minimum and with the wrap's margins at most the maximum frame size.
    bool canApplyCurrentImageSizeToFrameSize(const Size* imageSize) const;

    // IGWFrameSettingAccessor
    const GWImageSplitInfo* getCurrentImageSplitInfo() const override;
    bool getCurrentImageSplitInfo(GWImageSplitType* type, int32_t* rows,
                                  int32_t* columns) const override;
    int32_t getCurrentImageSplitCount() const override;
    std::shared_ptr<GWFrameSizeInfo> currentFrameSize() const override;
    const GWFrameSizeInfo* getCurrentFrameSizeInfo() const override;
    bool getCurrentFrameSizeInfo(GWFrameSizeType* type, Size* size) const override;
    bool isCurrentFrameSizeCustomizing() const override;
    bool isImageRotate90() const override { return getIsImageRotate90(); }
    const GWFrameThicknessInfo* getCurrentFrameThicknessInfo() const override;
    int32_t getCurrentFrameThickness_100mm() const override;
    bool isCurrentFrameThichnessCustomizing() const override;
    bool isUsingFoldingAmount() const override;
    int32_t getFoldingAmountLength_100mm() const override;
    int32_t getActualFoldingAmountLength_100mm() const override;
    const GWFrameSideEffectInfo* getCurrentFrameSideEffectInfo() const override;
    GWFrameSideEffectType getCurrentFrameSideEffectType() const override;
    bool hasFoldLine() const override { return getHasFoldLine(); }
    int32_t getFoldLineLength_100mm() const override { return kFoldLineLength_100mm; }
    int32_t getFoldLineAreaLength_100mm() const override { return kFoldLineAreaLength_100mm; }
    Size getDefaultCustomFrameSize() const override;
    bool checkIsValidCustomFrameSizeName(const std::string& name,
                                         std::string& trimmed) const override;
    const GWFrameSizeInfo* getDefaultFrameSize() const override;
    std::shared_ptr<Size100mm> getFrameActualSize_100mm() const override {
        return GWFrameSettingBase::getFrameActualSize_100mm();
    }
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const override;
    bool getIsUsingRegistrationMarks() const override {
        return GWFrameSettingBase::getIsUsingRegistrationMarks();
    }
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override {
        return GWFrameSettingBase::getRegistrationMarks();
    }

    // IRegistrationMarksModifier
    void updateRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) override {
        setRegistrationMarks(marks);
    }
    void updateIsUsingRegistrationMarks(bool isUsing) override {
        setIsUsingRegistrationMarks(isUsing);
    }

    void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator) override;

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;

private:
    const ILayoutCategoryAccessor* categories_ = nullptr;
};

} // namespace qmk::model
