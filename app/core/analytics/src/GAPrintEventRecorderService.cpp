/*
 * Collects the set-up of a print as parameters of the "PrintSetting" event. One reading of the
 * printer's settings serves all the steps, and the steps decide for themselves whether their
 * parameter applies. The event itself is recorded later by the base class's sendEndPrintEvent,
 * which calls sendFillMethod just before.
 */
#include "qmk/serviceanalytics/GAPrintEventRecorderService.h"

#include "qmk/analytics/GAVocabulary.h"

namespace qmk::service {

void GAPrintEventRecorderService::sendInfoEventPrint() {
    const auto printer = currentPrinterSettings();
    if (!printer) {
        return;
    }
    sendPrinter(*printer);
    sendMedia(*printer);
    sendMediaSize(*printer);
    // Multiplies by the copies given to setJobCopiesCount, which must have been called by now or
    // the count is 0.
    sendPrintCount();
    sendRollWidth(*printer);
    sendRollFit(*printer);
    sendLayoutType();
    sendPaperSource(*printer);
    sendColorMode(*printer);
    sendGrade(*printer);
    sendGradeTop();
    sendEtoE(*printer);
    sendPrintPhotoInfo();
    sendPrintPrintSettingsInfo();
    sendCropMark();
    sendCustomMediaSize(*printer);
    sendRegisteredLayouts();
    sendGAInfoEventPrintMode();
    sendLastPreviewMode();
    sendOneWay();
    sendPrinterMode(*printer);
    sendPrintPurpose(*printer);
    sendRotate90(*printer);
    sendTextPosition();
}

void GAPrintEventRecorderService::sendFillMethod(uint32_t inscribedCount,
                                                 uint32_t circumscribedCount) {
    // Counts of 3 and 0 set just the inscribed key.
    if (hasPrintDelegate()) {
        return;
    }
    if (inscribedCount != 0) {
        setNumber(common::PARAMETER_KEY_FIT_INSCRIBEDCOUNT, inscribedCount);
    }
    if (circumscribedCount != 0) {
        setNumber(common::PARAMETER_KEY_FIT_CIRCUMSCRIBEDCOUNT, circumscribedCount);
    }
}

} // namespace qmk::service
