// The generated part of the custom frame sizes dialog: the main mediator it
// holds, the rows, the selected index, the unit the sizes are shown and
// edited in, the edit dialog it may have open, whether the lock of the
// aspect ratio may be offered and whether the list was changed, with the
// dialog's commands. Every property change is announced under the dialog's
// identifiers (the edit dialog follows the unit).
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/UnitType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModel.h"
#include "qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class GWFrameSizeSettingWindowPresentationModel;

class GWFrameSizeSettingWindowPresentationModelBase : public WindowPresentationModel,
                                                      public model::Observable,
                                                      public model::Observer,
                                                      public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(GWFrameSizeSettingWindowPresentationModelBase,
                 "GWFrameSizeSettingWindowPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_OBSERVABLE_PROPERTY(GWFrameSizeRows, FrameSizes,
                               GWFrameSizeSettingWindowPresentationModel_FrameSizes)
    QMK_PM_FROM_VIEW_MODEL(FrameSizes)
    QMK_PM_OBSERVABLE_PROPERTY(int32_t, SelectedIndex,
                               GWFrameSizeSettingWindowPresentationModel_SelectedIndex, 0)
    QMK_PM_FROM_VIEW_MODEL(SelectedIndex)
    QMK_PM_STORED_(model::UnitType, UnitType,
                   QMK_PM_ANNOUNCE_(GWFrameSizeSettingWindowPresentationModel_UnitType),
                   static_cast<model::UnitType>(0))
    QMK_PM_SETTERS_(model::UnitType, UnitType, , )
    QMK_PM_WINDOW(GWFrameSizeEditWindowPresentationModel, FrameSizeEditWindow)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanBeAspectRatioFixed,
                               GWFrameSizeSettingWindowPresentationModel_CanBeAspectRatioFixed,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, HasEdited, GWFrameSizeSettingWindowPresentationModel_HasEdited,
                               false)
    QMK_PM_FROM_VIEW_MODEL(HasEdited)

public:
    explicit GWFrameSizeSettingWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // Held weakly and observed; its announcements are ignored.
    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    void setMediator(const std::shared_ptr<model::MainMediator>& mediator);

    std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> getSelfPointer() const {
        return selfPointer_.lock();
    }
    void setSelfPointer(std::weak_ptr<GWFrameSizeSettingWindowPresentationModel> self) {
        selfPointer_ = std::move(self);
    }

    void commit() { onCommit(); }
    void cancel() { onCancel(); }
    void add() { onAdd(); }
    void edit() { onEdit(); }
    void remove() { onRemove(); }
    void openFrameSizeEditWindow() { onOpenFrameSizeEditWindow(); }

    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}

protected:
    virtual void onMediatorChanged() {}
    virtual void onCommit() {}
    virtual void onCancel() {}
    virtual void onAdd() {}
    virtual void onEdit() {}
    virtual void onRemove() {}
    virtual void onOpenFrameSizeEditWindow() {}

private:
    std::weak_ptr<model::MainMediator> mediator_;
    std::weak_ptr<GWFrameSizeSettingWindowPresentationModel> selfPointer_;
};

} // namespace qmk::view_model
