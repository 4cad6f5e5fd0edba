/*
 * Sends the report for one print as a fixed run of senders that share one snapshot of the printer
 * settings.
 */
#include "qmk/serviceanalytics/GWGAPrintEventRecorderService.h"

namespace qmk::service {

void GWGAPrintEventRecorderService::sendInfoEventPrint() {
    const auto printer = currentPrinterSettings();
    // Without a printer nothing at all is sent, not even the layout and frame items, whose senders
    // take no printer.
    if (!printer) {
        return;
    }
    sendPrinter(*printer);
    sendMedia(*printer);
    sendMediaSize(*printer);
    sendPrintCount();
    sendRollWidth(*printer);
    sendLayoutType();
    sendPaperSource(*printer);
    sendColorMode(*printer);
    sendGrade(*printer);
    sendGradeTop();
    sendEtoE(*printer);
    sendCropMark();
    sendCustomMediaSize(*printer);
    sendGWLastPreviewMode();
    sendGalleryWrapBlockNum();
    sendFrameSize();
    sendFrameThickness();
    sendAmountOfFolding();
    sendSideEffect();
    sendAddLine();
    sendCombination();
    sendOneWay();
    sendPrinterMode(*printer);
    sendPrintPurpose(*printer);
    sendRotate90(*printer);
    sendAlignment();
    sendRotateImage90();
}

} // namespace qmk::service
