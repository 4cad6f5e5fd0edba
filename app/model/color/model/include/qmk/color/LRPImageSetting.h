// The three LRP previews of one image in the HRP correction dialog, one per
// LRP level (normal, middle, high), each rendered with HRP. IsLoadedImage is
// left to the dialog: the requests and their results do not change it.
// Requests still pending when the model goes are cancelled and never answer
// it.
//
// Main thread only.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/Property.h"
#include "qmk/image/IHRPCorrectionCallback.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"

#include <memory>

namespace qmk::model {

class CorrectionPreviewRequests;
class ImageDataCreator;

class LRPImageSettingBase : public Observable {
    QMK_MODEL_BASE(LRPImageSettingBase)
    // LRP level 1.
    QMK_PROPERTY(std::shared_ptr<ImageData>, NormalImage, LRPImageSetting_NormalImage)
    // LRP level 2.
    QMK_PROPERTY(std::shared_ptr<ImageData>, MiddleImage, LRPImageSetting_MiddleImage)
    // LRP level 3.
    QMK_PROPERTY(std::shared_ptr<ImageData>, HighImage, LRPImageSetting_HighImage)
    QMK_PROPERTY(std::shared_ptr<ImageID>, ImageID, LRPImageSetting_ImageID)
    QMK_PROPERTY(bool, IsLoadedImage, LRPImageSetting_IsLoadedImage, false)

public:
    ~LRPImageSettingBase() override = default;
    // Starts rendering the three previews.
    void getImages() { onGetImages(); }

protected:
    virtual void onGetImages() {}
};

class LRPImageSetting : public LRPImageSettingBase, public IHRPCorrectionCallback {
public:
    LRPImageSetting();
    LRPImageSetting(const LRPImageSetting&) = delete;
    LRPImageSetting& operator=(const LRPImageSetting&) = delete;
    // Cancels the requests still pending.
    ~LRPImageSetting() override;

    // An empty model without creator.
    static std::shared_ptr<LRPImageSetting> create();
    // The previews of a copy of id at size pixels; creator may be null.
    static std::shared_ptr<LRPImageSetting>
    create(const ImageID& id, std::shared_ptr<ImageDataCreator> creator, const ImageSize& size);

    // The creator's stop and cancelAll; nothing without creator. The images
    // stay as they are.
    void stopCreateImage();
    void cancelCreateImage();
    // false without creator.
    bool isBusy() const;
    ImageSize getPreviewSize() const { return size_; }

    // The image goes to the level's property; a result of any other level
    // changes nothing.
    void HRPCorrectionFinished(ImResult result, const ImageID& id, bool isHRP, LRPSettingID level,
                               const std::shared_ptr<ImageData>& image, void* userData) override;

protected:
    void onGetImages() override;

private:
    std::unique_ptr<CorrectionPreviewRequests> requests_;
    ImageSize size_;
};

} // namespace qmk::model
