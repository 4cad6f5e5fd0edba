// The layout settings area's bindings: the chain of objects it finds through
// its owner, what their announcements do and the write-backs into the bound
// objects.
#include "qmk/common/Margin.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/presentation/framework/MarginPresentationModel.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaOwner.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaPreviewArea.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

namespace qmk::view_model {

namespace {

// The same for an object reached through one of the area's interfaces,
// observed through the observable it names.
template <class T>
void areaFollowsInterface(std::weak_ptr<T>& held, model::Observable*& observed,
                          const std::shared_ptr<T>& object, model::Observable* nextObserved,
                          model::Observer* observer) {
    // The observable is a raw pointer owned by the held object's side, so it is used only while
    // the weak reference still locks. Once that object has died the pointer may dangle, and it is
    // simply overwritten below without being called.
    if (held.lock() && observed) {
        observed->removeObserver(observer);
    }
    // Both halves of the pair change together: the weak reference tells whether the object lives,
    // the pointer tells where its announcements come from. A null object leaves both empty, even
    // if an observable was passed along with it.
    held = object;
    observed = object ? nextObserved : nullptr;
    // Binding the same live object again takes the observer off above and puts it back here, so
    // rebinding does not pile up registrations.
    if (observed) {
        observed->addObserver(observer);
    }
}

} // namespace

// ---- the owner ----

void LayoutSettingsAreaPresentationModel::setOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    // Setting the owner that is already bound does nothing, which spares the full rebinding and
    // its notifications. Null counts as equal when no live owner is held.
    if (owner == owner_.lock()) {
        return;
    }
    // The area names itself as originator, so observers can tell that the change started here.
    setFromObserverOwner(owner, this, true);
}

// Works in three steps whose order matters: first the whole chain below the owner is rebound, then
// the view is told to read the values again, and last the change hooks run and the owner property
// is announced. Notifying earlier would let listeners read values that still belong to the old
// owner. The last parameter is not used.
void LayoutSettingsAreaPresentationModel::setFromObserverOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner, model::Observer* originator, bool) {
    setForSelfOwner(owner);
    notifyForViewModelLayoutChanged();
    notifyOwnerChanged(originator);
}

// Replaces the model alone and leaves the owner, main window and preview area as they are. The
// owner stays bound, so a model change it announces later replaces the model set here.
void LayoutSettingsAreaPresentationModel::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator, bool) {
    setForSelfModel(model);
    notifyForViewModelLayoutChanged();
    notifyModelChanged(originator);
}

// Binds a layout directly and also passes it up to the main model, so that the two agree. It sends
// no property announcement of its own, which is why the originator is left unnamed.
void LayoutSettingsAreaPresentationModel::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& layout, model::Observer*, bool) {
    setForSelfLayout(layout);
    notifyForViewModelLayoutChanged();
    // The area is already bound to the new layout when the main model hears of it. Passing this as
    // originator lets recievePropertyChanged drop the announcement if the model sends it back
    // under that originator, instead of binding the same layout a second time. Without a live
    // model the layout is still bound locally.
    if (const auto mainModel = model_.lock()) {
        mainModel->setFromObserverLayout(layout, this);
    }
    notifyLayoutChanged();
}

// ---- bindings ----

void LayoutSettingsAreaPresentationModel::setForSelfOwner(
    const std::shared_ptr<ILayoutSettingsAreaOwner>& owner) {
    areaFollowsInterface<ILayoutSettingsAreaOwner>(
        owner_, ownerObservable_, owner, owner ? &owner->getAreaOwnerObservable() : nullptr, this);
    setForSelfMainWindow(owner ? owner->getAreaOwnerMainWindow() : nullptr);
    setForSelfModel(owner ? owner->getAreaOwnerModel() : nullptr);
}

// Follows the main window through the observable it names and then takes its preview area. The
// pointer kept in mainWindowObservable_ is later compared with the source of an announcement in
// receiveFromSurroundings.
void LayoutSettingsAreaPresentationModel::setForSelfMainWindow(
    const std::shared_ptr<ILayoutSettingsAreaMainWindow>& mainWindow) {
    areaFollowsInterface<ILayoutSettingsAreaMainWindow>(
        mainWindow_, mainWindowObservable_, mainWindow,
        mainWindow ? &mainWindow->getAreaMainWindowObservable() : nullptr, this);
    setForSelfPreviewArea(mainWindow ? mainWindow->getAreaPreviewArea() : nullptr);
}

// Last link of the window branch. The angle is a plain value copied from the preview area, so it
// has to be read again whenever the area is replaced as well as when the area announces a change.
void LayoutSettingsAreaPresentationModel::setForSelfPreviewArea(
    const std::shared_ptr<ILayoutSettingsAreaPreviewArea>& previewArea) {
    areaFollowsInterface<ILayoutSettingsAreaPreviewArea>(
        previewArea_, previewAreaObservable_, previewArea,
        previewArea ? &previewArea->getAreaPreviewObservable() : nullptr, this);
    rereadPreviewUpsideAngle();
}

void LayoutSettingsAreaPresentationModel::rereadPreviewUpsideAngle() {
    const auto previewArea = previewArea_.lock();
    // Without a live preview area the angle falls back to 0 rather than keeping the last one read.
    previewUpsideAngle_ = previewArea ? previewArea->getAreaPreviewUpsideAngle() : 0;
}

// Binds the layout and everything read from it: its current information, setting, registered
// layouts and the converted values. It is silent apart from the orientation flags cleared on the
// way, so callers must send the view notifications and run the hooks afterwards.
void LayoutSettingsAreaPresentationModel::setForSelfLayout(
    const std::shared_ptr<model::Layout>& layout) {
    Observing::follow(layout_, layout, this);
    setForSelfCurrentLayoutInfo(layout ? layout->getCurrentLayoutInfo() : nullptr);
    setForSelfSetting(layout ? layout->getSetting() : nullptr);
    setForSelfRegisterLayoutInfo(layout ? layout->getRegisterLayoutInfo() : nullptr);
    // Reads through layout_, not through the parameter, so it depends on the follow call above
    // having already put the new layout there.
    readLayoutValues();
    if (layout) {
        // The switch alignment goes the other way from the other values: the area's own value is
        // written into the new layout instead of being read from it. A layout that arrives with a
        // different alignment therefore takes over the one the area holds.
        writeSwitchAlignmentInto(layout);
    }
}

// Copies the layout's plain values into their presentation forms. With no live layout each of them
// becomes null, so nothing from an earlier layout stays visible. It is a snapshot: later changes
// arrive one by one through the receivers of the same names.
void LayoutSettingsAreaPresentationModel::readLayoutValues() {
    const auto layout = layout_.lock();
    m_CustomLayoutTypeInfo =
        layout ? LayoutTypeInfoPresentationModel::convert(layout->getCustomLayoutTypeInfo())
               : nullptr;
    m_CurrentLayoutTypeInfo =
        layout ? LayoutTypeInfoPresentationModel::convert(layout->getCurrentLayoutTypeInfo())
               : nullptr;
    // Unlike the limits around it, the current margin is kept as the followed model object, not as
    // a converted copy.
    setForSelfCurrentImageMargin_100mm(layout ? layout->getCurrentImageMargin_100mm() : nullptr);
    m_MinImageMargin_100mm =
        layout ? MarginPresentationModel::convert(layout->getMinImageMargin_100mm()) : nullptr;
    m_MaxImageMargin_100mm =
        layout ? MarginPresentationModel::convert(layout->getMaxImageMargin_100mm()) : nullptr;
    m_MinImageMarginPosition_100mm =
        layout ? MarginPresentationModel::convert(layout->getMinImageMarginPosition_100mm())
               : nullptr;
    m_MaxImageMarginPosition_100mm =
        layout ? MarginPresentationModel::convert(layout->getMaxImageMarginPosition_100mm())
               : nullptr;
    m_MinImageRect_100mm =
        layout ? RectPresentationModel::convert(layout->getMinImageRect_100mm()) : nullptr;
    m_MaxImageRect_100mm =
        layout ? RectPresentationModel::convert(layout->getMaxImageRect_100mm()) : nullptr;
}

void LayoutSettingsAreaPresentationModel::writeSwitchAlignmentInto(
    const std::shared_ptr<model::Layout>& layout) {
    // Naming the area as originator marks this as its own write, so an echo carrying that
    // originator is ignored in recievePropertyChanged.
    layout->setFromObserverSwitchAlignment(m_SwitchAlignment, this);
}

// Binds the layout information and derives the two orientation flags from it. The final flags are
// stored without a notification; the callers send that through
// notifyForViewModelCurrentLayoutInfoChanged once binding is finished, so a new caller has to do
// the same.
void LayoutSettingsAreaPresentationModel::setForSelfCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    Observing::follow(currentLayoutInfo_, info, this);
    if (!info) {
        // Clearing the slot also clears its rectangle and the fixed aspect ratio flag, so one null
        // here empties the whole branch.
        setForSelfCurrentImageSlotInfo(nullptr);
        m_IsPortrate = false;
        m_IsLandscape = false;
        return;
    }
    // Both flags are cleared and announced before either is set. The view thus passes through a
    // state with neither chosen, and never has to go through one where the old and the new
    // orientation are both on.
    m_IsPortrate = false;
    m_IsLandscape = false;
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
    setForSelfCurrentImageSlotInfo(info->getCurrentImageSlotInfo());
    // The flags show the page as it is read, not the stored orientation. For a stored portrait on
    // a sheet lying across, orientationAsSeen yields landscape, and that is what both conversions
    // are given.
    m_IsPortrate = convertIsPortrate(orientationAsSeen(info->getPaperOrient()));
    m_IsLandscape = convertIsLandscape(orientationAsSeen(info->getPaperOrient()));
}

// Takes the slot's rectangle as a followed object and its aspect ratio flag as a copied value. The
// flag therefore needs its own receiver to stay current.
void LayoutSettingsAreaPresentationModel::setForSelfCurrentImageSlotInfo(
    const std::shared_ptr<model::ImageSlotInfo>& slot) {
    Observing::follow(currentImageSlotInfo_, slot, this);
    setForSelfCurrentImageRect_100mm(slot ? slot->getRect_100mm() : nullptr);
    // The test of the slot comes first, so no slot means the ratio counts as not fixed and nothing
    // is dereferenced.
    m_CurrentIsAspectRatioFixed = slot && slot->getIsAspectRatioFixed();
}

void LayoutSettingsAreaPresentationModel::setForSelfCurrentImageRect_100mm(
    const std::shared_ptr<model::Rect>& rect) {
    Observing::follow(currentImageRect_, rect, this);
}

void LayoutSettingsAreaPresentationModel::setForSelfCurrentImageMargin_100mm(
    const std::shared_ptr<model::Margin>& margin) {
    Observing::follow(currentImageMargin_, margin, this);
}

// The setting is replaced before its values are read, because readSettingValues locks setting_
// itself. Swapping the two calls would show the previous setting's values.
void LayoutSettingsAreaPresentationModel::setForSelfSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    Observing::follow(setting_, setting, this);
    readSettingValues();
}

// Fills the area's copies of the setting in one go, converting lists and current choices into
// presentation items. The lists and the current choices are converted by separate calls.
void LayoutSettingsAreaPresentationModel::readSettingValues() {
    const auto setting = setting_.lock();
    // With no live setting the lists are emptied, the current choices become null and the flags
    // become false. The early return matters, since the reads below use the setting without
    // further checks.
    if (!setting) {
        m_RegisteredPresetLayoutTypes.clear();
        m_MarginAlignments.clear();
        m_CurrentMarginAlignment = nullptr;
        m_IsApplyingAllPages = false;
        m_IsApplyingAllImages = false;
        m_ImagePositionTypes.clear();
        m_CurrentImagePositionType = nullptr;
        m_IsBlackBlankArea = false;
        m_IsBorderlessLayout = false;
        m_CenterAlignments.clear();
        m_CurrentCenterAlignment = nullptr;
        return;
    }
    m_RegisteredPresetLayoutTypes =
        LayoutTypeInfoPresentationModel::convert(setting->getRegisteredPresetLayoutTypes());
    m_MarginAlignments = MarginAlignmentPresentationModel::convert(setting->getMarginAlignments());
    m_CurrentMarginAlignment =
        MarginAlignmentPresentationModel::convert(setting->getCurrentMarginAlignment());
    m_IsApplyingAllPages = setting->getIsApplyingAllPages();
    m_IsApplyingAllImages = setting->getIsApplyingAllImages();
    m_ImagePositionTypes = PositionTypePresentationModel::convert(setting->getImagePositionTypes());
    m_CurrentImagePositionType =
        PositionTypePresentationModel::convert(setting->getCurrentImagePositionType());
    m_IsBlackBlankArea = setting->getIsBlackBlankArea();
    m_IsBorderlessLayout = setting->getIsBorderlessLayout();
    m_CenterAlignments = CenterAlignmentPresentationModel::convert(setting->getCenterAlignments());
    m_CurrentCenterAlignment =
        CenterAlignmentPresentationModel::convert(setting->getCurrentCenterAlignment());
}

// Follows the store of registered layouts and refreshes the custom list from it. No store gives an
// empty list, not the list of the previous one.
void LayoutSettingsAreaPresentationModel::setForSelfRegisterLayoutInfo(
    const std::shared_ptr<model::RegisterLayoutInfo>& info) {
    Observing::follow(registerLayoutInfo_, info, this);
    m_RegisteredCustomLayoutTypes =
        info ? LayoutTypeInfoPresentationModel::convert(info->getRegisteredCustomLayoutTypes())
             : LayoutTypeItems{};
}

// ---- write-backs ----

QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, RegisteredPresetLayoutTypes,
                         setting_.lock(), RegisteredPresetLayoutTypes,
                         LayoutTypeInfoPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, RegisteredCustomLayoutTypes,
                         registerLayoutInfo_.lock(), RegisteredCustomLayoutTypes,
                         LayoutTypeInfoPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, CustomLayoutTypeInfo, layout_.lock(),
                         CustomLayoutTypeInfo, LayoutTypeInfoPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MarginAlignments, setting_.lock(),
                         MarginAlignments, MarginAlignmentPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, ImagePositionTypes, setting_.lock(),
                         ImagePositionTypes, PositionTypePresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MinImageMargin_100mm, layout_.lock(),
                         MinImageMargin_100mm, MarginPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MaxImageMargin_100mm, layout_.lock(),
                         MaxImageMargin_100mm, MarginPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MinImageMarginPosition_100mm,
                         layout_.lock(), MinImageMarginPosition_100mm,
                         MarginPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MaxImageMarginPosition_100mm,
                         layout_.lock(), MaxImageMarginPosition_100mm,
                         MarginPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MinImageRect_100mm, layout_.lock(),
                         MinImageRect_100mm, RectPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, MaxImageRect_100mm, layout_.lock(),
                         MaxImageRect_100mm, RectPresentationModel::convert)
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, SwitchAlignment, layout_.lock(),
                         SwitchAlignment, )
QMK_PM_DEFINE_WRITE_BACK(LayoutSettingsAreaPresentationModel, CenterAlignments, setting_.lock(),
                         CenterAlignments, CenterAlignmentPresentationModel::convert)

// ---- hook cascades ----

void LayoutSettingsAreaPresentationModel::notifyOwnerChanged(model::Observer* originator) {
    notifyMainWindowChanged();
    // The originator describes the change of owner, so the model change that follows from it is
    // announced with none.
    notifyModelChanged(nullptr);
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_Owner, this, originator);
    onOwnerChanged();
}

// The preview area is reached through the main window, so a new window implies a new preview area
// and its hook comes first.
void LayoutSettingsAreaPresentationModel::notifyMainWindowChanged() {
    notifyPreviewAreaChanged();
    onMainWindowChanged();
}

// The angle was read again when the preview area was bound, so its hook runs as part of the same
// change.
void LayoutSettingsAreaPresentationModel::notifyPreviewAreaChanged() {
    onPreviewUpsideAngleChanged();
    onPreviewAreaChanged();
}

// Covers everything setForSelfModel rebinds, with inner objects ahead of their holders: print
// setting before printer, frame setting before gallery wrap, category type before its category.
// Anything newly bound below the model needs its hook here too, or it would change without notice
// on a model swap.
void LayoutSettingsAreaPresentationModel::notifyModelChanged(model::Observer* originator) {
    onMediatorChanged();
    onPrintSettingChanged();
    onPrinterChanged();
    notifyLayoutChanged();
    onCurrentLayoutCategoryTypeChanged();
    onLayoutCategoryTypeChanged();
    onFrameSettingChanged();
    onGalleryWrapChanged();
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_Model, this, originator);
    onModelChanged();
}

// Runs the hooks for all that setForSelfLayout has read. The switch alignment has none here,
// because binding a layout writes the area's value into it and leaves that value unchanged.
void LayoutSettingsAreaPresentationModel::notifyLayoutChanged() {
    notifyCurrentLayoutInfoChanged();
    notifySettingChanged();
    onRegisteredCustomLayoutTypesChanged();
    onRegisterLayoutInfoChanged();
    onCustomLayoutTypeInfoChanged();
    onCurrentLayoutTypeInfoChanged();
    onCurrentImageMargin_100mmChanged();
    onMinImageMargin_100mmChanged();
    onMaxImageMargin_100mmChanged();
    onMinImageMarginPosition_100mmChanged();
    onMaxImageMarginPosition_100mmChanged();
    onMinImageRect_100mmChanged();
    onMaxImageRect_100mmChanged();
    onLayoutChanged();
}

// The slot is found through the layout information, so its hooks run before the orientation hooks
// and before the one for the information itself.
void LayoutSettingsAreaPresentationModel::notifyCurrentLayoutInfoChanged() {
    notifyCurrentImageSlotInfoChanged();
    onIsPortrateChanged();
    onIsLandscapeChanged();
    onCurrentLayoutInfoChanged();
}

void LayoutSettingsAreaPresentationModel::notifyCurrentImageSlotInfoChanged() {
    onCurrentImageRect_100mmChanged();
    onCurrentIsAspectRatioFixedChanged();
    onCurrentImageSlotInfoChanged();
}

// Mirrors readSettingValues hook by hook. It is used when the setting object as a whole is
// replaced; a single changed value runs just its own hook from the receivers.
void LayoutSettingsAreaPresentationModel::notifySettingChanged() {
    onRegisteredPresetLayoutTypesChanged();
    onMarginAlignmentsChanged();
    onCurrentMarginAlignmentChanged();
    onIsApplyingAllPagesChanged();
    onIsApplyingAllImagesChanged();
    onImagePositionTypesChanged();
    // Among the setting's values this is the one also announced as a property of the area, so
    // outside observers hear of it. The receiver for a single change sends the same announcement,
    // and the two have to stay alike.
    notifyPropertyChanged(model::pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType,
                          this, nullptr);
    onCurrentImagePositionTypeChanged();
    onIsBlackBlankAreaChanged();
    onIsBorderlessLayoutChanged();
    onCenterAlignmentsChanged();
    onCurrentCenterAlignmentChanged();
    onSettingChanged();
}

// Tells the view to read again what depends on the layout. It is separate from
// notifyLayoutChanged, which runs the change hooks; the rebinding paths call this one first, so
// the view is notified before the hooks run.
void LayoutSettingsAreaPresentationModel::notifyForViewModelLayoutChanged() {
    notifyForViewModelCurrentLayoutInfoChanged();
    notifyForViewModelSettingChanged();
    notifyForViewModelCurrentLayoutTypeInfoChanged(true);
}

// Announces the final orientation flags that setForSelfCurrentLayoutInfo stored silently. Without
// this the view would be left with both flags last announced as false.
void LayoutSettingsAreaPresentationModel::notifyForViewModelCurrentLayoutInfoChanged() {
    notifyForViewModelCurrentIsAspectRatioFixedChanged(true);
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
}

// The registered preset list and the borderless flag are not announced to the view here, and their
// receivers do not announce them either; they are passed on through their change hooks alone.
void LayoutSettingsAreaPresentationModel::notifyForViewModelSettingChanged() {
    notifyForViewModelMarginAlignmentsChanged(true);
    notifyForViewModelCurrentMarginAlignmentChanged(true);
    notifyForViewModelIsApplyingAllPagesChanged(true);
    notifyForViewModelIsApplyingAllImagesChanged(true);
    notifyForViewModelImagePositionTypesChanged(true);
    notifyForViewModelCurrentImagePositionTypeChanged(true);
    notifyForViewModelIsBlackBlankAreaChanged(true);
    notifyForViewModelCenterAlignmentsChanged(true);
    notifyForViewModelCurrentCenterAlignmentChanged(true);
}

// Turns the stored orientation into the one shown to the user, swapping the two when the sheet
// lies across. Stored portrait then reads as landscape and stored landscape as portrait; on a
// sheet that does not lie across, portrait stays portrait.
model::LayoutOrientation
LayoutSettingsAreaPresentationModel::orientationAsSeen(model::LayoutOrientation page) const {
    // The layout's orientation is that of the sheet as the printer gives it
    // (portrait: read as it lies). A sheet lying across read as it lies is a
    // landscape page, and turned a quarter a portrait one.
    const auto layout = getLayout();
    // With no layout there is no sheet to ask about, so the orientation is passed through as
    // stored.
    if (!layout || !layout->isSheetLyingAcross()) {
        return page;
    }
    switch (page) {
    case model::LayoutOrientationPortrait:
        return model::LayoutOrientationLandscape;
    case model::LayoutOrientationLandscape:
        return model::LayoutOrientationPortrait;
    // Any value other than the two named ones has no counterpart to swap with and is returned
    // unchanged.
    default:
        return page;
    }
}

// ---- reactions ----

void LayoutSettingsAreaPresentationModel::rereadOrientation(bool) {
    const auto info = currentLayoutInfo_.lock();
    const model::LayoutOrientation orientation = orientationAsSeen(info->getPaperOrient());
    // The view is told twice on purpose. Going from portrait to landscape it first hears false and
    // false, then false and true, so the old choice is off before the new one comes on. A single
    // announcement after setting both would lose that middle state.
    m_IsPortrate = false;
    m_IsLandscape = false;
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
    m_IsPortrate = convertIsPortrate(orientation);
    m_IsLandscape = convertIsLandscape(orientation);
    notifyForViewModelIsPortrateChanged(true);
    notifyForViewModelIsLandscapeChanged(true);
    // The hooks run once, after the final values are in place, and so do not see the cleared state
    // in between.
    onIsPortrateChanged();
    onIsLandscapeChanged();
}

// What each announced identifier of the bound objects does.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(LayoutSettingsAreaPresentationModel) = {
    // The main model and the printer.
    QMK_PM_ON_HELD(MainModel_Mediator, self.model_.lock(), {
        self.setForSelfMediator(holder->getMediator());
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.model_.lock(), {
        self.setForSelfPrinter(holder->getPrinter());
        self.onPrintSettingChanged();
        self.onPrinterChanged();
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.model_.lock(), {
        self.setForSelfLayout(holder->getLayout());
        self.notifyForViewModelLayoutChanged();
        self.notifyLayoutChanged();
    })
    QMK_PM_ON_HELD(MainModel_LayoutCategoryType, self.model_.lock(), {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.onCurrentLayoutCategoryTypeChanged();
        self.onLayoutCategoryTypeChanged();
    })
    QMK_PM_ON_HELD(MainModel_GalleryWrap, self.model_.lock(), {
        self.setForSelfGalleryWrap(holder->getGalleryWrap());
        self.onFrameSettingChanged();
        self.onGalleryWrapChanged();
    })
    QMK_PM_ON_HELD(Printer_PrintSetting, self.printer_.lock(), {
        self.setForSelfPrintSetting(holder->getPrintSetting());
        self.onPrintSettingChanged();
    })
    // The layout.
    QMK_PM_ON_HELD(Layout_CurrentLayoutInfo, self.layout_.lock(), {
        self.setForSelfCurrentLayoutInfo(holder->getCurrentLayoutInfo());
        self.notifyForViewModelCurrentLayoutInfoChanged();
        self.notifyCurrentLayoutInfoChanged();
    })
    QMK_PM_ON_HELD(Layout_Setting, self.layout_.lock(), {
        self.setForSelfSetting(holder->getSetting());
        self.notifyForViewModelSettingChanged();
        self.notifySettingChanged();
    })
    QMK_PM_ON_HELD(Layout_RegisterLayoutInfo, self.layout_.lock(), {
        self.setForSelfRegisterLayoutInfo(holder->getRegisterLayoutInfo());
        self.onRegisteredCustomLayoutTypesChanged();
        self.onRegisterLayoutInfoChanged();
    })
    QMK_PM_ON_HELD(Layout_CustomLayoutTypeInfo, self.layout_.lock(), {
        self.m_CustomLayoutTypeInfo =
            LayoutTypeInfoPresentationModel::convert(holder->getCustomLayoutTypeInfo());
        self.onCustomLayoutTypeInfoChanged();
    })
    QMK_PM_ON_HELD(Layout_CurrentLayoutTypeInfo, self.layout_.lock(), {
        self.m_CurrentLayoutTypeInfo =
            LayoutTypeInfoPresentationModel::convert(holder->getCurrentLayoutTypeInfo());
        self.notifyForViewModelCurrentLayoutTypeInfoChanged(true);
        self.onCurrentLayoutTypeInfoChanged();
    })
    QMK_PM_ON_HELD(Layout_CurrentImageMargin_100mm, self.layout_.lock(), {
        self.setForSelfCurrentImageMargin_100mm(holder->getCurrentImageMargin_100mm());
        self.onCurrentImageMargin_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_MinImageMargin_100mm, self.layout_.lock(), {
        self.m_MinImageMargin_100mm =
            MarginPresentationModel::convert(holder->getMinImageMargin_100mm());
        self.onMinImageMargin_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_MaxImageMargin_100mm, self.layout_.lock(), {
        self.m_MaxImageMargin_100mm =
            MarginPresentationModel::convert(holder->getMaxImageMargin_100mm());
        self.onMaxImageMargin_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_MinImageMarginPosition_100mm, self.layout_.lock(), {
        self.m_MinImageMarginPosition_100mm =
            MarginPresentationModel::convert(holder->getMinImageMarginPosition_100mm());
        self.onMinImageMarginPosition_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_MaxImageMarginPosition_100mm, self.layout_.lock(), {
        self.m_MaxImageMarginPosition_100mm =
            MarginPresentationModel::convert(holder->getMaxImageMarginPosition_100mm());
        self.onMaxImageMarginPosition_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_MinImageRect_100mm, self.layout_.lock(), {
        self.m_MinImageRect_100mm = RectPresentationModel::convert(holder->getMinImageRect_100mm());
        self.onMinImageRect_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_MaxImageRect_100mm, self.layout_.lock(), {
        self.m_MaxImageRect_100mm = RectPresentationModel::convert(holder->getMaxImageRect_100mm());
        self.onMaxImageRect_100mmChanged();
    })
    QMK_PM_ON_HELD(Layout_SwitchAlignment, self.layout_.lock(), {
        self.m_SwitchAlignment = holder->getSwitchAlignment();
        self.onSwitchAlignmentChanged();
    })
    // The layout's information and its image slot.
    QMK_PM_ON_HELD(LayoutInfo_CurrentImageSlotInfo, self.currentLayoutInfo_.lock(), {
        self.setForSelfCurrentImageSlotInfo(holder->getCurrentImageSlotInfo());
        self.notifyForViewModelCurrentIsAspectRatioFixedChanged(true);
        self.notifyCurrentImageSlotInfoChanged();
    })
    QMK_PM_ON_HELD(LayoutInfo_PaperOrient, self.currentLayoutInfo_.lock(), {
        self.rereadOrientation(true);
    })
    QMK_PM_ON_HELD(ImageSlotInfo_IsAspectRatioFixed, self.currentImageSlotInfo_.lock(), {
        self.m_CurrentIsAspectRatioFixed = holder->getIsAspectRatioFixed();
        self.notifyForViewModelCurrentIsAspectRatioFixedChanged(true);
        self.onCurrentIsAspectRatioFixedChanged();
    })
    QMK_PM_ON_HELD(ImageSlotInfo_Rect_100mm, self.currentImageSlotInfo_.lock(), {
        self.setForSelfCurrentImageRect_100mm(holder->getRect_100mm());
        self.onCurrentImageRect_100mmChanged();
    })
    // The layout setting. A new paper may lie the other way: the boxes
    // show the page as it is read on it.
    QMK_PM_ON_HELD(LayoutSetting_PaperSizeInfo, self.setting_.lock(), {
        if (self.currentLayoutInfo_.lock()) {
            // The stored orientation may be the same as before while the new sheet lies the other
            // way. A stored portrait, shown as portrait until now, becomes landscape when the
            // sheet lies across. The test above is needed because this announcement comes from the
            // setting, which says nothing about whether layout information is bound.
            self.rereadOrientation(true);
        }
    })
    QMK_PM_ON_HELD(LayoutSetting_RegisteredPresetLayoutTypes, self.setting_.lock(), {
        self.m_RegisteredPresetLayoutTypes =
            LayoutTypeInfoPresentationModel::convert(holder->getRegisteredPresetLayoutTypes());
        self.onRegisteredPresetLayoutTypesChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_MarginAlignments, self.setting_.lock(), {
        self.m_MarginAlignments =
            MarginAlignmentPresentationModel::convert(holder->getMarginAlignments());
        self.notifyForViewModelMarginAlignmentsChanged(true);
        self.onMarginAlignmentsChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_CurrentMarginAlignment, self.setting_.lock(), {
        self.m_CurrentMarginAlignment =
            MarginAlignmentPresentationModel::convert(holder->getCurrentMarginAlignment());
        self.notifyForViewModelCurrentMarginAlignmentChanged(true);
        self.onCurrentMarginAlignmentChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsApplyingAllPages, self.setting_.lock(), {
        self.m_IsApplyingAllPages = holder->getIsApplyingAllPages();
        self.notifyForViewModelIsApplyingAllPagesChanged(true);
        self.onIsApplyingAllPagesChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsApplyingAllImages, self.setting_.lock(), {
        self.m_IsApplyingAllImages = holder->getIsApplyingAllImages();
        self.notifyForViewModelIsApplyingAllImagesChanged(true);
        self.onIsApplyingAllImagesChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_ImagePositionTypes, self.setting_.lock(), {
        self.m_ImagePositionTypes =
            PositionTypePresentationModel::convert(holder->getImagePositionTypes());
        self.notifyForViewModelImagePositionTypesChanged(true);
        self.onImagePositionTypesChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_CurrentImagePositionType, self.setting_.lock(), {
        self.m_CurrentImagePositionType =
            PositionTypePresentationModel::convert(holder->getCurrentImagePositionType());
        self.notifyForViewModelCurrentImagePositionTypeChanged(true);
        self.notifyPropertyChanged(
            model::pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType, &self,
            nullptr);
        self.onCurrentImagePositionTypeChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsBlackBlankArea, self.setting_.lock(), {
        self.m_IsBlackBlankArea = holder->getIsBlackBlankArea();
        self.notifyForViewModelIsBlackBlankAreaChanged(true);
        self.onIsBlackBlankAreaChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsBorderlessLayout, self.setting_.lock(), {
        self.m_IsBorderlessLayout = holder->getIsBorderlessLayout();
        self.onIsBorderlessLayoutChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_CenterAlignments, self.setting_.lock(), {
        self.m_CenterAlignments =
            CenterAlignmentPresentationModel::convert(holder->getCenterAlignments());
        self.notifyForViewModelCenterAlignmentsChanged(true);
        self.onCenterAlignmentsChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_CurrentCenterAlignment, self.setting_.lock(), {
        self.m_CurrentCenterAlignment =
            CenterAlignmentPresentationModel::convert(holder->getCurrentCenterAlignment());
        self.notifyForViewModelCurrentCenterAlignmentChanged(true);
        self.onCurrentCenterAlignmentChanged();
    })
    // The registered layouts, the layout category and the gallery wrap.
    QMK_PM_ON_HELD(RegisterLayoutInfo_RegisteredCustomLayoutTypes,
                   self.registerLayoutInfo_.lock(), {
        self.m_RegisteredCustomLayoutTypes =
            LayoutTypeInfoPresentationModel::convert(holder->getRegisteredCustomLayoutTypes());
        self.onRegisteredCustomLayoutTypesChanged();
    })
    QMK_PM_ON(LayoutCategoryType_CurrentLayoutCategoryType, {
        if (self.layoutCategoryType_.lock()) {
            // This entry names no holder, so the test above does that work: without a live
            // category neither the value nor the hook is touched. The reread locks the object
            // again for itself.
            self.rereadCurrentLayoutCategoryType();
            self.onCurrentLayoutCategoryTypeChanged();
        }
    })
    QMK_PM_ON_HELD(GalleryWrap_FrameSetting, self.galleryWrap_.lock(), {
        self.setForSelfFrameSetting(holder->getFrameSetting());
        self.onFrameSettingChanged();
    })
};
// clang-format on

// The owner, the main window and the preview area name the identifiers they
// announce when they are bound, not as constants the table could list: each is
// matched with its announcing object here. True when one of them was.
bool LayoutSettingsAreaPresentationModel::receiveFromSurroundings(model::PropertyId id,
                                                                  model::Observable* source) {
    // The owner is locked before its observable is compared, so the raw pointer counts only while
    // the object behind it lives. The source has to match as well as the identifier, because the
    // identifiers are supplied by the bound objects and the same one from elsewhere must not
    // trigger a rebinding.
    const auto owner = owner_.lock();
    if (owner && source == ownerObservable_) {
        // On this identifier the area stays with its owner but takes the main window from it
        // again. The model branch is left alone, as it has an identifier of its own.
        if (id == owner->getAreaOwnerOwnerChangedId()) {
            setForSelfMainWindow(owner->getAreaOwnerMainWindow());
            notifyMainWindowChanged();
            return true;
        }
        // Same steps as setFromObserverModel, but with no originator to pass on: rebind, notify
        // the view, then run the hooks.
        if (id == owner->getAreaOwnerModelChangedId()) {
            setForSelfModel(owner->getAreaOwnerModel());
            notifyForViewModelLayoutChanged();
            notifyModelChanged(nullptr);
            return true;
        }
    }
    // An owner announcement with some other identifier is not refused above; it falls through to
    // these tests and, if none matches, to the final false.
    const auto mainWindow = mainWindow_.lock();
    if (mainWindow && source == mainWindowObservable_ &&
        id == mainWindow->getAreaMainWindowPreviewAreaChangedId()) {
        setForSelfPreviewArea(mainWindow->getAreaPreviewArea());
        notifyPreviewAreaChanged();
        return true;
    }
    // Here the preview area itself stays bound and just its angle is read again, so the hook for
    // the area does not run.
    const auto preview = previewArea_.lock();
    if (preview && source == previewAreaObservable_ &&
        id == preview->getAreaPreviewUpsideAngleChangedId()) {
        rereadPreviewUpsideAngle();
        onPreviewUpsideAngleChanged();
        return true;
    }
    // False hands the announcement back to recievePropertyChanged, which then tries the receiver
    // table.
    return false;
}

// Entry point for announcements from the bound objects. They are tried in three stages: the
// surroundings with identifiers known at run time, the table of fixed identifiers, and finally the
// base class. The first stage that takes an announcement ends the search.
void LayoutSettingsAreaPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                                 model::Observable* source,
                                                                 model::Observer* originator) {
    // Announcements the area caused itself are dropped before anything is looked up. This breaks
    // the loop in which a value written into a bound object would come back as a change and be
    // read and announced again. The order of the two tests matters, since the second one already
    // acts on what it receives.
    if (originator == this || receiveFromSurroundings(id, source)) {
        return;
    }
    // The context's flag is the generated half's.
    if (!QMK_PM_RECEIVE(id, source)) {
        // The originator goes along unchanged, so the base can still tell who started the change.
        LayoutSettingsAreaPresentationModelBase::recievePropertyChanged(id, source, originator);
    }
}

// ---- the main model and what it reaches besides the layout ----

void LayoutSettingsAreaPresentationModel::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    // The model is in place before its layout is bound.
    Observing::follow(model_, model, this);
    setForSelfMediator(model ? model->getMediator() : nullptr);
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
    setForSelfLayout(model ? model->getLayout() : nullptr);
    setForSelfLayoutCategoryType(model ? model->getLayoutCategoryType() : nullptr);
    setForSelfGalleryWrap(model ? model->getGalleryWrap() : nullptr);
}

void LayoutSettingsAreaPresentationModel::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(mediator_, mediator, this);
}

void LayoutSettingsAreaPresentationModel::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    Observing::follow(printer_, printer, this);
    // The print setting hangs on the printer and must change with it. The receiver for a new
    // printer relies on this, since it rebinds the printer alone and then runs the hooks for both.
    setForSelfPrintSetting(printer ? printer->getPrintSetting() : nullptr);
}

void LayoutSettingsAreaPresentationModel::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    Observing::follow(printSetting_, setting, this);
}

// Follows the category object and refreshes the converted current type, which would otherwise
// still describe the previous category.
void LayoutSettingsAreaPresentationModel::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    Observing::follow(layoutCategoryType_, type, this);
    rereadCurrentLayoutCategoryType();
}

// Shared by binding and by the receiver for a changed type, so both convert the value in the same
// way. With no live category the current type becomes null.
void LayoutSettingsAreaPresentationModel::rereadCurrentLayoutCategoryType() {
    const auto type = layoutCategoryType_.lock();
    currentLayoutCategoryType_ =
        type ? TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType()) : nullptr;
}

void LayoutSettingsAreaPresentationModel::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    Observing::follow(galleryWrap_, galleryWrap, this);
    // The frame setting is taken from the new gallery wrap at once, or cleared with it. A later
    // swap of the frame setting alone comes in through its own receiver.
    setForSelfFrameSetting(galleryWrap ? galleryWrap->getFrameSetting() : nullptr);
}

void LayoutSettingsAreaPresentationModel::setForSelfFrameSetting(
    const std::shared_ptr<model::GWFrameSetting>& frameSetting) {
    Observing::follow(frameSetting_, frameSetting, this);
}

} // namespace qmk::view_model
