/*
 * Answers what the floating menu of the default preview can offer and carries out the entry that
 * was chosen. The queries read the layout accessor anew at each call, so their answers follow the
 * current slot selection. The commands fetch a service through the mediator for one call and do
 * nothing when none is returned. Slot sizing has the longest path: the item type picks a fixed
 * paper size, a resize type or the size window, and the two resizing paths end by adding an id to
 * the selection history.
 */
#include "qmk/presentation/preview/DefaultPreviewFloatingMenuProcessor.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Environment.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/preview/PreviewCalculator.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"

#include <string>
#include <utility>

namespace qmk::view_model {

namespace {

// The preview operation service of the mediator's application services,
// made for one call; none before start-up made them.
std::unique_ptr<application_service::PreviewOperationService>
defaultMenuOperations(const model::MainMediator& mediator) {
    return door::previewOperationService(mediator);
}

} // namespace

const char* const DefaultPreviewFloatingMenuProcessor::kImageFileFilter = "jpg,jpeg,jpe,tif,tiff";

DefaultPreviewFloatingMenuProcessor::DefaultPreviewFloatingMenuProcessor(
    model::MainMediator& mediator, const model::ILayoutAccessor& layout,
    const IRotate90AnglePreviewCalculator& rotate90)
    : mediator_(mediator)
    , layout_(layout)
    , rotate90_(rotate90) {}

// A slot can be current without holding an image, so both are tested, the slot first because it
// may be null.
bool DefaultPreviewFloatingMenuProcessor::currentSlotHasImage() const {
    const auto slot = layout_.getCurrentImageSlot();
    return slot && slot->getImageIDSet();
}

// Without a current slot the result is a zero rectangle at the origin, so a caller has to read a
// zero size as no slot.
model::Rect DefaultPreviewFloatingMenuProcessor::getDstRect_100mm() const {
    if (!layout_.getCurrentImageSlot()) {
        return model::Rect(0, 0, 0, 0);
    }
    return layout_.currentImageSlotRect_100mm();
}

bool DefaultPreviewFloatingMenuProcessor::getIsInscribed() const {
    return layout_.getCurrentImageSlot() && layout_.getCurrentImageSlotIsInscribed();
}

// Several selected slots rule out trimming even when the current one holds an image; getCanRotate
// has no such limit.
bool DefaultPreviewFloatingMenuProcessor::getCanTrim() const {
    return !layout_.isSelectMultiCurrentImageSlot() && currentSlotHasImage();
}

bool DefaultPreviewFloatingMenuProcessor::getCanRotate() const {
    return currentSlotHasImage();
}

bool DefaultPreviewFloatingMenuProcessor::getCanSetImageSlotSize() const {
    return layout_.isAvailableSlotOperation();
}

bool DefaultPreviewFloatingMenuProcessor::getCanSwitchInscribe() const {
    return getCanSetImageSlotSize();
}

// The launch type alone decides: 0 when started as Files, 1 for every other type.
Visibility DefaultPreviewFloatingMenuProcessor::getAddImageSlotVisibility() const {
    return model::Environment::launchAppType() == model::LaunchAppType::Files ? 0 : 1;
}

void DefaultPreviewFloatingMenuProcessor::importImage(VisualPresentationModel* parent) {
    auto& analytics = common::GAManager::instance();
    analytics.recordScreenInfo("SelectImage");
    std::string path;
    const bool chosen = FileDialog::showOpenFileDialog(parent, path, kImageFileFilter, 3, "");
    // Recorded before the outcome is looked at, so a cancelled dialog leaves the same pair of
    // screen records as a chosen file.
    analytics.recordScreenInfo("SelectImage_Back");
    if (!chosen || path.empty()) {
        return;
    }
    const auto service = defaultMenuOperations(mediator_);
    if (!service) {
        return;
    }
    // The result is not tested here: success and failure both go on to the message helper, with
    // the parent that also owned the dialog.
    const MQTResult result =
        service->importImageFileToCurrentSlot(model::ImportFileData(path, nullptr));
    ResultMessageAction::showErrorMessageIfNecessary(parent, result);
}

void DefaultPreviewFloatingMenuProcessor::setIsInscribe(bool isInscribe) {
    if (const auto service = defaultMenuOperations(mediator_)) {
        service->setCurrentImageSlotInscribed(isInscribe);
    }
}

void DefaultPreviewFloatingMenuProcessor::setRotate(model::RotateOperation operation) {
    if (const auto service = defaultMenuOperations(mediator_)) {
        service->rotateCurrentImageSlotImage(operation);
    }
}

void DefaultPreviewFloatingMenuProcessor::setImageSlotSize(
    const PaperSizeDataPresentationModel& size, Rotate angle, const Action& openSizeWindow) {
    // Worked out once from the angle, so a fixed paper size and the operation rows resize from the
    // same corner.
    const model::Corner origin = PreviewCalculator::getResizeOrigin(angle);
    std::string historyId;
    // The operation rows resize through the domain service: no undo step.
    const auto resizeBy = [&](model::ImageSlotResizeType type, const char* id) {
        if (const auto resize = door::imageSlotResizeService(mediator_)) {
            resize->resizeCurrentImageSlot(type, origin);
        }
        // Noted even when no resize service was found, so the history entry does not depend on the
        // resize having run.
        historyId = id;
    };
    switch (size.getItemType()) {
    case PaperSizeItemType::PaperSize: {
        model::Size100mm value = size.fixedFormPaperSizeValue_100mm();
        // An empty size skips the resize, yet the item's id still goes into the history below.
        if (!value.isEmpty()) {
            if (rotate90_.isRotate90Angle()) {
                // Width and height trade places when the preview is turned by 90 degrees: 21000 x
                // 29700 is passed on as 29700 x 21000.
                value = model::Size100mm(value.height(), value.width());
            }
            if (const auto service = defaultMenuOperations(mediator_)) {
                service->resizeCurrentImageSlot(value, true, origin);
            }
        }
        historyId = size.getId();
        break;
    }
    case PaperSizeItemType::EditSize:
        if (openSizeWindow) {
            openSizeWindow();
        }
        // Leaves the method instead of the switch: opening the window sets no size yet, so nothing
        // is added to the history.
        return;
    case PaperSizeItemType::OriginalSize:
        resizeBy(service::kResizeToImageSize, "SlotSizeMenu_OriginalSize");
        break;
    case PaperSizeItemType::FitPaperSize:
        resizeBy(service::kResizeToPaper, "SlotSizeMenu_FitPaperSize");
        break;
    case PaperSizeItemType::FitRollPaperWidth:
        resizeBy(service::kResizeToRollWidth, "SlotSizeMenu_FitRollPaper");
        break;
    case PaperSizeItemType::AspectRatio:
        resizeBy(service::kResizeToImageAspect, "SlotSizeMenu_AspectRatio");
        break;
    default:
        // An item type not listed above neither resizes nor reaches the history, which would
        // otherwise get an empty id.
        return;
    }
    if (const auto history = door::selectHistoryService(mediator_)) {
        history->addSelectHistorySlotSizeIds(historyId);
    }
}

void DefaultPreviewFloatingMenuProcessor::executeShowTrimWindow(const Action& showTrimWindow,
                                                                const Action&) {
    // An empty action is skipped, so a caller without a trim window may pass one.
    if (showTrimWindow) {
        showTrimWindow();
    }
}

} // namespace qmk::view_model
