// The changing side of the image root, used by the services: counting
// placements, import and deletion, the main images, HRP switches and trims.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {

class CorrectionImageData;
class ImportFileData;
class Rect;

class IImageRootModifier {
public:
    virtual ~IImageRootModifier() = default;
    // 100 or more items (more than 100 with beyond); false for an unknown image.
    virtual bool isMaxCount(const ImageID& id, bool beyond) const = 0;
    // Removes every item of every image.
    virtual void clearAllImageCount() = 0;
    virtual void setInvalidOfImageID(const ImageID& id) = 0;
    virtual bool isInMainImages(const ImageID& id) const = 0;
    // The pixel size; 0 x 0 for an unknown image.
    virtual ImageSize getImageSize(const ImageID& id) const = 0;
    // Ends one placement: true when that item was removed.
    virtual bool removeImageCount(const ImageID& id, int itemID) = 0;
    // One more placement: 0 and the new item's set in *set, 5 for an unknown
    // image, 3 when the image is at its limit. set must not be null.
    virtual MQTResult countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) = 0;
    // 0, 2 (too many images) or 5 (no files, too many items); ids and sets may be null.
    virtual MQTResult importFiles(const ImportFileData& files, unsigned itemsPerImage,
                                  std::vector<ImageID>* ids,
                                  std::vector<std::shared_ptr<ImageIDSet>>* sets) = 0;
    virtual void deleteImages(ImageCacheSystemID cacheSystem, const std::vector<int>& ids) = 0;
    // True when the main list was set.
    virtual bool updateMainImages() = 0;
    virtual void
    updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>& rows) = 0;
    // Every image able to take HDR print.
    virtual void updateAllImageIsHRP(bool on) = 0;
    // All zero for none; true when the item's trim changed.
    virtual bool setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) = 0;
};

} // namespace qmk::model
