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

void GWFrameSizeEditWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == this || !source) {
        return;
    }
    if (id == model::pid::GWFrameSizeSettingWindowPresentationModel_UnitType) {
        if (const auto owner = owner_.lock();
            owner && static_cast<model::Observable*>(owner.get()) == source) {
            takeOverOwnersUnit();
        }
        return;
    }
    if (id != model::pid::Length100mm_Text) {
        return;
    }
    const auto is = [source](const std::shared_ptr<model::Length100mm>& length) {
        return length && static_cast<model::Observable*>(length.get()) == source;
    };
    if (is(m_Width_100mm)) {
        setForSelfWidth(m_Width_100mm->getText());
        notifyForViewModelWidthChanged(true);
        onWidthChanged();
    }
    if (is(m_Height_100mm)) {
        setForSelfHeight(m_Height_100mm->getText());
        notifyForViewModelHeightChanged(true);
        onHeightChanged();
    }
    if (is(m_MinWidth_100mm)) {
        setForSelfMinWidth(m_MinWidth_100mm->getText());
        notifyForViewModelMinWidthChanged(true);
        onMinWidthChanged();
    }
    if (is(m_MaxWidth_100mm)) {
        setForSelfMaxWidth(m_MaxWidth_100mm->getText());
        notifyForViewModelMaxWidthChanged(true);
        onMaxWidthChanged();
    }
    if (is(m_MinHeight_100mm)) {
        setForSelfMinHeight(m_MinHeight_100mm->getText());
        notifyForViewModelMinHeightChanged(true);
        onMinHeightChanged();
    }
    if (is(m_MaxHeight_100mm)) {
        setForSelfMaxHeight(m_MaxHeight_100mm->getText());
        notifyForViewModelMaxHeightChanged(true);
        onMaxHeightChanged();
    }
}

} // namespace qmk::view_model
