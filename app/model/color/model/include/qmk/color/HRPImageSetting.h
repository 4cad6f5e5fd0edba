// The HRP preview of one image in the HRP correction dialog: rendered once
// with and once without the HDR print processing. IsLoadedImage is false
// while a request is pending and true once its result is stored (also an
// empty one) or the request was refused. Requests still pending when the
// model goes are cancelled and never answer it.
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

class HRPImageSettingBase : public Observable {
    QMK_MODEL_BASE(HRPImageSettingBase)
    // The preview with HRP.
    QMK_PROPERTY(std::shared_ptr<ImageData>, HrpImage, HRPImageSetting_HrpImage)
    // The preview without HRP.
    QMK_PROPERTY(std::shared_ptr<ImageData>, NormalImage, HRPImageSetting_NormalImage)
    QMK_PROPERTY(std::shared_ptr<ImageID>, ImageID, HRPImageSetting_ImageID)
    // No preview request is pending.
    QMK_PROPERTY(bool, IsLoadedImage, HRPImageSetting_IsLoadedImage, false)

public:
    ~HRPImageSettingBase() override = default;
    // Starts rendering the preview with (isHRP) or without HRP.
    void getImage(bool isHRP) { onGetImage(isHRP); }

protected:
    virtual void onGetImage(bool) {}
};

class HRPImageSetting : public HRPImageSettingBase, public IHRPCorrectionCallback {
public:
    HRPImageSetting();
    HRPImageSetting(const HRPImageSetting&) = delete;
    HRPImageSetting& operator=(const HRPImageSetting&) = delete;
    // Cancels the requests still pending.
    ~HRPImageSetting() override;

    // An empty model without creator.
    static std::shared_ptr<HRPImageSetting> create();
    // The preview of a copy of id at size pixels; creator may be null.
    static std::shared_ptr<HRPImageSetting>
    create(const ImageID& id, std::shared_ptr<ImageDataCreator> creator, const ImageSize& size);

    // The creator's stop and cancelAll; nothing without creator. The images
    // stay as they are.
    void stopCreateImage();
    void cancelCreateImage();
    // false without creator.
    bool isBusy() const;
    ImageSize getPreviewSize() const { return size_; }

    // The result goes to HrpImage or NormalImage by isHRP, whatever the
    // result; then the loading ends.
    void HRPCorrectionFinished(ImResult result, const ImageID& id, bool isHRP, LRPSettingID level,
                               const std::shared_ptr<ImageData>& image, void* userData) override;

protected:
    void onGetImage(bool isHRP) override;

private:
    std::unique_ptr<CorrectionPreviewRequests> requests_;
    ImageSize size_;
};

} // namespace qmk::model
