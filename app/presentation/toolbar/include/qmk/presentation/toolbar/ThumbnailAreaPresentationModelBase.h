// The generated part of the thumbnail strip: its owner (the main window) and
// the model objects derived from it (main model, mediator, thumbnail list,
// image root, gallery wrap with its frame set and current frame), held
// weakly and observed; the model's items and the arrangement shown; the
// flags the main window mirrors; the gallery-wrap single selection and
// adding mode; and the commands with their hooks.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class GWFrameInfo;
class GWFrameSet;
class GalleryWrap;
class ImageRoot;
class MainMediator;
class MainModel;
class Thumbnail;
} // namespace qmk::model

namespace qmk::view_model {

class DragEventDataPresentationModel;
class IToolBarAreaOwner;
class ThumbnailItemPresentationModel;
class TypeInfoPresentationModel;

// 0 gallery wrap in the whole preview, 1 the other layout categories, 2
// gallery wrap in the print preview.
using ThumbnailAddingMode = int32_t;

using ThumbnailItemList = std::vector<std::shared_ptr<ThumbnailItemPresentationModel>>;

class ThumbnailAreaPresentationModelBase : public ViewPresentationModel,
                                           public model::Observable,
                                           public model::Observer {
    QMK_PM_CLASS(ThumbnailAreaPresentationModelBase, "ThumbnailAreaPresentationModel")
    QMK_PM_VALUE(ThumbnailItemList, ThumbnailItems,
                 ANNOUNCED(ThumbnailAreaPresentationModel_ThumbnailItems))
    QMK_PM_OBSERVABLE_PROPERTY(ThumbnailItemList, ArrangedThumbnailItems,
                               ThumbnailAreaPresentationModel_ArrangedThumbnailItems)
    QMK_PM_FROM_VIEW_MODEL(ArrangedThumbnailItems)
    QMK_PM_OBSERVABLE_PROPERTY(uint32_t, MaxCountPerImage,
                               ThumbnailAreaPresentationModel_MaxCountPerImage, 0)
    QMK_PM_FROM_VIEW_MODEL(MaxCountPerImage)
    QMK_PM_VALUE(bool, CanSortByDefaults,
                 ANNOUNCED(ThumbnailAreaPresentationModel_CanSortByDefaults), DEFAULT(false))
    QMK_PM_VALUE(bool, CanSortByDate, ANNOUNCED(ThumbnailAreaPresentationModel_CanSortByDate),
                 DEFAULT(false))
    QMK_PM_VALUE(bool, CanSortByName, ANNOUNCED(ThumbnailAreaPresentationModel_CanSortByName),
                 DEFAULT(false))
    QMK_PM_VALUE(bool, CanSortByOrientation,
                 ANNOUNCED(ThumbnailAreaPresentationModel_CanSortByOrientation), DEFAULT(false))
    QMK_PM_VALUE(bool, CanSortByReversing,
                 ANNOUNCED(ThumbnailAreaPresentationModel_CanSortByReversing), DEFAULT(false))
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsDeployed, ThumbnailAreaPresentationModel_IsDeployed, true)
    QMK_PM_FROM_VIEW_MODEL(IsDeployed)
    QMK_PM_VALUE(bool, CanDeleteThumbnail,
                 ANNOUNCED(ThumbnailAreaPresentationModel_CanDeleteThumbnail), DEFAULT(false))
    QMK_PM_PROPERTY(bool, IsSingleSelect, false)
    QMK_PM_PROPERTY(bool, CanSort, false)
    QMK_PM_VALUE(std::shared_ptr<TypeInfoPresentationModel>, CurrentLayoutCategory,
                 ANNOUNCED(ThumbnailAreaPresentationModel_CurrentLayoutCategory))
    QMK_PM_VALUE(model::GWPreviewType, CurrentGWPreviewType,
                 ANNOUNCED(ThumbnailAreaPresentationModel_CurrentGWPreviewType), DEFAULT(0))
    QMK_PM_PROPERTY(ThumbnailAddingMode, ThumbnailAddingMode, 0)

public:
    explicit ThumbnailAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // ---- Owner and the model objects derived from it ----
    std::shared_ptr<IToolBarAreaOwner> getOwner() const { return m_Owner.lock(); }
    // Nothing when this owner is held already (or none is held and none is
    // given); otherwise everything is derived again and announced.
    void setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner);
    std::shared_ptr<model::MainModel> getModel() const { return m_Model.lock(); }
    std::shared_ptr<model::MainMediator> getMediator() const { return m_Mediator.lock(); }
    std::shared_ptr<model::Thumbnail> getThumbnail() const { return m_Thumbnail.lock(); }
    std::shared_ptr<model::ImageRoot> getImageRoot() const { return m_ImageRoot.lock(); }
    std::shared_ptr<model::GalleryWrap> getGalleryWrap() const { return m_GalleryWrap.lock(); }
    std::shared_ptr<model::GWFrameSet> getGwFrameSet() const { return m_GwFrameSet.lock(); }
    std::shared_ptr<model::GWFrameInfo> getGwCurrentFrameinfo() const {
        return m_GwCurrentFrameinfo.lock();
    }
    // The strip itself, handed to its items as their owner.
    std::weak_ptr<ThumbnailAreaPresentationModelBase> getSelfPointer() const {
        return m_SelfPointer;
    }
    void setSelfPointer(std::weak_ptr<ThumbnailAreaPresentationModelBase> self) {
        m_SelfPointer = std::move(self);
    }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the owner's and the bound objects' announcements do (the source
    // file lists them).
    QMK_PM_RECEIVERS()

public:
    // ---- commands ----
    void sortByDefaults() { onSortByDefaults(); }
    void sortByDate() { onSortByDate(); }
    void sortByName() { onSortByName(); }
    void sortByOrientation() { onSortByOrientation(); }
    void sortByReversing() { onSortByReversing(); }
    void draggingPrepare(const std::shared_ptr<DragEventDataPresentationModel>& data) {
        onDraggingPrepare(data);
    }
    void draggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data) {
        onDraggingOver(data);
    }
    void acceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) {
        onAcceptDrop(data);
    }
    void switchDeployed() { onSwitchDeployed(); }
    void deleteThumbnail() { onDeleteThumbnail(); }

protected:
    virtual void onSortByDefaults() {}
    virtual void onSortByDate() {}
    virtual void onSortByName() {}
    virtual void onSortByOrientation() {}
    virtual void onSortByReversing() {}
    virtual void onDraggingPrepare(const std::shared_ptr<DragEventDataPresentationModel>&) {}
    virtual void onDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>&) {}
    virtual void onAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>&) {}
    virtual void onSwitchDeployed() {}
    virtual void onDeleteThumbnail() {}
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onThumbnailChanged() {}
    virtual void onImageRootChanged() {}
    virtual void onGalleryWrapChanged() {}
    virtual void onGwFrameSetChanged() {}
    virtual void onGwCurrentFrameinfoChanged() {}
    // Makes the strip the owner of every item of ThumbnailItems.
    void adoptThumbnailItems();
    // While the model's own list is stored: not to be handed back.
    bool isReceivingItems() const { return receivingItems_; }

private:
    // Stores the model and everything derived from it, observing each.
    void bindModel(const std::shared_ptr<model::MainModel>& model);
    void bindThumbnail(const std::shared_ptr<model::Thumbnail>& thumbnail);
    void bindGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    void bindFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet);
    // The announcements and hooks after the model was bound, in order.
    void notifyModelBound(model::Observer* originator);
    void notifyGalleryWrapBound(model::Observer* originator);
    void notifyThumbnailBound(model::Observer* originator);
    // Moves the observation from one held object to another.
    template <class T> void rebind(std::weak_ptr<T>& held, const std::shared_ptr<T>& object);

    std::weak_ptr<IToolBarAreaOwner> m_Owner;
    std::weak_ptr<model::MainModel> m_Model;
    std::weak_ptr<model::MainMediator> m_Mediator;
    std::weak_ptr<model::Thumbnail> m_Thumbnail;
    std::weak_ptr<model::ImageRoot> m_ImageRoot;
    std::weak_ptr<model::GalleryWrap> m_GalleryWrap;
    std::weak_ptr<model::GWFrameSet> m_GwFrameSet;
    std::weak_ptr<model::GWFrameInfo> m_GwCurrentFrameinfo;
    std::weak_ptr<ThumbnailAreaPresentationModelBase> m_SelfPointer;
    // Set while the model's own list is being stored, so that it is not
    // handed back.
    bool receivingItems_ = false;
};

} // namespace qmk::view_model
