// The HRP preview of one image.
#include "qmk/color/HRPImageSetting.h"

#include "CorrectionPreviewRequests.h"

namespace qmk::model {

// Loads the preview of one image with or without HRP through an image data creator. onGetImage
// clears the loaded flag and sends a request; the answer arrives in HRPCorrectionFinished, which
// stores the picture by its isHRP value and sets the flag again. The constructor installs a
// request list without a creator, so requests_ is not null before create puts in the real one.
HRPImageSetting::HRPImageSetting()
    : requests_(std::make_unique<CorrectionPreviewRequests>(nullptr)) {}

// The requests still pending are cancelled as requests_ goes.
HRPImageSetting::~HRPImageSetting() = default;

std::shared_ptr<HRPImageSetting> HRPImageSetting::create() {
    return createInstance<HRPImageSetting, HRPImageSettingBase>();
}

std::shared_ptr<HRPImageSetting> HRPImageSetting::create(const ImageID& id,
                                                         std::shared_ptr<ImageDataCreator> creator,
                                                         const ImageSize& size) {
    auto setting = create();
    setting->setImageID(ImageID::clone(id));
    setting->requests_ = std::make_unique<CorrectionPreviewRequests>(std::move(creator));
    setting->size_ = size;
    return setting;
}

void HRPImageSetting::onGetImage(bool isHRP) {
    if (!requests_->hasCreator()) {
        return;
    }
    // Cleared before sending, so that the refused case below can end the loading at once, without
    // an image.
    setIsLoadedImage(false);
    if (!requests_->send(getImageID(), size_, isHRP, LRPSettingID::None, this)) {
        setIsLoadedImage(true);
    }
}

void HRPImageSetting::HRPCorrectionFinished(ImResult, const ImageID&, bool isHRP, LRPSettingID,
                                            const std::shared_ptr<ImageData>& image, void*) {
    // The result code is not consulted: a failed rendering stores its null image over the old one
    // and still ends the loading.
    if (isHRP) {
        setHrpImage(image);
    } else {
        setNormalImage(image);
    }
    setIsLoadedImage(true);
}

void HRPImageSetting::stopCreateImage() {
    requests_->stop();
}

void HRPImageSetting::cancelCreateImage() {
    requests_->cancelAll();
}

bool HRPImageSetting::isBusy() const {
    return requests_->isBusy();
}

} // namespace qmk::model
