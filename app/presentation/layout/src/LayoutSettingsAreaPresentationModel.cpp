/*
 * Connects the layout settings area with the services that change the layout and with three
 * helpers for slot fields, layout list and captions. User edits arrive in the setForObservable
 * methods and go to a service obtained from the mediator for that one call; they are not stored
 * here. Changes of the shown state arrive in the on...Changed methods, which refresh what depends
 * on them. The helpers work on this object by reference, and the list helper must be initialized
 * before its rows can be offered.
 */
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModel.h"
#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"

#include "LayoutSettingsAreaCaptions.h"
#include "LayoutSettingsAreaLayoutList.h"
#include "LayoutSettingsAreaSlotFields.h"

#include "qmk/common/Environment.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/LayoutSettingUpdateService.h"
#include "qmk/core/layout/RegistrationMarksOperationService.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaPreviewArea.h"

namespace qmk::view_model {
namespace {

// A new layout-setting operation service of the mediator, or none.
std::unique_ptr<application_service::LayoutSettingOperationService>
areaLayoutSettingOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    // The mediator is dereferenced below, so a missing one gives a null service, and the callers
    // then skip the edit.
    if (!mediator) {
        return nullptr;
    }
    return door::layoutSettingOperationService(*mediator);
}

} // namespace

std::shared_ptr<LayoutSettingsAreaPresentationModel>
LayoutSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    auto area = std::make_shared<LayoutSettingsAreaPresentationModel>(parent);
    // The self pointer is set before setUpInstance(), so the set-up already finds it. Objects are
    // to be made through this method, since the constructor cannot provide a shared pointer to
    // itself.
    area->setSelfPointer(area);
    LayoutSettingsAreaPresentationModelBase::setUpInstance(area);
    return area;
}

LayoutSettingsAreaPresentationModel::LayoutSettingsAreaPresentationModel(
    VisualPresentationModel* parent)
    : LayoutSettingsAreaPresentationModelBase(parent)
    , slotFields_(std::make_unique<LayoutSettingsAreaSlotFields>(*this))
    , layoutList_(std::make_unique<LayoutSettingsAreaLayoutList>(*this))
    , captions_(std::make_unique<LayoutSettingsAreaCaptions>(*this)) {}

// A window may be held elsewhere and live longer than the area, so its delegate is cleared here.
// Otherwise it could call on a delegate that is gone.
LayoutSettingsAreaPresentationModel::~LayoutSettingsAreaPresentationModel() {
    if (m_LayoutRegisterWindow) {
        m_LayoutRegisterWindow->setWindowPresentationModelDelegate(nullptr);
    }
    if (m_IndexLayoutSettingsWindow) {
        m_IndexLayoutSettingsWindow->setWindowPresentationModelDelegate(nullptr);
    }
    if (m_RegistrationMarksWindow) {
        m_RegistrationMarksWindow->setWindowPresentationModelDelegate(nullptr);
    }
}

void LayoutSettingsAreaPresentationModel::initialize() {
    // The base is initialized first, as the steps below set state through its setters.
    LayoutSettingsAreaPresentationModelBase::initialize();
    setStateHandler(LayoutSettingsAreaStateHandlerPresentationModel::create());
    slotFields_->resetRectInfo();
    setNumberOfDecimals(static_cast<uint32_t>(model::Environment::getNumberOfDecimals()));
    // One step of a field is 1.0 in metric units and 0.1 otherwise.
    setIncrementConstant(model::Environment::isMetric() ? 1.0 : 0.1);
    // Makes the separator and operation rows; a list built before this would lack them.
    layoutList_->initialize();
}

model::LayoutOrientation
LayoutSettingsAreaPresentationModel::orientationAsSeen(model::LayoutOrientation page) const {
    // The layout's orientation is that of the sheet as the printer gives it
    // (portrait: read as it lies). A sheet lying across read as it lies is a
    // landscape page, and turned a quarter a portrait one.
    const auto layout = getLayout();
    // Portrait and landscape are swapped only for a sheet lying across. Choosing portrait on such
    // a sheet sends landscape to the service. The swap is its own inverse, so the same method
    // converts in both directions, and without a layout the value passes unchanged.
    if (!layout || !layout->isSheetLyingAcross()) {
        return page;
    }
    switch (page) {
    case model::LayoutOrientationPortrait:
        return model::LayoutOrientationLandscape;
    case model::LayoutOrientationLandscape:
        return model::LayoutOrientationPortrait;
    default:
        return page;
    }
}

model::TypeID LayoutSettingsAreaPresentationModel::getActualLayoutCategoryType() const {
    const auto category = getCurrentLayoutCategoryType();
    // A missing category is treated as standard, so callers need no null test and the captions
    // fall back to the general ones.
    return category ? category->getTypeID() : model::kCategoryStandard;
}

// ---- category, captions, centring ----

void LayoutSettingsAreaPresentationModel::onCurrentImagePositionTypeChanged() {
    // The position type decides whether the captions may be rewritten, so they are looked at again
    // when it changes.
    captions_->updateLabels();
}

void LayoutSettingsAreaPresentationModel::onCurrentLayoutCategoryTypeChanged() {
    captions_->updateLabels();
    const model::TypeID category = getActualLayoutCategoryType();
    // Uses the category with its standard fallback, so centring choices are offered even when no
    // category is set.
    captions_->offerCenterAlignments(category);
    // In the nesting category the rows of the layout list are left as they were.
    if (category != model::kCategoryNesting) {
        updateRegisteredLayoutTypeItems();
    }
    if (const auto context = getContext()) {
        // The gallery wrap mode works from the frame setting, the default mode from the layout, so
        // the context has to be switched with each category change.
        if (category == model::kCategoryGalleryWrap) {
            context->switchGWMode(getFrameSetting());
        } else {
            context->switchDefaultMode(getLayout());
        }
    }
}

void LayoutSettingsAreaPresentationModel::onCurrentCenterAlignmentChanged() {
    const auto current = getCurrentCenterAlignment();
    // ID 0 is the choice not to centre, the only one besides a missing choice that lets slots be
    // moved. With ID 1, 2 or 3 the position follows from the centring, so moving is switched off.
    if (!current || current->getId() == 0) {
        setIsMoveSlotEnabled(true);
        return;
    }
    setIsMoveSlotEnabled(false);
    if (const auto preview = getPreviewArea()) {
        // An open menu in the preview is closed as well, as it belongs to the state in which slots
        // could be moved.
        preview->closeAreaPreviewLeftClickMenu();
    }
}

// ---- options set by the user ----

void LayoutSettingsAreaPresentationModel::setForObservableIsPortrate(bool value, model::Observer*) {
    const auto mediator = getMediator();
    if (auto service = mediator ? door::layoutSettingUpdateService(*mediator) : nullptr) {
        // The shown value is first turned into an orientation and then into that of the sheet.
        // Leaving out the second step would give the wrong orientation on a sheet lying across.
        service->changeLayoutOrientation(orientationAsSeen(convertBackIsPortrate(value)));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsLandscape(bool value,
                                                                      model::Observer*) {
    const auto mediator = getMediator();
    if (auto service = mediator ? door::layoutSettingUpdateService(*mediator) : nullptr) {
        // Takes the same route as the portrait option, with its own conversion from the flag.
        service->changeLayoutOrientation(orientationAsSeen(convertBackIsLandscape(value)));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentMarginAlignment(
    std::shared_ptr<MarginAlignmentPresentationModel> value, model::Observer*) {
    // A null value, such as a cleared selection, is no choice and leaves the alignment unchanged.
    if (!value) {
        return;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeCurrentMarginAlignment(MarginAlignmentPresentationModel::convert(value));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentCenterAlignment(
    std::shared_ptr<CenterAlignmentPresentationModel> value, model::Observer*) {
    // Null has to be stopped here: not centring is a choice of its own with ID 0, not the absence
    // of one.
    if (!value) {
        return;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeCurrentCenterAlignment(CenterAlignmentPresentationModel::convert(value));
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentImagePositionType(
    std::shared_ptr<PositionTypePresentationModel> value, model::Observer*) {
    // The model is taken from the value below, so null must be turned away first.
    if (!value) {
        return;
    }
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeCurrentImagePositionType(value->getModel());
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsBlackBlankArea(bool value,
                                                                           model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->updateIsBlackBlankArea(value);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsApplyingAllPages(bool value,
                                                                             model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->updateIsApplyingAllPages(value);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsApplyingAllImages(bool value,
                                                                              model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->updateIsApplyingAllImages(value);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableIsUsingRegistrationMarks(
    bool value, model::Observer*) {
    const auto context = getContext();
    const auto mediator = getMediator();
    // The modifier comes from the context and the service from the mediator, so without either one
    // the edit is dropped.
    if (!context || !mediator) {
        return;
    }
    const auto modifier = context->getRegistrationMarksModifier();
    auto service = door::registrationMarksOperationService(*mediator);
    // The modifier is passed by reference and must exist before the call.
    if (modifier && service) {
        service->updateIsUsingRegistrationMarks(value, *modifier);
    }
}

void LayoutSettingsAreaPresentationModel::setForObservableCurrentIsAspectRatioFixed(
    bool value, model::Observer*) {
    if (auto service = areaLayoutSettingOperations(getMediator())) {
        service->changeIsAspectRatioFixedOfCurrentImageSlot(value);
    }
}

void LayoutSettingsAreaPresentationModel::onCurrentIsAspectRatioFixedChanged() {
    if (const auto layout = getLayout()) {
        // The limits of the slot rectangle are worked out anew, because a fixed ratio ties width
        // and height together.
        layout->updateRectLimit();
    }
}

// ---- registration marks ----

void LayoutSettingsAreaPresentationModel::onOpenRegistrationMarksWindow() {
    const auto context = getContext();
    if (!context) {
        return;
    }
    // The window edits a clone, so the marks in use stay untouched until it closes with success.
    const auto copy = context->getCloneRegistrationMarks();
    if (!copy) {
        return;
    }
    auto window = RegistrationMarksWindowPresentationModel::create(this, copy);
    if (window) {
        window->setCopyRegistrationMarks(copy);
        setRegistrationMarksWindow(window);
    }
}

void LayoutSettingsAreaPresentationModel::onCloseRegistrationMarksWindow() {
    const auto window = getRegistrationMarksWindow();
    const auto mediator = getMediator();
    const auto context = getContext();
    // The edited marks are written back only after success; a cancelled window leaves the layout
    // as it was.
    if (window && window->getIsSuccess() && mediator && context) {
        const auto modifier = context->getRegistrationMarksModifier();
        auto service = door::registrationMarksOperationService(*mediator);
        if (modifier && service) {
            service->updateRegistrationMarks(window->getCopyRegistrationMarks(), *modifier);
        }
    }
    // Done on every path, so the next opening starts with a new window and a fresh clone.
    setRegistrationMarksWindow(nullptr);
}

// ---- the slot fields ----

void LayoutSettingsAreaPresentationModel::onCurrentImageRect_100mmChanged() {
    slotFields_->updateCurrentRect();
}

void LayoutSettingsAreaPresentationModel::onCurrentImageMargin_100mmChanged() {
    // The margin fields are refreshed before the rectangle fields, which are updated after a
    // margin change too.
    slotFields_->updateCurrentMargin();
    slotFields_->updateCurrentRect();
}

void LayoutSettingsAreaPresentationModel::onMinImageMargin_100mmChanged() {
    slotFields_->updateMinMargin();
    // The limit texts are renewed after the minimum itself, and likewise after the maximum below,
    // so a change at either end shows up in them.
    slotFields_->updateMarginLimitTexts();
}

void LayoutSettingsAreaPresentationModel::onMaxImageMargin_100mmChanged() {
    slotFields_->updateMaxMargin();
    slotFields_->updateMarginLimitTexts();
}

void LayoutSettingsAreaPresentationModel::onMinImageMarginPosition_100mmChanged() {
    // The margin position limit and the rectangle limit share one update, so a change of either
    // refreshes the smallest allowed rectangle. The maximum works the same way.
    slotFields_->updateMinRect();
}

void LayoutSettingsAreaPresentationModel::onMaxImageMarginPosition_100mmChanged() {
    slotFields_->updateMaxRect();
}

void LayoutSettingsAreaPresentationModel::onMinImageRect_100mmChanged() {
    slotFields_->updateMinRect();
}

void LayoutSettingsAreaPresentationModel::onMaxImageRect_100mmChanged() {
    slotFields_->updateMaxRect();
}

void LayoutSettingsAreaPresentationModel::onPreviewUpsideAngleChanged() {
    // A turn of the preview changes no measurement, only how the slot fields present it.
    slotFields_->showTurned();
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageRectLeft_100mm() {
    // The four rectangle corrections differ only in the edge they name; the helper does the work
    // for whichever edge was edited.
    slotFields_->correctRect(LayoutSettingsAreaSlotFields::Edge::Left);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageRectTop_100mm() {
    slotFields_->correctRect(LayoutSettingsAreaSlotFields::Edge::Top);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageRectWidth_100mm() {
    slotFields_->correctRect(LayoutSettingsAreaSlotFields::Edge::Width);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageRectHeight_100mm() {
    slotFields_->correctRect(LayoutSettingsAreaSlotFields::Edge::Height);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageMarginLeft_100mm() {
    // Margins are corrected by side, separately from the rectangle, since they have a right and a
    // bottom where the rectangle has a width and a height.
    slotFields_->correctMargin(LayoutSettingsAreaSlotFields::Side::Left);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageMarginTop_100mm() {
    slotFields_->correctMargin(LayoutSettingsAreaSlotFields::Side::Top);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageMarginRight_100mm() {
    slotFields_->correctMargin(LayoutSettingsAreaSlotFields::Side::Right);
}

void LayoutSettingsAreaPresentationModel::onCorrectCurrentImageMarginBottom_100mm() {
    slotFields_->correctMargin(LayoutSettingsAreaSlotFields::Side::Bottom);
}

void LayoutSettingsAreaPresentationModel::onStartChangeCurrentImageSlotSizeContinuous() {
    // The flag tells the helper what is being changed continuously: false for the slot size, true
    // for the margins. The matching end call must pass the same value.
    slotFields_->startContinuous(false);
}

void LayoutSettingsAreaPresentationModel::onEndChangeCurrentImageSlotSizeContinuous() {
    slotFields_->endContinuous(false);
}

void LayoutSettingsAreaPresentationModel::onStartChangeCurrentImageSlotMarginContinuous() {
    slotFields_->startContinuous(true);
}

void LayoutSettingsAreaPresentationModel::onEndChangeCurrentImageSlotMarginContinuous() {
    // Ends the run begun with true; passing false here would address the size change instead.
    slotFields_->endContinuous(true);
}

// ---- the layout list ----

void LayoutSettingsAreaPresentationModel::updateRegisteredLayoutTypeItems() {
    // Also called when the category changes, because the index layout row depends on it.
    layoutList_->updateItems();
}

void LayoutSettingsAreaPresentationModel::onSelectLayout() {
    // Acts on the row that is current in the area, so that has to be set before this is called.
    layoutList_->select();
}

void LayoutSettingsAreaPresentationModel::onOpenLayoutRegisterWindow() {
    // Takes the same path as a click on the register row, including the return to the previous
    // entry.
    layoutList_->openRegisterRow();
}

void LayoutSettingsAreaPresentationModel::onOpenIndexLayoutSettingsWindow() {
    // Has no effect while the index layout row is not offered, for example with a borderless
    // layout.
    layoutList_->openIndexRow();
}

} // namespace qmk::view_model
