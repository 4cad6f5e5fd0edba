// The three LRP previews of one image.
#include "qmk/color/LRPImageSetting.h"

#include "CorrectionPreviewRequests.h"

namespace qmk::model {

// Loads the three LRP previews of one image through an image data creator. onGetImages sends one
// request per level, and HRPCorrectionFinished uses the level that comes back with an answer to
// pick the image it belongs to, so the answers may arrive in any order. The constructor's request
// list has no creator, which makes onGetImages return early until create replaces it.
LRPImageSetting::LRPImageSetting()
    : requests_(std::make_unique<CorrectionPreviewRequests>(nullptr)) {}

// The requests still pending are cancelled as requests_ goes.
LRPImageSetting::~LRPImageSetting() = default;

std::shared_ptr<LRPImageSetting> LRPImageSetting::create() {
    return createInstance<LRPImageSetting, LRPImageSettingBase>();
}

std::shared_ptr<LRPImageSetting> LRPImageSetting::create(const ImageID& id,
                                                         std::shared_ptr<ImageDataCreator> creator,
                                                         const ImageSize& size) {
    auto setting = create();
    setting->setImageID(ImageID::clone(id));
    setting->requests_ = std::make_unique<CorrectionPreviewRequests>(std::move(creator));
    setting->size_ = size;
    return setting;
}

void LRPImageSetting::onGetImages() {
    if (!requests_->hasCreator()) {
        return;
    }
    // None is left out because it names no LRP preview; HRP is requested as on for the three
    // others.
    for (const LRPSettingID level :
         {LRPSettingID::Normal, LRPSettingID::Middle, LRPSettingID::High}) {
        requests_->send(getImageID(), size_, true, level, this);
    }
}

void LRPImageSetting::HRPCorrectionFinished(ImResult, const ImageID&, bool, LRPSettingID level,
                                            const std::shared_ptr<ImageData>& image, void*) {
    // A null image from a failed request is stored like any other. Unlike the HRP model, nothing
    // here touches the loaded flag.
    switch (level) {
    case LRPSettingID::Normal:
        setNormalImage(image);
        break;
    case LRPSettingID::Middle:
        setMiddleImage(image);
        break;
    case LRPSettingID::High:
        setHighImage(image);
        break;
    // An answer without a level belongs to none of the three images, so nothing is set or
    // announced.
    case LRPSettingID::None:
        break;
    }
}

void LRPImageSetting::stopCreateImage() {
    requests_->stop();
}

void LRPImageSetting::cancelCreateImage() {
    requests_->cancelAll();
}

bool LRPImageSetting::isBusy() const {
    return requests_->isBusy();
}

} // namespace qmk::model
