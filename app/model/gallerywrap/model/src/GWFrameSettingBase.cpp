#include "qmk/gallerywrap/GWFrameSettingBase.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFoldingAmount.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarks.h"

namespace qmk::model {

QMK_DEFINE_CHILD(GWFrameSettingBase, ImageSplit)
QMK_DEFINE_CHILD(GWFrameSettingBase, FrameSize)
QMK_DEFINE_CHILD(GWFrameSettingBase, FrameThickness)
QMK_DEFINE_CHILD(GWFrameSettingBase, FoldingAmount)
QMK_DEFINE_CHILD(GWFrameSettingBase, FrameSideEffect)
QMK_DEFINE_CHILD(GWFrameSettingBase, FrameActualSize_100mm)
QMK_DEFINE_CHILD(GWFrameSettingBase, FrameSpaceLength_100mm)

void GWFrameSettingBase::initialize() {
    setImageSplit(GWImageSplit::create());
    setFrameSize(GWFrameSize::create());
    setFrameThickness(GWFrameThickness::create());
    setFoldingAmount(GWFoldingAmount::create());
    setFrameSideEffect(GWFrameSideEffect::create());
    setFrameActualSize_100mm(Size100mm::create());
    setFrameSpaceLength_100mm(Length100mm::create());
}

void GWFrameSettingBase::announce(PropertyId id, Observer* originator) {
    notifyPropertyChanged(id, this, originator);
}

void GWFrameSettingBase::holdRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) {
    if (auto old = registrationMarks_.lock()) {
        old->removeObserver(this);
    }
    registrationMarks_ = marks;
    if (marks) {
        marks->addObserver(this);
    }
}

void GWFrameSettingBase::setPrinterMarks(const std::shared_ptr<PrinterMarks>& marks) {
    if (getPrinterMarks() != marks) {
        setFromObserverPrinterMarks(marks, this);
    }
}

void GWFrameSettingBase::setFromObserverPrinterMarks(const std::shared_ptr<PrinterMarks>& marks,
                                                     Observer* originator) {
    if (auto old = printerMarks_.lock()) {
        old->removeObserver(this);
    }
    printerMarks_ = marks;
    if (marks) {
        marks->addObserver(this);
        isUsingRegistrationMarks_ = marks->getIsUsingRegistrationMarks();
        holdRegistrationMarks(marks->getRegistrationMarks());
    } else {
        isUsingRegistrationMarks_ = false;
        holdRegistrationMarks(nullptr);
    }
    notifyPrinterMarksChanged(originator);
}

void GWFrameSettingBase::notifyPrinterMarksChanged(Observer* originator) {
    announce(pid::GWFrameSetting_IsUsingRegistrationMarks, nullptr);
    onIsUsingRegistrationMarksChanged();
    announce(pid::GWFrameSetting_RegistrationMarks, nullptr);
    onRegistrationMarksChanged();
    announce(pid::GWFrameSetting_PrinterMarks, originator);
    onPrinterMarksChanged();
}

void GWFrameSettingBase::setIsUsingRegistrationMarks(bool isUsing) {
    setFromObserverIsUsingRegistrationMarks(isUsing, this);
}

void GWFrameSettingBase::setFromObserverIsUsingRegistrationMarks(bool isUsing,
                                                                 Observer* originator) {
    isUsingRegistrationMarks_ = isUsing;
    if (auto marks = getPrinterMarks()) {
        marks->setFromObserverIsUsingRegistrationMarks(isUsing, this);
    }
    announce(pid::GWFrameSetting_IsUsingRegistrationMarks, originator);
    onIsUsingRegistrationMarksChanged();
}

void GWFrameSettingBase::setRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) {
    if (getRegistrationMarks() != marks) {
        setFromObserverRegistrationMarks(marks, this);
    }
}

void GWFrameSettingBase::setFromObserverRegistrationMarks(
    const std::shared_ptr<RegistrationMarks>& marks, Observer* originator) {
    holdRegistrationMarks(marks);
    if (auto printer = getPrinterMarks()) {
        printer->setFromObserverRegistrationMarks(marks, this);
    }
    announce(pid::GWFrameSetting_RegistrationMarks, originator);
    onRegistrationMarksChanged();
}

void GWFrameSettingBase::takeOverPrinterMarksChange(PropertyId id, Observer* originator) {
    if (originator == static_cast<Observer*>(this)) {
        return;
    }
    const auto printer = getPrinterMarks();
    if (!printer) {
        return;
    }
    if (id == pid::PrinterMarks_RegistrationMarks) {
        holdRegistrationMarks(printer->getRegistrationMarks());
        announce(pid::GWFrameSetting_RegistrationMarks, nullptr);
        onRegistrationMarksChanged();
    } else if (id == pid::PrinterMarks_IsUsingRegistrationMarks) {
        isUsingRegistrationMarks_ = printer->getIsUsingRegistrationMarks();
        announce(pid::GWFrameSetting_IsUsingRegistrationMarks, nullptr);
        onIsUsingRegistrationMarksChanged();
    }
}

} // namespace qmk::model
