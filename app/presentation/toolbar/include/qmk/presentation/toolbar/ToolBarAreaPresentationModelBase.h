// The generated part of the tool bar: its owner (the main window) and the
// model objects derived from it (main model, mediator, layout, colour
// management, layout category with its current item, gallery wrap), held
// weakly and observed; the paging context it owns; the zoom, page, page
// direction, preview type, soft proofing and automatic arrangement values
// its view shows; and the commands with their hooks.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
// Forward declarations are enough here because these types appear only as shared_ptr and weak_ptr
// arguments. Code that calls a member on what a getter returns must include the full definition
// itself.
class ColorManagement;
class GWFrameSet;
class GalleryWrap;
class Layout;
class LayoutCategoryType;
// Only passed through switchDefaultMode, as GWFrameSet is through switchGWMode. This class has no
// member for either, so neither getter nor weak link to them exists here.
class LayoutInfo;
class MainMediator;
class MainModel;
class TypeInfo;
} // namespace qmk::model

namespace qmk::view_model {

class IToolBarAreaOwner;
// May stay incomplete even though m_Context owns one: a shared_ptr keeps the deleter it was given
// at creation, so destroying the tool bar needs no definition here.
class ToolBarContextPresentationModel;

using ZoomPresetItemList = std::vector<std::string>;

// Observer and observable at once: it takes in announcements of the model objects and offers its
// own values to others under the ToolBarAreaPresentationModel_ identifiers. Some values come in
// pairs. IsModelGotoNextPageEnable, ModelCurrentPageNum and their like hold the model's side, and
// a change of one calls a hook in which ToolBarAreaPresentationModel updates the partner without
// "Model" in its name, the one that is shown. Write the model's side only from the model, or the
// shown value is worked out from the wrong input.
class ToolBarAreaPresentationModelBase : public ViewPresentationModel,
                                         public model::Observable,
                                         public model::Observer {
    // The last argument calls initialize() through an object pointer. A virtual call made from
    // this class's constructor would stop at this class and miss the override in
    // ToolBarAreaPresentationModel.
    QMK_PM_HEAD_(ToolBarAreaPresentationModelBase, "ToolBarAreaPresentationModel",
                 object->initialize();)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsPageAddEnable, ToolBarAreaPresentationModel_IsPageAddEnable,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsPageAddEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsPageDeleteEnable,
                               ToolBarAreaPresentationModel_IsPageDeleteEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsPageDeleteEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsAutoArrangeSlotEnable,
                               ToolBarAreaPresentationModel_IsAutoArrangeSlotEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsAutoArrangeSlotEnable)
    QMK_PM_PROPERTY(bool, IsAutoArrangeSlotVisibility, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsZoomOutEnable, ToolBarAreaPresentationModel_IsZoomOutEnable,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsZoomOutEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsZoomInEnable, ToolBarAreaPresentationModel_IsZoomInEnable,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsZoomInEnable)
    QMK_PM_OBSERVABLE_PROPERTY(ZoomPresetItemList, ZoomPresetItems,
                               ToolBarAreaPresentationModel_ZoomPresetItems)
    QMK_PM_FROM_VIEW_MODEL(ZoomPresetItems)
    QMK_PM_OBSERVABLE_PROPERTY(ZoomPresetID, CurrentZoomPresetID,
                               ToolBarAreaPresentationModel_CurrentZoomPresetID, 0)
    QMK_PM_FROM_VIEW_MODEL(CurrentZoomPresetID)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsFitEnable, ToolBarAreaPresentationModel_IsFitEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsFitEnable)
    QMK_PM_VALUE(model::LayoutOrientation, PaperOrient,
                 ANNOUNCED(ToolBarAreaPresentationModel_PaperOrient),
                 DEFAULT(model::LayoutOrientationPortrait))
    QMK_PM_PROPERTY(std::string, PageDirectionStandImageName, )
    QMK_PM_PROPERTY(std::string, PageDirectionLiedImageName, )
    QMK_PM_PROPERTY(std::string, PageDirectionStandToolTip, )
    QMK_PM_PROPERTY(std::string, PageDirectionLiedToolTip, )
    QMK_PM_OBSERVABLE_PROPERTY(model::PreviewOrientID, CurrentPageDirectionID,
                               ToolBarAreaPresentationModel_CurrentPageDirectionID, 0)
    QMK_PM_FROM_VIEW_MODEL(CurrentPageDirectionID)
    QMK_PM_PROPERTY(bool, IsPageDirectionEnable, false)
    QMK_PM_OBSERVABLE_PROPERTY(PreviewTypeID, CurrentPreviewTypeID,
                               ToolBarAreaPresentationModel_CurrentPreviewTypeID, 0)
    QMK_PM_FROM_VIEW_MODEL(CurrentPreviewTypeID)
    QMK_PM_PROPERTY(bool, IsPreviewTypeVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(IsPreviewTypeVisibility)
    QMK_PM_PROPERTY_NO_VIEW(bool, CanRollPaperPreview, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsPreviewTypeEnable,
                               ToolBarAreaPresentationModel_IsPreviewTypeEnable, false)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsModelGotoPreviousPageEnable, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsGotoPreviousPageEnable,
                               ToolBarAreaPresentationModel_IsGotoPreviousPageEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsGotoPreviousPageEnable)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsModelGotoNextPageEnable, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsGotoNextPageEnable,
                               ToolBarAreaPresentationModel_IsGotoNextPageEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsGotoNextPageEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsSoftProofing, ToolBarAreaPresentationModel_IsSoftProofing,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsSoftProofing)
    QMK_PM_PROPERTY(bool, IsEnableSoftProofing, false)
    QMK_PM_FROM_VIEW_MODEL(IsEnableSoftProofing)
    QMK_PM_PROPERTY_NO_VIEW(uint32_t, ModelCurrentPageNum, 0)
    QMK_PM_OBSERVABLE_PROPERTY(uint32_t, CurrentPageNum,
                               ToolBarAreaPresentationModel_CurrentPageNum, 0)
    QMK_PM_PROPERTY_NO_VIEW(uint32_t, ModelTotalPageCount, 0)
    QMK_PM_OBSERVABLE_PROPERTY(uint32_t, TotalPageCount,
                               ToolBarAreaPresentationModel_TotalPageCount, 0)
    QMK_PM_PROPERTY(bool, NestingVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(NestingVisibility)
    QMK_PM_OBSERVABLE_PROPERTY(std::string, DisplayPreviewScaleString,
                               ToolBarAreaPresentationModel_DisplayPreviewScaleString, )
    QMK_PM_FROM_VIEW_MODEL(DisplayPreviewScaleString)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsPageAddDeleteVisibility,
                               ToolBarAreaPresentationModel_IsPageAddDeleteVisibility, false)
    QMK_PM_VALUE(model::GWPreviewType, GwPreviewType,
                 ANNOUNCED(ToolBarAreaPresentationModel_GwPreviewType), DEFAULT(0))

public:
    // Sets up nothing but the parent. Until initialize() and setOwner() have run, getContext() and
    // the getters of the model objects return null.
    explicit ToolBarAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // Creates the paging context and binds it.
    void initialize() override;

    // ---- Owner and the model objects derived from it ----
    std::shared_ptr<IToolBarAreaOwner> getOwner() const { return m_Owner.lock(); }
    // Nothing when this owner is held already (or none is held and none is
    // given); otherwise everything is derived again and announced.
    void setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner);
    // Null before an owner is bound and again once the model is gone. As with each getter below
    // that locks a weak pointer, test the result and keep the returned shared_ptr for as long as
    // the object is used; two calls in a row may give different answers.
    std::shared_ptr<model::MainModel> getModel() const { return m_Model.lock(); }
    std::shared_ptr<model::MainMediator> getMediator() const { return m_Mediator.lock(); }
    std::shared_ptr<model::Layout> getLayout() const { return m_Layout.lock(); }
    std::shared_ptr<model::ColorManagement> getColorManagement() const {
        return m_ColorManagement.lock();
    }
    std::shared_ptr<model::LayoutCategoryType> getLayoutCategoryType() const {
        return m_LayoutCategoryType.lock();
    }
    // Can be null while getLayoutCategoryType() is not, since the current item is held by a weak
    // pointer of its own. The derived class then has no category and leaves its category-dependent
    // values as they are.
    std::shared_ptr<model::TypeInfo> getObservingCurrentLayoutCategoryType() const {
        return m_ObservingCurrentLayoutCategoryType.lock();
    }
    std::shared_ptr<model::GalleryWrap> getGalleryWrap() const { return m_GalleryWrap.lock(); }
    // Owned; observed.
    std::shared_ptr<ToolBarContextPresentationModel> getContext() const { return m_Context; }
    // Taken by value, so a caller can move its pointer in. The context replaced here is destroyed
    // unless someone else still holds it.
    void setContext(std::shared_ptr<ToolBarContextPresentationModel> context);

    // The paging source, handed to the context.
    void switchDefaultMode(const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category);
    // Neither switch function is virtual. ToolBarAreaPresentationModel declares both again with
    // the same parameters, which hides these, so the static type of the pointer decides which one
    // runs.
    void switchGWMode(const std::shared_ptr<model::GWFrameSet>& frameSet);

    // Keep the spelling: override compiles only while it matches the name declared in the base.
    // ToolBarAreaPresentationModel overrides it again for the preview area and relies on this
    // handling running first.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the context's, the owner's and the bound objects' announcements
    // do (the source file lists them).
    QMK_PM_RECEIVERS()

public:
    // ---- commands ----
    void pageAdd() { onPageAdd(); }
    void pageDelete() { onPageDelete(); }
    // The commands forward without consulting flags such as IsZoomOutEnable, so a call made while
    // the flag is false still reaches the hook.
    void zoomOut() { onZoomOut(); }
    void zoomIn() { onZoomIn(); }
    void previewFit() { onPreviewFit(); }
    void gotoPreviousPage() { onGotoPreviousPage(); }
    void gotoNextPage() { onGotoNextPage(); }
    void autoArrangeSlots() { onAutoArrangeSlots(); }

protected:
    // The mediator's page add and delete; nothing without a mediator.
    virtual void onPageAdd();
    virtual void onPageDelete();
    // Empty because this class knows no preview area. The derived class holds it together with the
    // preset table and steps to the next preset below or above the scale: from 80 percent, out
    // leads to 75 and in to 100.
    virtual void onZoomOut() {}
    virtual void onZoomIn() {}
    virtual void onPreviewFit() {}
    virtual void onGotoPreviousPage() {}
    virtual void onGotoNextPage() {}
    virtual void onAutoArrangeSlots() {}
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onLayoutChanged() {}
    virtual void onContextChanged() {}
    virtual void onColorManagementChanged() {}
    virtual void onLayoutCategoryTypeChanged() {}
    // Overridden by the derived class, since which buttons are shown and enabled depends on the
    // layout category.
    virtual void onObservingCurrentLayoutCategoryTypeChanged() {}
    virtual void onGalleryWrapChanged() {}

private:
    // Stores the model and everything derived from it, observing each.
    void bindModel(const std::shared_ptr<model::MainModel>& model);
    // The bind functions store and the notify functions below announce. Keep the two apart: a hook
    // may read several getters, and announcing halfway through would show it new objects mixed
    // with old ones.
    void bindLayout(const std::shared_ptr<model::Layout>& layout);
    void bindColorManagement(const std::shared_ptr<model::ColorManagement>& colorManagement);
    // Has to cover the current category item too, which has a weak member but no bind function of
    // its own.
    void bindLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& categories);
    void bindGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    // The announcements and hooks of the model part of a new owner.
    void notifyModelBound();
    void notifyLayoutBound();
    void notifyColorManagementBound();
    void notifyLayoutCategoryTypeBound();
    void notifyGalleryWrapBound();
    // Passes no originator, so no observer can mistake the announcement for the echo of its own
    // change.
    void announce(model::PropertyId id) { notifyPropertyChanged(id, this, nullptr); }
    // The held pointer is a reference because it both names the old object and receives the new
    // one; the old one must be dealt with before it is overwritten. The template has no body in
    // this header, so it can be used only where its definition is visible.
    template <class T> void rebind(std::weak_ptr<T>& held, const std::shared_ptr<T>& object);

    // Weak, so the tool bar never keeps the main window alive.
    std::weak_ptr<IToolBarAreaOwner> m_Owner;
    // An expiring weak pointer calls nothing by itself, so values mirrored from these objects can
    // outlast them.
    std::weak_ptr<model::MainModel> m_Model;
    std::weak_ptr<model::MainMediator> m_Mediator;
    std::weak_ptr<model::Layout> m_Layout;
    std::weak_ptr<model::ColorManagement> m_ColorManagement;
    std::weak_ptr<model::LayoutCategoryType> m_LayoutCategoryType;
    std::weak_ptr<model::TypeInfo> m_ObservingCurrentLayoutCategoryType;
    std::weak_ptr<model::GalleryWrap> m_GalleryWrap;
    // The only strong reference among these members. Declared last, it is released first, while
    // the weak links above still exist.
    std::shared_ptr<ToolBarContextPresentationModel> m_Context;
};

} // namespace qmk::view_model
