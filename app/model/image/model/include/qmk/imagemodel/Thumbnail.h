// The thumbnail strip: one item per main image, or in gallery-wrap mode one
// item per split of the canvas image, and whether any image is in use.
// Main thread only.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImagePropertyIds.h"
#include "qmk/imagemodel/IThumbnailImageCreator.h"
#include "qmk/imagemodel/ThumbnailItem.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class ThumbnailBase : public Observable, public Observer {
    QMK_MODEL_BASE(ThumbnailBase)
    // In display order, before any sorting by the presentation.
    QMK_PROPERTY_VSTORE(std::vector<std::shared_ptr<ThumbnailItem>>, ThumbnailItems,
                        Thumbnail_ThumbnailItems)
    QMK_PROPERTY(uint32_t, MaxCountPerImage, Thumbnail_MaxCountPerImage, 0)
    // Some item has a use count above 0.
    QMK_PROPERTY(bool, IsExistImageCount, Thumbnail_IsExistImageCount, false)
};

class IThumbnailModifier {
public:
    virtual ~IThumbnailModifier() = default;
    // Rebuilds the items from the images; see Thumbnail.
    virtual void updateImges(ImageCacheSystemID cacheSystem,
                             const std::vector<std::shared_ptr<Image>>& images,
                             std::shared_ptr<IThumbnailImageCreator> creator, TypeID category,
                             bool listImages, int splitCount, bool recreate) = 0;
    // Nothing for a position outside the items.
    virtual void setPrintTarget(int position, bool on) = 0;
};

class Thumbnail : public ThumbnailBase, public IThumbnailModifier {
public:
    // The edge of the pictures the strip asks for.
    static constexpr uint32_t kThumbnailSize = 80;

    ~Thumbnail() override;
    static std::shared_ptr<Thumbnail> create();

    void initializeAtStartup(uint32_t maxCountPerImage);

    // Outside gallery wrap, or with listImages: one item per image, the
    // current item of an image kept unless recreate. In gallery wrap: one
    // item per split of the one image given (none for another number of
    // images or a split count below 1). Each item asks for its picture.
    void updateImges(ImageCacheSystemID cacheSystem,
                     const std::vector<std::shared_ptr<Image>>& images,
                     std::shared_ptr<IThumbnailImageCreator> creator, TypeID category,
                     bool listImages, int splitCount, bool recreate) override;
    void setPrintTarget(int position, bool on) override;
    void updateIsExistImageCount();

    void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator) override;

protected:
    void onThumbnailItemsChanged() override;
    void setForSelfThumbnailItems(std::vector<std::shared_ptr<ThumbnailItem>> items) override;
};

} // namespace qmk::model
