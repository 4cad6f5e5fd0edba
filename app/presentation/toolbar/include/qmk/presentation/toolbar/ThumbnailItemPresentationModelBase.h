// The generated part of one thumbnail of the strip: the strip that shows it
// (its owner, held weakly), the mirrors of its model item (name, use count,
// image identifier, invalid and print flags, split index, picture), the
// state the user interface gives it (cell width, shown, selected) and what
// the cell shows (platform image, label, the use-count control and the print
// check box). One item per model item, from the registry behind convert.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class ImageData;
class ThumbnailItem;
} // namespace qmk::model

namespace qmk::view_model {

class ImageIDPresentationModel;
class OSImageData;
class ThumbnailAreaPresentationModel;
class ThumbnailItemPresentationModel;

class ThumbnailItemPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(ThumbnailItemPresentationModelBase, "ThumbnailItemPresentationModel")
    QMK_PM_PROPERTY_NO_VIEW(std::string, Name, )
    QMK_PM_PROPERTY(int32_t, Count, 0)
    QMK_PM_FROM_VIEW_MODEL(Count)
    QMK_PM_PROPERTY(std::shared_ptr<ImageIDPresentationModel>, ImageID, )
    QMK_PM_FROM_VIEW_MODEL(ImageID)
    QMK_PM_PROPERTY(bool, IsInvalid, false)
    QMK_PM_PROPERTY_NO_VIEW(std::shared_ptr<model::ImageData>, Thumbnail, )
    QMK_PM_PROPERTY(std::shared_ptr<OSImageData>, DisplayThumbnail, )
    QMK_PM_PROPERTY(uint32_t, Width, 0)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_PROPERTY(bool, IsSelected, false)
    QMK_PM_FROM_VIEW_MODEL(IsSelected)
    QMK_PM_PROPERTY(bool, IsShown, false)
    QMK_PM_FROM_VIEW_MODEL(IsShown)
    QMK_PM_PROPERTY(std::string, DisplayLabelContent, )
    QMK_PM_PROPERTY(bool, IsPrint, false)
    QMK_PM_FROM_VIEW_MODEL(IsPrint)
    QMK_PM_PROPERTY(bool, IsPrintVisibility, false)
    QMK_PM_PROPERTY(bool, CountOperationVisibility, false)
    QMK_PM_PROPERTY(int32_t, SplitIndex, 0)

public:
    // ---- Owner: the strip, held weakly; its announcements are ignored ----
    std::shared_ptr<ThumbnailAreaPresentationModel> getOwner() const { return m_Owner.lock(); }
    void setOwner(const std::shared_ptr<ThumbnailAreaPresentationModel>& owner);

    // ---- Model: the bound model item, held weakly and observed ----
    std::shared_ptr<model::ThumbnailItem> getModel() const { return m_Model.lock(); }
    // Nothing when this model item is bound already.
    void setModel(const std::shared_ptr<model::ThumbnailItem>& item);
    virtual void setFromObserverModel(const std::shared_ptr<model::ThumbnailItem>& item,
                                      model::Observer* originator, bool notifyView);
    // Observes the new item and copies its seven mirrored values (empty,
    // 0 and false without one).
    void setForSelfModel(const std::shared_ptr<model::ThumbnailItem>& item);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the model item's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

public:
    // The registry: one item per living model item.
    static std::shared_ptr<ThumbnailItemPresentationModel>
    convert(const std::shared_ptr<model::ThumbnailItem>& item);
    static std::shared_ptr<model::ThumbnailItem>
    convert(const std::shared_ptr<ThumbnailItemPresentationModel>& item);
    static std::vector<std::shared_ptr<ThumbnailItemPresentationModel>>
    convert(const std::vector<std::shared_ptr<model::ThumbnailItem>>& items);
    static std::vector<std::shared_ptr<model::ThumbnailItem>>
    convert(const std::vector<std::shared_ptr<ThumbnailItemPresentationModel>>& items);

protected:
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}

private:
    std::weak_ptr<ThumbnailAreaPresentationModel> m_Owner;
    std::weak_ptr<model::ThumbnailItem> m_Model;
};

} // namespace qmk::view_model
