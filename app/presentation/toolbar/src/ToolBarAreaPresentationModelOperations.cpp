// The tool bar's soft proofing, paging and slot arrangement, handed to the
// application's operation services through the mediator. The rest of the tool
// bar is in ToolBarAreaPresentationModel.cpp.

#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/color/ColorDoor.h"
#include "qmk/core/color/ToolBarOperationService.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/PagingService.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarContextPresentationModel.h"

namespace qmk::view_model {

// ---- soft proofing ----

void ToolBarAreaPresentationModel::setFromObserverIsSoftProofing(bool value,
                                                                 model::Observer* originator,
                                                                 bool notifyView) {
    // The tool bar's own value and notices come first, then the change goes to the operation
    // service, and the hook runs last. Without a mediator the new value still shows here but
    // reaches no service.
    setForSelfIsSoftProofing(value);
    notifyForViewModelIsSoftProofingChanged(notifyView);
    notifyPropertyChanged(model::pid::ToolBarAreaPresentationModel_IsSoftProofing, this,
                          originator);
    setForObservableIsSoftProofing(value, originator);
    onIsSoftProofingChanged();
}

// Goes through the operation service instead of writing to the colour management directly. A
// change the colour management then announces comes back through the
// ColorManagement_IsSoftProofing entry of the base, which copies it and does not call the service
// again.
void ToolBarAreaPresentationModel::setForObservableIsSoftProofing(bool value, model::Observer*) {
    const auto mediator = getMediator();
    if (auto operation = mediator ? door::toolBarOperationService(*mediator) : nullptr) {
        operation->changeIsSoftProofing(value);
    }
}

void ToolBarAreaPresentationModel::setFromObserverIsEnableSoftProofing(bool value,
                                                                       model::Observer* originator,
                                                                       bool notifyView) {
    setForSelfIsEnableSoftProofing(value);
    notifyForViewModelIsEnableSoftProofingChanged(notifyView);
    if (const auto colorManagement = getColorManagement()) {
        // This flag takes the direct way, without the operation service, and names this object as
        // originator in place of the caller's.
        colorManagement->setFromObserverIsEnableSoftProofing(value, this);
    }
    // Marks the parameter as used; its value plays no part here.
    static_cast<void>(originator);
    onIsEnableSoftProofingChanged();
}

// ---- paging and arrangement ----

void ToolBarAreaPresentationModel::switchDefaultMode(const std::shared_ptr<model::LayoutInfo>& info,
                                                     model::TypeID category) {
    // The base has the same body, so a change to one of the two does not reach the other. The same
    // holds for switchGWMode, onPageAdd and onPageDelete.
    if (const auto context = getContext()) {
        context->switchDefaultMode(info, category);
    }
}

void ToolBarAreaPresentationModel::switchGWMode(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (const auto context = getContext()) {
        context->switchGWMode(frameSet);
    }
}

void ToolBarAreaPresentationModel::onPageAdd() {
    if (const auto mediator = getMediator()) {
        door::pageAdd(*mediator);
    }
}

void ToolBarAreaPresentationModel::onPageDelete() {
    if (const auto mediator = getMediator()) {
        door::pageDelete(*mediator);
    }
}

void ToolBarAreaPresentationModel::onGotoPreviousPage() {
    // A missing mediator and a missing service end the same way: nothing happens. The page number
    // is not touched here; updateCurrentPageNum takes it from the value copied from the context.
    const auto mediator = getMediator();
    if (auto paging = mediator ? door::pagingService(*mediator) : nullptr) {
        paging->gotoPreviousPage();
    }
}

void ToolBarAreaPresentationModel::onGotoNextPage() {
    const auto mediator = getMediator();
    if (auto paging = mediator ? door::pagingService(*mediator) : nullptr) {
        paging->gotoNextPage();
    }
}

void ToolBarAreaPresentationModel::onAutoArrangeSlots() {
    const auto mediator = getMediator();
    if (auto preview = mediator ? door::previewOperationService(*mediator) : nullptr) {
        preview->arrangeAllSlotsOnCurrentPage(true, true);
        // The menu is closed only after an arrangement was requested; without the service it is
        // left alone.
        if (const auto area = getPreviewArea()) {
            area->closeLeftClickMenu();
        }
    }
}

} // namespace qmk::view_model
