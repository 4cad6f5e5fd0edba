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
        const auto is = [source](const std::shared_ptr<model::Length100mm>& length) {
            return length && static_cast<model::Observable*>(length.get()) == source;
        };
        if (is(self.m_Width_100mm)) {
            self.setForSelfWidth(self.m_Width_100mm->getText());
            self.notifyForViewModelWidthChanged(true);
            self.onWidthChanged();
        }
        if (is(self.m_Height_100mm)) {
            self.setForSelfHeight(self.m_Height_100mm->getText());
            self.notifyForViewModelHeightChanged(true);
            self.onHeightChanged();
        }
        if (is(self.m_MinWidth_100mm)) {
            self.setForSelfMinWidth(self.m_MinWidth_100mm->getText());
            self.notifyForViewModelMinWidthChanged(true);
            self.onMinWidthChanged();
        }
        if (is(self.m_MaxWidth_100mm)) {
            self.setForSelfMaxWidth(self.m_MaxWidth_100mm->getText());
            self.notifyForViewModelMaxWidthChanged(true);
            self.onMaxWidthChanged();
        }
        if (is(self.m_MinHeight_100mm)) {
            self.setForSelfMinHeight(self.m_MinHeight_100mm->getText());
            self.notifyForViewModelMinHeightChanged(true);
            self.onMinHeightChanged();
        }
        if (is(self.m_MaxHeight_100mm)) {
            self.setForSelfMaxHeight(self.m_MaxHeight_100mm->getText());
            self.notifyForViewModelMaxHeightChanged(true);
            self.onMaxHeightChanged();
        }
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
