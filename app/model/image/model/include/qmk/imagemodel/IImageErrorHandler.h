// Where the image data creator reports images whose pixels could not be
// made. Reports come from the image worker and the print thread.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

class ImageID;

class IImageErrorHandler {
public:
    virtual ~IImageErrorHandler() = default;
    virtual void createThumbnailErrorOccurred(const ImageID& id) = 0;
    virtual void createPreviewImageErrorOccurred(const ImageID& id) = 0;
    virtual void createHRPPreviewImageErrorOccurred(const ImageID& id) = 0;
    virtual void createCacheImageErrorOccurred(const ImageID& id) = 0;
    virtual void createPrintImageErrorOccurred(const ImageID& id) = 0;
    virtual void printErrorOccurred(MQTResult result) = 0;
};

// The main mediator's reset of the placed-image counts: in the gallery-wrap
// category it resets the counts and selects a valid current image; in the
// others it does nothing. Main thread only.
class IThumbnailImageCountResetter {
public:
    virtual ~IThumbnailImageCountResetter() = default;
    virtual void resetThumbnailImageCountsIfNeeds() = 0;
};

} // namespace qmk::model
