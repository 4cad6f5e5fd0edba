// Marks images whose pixels could not be made invalid, on the main thread,
// and asks the main mediator to reset the placed-image counts where a
// thumbnail or preview failed. Marking waits for the main thread; the reset
// is posted behind it, so the image is invalid by the time counts reset.
// Holds neither the mediator nor the image root: once they are gone,
// reports do nothing.
#pragma once

#include "qmk/imagemodel/IImageErrorHandler.h"

#include <memory>

namespace qmk::model {

class IImageRootModifier;

class ImageErrorHandler : public IImageErrorHandler {
public:
    void initialize(const std::shared_ptr<IThumbnailImageCountResetter>& mediator,
                    const std::shared_ptr<IImageRootModifier>& imageRoot);

    // Mark invalid, then request the count reset.
    void createThumbnailErrorOccurred(const ImageID& id) override;
    void createPreviewImageErrorOccurred(const ImageID& id) override;
    void createHRPPreviewImageErrorOccurred(const ImageID& id) override;
    // Mark invalid only.
    void createCacheImageErrorOccurred(const ImageID& id) override;
    void createPrintImageErrorOccurred(const ImageID& id) override;
    // Requests the count reset unless the result is 0 or 16.
    void printErrorOccurred(MQTResult result) override;
    void setInvalidSyncAndResetCountOfImageIDAsync(const ImageID& id);

private:
    void setInvalidOfImageIDSync(const ImageID& id);
    void resetThumbnailImageCountsIfNeedsAsync();

    std::weak_ptr<IThumbnailImageCountResetter> mediator_;
    std::weak_ptr<IImageRootModifier> imageRoot_;
};

} // namespace qmk::model
