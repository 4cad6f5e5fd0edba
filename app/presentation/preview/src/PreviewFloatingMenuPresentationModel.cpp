/*
 * Drives the floating menu over the preview: it places the menu at the rectangle its processor
 * reports, mirrors what the processor allows, builds the slot-size list and turns commands into
 * processor or service calls. Without a processor, refreshing and the slot commands do nothing.
 * Sizes arrive from the base class through three hooks, which all rebuild one list. The trim and
 * image-edit windows start in an open method, and a close method applies their result. A hold
 * shared by all menus can put off the owner's model until the hold ends or the menu is shown.
 */
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/common/IAffineTransform.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/IPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"

#include "qmk/common/RectDouble.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/preview/IFloatingMenuEditWindowFactory.h"

#include <algorithm>
#include <vector>

namespace qmk::view_model {

namespace {

// The preview operation service of the mediator's application services,
// made for one call; none before start-up made them.
std::unique_ptr<application_service::PreviewOperationService>
floatingMenuOperations(const model::MainMediator& mediator) {
    return door::previewOperationService(mediator);
}

std::string floatingMenuSizeText(const PaperSizeDataPresentationModel& row) {
    return row.paperSizeText();
}

// The hold on the owners' models, and the menus whose owner's model waits.
struct OwnersModelHold {
    bool holding = false;
    // Raw pointers, so a menu must take itself off before it dies. A menu is on the list exactly
    // while its ownersModelHeld_ is true.
    std::vector<PreviewFloatingMenuPresentationModel*> waiting;
};

// One hold for the whole program, made at first use. No lock goes with it, so the menus and the
// hold calls belong on one thread.
OwnersModelHold& ownersModelHold() {
    static OwnersModelHold hold;
    return hold;
}

} // namespace

std::shared_ptr<PreviewFloatingMenuPresentationModel>
PreviewFloatingMenuPresentationModel::create(VisualPresentationModel* parent) {
    return createInstance<PreviewFloatingMenuPresentationModel,
                          PreviewFloatingMenuPresentationModelBase>(parent);
}

// A menu that ends while waiting would otherwise leave a dead pointer for letGoOfOwnersModel to
// call. The flag spares the search for menus that are not waiting.
PreviewFloatingMenuPresentationModel::~PreviewFloatingMenuPresentationModel() {
    if (ownersModelHeld_) {
        auto& waiting = ownersModelHold().waiting;
        waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    }
}

// No menu is listed yet; one joins when its owner announces a model during the hold. Holds do not
// nest: after two calls here, the first letGoOfOwnersModel ends the hold.
void PreviewFloatingMenuPresentationModel::holdOwnersModel() {
    ownersModelHold().holding = true;
}

void PreviewFloatingMenuPresentationModel::letGoOfOwnersModel() {
    OwnersModelHold& hold = ownersModelHold();
    // Switched off before the list is worked through, so that an announcement set off by a menu
    // taking its model goes straight to the base class instead of putting a menu back on the list.
    hold.holding = false;
    // A menu told here may end or make others: each taken off the list first.
    while (!hold.waiting.empty()) {
        // Read afresh from the front each time, as an iterator would not survive the list changing
        // during the call. The loop comes to its end because takeOwnersModel removes the entry.
        PreviewFloatingMenuPresentationModel* menu = hold.waiting.front();
        menu->takeOwnersModel();
    }
}

void PreviewFloatingMenuPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable* source,
                                                                  model::Observer* originator) {
    // Just the owner's model is put off; other announcements pass even during a hold. Three models
    // announced during one hold make a single entry, and only the model current at the end is
    // read.
    if (id == model::pid::MenuControllerPresentationModel_Model && originator != this &&
        ownersModelHold().holding) {
        if (!ownersModelHeld_) {
            ownersModelHeld_ = true;
            ownersModelHold().waiting.push_back(this);
        }
        return;
    }
    PreviewFloatingMenuPresentationModelBase::recievePropertyChanged(id, source, originator);
}

void PreviewFloatingMenuPresentationModel::takeOwnersModel() {
    if (!ownersModelHeld_) {
        return;
    }
    // Cleared and taken off the list before the base class is told, so that a nested call finds
    // nothing left to do, and the destructor nothing to remove should the menu end on the way.
    ownersModelHeld_ = false;
    auto& waiting = ownersModelHold().waiting;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    // The owner's model as it is now; the announcement names no originator.
    const auto owner = getOwner();
    // The base class's method is named outright, which passes by the hold test in the override
    // above. That lets show() fetch the model while a hold is still on.
    PreviewFloatingMenuPresentationModelBase::recievePropertyChanged(
        model::pid::MenuControllerPresentationModel_Model, owner.get(), nullptr);
}

void PreviewFloatingMenuPresentationModel::initialize() {
    PreviewFloatingMenuPresentationModelBase::initialize();
    // These rows are made once and reused in each rebuild of the list, so they can be recognised
    // by comparing pointers. Until title_ exists, updatePaperSizeItems does nothing, which covers
    // hooks that run before this point.
    title_ = PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::Title);
    separator_ = PaperSizeDataPresentationModel::create();
    separator_->setIsSeparator(true);
    custom_ = PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::EditSize);
    original_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::OriginalSize);
    fitPaper_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::FitPaperSize);
    fitRoll_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::FitRollPaperWidth);
    aspectRatio_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::AspectRatio);
    setSelectedPaperSize(title_);
}

// ---- showing and placing ----

void PreviewFloatingMenuPresentationModel::show() {
    // Its rows and commands need the model; hidden, it needs none.
    takeOwnersModel();
    resetStatus();
    setIsVisible(true);
}

void PreviewFloatingMenuPresentationModel::close() {
    setIsVisible(false);
}

// Gives an all-zero rectangle without a processor. With one, unitConvert_ must be set too, as the
// processor's rectangle is converted before use.
std::shared_ptr<RectDoublePresentationModel>
PreviewFloatingMenuPresentationModel::placedRect() const {
    if (!processor_) {
        return RectDoublePresentationModel::create(0, 0, 0, 0);
    }
    const model::RectDouble rect = unitConvert_->convertRect(processor_->getDstRect_100mm());
    return RectDoublePresentationModel::create(rect.getLeft(), rect.getTop(), rect.getWidth(),
                                               rect.getHeight());
}

void PreviewFloatingMenuPresentationModel::resetStatus() {
    setDstRect(placedRect());
    refresh();
}

void PreviewFloatingMenuPresentationModel::refresh() {
    if (!processor_) {
        return;
    }
    setCanRotate(processor_->getCanRotate());
    setCanSetImageSlotSize(processor_->getCanSetImageSlotSize());
    setCanSwitchInscribe(processor_->getCanSwitchInscribe());
    setCanTrim(processor_->getCanTrim());
    // Goes through the plain setter, which passes notifyView as true, so a refresh does not count
    // as a choice made in the view and leaves the apply-to-all flag alone. An equal value stops in
    // the setter.
    setIsInscribe(processor_->getIsInscribed());
}

void PreviewFloatingMenuPresentationModel::refreshPosition() {
    const auto current = getDstRect();
    // A hidden menu needs no move, since show() places it anew.
    if (!getIsVisible() || !current) {
        return;
    }
    const auto moved = placedRect();
    // Compared by coordinates because placedRect() supplies another object each time, which
    // setDstRect, comparing pointers, would take as a change. If left goes from 10 to 12 the menu
    // is moved; if all four values match, it stays up without a flicker.
    if (moved->getLeft() == current->getLeft() && moved->getTop() == current->getTop() &&
        moved->getWidth() == current->getWidth() && moved->getHeight() == current->getHeight()) {
        return;
    }
    // Hidden while the rectangle and the state change, and visible again only once both are in
    // place.
    setIsVisible(false);
    resetStatus();
    setIsVisible(true);
}

void PreviewFloatingMenuPresentationModel::setAffineRotate(
    const std::shared_ptr<AffineTransformPresentationModel>& transform) {
    // Kept for the trim and image-edit windows, which receive it when they open. A missing
    // transform counts as no rotation.
    rotateType_ = transform ? transform->getRotate() : common::AffineTransformRotateType::Rotate0;
}

void PreviewFloatingMenuPresentationModel::setProcessor(
    std::shared_ptr<IPreviewFloatingMenuProcessor> processor) {
    // The processor must not be null here, as it is read at once. The three visibilities are taken
    // at this point, whereas the permissions are read again at each refresh().
    processor_ = std::move(processor);
    setAddImageSlotVisibility(processor_->getAddImageSlotVisibility());
    setSlotSizeSettingVisibility(processor_->getSlotSizeSettingVisibility());
    setSwitchInscribeVisibility(processor_->getSwitchInscribeVisibility());
}

// ---- the main model's accessors ----

const model::IPrintSettingAccessor*
PreviewFloatingMenuPresentationModel::getPrintSettingAccessor() const {
    // The local pointer holds the model for this call only, and the raw pointer returned does not
    // hold it at all, so callers should use the result at once and not store it. Null means that
    // there is no model; the next two accessors work alike.
    const auto model = getModel();
    return model ? model->getPrintSettingAccessor() : nullptr;
}

const model::ILayoutAccessor* PreviewFloatingMenuPresentationModel::getLayoutAccessor() const {
    const auto model = getModel();
    return model ? model->getLayoutAccessor() : nullptr;
}

const model::IImageRootAccessor*
PreviewFloatingMenuPresentationModel::getImageRootAccessor() const {
    const auto model = getModel();
    return model ? model->getImageRootAccessor() : nullptr;
}

model::ImageCacheSystemID PreviewFloatingMenuPresentationModel::getImageCacheSystemID() const {
    const auto model = getModel();
    return model ? model->getImageCacheSystemID() : model::ImageCacheSystemID{};
}

// ---- the slot-size list ----

void PreviewFloatingMenuPresentationModel::onSlotPaperSizesChanged() {
    // All three size hooks end in the same full rebuild. When a whole print setting is replaced,
    // the base class fills all its lists before it runs a hook, so each rebuild sees lists that
    // belong together.
    takeSizeList(getSlotPaperSizes());
}

void PreviewFloatingMenuPresentationModel::onSlotCustomPaperSizesChanged() {
    takeSizeList(getSlotCustomPaperSizes());
}

void PreviewFloatingMenuPresentationModel::onSelectHistorySlotSizesChanged() {
    takeSizeList(getSelectHistorySlotSizes());
}

void PreviewFloatingMenuPresentationModel::takeSizeList(const PaperSizeList& rows) {
    // A changed list arrives with newly converted rows, so the formatter has to be set again each
    // time, before the rows are offered.
    for (const auto& row : rows) {
        if (row) {
            row->setDisplayNameFormatter(&floatingMenuSizeText);
        }
    }
    updatePaperSizeItems();
}

void PreviewFloatingMenuPresentationModel::updatePaperSizeItems() {
    const auto* accessor = getPrintSettingAccessor();
    if (!accessor || !title_) {
        return;
    }
    const PaperSizeList slots = getSlotPaperSizes();
    const PaperSizeList customs = getSlotCustomPaperSizes();
    const PaperSizeList history = getSelectHistorySlotSizes();
    // A row passes if it has a model and the accessor accepts that size; null rows fall out here
    // too.
    const auto selectable = [accessor](const std::shared_ptr<PaperSizeDataPresentationModel>& row) {
        const auto size = row ? row->getModel() : nullptr;
        return size && accessor->canSelectSlotPaperSize(*size);
    };
    PaperSizeList items{title_};
    // With all three lists empty the menu offers the title alone. Otherwise history comes first,
    // then custom sizes, slot sizes and the fixed operations. Example: history holds the fit-paper
    // id and one selectable size, there are no custom sizes, one of two slot sizes is selectable
    // and there is no roll paper. That gives 13 rows: title, fit paper, size, separator, slot
    // size, separator, original, separator, fit paper, separator, aspect ratio, separator, edit
    // size.
    if (!slots.empty() || !customs.empty() || !history.empty()) {
        if (!history.empty()) {
            for (const auto& row : history) {
                // A history entry that stands for an operation is replaced by the menu's own row
                // for it, so that both places in the list share one object. The selectable test is
                // for sizes and is not applied to such an entry.
                const std::string id = row ? row->getId() : std::string();
                if (id == "SlotSizeMenu_OriginalSize") {
                    items.push_back(original_);
                } else if (id == "SlotSizeMenu_FitPaperSize") {
                    items.push_back(fitPaper_);
                } else if (id == "SlotSizeMenu_FitRollPaper") {
                    items.push_back(fitRoll_);
                } else if (id == "SlotSizeMenu_AspectRatio") {
                    items.push_back(aspectRatio_);
                } else if (selectable(row)) {
                    items.push_back(row);
                }
            }
            items.push_back(separator_);
        }
        if (!customs.empty()) {
            for (const auto& row : customs) {
                if (selectable(row)) {
                    items.push_back(row);
                }
            }
            items.push_back(separator_);
        }
        for (const auto& row : slots) {
            if (selectable(row)) {
                items.push_back(row);
            }
        }
        items.insert(items.end(), {separator_, original_, separator_, fitPaper_});
        if (accessor->hasRollPaper()) {
            items.insert(items.end(), {separator_, fitRoll_});
        }
        items.insert(items.end(), {separator_, aspectRatio_, separator_, custom_});
    }
    // title_ heads each list built here, so moving the selection there first keeps it from resting
    // on a row that is about to go.
    setSelectedPaperSize(title_);
    setPaperSizeItems(std::move(items));
}

// ---- the commands ----

void PreviewFloatingMenuPresentationModel::onSetImageSlotSize() {
    const auto selected = getSelectedPaperSize();
    // The title is a heading and no size. This method also selects it at the end, so having it
    // selected must set nothing off.
    if (!selected || selected == title_ || !processor_) {
        return;
    }
    // The processor decides whether to call back for the size window. The callback's own test
    // keeps a second window from opening while one is there, and it uses this menu, which must
    // still exist when it runs.
    processor_->setImageSlotSize(*selected, getPreviewUpsideAngle(), [this] {
        if (!getPaperSizeSettingWindow()) {
            onOpenPaperSizeSettingWindow();
        }
    });
    // Back to the title, so that the same size can be picked again as a new choice.
    setSelectedPaperSize(title_);
}

void PreviewFloatingMenuPresentationModel::onSetImageSlotContent() {
    if (processor_) {
        processor_->importImage(this);
    }
}

void PreviewFloatingMenuPresentationModel::onTrim() {
    // The processor chooses: the trim window on a page, the gallery-wrap
    // image-edit window on a gallery wrap.
    if (processor_) {
        processor_->executeShowTrimWindow([this] { onOpenTrimSettingWindow(); },
                                          [this] { onOpenGwImageEditWindow(); });
    }
}

void PreviewFloatingMenuPresentationModel::onRotate() {
    if (processor_) {
        // Every direction but 0 becomes 1: 0 gives 0, while 1, 2 and -1 all give 1. The direction
        // then returns to 0 even without a processor, so no turn is left over for the next
        // command.
        processor_->setRotate(getTurnDirection() != 0 ? 1 : 0);
    }
    setTurnDirection(0);
}

void PreviewFloatingMenuPresentationModel::onOpenPaperSizeSettingWindow() {
    const auto mediator = getMediator();
    const auto printer = getPrinter();
    const auto setting = getPrintSetting();
    if (!mediator || !printer || !setting) {
        return;
    }
    auto window =
        PaperSizeSettingWindowPresentationModel::create(this, PaperSizeSettingWidowType::SlotSize);
    const auto before = setting->getCurrentPaperSize();
    // The window must have its sizes before it is set below, since that call does not come back
    // until the window is done.
    window->initPaperSizes(mediator, setting);
    // Runs modally: returns once the window closed.
    setPaperSizeSettingWindow(std::move(window));
    const auto after = setting->getCurrentPaperSize();
    // The current size may have changed while the window was open. If so, its index is looked up
    // afresh and sent on; if it is the same as before, the service is not called.
    if (after != before) {
        if (const auto update = door::printSettingUpdateService(*mediator)) {
            update->changeCurrentPaperSizeIndex(setting->getIndexOfPaperSize(after));
        }
    }
}

// ---- the trim and gallery-wrap image-edit windows ----

void PreviewFloatingMenuPresentationModel::onOpenTrimSettingWindow() {
    const auto factory = IFloatingMenuEditWindowFactory::installed();
    const auto model = getModel();
    if (!factory || !model) {
        return;
    }
    // Runs modally: returns once the window closed.
    setTrimSettingWindow(factory->createTrimSettingWindow(
        this, model->getImageCacheSystemID(), model->getLayoutAccessor(),
        model->getImageRootAccessor(), model->getImageDataCreator(), rotateType_));
}

// The trim is read from the window before the window is let go at the end. It goes to the slot
// that is current at closing, and the window is cleared whether or not there was something to
// apply.
void PreviewFloatingMenuPresentationModel::onCloseTrimSettingWindow() {
    const auto window = getTrimSettingWindow();
    const auto factory = IFloatingMenuEditWindowFactory::installed();
    const auto trim = window && factory ? factory->trimDataOf(*window) : nullptr;
    const auto mediator = getMediator();
    const auto layout = getLayoutAccessor();
    const auto slot = layout ? layout->getCurrentImageSlot() : nullptr;
    const auto image = slot ? slot->getImageID() : nullptr;
    // An image implies a slot, which is why slot is used below without a test of its own.
    if (trim && mediator && image) {
        if (const auto service = floatingMenuOperations(*mediator)) {
            service->changeTrimRect(*image, slot->getImageItemID(), *trim);
        }
    }
    setTrimSettingWindow(nullptr);
}

void PreviewFloatingMenuPresentationModel::onOpenGwImageEditWindow() {
    const auto factory = IFloatingMenuEditWindowFactory::installed();
    const auto model = getModel();
    const auto galleryWrap = model ? model->getGalleryWrapAccessor() : nullptr;
    const auto imageRoot = model ? model->getImageRootAccessor() : nullptr;
    // galleryWrap is non-null only with a model, so this test covers the model too. Unlike the
    // trim window, this one also needs the processor, which supplies the preview calculator.
    if (!factory || !galleryWrap || !imageRoot || !processor_) {
        return;
    }
    setGwImageEditWindow(factory->createGwImageEditWindow(
        this, model->getImageCacheSystemID(), *galleryWrap, *imageRoot,
        model->getImageDataCreator(), processor_->getRotate90AnglePreviewCalculator(),
        rotateType_));
}

void PreviewFloatingMenuPresentationModel::onCloseGwImageEditWindow() {
    const auto window = getGwImageEditWindow();
    const auto factory = IFloatingMenuEditWindowFactory::installed();
    // An empty result means that there is nothing to apply: both services are then passed over and
    // the window is just cleared.
    const auto result = window && factory ? factory->gwImageEditResultOf(*window) : std::nullopt;
    const auto mediator = getMediator();
    if (result && mediator) {
        if (const auto update = door::gwImageRootImageUpdateService(*mediator)) {
            update->changeFrameSetPositionWithTrimRect(result->imageScale,
                                                       result->frameSetCenter_px);
        }
        // Comes after the frame set has been changed, so that the drawing is updated from the new
        // scale and centre.
        if (const auto render = door::renderUpdateService(*mediator)) {
            render->updateDrawContents();
        }
    }
    setGwImageEditWindow(nullptr);
}

// ---- the inscribe switch ----

void PreviewFloatingMenuPresentationModel::setForSelfIsInscribe(bool value) {
    // The base class calls this method for each change of the value, and passing it on here keeps
    // the processor in step with the field.
    PreviewFloatingMenuPresentationModelBase::setForSelfIsInscribe(value);
    if (processor_) {
        processor_->setIsInscribe(value);
    }
}

void PreviewFloatingMenuPresentationModel::setFromObserverIsInscribe(bool value,
                                                                     model::Observer* originator,
                                                                     bool notifyView) {
    // notifyView is false when the change came from the view, which then needs no telling. The
    // apply-to-all flag is up only around such a change; left up, it would carry over to later
    // operations.
    const bool fromTheView = !notifyView;
    if (fromTheView) {
        setForSelfIsApplyAllSelectedImageSlot(true);
    }
    PreviewFloatingMenuPresentationModelBase::setFromObserverIsInscribe(value, originator,
                                                                        notifyView);
    if (fromTheView) {
        setForSelfIsApplyAllSelectedImageSlot(false);
    }
}

void PreviewFloatingMenuPresentationModel::setForSelfIsApplyAllSelectedImageSlot(bool all) {
    const auto mediator = getMediator();
    // Without a mediator the flag is left alone, and the inscribe change itself still goes
    // through.
    if (!mediator) {
        return;
    }
    if (const auto service = floatingMenuOperations(*mediator)) {
        service->setIsApplyAllSelectedImageSlot(all);
    }
}

} // namespace qmk::view_model
