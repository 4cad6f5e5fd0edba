// The generated part of the thumbnail strip: its owner (the main window), the flags
// the main window mirrors, and the commands with their hooks. The inside of
// the area comes with the area's own work.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"

#include <memory>

namespace qmk::view_model {

class MainWindowPresentationModel;

class ThumbnailAreaPresentationModelBase : public ViewPresentationModel,
                                           public model::Observable,
                                           public model::Observer {
    QMK_PM_CLASS(ThumbnailAreaPresentationModelBase, "ThumbnailAreaPresentationModel")
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanDeleteThumbnail,
                               ThumbnailAreaPresentationModel_CanDeleteThumbnail, false)
    QMK_PM_FROM_VIEW_MODEL(CanDeleteThumbnail)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByDate, ThumbnailAreaPresentationModel_CanSortByDate,
                               false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByDate)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByDefaults,
                               ThumbnailAreaPresentationModel_CanSortByDefaults, false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByDefaults)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByName, ThumbnailAreaPresentationModel_CanSortByName,
                               false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByName)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByOrientation,
                               ThumbnailAreaPresentationModel_CanSortByOrientation, false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByOrientation)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByReversing,
                               ThumbnailAreaPresentationModel_CanSortByReversing, false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByReversing)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsDeployed, ThumbnailAreaPresentationModel_IsDeployed, false)
    QMK_PM_FROM_VIEW_MODEL(IsDeployed)

public:
    explicit ThumbnailAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    std::shared_ptr<MainWindowPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<MainWindowPresentationModel>& owner) { owner_ = owner; }

    void sortByDefaults() { onSortByDefaults(); }
    void sortByDate() { onSortByDate(); }
    void sortByName() { onSortByName(); }
    void sortByOrientation() { onSortByOrientation(); }
    void sortByReversing() { onSortByReversing(); }
    void switchDeployed() { onSwitchDeployed(); }
    void deleteThumbnail() { onDeleteThumbnail(); }

protected:
    virtual void onSortByDefaults() {}
    virtual void onSortByDate() {}
    virtual void onSortByName() {}
    virtual void onSortByOrientation() {}
    virtual void onSortByReversing() {}
    virtual void onSwitchDeployed() {}
    virtual void onDeleteThumbnail() {}

private:
    std::weak_ptr<MainWindowPresentationModel> owner_;
};

} // namespace qmk::view_model
