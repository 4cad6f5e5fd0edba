// Stored properties of the frame setting: its sub-models (observed), the
// image's quarter turn, the fold line, the actual frame size and the space
// between frames, and the registration marks it mirrors from the
// application's printer marks (held weakly, both ways).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>

namespace qmk::model {

class GWFoldingAmount;
class GWFrameSideEffect;
class GWFrameSize;
class GWFrameThickness;
class GWImageSplit;
class Length100mm;
class PrinterMarks;
class RegistrationMarks;
class Size100mm;

class GWFrameSettingBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(GWFrameSettingBase)
    QMK_CHILD(GWImageSplit, ImageSplit, GWFrameSetting_ImageSplit)
    QMK_CHILD(GWFrameSize, FrameSize, GWFrameSetting_FrameSize)
    QMK_PROPERTY(bool, IsImageRotate90, GWFrameSetting_IsImageRotate90, false)
    QMK_CHILD(GWFrameThickness, FrameThickness, GWFrameSetting_FrameThickness)
    QMK_CHILD(GWFoldingAmount, FoldingAmount, GWFrameSetting_FoldingAmount)
    QMK_CHILD(GWFrameSideEffect, FrameSideEffect, GWFrameSetting_FrameSideEffect)
    QMK_PROPERTY(bool, HasFoldLine, GWFrameSetting_HasFoldLine, false)
    QMK_CHILD(Size100mm, FrameActualSize_100mm, GWFrameSetting_FrameActualSize_100mm)
    QMK_CHILD(Length100mm, FrameSpaceLength_100mm, GWFrameSetting_FrameSpaceLength_100mm)

public:
    // Creates the five sub-models, an empty actual size and space length.
    void initialize() override;

    // The printer marks while they exist.
    std::shared_ptr<PrinterMarks> getPrinterMarks() const { return printerMarks_.lock(); }
    void setPrinterMarks(const std::shared_ptr<PrinterMarks>& marks);
    virtual void setFromObserverPrinterMarks(const std::shared_ptr<PrinterMarks>& marks,
                                             Observer* originator);
    void notifyPrinterMarksChanged(Observer* originator);

    bool getIsUsingRegistrationMarks() const { return isUsingRegistrationMarks_; }
    // Every call stores, passes the switch on to the printer marks and
    // announces it.
    void setIsUsingRegistrationMarks(bool isUsing);
    virtual void setFromObserverIsUsingRegistrationMarks(bool isUsing, Observer* originator);

    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const {
        return registrationMarks_.lock();
    }
    void setRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks);
    virtual void setFromObserverRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks,
                                                  Observer* originator);

protected:
    virtual void onPrinterMarksChanged() {}
    virtual void onIsUsingRegistrationMarksChanged() {}
    virtual void onRegistrationMarksChanged() {}

    // The printer marks' switch and marks, changed elsewhere, taken over.
    void takeOverPrinterMarksChange(PropertyId id, Observer* originator);

private:
    // Holds the marks weakly and observes them instead of the old ones.
    void holdRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks);
    void announce(PropertyId id, Observer* originator);

    std::weak_ptr<PrinterMarks> printerMarks_;
    bool isUsingRegistrationMarks_ = false;
    std::weak_ptr<RegistrationMarks> registrationMarks_;
};

} // namespace qmk::model
