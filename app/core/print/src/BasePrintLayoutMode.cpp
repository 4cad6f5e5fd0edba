/*
 * Answers requests for a delegate by handing out the mode object itself, so a single object acts
 * as validator, print, layout info, image processing and container delegate; the arguments play no
 * part in the answer, and the callers receive a plain pointer that is good only while the mode
 * lives.
 */
#include "qmk/core/print/BasePrintLayoutMode.h"

namespace qmk::model {

IImageDataCreatorItemDelegate*
BasePrintLayoutMode::imageDataCreatorGetImageDataCreatorItemDelegate(ImageDataCreator&) {
    return this;
}

IPrintValidatorDelegate*
BasePrintLayoutMode::containerGetPrintValidatorDelegate(const service::Container&) {
    return this;
}

IPrintDelegate* BasePrintLayoutMode::containerGetPrintDelegate(const service::Container&) {
    return this;
}

// Hands out the same object as containerGetPrintValidatorDelegate does, but through a const
// pointer.
const IPrintValidatorDelegate* BasePrintLayoutMode::printGetPrintValidatorDelegate() const {
    return this;
}

ILayoutInfoDelegate*
BasePrintLayoutMode::layoutInfoCreatorGetLayoutInfoDelegate(const LayoutInfoCreatorFrame&) {
    return this;
}

IImageProcessSettingDelegate*
BasePrintLayoutMode::imageDataCreatorItemGetImageProcessSettingDelegate(ImageDataCreatorItem&) {
    return this;
}

IPrintDelegate* BasePrintLayoutMode::printMediatorGetPrintDelegate(const PrintMediator&) {
    return this;
}

IPrintMediatorDelegate*
BasePrintLayoutMode::mainMediatorGetPrintMediatorDelegate(const MainMediator&) {
    return this;
}

service::IContainerDelegate*
BasePrintLayoutMode::mainMediatorGetContainerDelegate(const MainMediator&) {
    return this;
}

} // namespace qmk::model
