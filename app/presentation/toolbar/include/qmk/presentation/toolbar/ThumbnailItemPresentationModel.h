// One thumbnail of the strip: loads its picture at the cell's width, shows
// the picture or, in the gallery-wrap print preview, the icon of its split,
// labels itself with its name or split number, and turns the user's changes
// of use count, selection and print target into calls of the strip and of
// the use-case services. Main thread only.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class IThumbnailImageSource;

class ThumbnailItemPresentationModel : public ThumbnailItemPresentationModelBase {
public:
    using ThumbnailItemPresentationModelBase::ThumbnailItemPresentationModelBase;

    static std::shared_ptr<ThumbnailItemPresentationModel> create();

    // The cells' image source; null removes it. Not owned.
    static void setImageSource(IThumbnailImageSource* source);
    static IThumbnailImageSource* imageSource();
    // The bundle image of a gallery-wrap split icon: columns, rows and the
    // split number (index + 1).
    static std::string splitIconName(int32_t rows, int32_t columns, int32_t splitIndex);

    // With clear the picture is dropped first; then it is asked for again at
    // the cell's width.
    void reloadThumbnail(bool clear);
    void updateThumbnail();
    void updateAppearance(bool galleryWrap, bool notPrintPreview);
    void updateCanDeleteThumbnail();

    // The image's shooting date text; empty without model item.
    std::string getDate() const;
    // The image's pixel size; 0 x 0 without model item.
    model::ImageSize getOriginalSize() const;
    std::shared_ptr<model::MainMediator> getMediator() const;
    model::ImageCacheSystemID getImageCacheSystemID() const;

    // Whether the last reload found the cell shown with a picture to load.
    int32_t getShownLoadState() const { return shownLoadState_; }

    // Name, ImageID and Thumbnail set here go to the model item as well; a
    // count set here goes through setForObservableCount.
    void setFromObserverName(std::string value, model::Observer* originator,
                             bool notifyView) override;
    void setFromObserverImageID(std::shared_ptr<ImageIDPresentationModel> value,
                                model::Observer* originator, bool notifyView) override;
    void setFromObserverThumbnail(std::shared_ptr<model::ImageData> value,
                                  model::Observer* originator, bool notifyView) override;
    void setFromObserverCount(int32_t value, model::Observer* originator, bool notifyView) override;
    // To the strip's changeImageCount, with the model's image identifier.
    void setForObservableCount(int32_t value, model::Observer* originator);

protected:
    void onCountChanged() override { updateCanDeleteThumbnail(); }
    void onIsInvalidChanged() override;
    void onThumbnailChanged() override;
    void onWidthChanged() override { reloadThumbnail(false); }
    void onIsSelectedChanged() override;
    void onIsShownChanged() override;
    void onIsPrintChanged() override;
    void onModelChanged() override { reloadThumbnail(true); }

private:
    int32_t shownLoadState_ = 0;
};

} // namespace qmk::view_model
