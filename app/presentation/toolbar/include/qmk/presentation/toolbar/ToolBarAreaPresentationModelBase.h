// The generated part of the tool bar: its owner (the main window), the flags
// the main window mirrors, and the commands with their hooks. The inside of
// the area comes with the area's own work.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/presentation/toolbar/ToolBarContextPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"

#include <memory>

namespace qmk::view_model {

class ToolBarAreaPresentationModelBase : public ViewPresentationModel,
                                         public model::Observable,
                                         public model::Observer {
    QMK_PM_CLASS(ToolBarAreaPresentationModelBase, "ToolBarAreaPresentationModel")
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsAutoArrangeSlotEnable,
                               ToolBarAreaPresentationModel_IsAutoArrangeSlotEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsAutoArrangeSlotEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsGotoNextPageEnable,
                               ToolBarAreaPresentationModel_IsGotoNextPageEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsGotoNextPageEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsGotoPreviousPageEnable,
                               ToolBarAreaPresentationModel_IsGotoPreviousPageEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsGotoPreviousPageEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsPageAddEnable, ToolBarAreaPresentationModel_IsPageAddEnable,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsPageAddEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsPageDeleteEnable,
                               ToolBarAreaPresentationModel_IsPageDeleteEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsPageDeleteEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsZoomInEnable, ToolBarAreaPresentationModel_IsZoomInEnable,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsZoomInEnable)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsZoomOutEnable, ToolBarAreaPresentationModel_IsZoomOutEnable,
                               false)
    QMK_PM_FROM_VIEW_MODEL(IsZoomOutEnable)

public:
    explicit ToolBarAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    std::shared_ptr<IToolBarAreaOwner> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner) { owner_ = owner; }

    void switchDefaultMode(const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category) {
        if (context_) {
            context_->switchDefaultMode(info, category);
        }
    }
    void switchGWMode(const std::shared_ptr<model::GWFrameSet>& frameSet) {
        if (context_) {
            context_->switchGWMode(frameSet);
        }
    }

    void pageAdd() { onPageAdd(); }
    void pageDelete() { onPageDelete(); }
    void zoomOut() { onZoomOut(); }
    void zoomIn() { onZoomIn(); }
    void gotoPreviousPage() { onGotoPreviousPage(); }
    void gotoNextPage() { onGotoNextPage(); }
    void autoArrangeSlots() { onAutoArrangeSlots(); }

protected:
    virtual void onPageAdd() {}
    virtual void onPageDelete() {}
    virtual void onZoomOut() {}
    virtual void onZoomIn() {}
    virtual void onGotoPreviousPage() {}
    virtual void onGotoNextPage() {}
    virtual void onAutoArrangeSlots() {}

private:
    std::weak_ptr<IToolBarAreaOwner> owner_;
    std::shared_ptr<ToolBarContextPresentationModel> context_ =
        ToolBarContextPresentationModel::create();
};

} // namespace qmk::view_model
