#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModelBase.h"

#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(GWFrameSizeEditWindowPresentationModelBase)

void GWFrameSizeEditWindowPresentationModelBase::setOwner(
    const std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>& owner) {
    if (owner == owner_.lock()) {
        return;
    }
    if (const auto old = owner_.lock()) {
        old->removeObserver(this);
    }
    owner_ = owner;
    if (owner) {
        owner->addObserver(this);
    }
    takeOverOwnersUnit();
    onOwnerChanged();
}

void GWFrameSizeEditWindowPresentationModelBase::takeOverOwnersUnit() {
    const auto owner = owner_.lock();
    const auto unit = owner ? owner->getUnitType() : static_cast<model::UnitType>(0);
    setForSelfUnitType(unit);
    setForSelfUseMilimeter(unit == model::UnitType::Metric);
    setForSelfUseInch(unit == model::UnitType::Inch);
    notifyForViewModelUseMilimeterChanged(true);
    notifyForViewModelUseInchChanged(true);
    onUnitTypeChanged();
    onUseMilimeterChanged();
    onUseInchChanged();
}

// What each announced identifier does: the owner's unit, and the text of
// whichever held length announced it.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(GWFrameSizeEditWindowPresentationModelBase) = {
    QMK_PM_ON(GWFrameSizeSettingWindowPresentationModel_UnitType, {
        if (const auto owner = self.owner_.lock();
            owner && static_cast<model::Observable*>(owner.get()) == source) {
            self.takeOverOwnersUnit();
        }
    })
    QMK_PM_ON(Length100mm_Text, {
        QMK_PM_TAKE_LENGTH_TEXT(Width)
        QMK_PM_TAKE_LENGTH_TEXT(Height)
        QMK_PM_TAKE_LENGTH_TEXT(MinWidth)
        QMK_PM_TAKE_LENGTH_TEXT(MaxWidth)
        QMK_PM_TAKE_LENGTH_TEXT(MinHeight)
        QMK_PM_TAKE_LENGTH_TEXT(MaxHeight)
    })
};
// clang-format on

void GWFrameSizeEditWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == this || !source) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
