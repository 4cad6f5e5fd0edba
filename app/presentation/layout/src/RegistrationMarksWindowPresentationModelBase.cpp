#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModelBase.h"

#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(RegistrationMarksWindowPresentationModelBase)

// Each mirrored value the window changes goes into the copy.
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, IsUsingCornerMarks, copy_,
                         IsUsingCornerMarks, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, CornerMarksTypes, copy_,
                         CornerMarksTypes, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, CurrentCornerMarksTypeIndex,
                         copy_, CurrentCornerMarksTypeIndex, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, IsUsingCenterMarks, copy_,
                         IsUsingCenterMarks, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, OffsetPositionUnit, copy_,
                         OffsetPositionUnit, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, NumberOfDecimals, copy_,
                         NumberOfDecimals, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, IsUsingInnerCornerMarks,
                         copy_, IsUsingInnerCornerMarks, )

void RegistrationMarksWindowPresentationModelBase::setOffsetPositionStr(std::string text) {
    if (text != m_OffsetPositionStr) {
        setFromObserverOffsetPositionStr(std::move(text), this, true);
    }
}

void RegistrationMarksWindowPresentationModelBase::setFromObserverOffsetPositionStr(
    std::string text, model::Observer* originator, bool notifyView) {
    setForSelfOffsetPositionStr(text);
    notifyForViewModelOffsetPositionStrChanged(notifyView);
    if (offset_) {
        offset_->setFromObserverText(std::move(text), this);
    }
    notifyOffsetPositionStrChanged(originator);
}

void RegistrationMarksWindowPresentationModelBase::bindLength(
    std::shared_ptr<Length>& held, const std::shared_ptr<Length>& length) {
    if (held) {
        held->removeObserver(this);
    }
    held = length;
    if (held) {
        held->addObserver(this);
    }
}

void RegistrationMarksWindowPresentationModelBase::setOffsetPositionMinimum(
    const std::shared_ptr<Length>& length) {
    if (length == minimum_) {
        return;
    }
    bindLength(minimum_, length);
    setForSelfOffsetPositionMinimumStr(minimum_ ? minimum_->getText() : std::string());
    notifyForViewModelOffsetPositionMinimumStrChanged(true);
    onOffsetPositionMinimumStrChanged();
    onOffsetPositionMinimumChanged();
}

void RegistrationMarksWindowPresentationModelBase::setOffsetPositionMaximum(
    const std::shared_ptr<Length>& length) {
    if (length == maximum_) {
        return;
    }
    bindLength(maximum_, length);
    setForSelfOffsetPositionMaximumStr(maximum_ ? maximum_->getText() : std::string());
    notifyForViewModelOffsetPositionMaximumStrChanged(true);
    onOffsetPositionMaximumStrChanged();
    onOffsetPositionMaximumChanged();
}

void RegistrationMarksWindowPresentationModelBase::setOffsetPosition(
    const std::shared_ptr<Length>& length) {
    if (length == offset_) {
        return;
    }
    bindLength(offset_, length);
    setForSelfOffsetPositionStr(offset_ ? offset_->getText() : std::string());
    notifyForViewModelOffsetPositionStrChanged(true);
    onOffsetPositionStrChanged();
    onOffsetPositionChanged();
}

void RegistrationMarksWindowPresentationModelBase::setCopyRegistrationMarks(
    const std::shared_ptr<model::RegistrationMarks>& copy) {
    if (copy == copy_) {
        return;
    }
    if (copy_) {
        copy_->removeObserver(this);
    }
    copy_ = copy;
    if (copy_) {
        copy_->addObserver(this);
    }
    setForSelfIsUsingCornerMarks(copy_ && copy_->getIsUsingCornerMarks());
    setForSelfCornerMarksTypes(copy_ ? copy_->getCornerMarksTypes() : std::vector<int>{});
    setForSelfCurrentCornerMarksTypeIndex(copy_ ? copy_->getCurrentCornerMarksTypeIndex() : 0);
    setForSelfIsUsingCenterMarks(copy_ && copy_->getIsUsingCenterMarks());
    setForSelfOffsetPositionUnit(copy_ ? copy_->getOffsetPositionUnit()
                                       : static_cast<model::UnitType>(0));
    setForSelfNumberOfDecimals(copy_ ? copy_->getNumberOfDecimals() : 0);
    setForSelfIsUsingInnerCornerMarks(copy_ && copy_->getIsUsingInnerCornerMarks());
    notifyForViewModelIsUsingCornerMarksChanged(true);
    notifyForViewModelCornerMarksTypesChanged(true);
    notifyForViewModelCurrentCornerMarksTypeIndexChanged(true);
    notifyForViewModelIsUsingCenterMarksChanged(true);
    notifyForViewModelOffsetPositionUnitChanged(true);
    notifyForViewModelNumberOfDecimalsChanged(true);
    notifyForViewModelIsUsingInnerCornerMarksChanged(true);
    onIsUsingCornerMarksChanged();
    onCornerMarksTypesChanged();
    onCurrentCornerMarksTypeIndexChanged();
    onIsUsingCenterMarksChanged();
    onOffsetPositionUnitChanged();
    onNumberOfDecimalsChanged();
    onIsUsingInnerCornerMarksChanged();
    onCopyRegistrationMarksChanged();
}

void RegistrationMarksWindowPresentationModelBase::receiveFromCopy(model::PropertyId id) {
    namespace pid = model::pid;
    if (id == pid::RegistrationMarks_CornerMarksTypes) {
        setForSelfCornerMarksTypes(copy_->getCornerMarksTypes());
        notifyForViewModelCornerMarksTypesChanged(true);
        onCornerMarksTypesChanged();
    } else if (id == pid::RegistrationMarks_CurrentCornerMarksTypeIndex) {
        setForSelfCurrentCornerMarksTypeIndex(copy_->getCurrentCornerMarksTypeIndex());
        notifyForViewModelCurrentCornerMarksTypeIndexChanged(true);
        onCurrentCornerMarksTypeIndexChanged();
    } else if (id == pid::RegistrationMarks_IsUsingCenterMarks) {
        setForSelfIsUsingCenterMarks(copy_->getIsUsingCenterMarks());
        notifyForViewModelIsUsingCenterMarksChanged(true);
        onIsUsingCenterMarksChanged();
    } else if (id == pid::RegistrationMarks_IsUsingCornerMarks) {
        setForSelfIsUsingCornerMarks(copy_->getIsUsingCornerMarks());
        notifyForViewModelIsUsingCornerMarksChanged(true);
        onIsUsingCornerMarksChanged();
    } else if (id == pid::RegistrationMarks_IsUsingInnerCornerMarks) {
        setForSelfIsUsingInnerCornerMarks(copy_->getIsUsingInnerCornerMarks());
        notifyForViewModelIsUsingInnerCornerMarksChanged(true);
        onIsUsingInnerCornerMarksChanged();
    } else if (id == pid::RegistrationMarks_NumberOfDecimals) {
        setForSelfNumberOfDecimals(copy_->getNumberOfDecimals());
        notifyForViewModelNumberOfDecimalsChanged(true);
        onNumberOfDecimalsChanged();
    } else if (id == pid::RegistrationMarks_OffsetPositionUnit) {
        setForSelfOffsetPositionUnit(copy_->getOffsetPositionUnit());
        notifyForViewModelOffsetPositionUnitChanged(true);
        onOffsetPositionUnitChanged();
    }
}

void RegistrationMarksWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == this) {
        return;
    }
    if (copy_ && source == copy_.get()) {
        receiveFromCopy(id);
        return;
    }
    if (id != model::pid::Length100mm_Text) {
        return;
    }
    if (minimum_ && source == minimum_.get()) {
        setForSelfOffsetPositionMinimumStr(minimum_->getText());
        notifyForViewModelOffsetPositionMinimumStrChanged(true);
        onOffsetPositionMinimumStrChanged();
    } else if (maximum_ && source == maximum_.get()) {
        setForSelfOffsetPositionMaximumStr(maximum_->getText());
        notifyForViewModelOffsetPositionMaximumStrChanged(true);
        onOffsetPositionMaximumStrChanged();
    } else if (offset_ && source == offset_.get()) {
        setForSelfOffsetPositionStr(offset_->getText());
        notifyForViewModelOffsetPositionStrChanged(true);
        onOffsetPositionStrChanged();
    }
}

} // namespace qmk::view_model
