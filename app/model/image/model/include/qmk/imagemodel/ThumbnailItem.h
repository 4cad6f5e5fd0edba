// One entry of the thumbnail strip: the image shown, mirrors of its name, use
// count, identifier and invalid state (kept equal in both directions), the
// thumbnail picture and, in gallery-wrap mode, the split it stands for and
// whether that split is printed. Main thread only.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Property.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImagePropertyIds.h"
#include "qmk/imagemodel/IThumbnailImageCreator.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class ThumbnailItemBase : public Observable, public Observer {
    QMK_MODEL_BASE(ThumbnailItemBase)
    // Name, Count and ImageID set here are passed on to the image.
    QMK_PROPERTY(std::string, Name, ThumbnailItem_Name)
    QMK_PROPERTY(int32_t, Count, ThumbnailItem_Count, 0)
    QMK_PROPERTY_VSTORE(std::shared_ptr<ImageID>, ImageID, ThumbnailItem_ImageID)
    QMK_PROPERTY(std::shared_ptr<ImageData>, Thumbnail, ThumbnailItem_Thumbnail)
    QMK_PROPERTY(bool, IsPrint, ThumbnailItem_IsPrint, false)
    QMK_PROPERTY(int32_t, SplitIndex, ThumbnailItem_SplitIndex, 0)

public:
    ~ThumbnailItemBase() override;

    // The image's IsInvalid; set only from the image.
    bool getIsInvalid() const { return m_IsInvalid; }
    void notifyIsInvalidChanged(Observer* originator);

    // The image shown; storing it moves the observation and refreshes the
    // four mirrors.
    std::shared_ptr<Image> getModel() const { return m_Model; }
    void setModel(std::shared_ptr<Image> model);
    virtual void setFromObserverModel(std::shared_ptr<Image> model, Observer* originator);
    void setForSelfModel(std::shared_ptr<Image> model);
    // Announces the four mirrors (each with its hook), then Model.
    void notifyModelChanged(Observer* originator);

protected:
    void setForSelfIsInvalid(bool value) { m_IsInvalid = value; }
    virtual void onIsInvalidChanged() {}
    virtual void onModelChanged() {}

private:
    bool m_IsInvalid = false;
    std::shared_ptr<Image> m_Model;
};

class ThumbnailItem : public ThumbnailItemBase {
public:
    ~ThumbnailItem() override;

    // Without image or creator.
    static std::shared_ptr<ThumbnailItem> create();
    // Shows the image (mirrors filled); thumbnails come from the creator.
    static std::shared_ptr<ThumbnailItem> create(std::shared_ptr<Image> image,
                                                 std::shared_ptr<IThumbnailImageCreator> creator);

    // Unless the item is invalid or shows no image: the thumbnail at most
    // size x size, asked synchronously of the creator, as Thumbnail.
    void createThumbnail(ImageCacheSystemID cacheSystem, uint32_t size);
    // The image's photo date; empty without an image.
    std::string getDate() const;
    // The image's pixel size; 0 x 0 without an image.
    ImageSize getOriginalSize() const;

    // Passed on to the image as well.
    void setFromObserverName(std::string value, Observer* originator) override;
    void setFromObserverCount(int32_t value, Observer* originator) override;
    void setFromObserverImageID(std::shared_ptr<ImageID> value, Observer* originator) override;
    // Observes the identifier it holds.
    void setForSelfImageID(std::shared_ptr<ImageID> value) override;

    // The image's Count, Id, IsInvalid and Name, unless this item caused the change.
    void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator) override;

private:
    std::shared_ptr<IThumbnailImageCreator> creator_;
};

} // namespace qmk::model
