#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/RollPaperOption.h"

#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewAreaPresentationModelBase)

namespace pid = model::pid;

namespace {

// An expired reference counts as null.
template <class T>
bool samePreviewObject(const std::weak_ptr<T>& held, const std::shared_ptr<T>& o) {
    return held.lock() == o;
}

} // namespace

PreviewAreaPresentationModelBase::PreviewAreaPresentationModelBase(VisualPresentationModel* parent)
    : ViewPresentationModel(parent) {}

void PreviewAreaPresentationModelBase::initialize() {
    setMenuController(MenuControllerPresentationModel::create(this));
    setMouseCursor(MouseCursorPresentationModel::create());
    setInformationArea(PreviewInformationAreaPresentationModel::create(this));
}

// ---- Owner ----

void PreviewAreaPresentationModelBase::setOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner) {
    if (!samePreviewObject(m_Owner, owner)) {
        setFromObserverOwner(owner, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner, model::Observer* originator, bool) {
    setForSelfOwner(owner);
    notifyOwnerChanged(originator);
}

void PreviewAreaPresentationModelBase::notifyOwnerChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Owner, this, originator);
    onOwnerChanged();
}

// ---- Model ----

void PreviewAreaPresentationModelBase::setModel(const std::shared_ptr<model::MainModel>& model) {
    if (!samePreviewObject(m_Model, model)) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator, bool) {
    setForSelfModel(model);
    notifyForViewModelModelChanged(true);
    notifyModelChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (Observing::follow(m_Model, model, qmkOwnObserver())) {
        setForSelfMediator(model->getMediator());
        setForSelfLayoutCategoryType(model->getLayoutCategoryType());
        setForSelfRender(model->getRender());
        setForSelfLayout(model->getLayout());
        setForSelfPrinter(model->getPrinter());
        setForSelfGalleryWrap(model->getGalleryWrap());
    } else {
        setForSelfMediator(nullptr);
        setForSelfLayoutCategoryType(nullptr);
        setForSelfRender(nullptr);
        setForSelfLayout(nullptr);
        setForSelfPrinter(nullptr);
        setForSelfGalleryWrap(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyModelChanged(model::Observer* originator) {
    announce(pid::PreviewAreaPresentationModel_Mediator);
    onMediatorChanged();
    onCurrentLayoutCategoryChanged();
    announce(pid::PreviewAreaPresentationModel_LayoutCategoryType);
    onLayoutCategoryTypeChanged();
    notifyRenderChanged(nullptr);
    notifyLayoutChanged(nullptr);
    notifyPrintSettingChanged(nullptr);
    onPrinterChanged();
    notifyGalleryWrapChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Model, this, originator);
    onModelChanged();
}

void PreviewAreaPresentationModelBase::notifyForViewModelModelChanged(bool) {
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
}

// ---- Mediator ----

void PreviewAreaPresentationModelBase::setMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    if (!samePreviewObject(m_Mediator, mediator)) {
        setFromObserverMediator(mediator, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& mediator, model::Observer* originator, bool) {
    setForSelfMediator(mediator);
    if (const auto model = getModel()) {
        model->setFromObserverMediator(mediator, qmkOwnObserver());
    }
    notifyMediatorChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(m_Mediator, mediator, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyMediatorChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Mediator, this, originator);
    onMediatorChanged();
}

// ---- LayoutCategoryType ----

void PreviewAreaPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    if (Observing::follow(m_LayoutCategoryType, type, qmkOwnObserver())) {
        m_CurrentLayoutCategory =
            TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType());
    } else {
        m_CurrentLayoutCategory = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyLayoutCategoryTypeChanged(
    model::Observer* originator) {
    onCurrentLayoutCategoryChanged();
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_LayoutCategoryType, this, originator);
    onLayoutCategoryTypeChanged();
}

// ---- Render ----

void PreviewAreaPresentationModelBase::setRender(const std::shared_ptr<model::Render>& render) {
    if (!samePreviewObject(m_Render, render)) {
        setFromObserverRender(render, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverRender(
    const std::shared_ptr<model::Render>& render, model::Observer* originator, bool) {
    setForSelfRender(render);
    if (const auto model = getModel()) {
        model->setFromObserverRender(render, qmkOwnObserver());
    }
    notifyRenderChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfRender(
    const std::shared_ptr<model::Render>& render) {
    if (Observing::follow(m_Render, render, qmkOwnObserver())) {
        m_ImageDraws_100mm = ImageDrawPresentationModel::convert(render->getImageDrawContents());
        m_TextDraws_100mm = TextDrawPresentationModel::convert(render->getTextDrawContents());
        m_RectDraws_100mm = RectDrawPresentationModel::convert(render->getRectDrawContents());
        m_IsSuspendCreateImage = render->getIsSuspendCreateImage();
        m_LineDraws_100mm = LineDrawPresentationModel::convert(render->getLineDrawContents());
    } else {
        m_ImageDraws_100mm.clear();
        m_TextDraws_100mm.clear();
        m_RectDraws_100mm.clear();
        m_IsSuspendCreateImage = false;
        m_LineDraws_100mm.clear();
    }
}

void PreviewAreaPresentationModelBase::notifyRenderChanged(model::Observer* originator) {
    notifyImageDraws_100mmChanged(nullptr);
    notifyTextDraws_100mmChanged(nullptr);
    notifyRectDraws_100mmChanged(nullptr);
    notifyIsSuspendCreateImageChanged(nullptr);
    notifyLineDraws_100mmChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Render, this, originator);
    onRenderChanged();
}

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, ImageDraws_100mm, getRender(),
                         ImageDrawContents, ImageDrawPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, TextDraws_100mm, getRender(),
                         TextDrawContents, TextDrawPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, RectDraws_100mm, getRender(),
                         RectDrawContents, RectDrawPresentationModel::convert)

QMK_PM_DEFINE_WRITE_BACK(PreviewAreaPresentationModelBase, LineDraws_100mm, getRender(),
                         LineDrawContents, LineDrawPresentationModel::convert)

void PreviewAreaPresentationModelBase::setForObservableIsSuspendCreateImage(
    bool suspend, model::Observer* originator) {
    if (const auto render = getRender()) {
        render->setFromObserverIsSuspendCreateImage(suspend, originator);
    }
}

// ---- Layout and what hangs from it ----

void PreviewAreaPresentationModelBase::setLayout(const std::shared_ptr<model::Layout>& layout) {
    if (!samePreviewObject(m_Layout, layout)) {
        setFromObserverLayout(layout, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& layout, model::Observer* originator, bool) {
    setForSelfLayout(layout);
    if (const auto model = getModel()) {
        model->setFromObserverLayout(layout, qmkOwnObserver());
    }
    notifyLayoutChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& layout) {
    if (Observing::follow(m_Layout, layout, qmkOwnObserver())) {
        setForSelfCurrentLayoutInfo(layout->getCurrentLayoutInfo());
        setForSelfCurrentLayoutSetting(layout->getSetting());
    } else {
        setForSelfCurrentLayoutInfo(nullptr);
        setForSelfCurrentLayoutSetting(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyLayoutChanged(model::Observer* originator) {
    notifyCurrentLayoutInfoChanged(nullptr);
    notifyCurrentLayoutSettingChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_Layout, this, originator);
    onLayoutChanged();
}

void PreviewAreaPresentationModelBase::setCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    if (!samePreviewObject(m_CurrentLayoutInfo, info)) {
        setFromObserverCurrentLayoutInfo(info, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info, model::Observer* originator, bool) {
    setForSelfCurrentLayoutInfo(info);
    if (const auto layout = getLayout()) {
        layout->setFromObserverCurrentLayoutInfo(info, qmkOwnObserver());
    }
    notifyCurrentLayoutInfoChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    // The page direction is not read here: the tool bar or a change of the
    // layout information's direction sets it.
    if (Observing::follow(m_CurrentLayoutInfo, info, qmkOwnObserver())) {
        m_PaperOrient = info->getPaperOrient();
        setForSelfCurrentImageSlot(info->getCurrentImageSlotInfo());
    } else {
        m_PaperOrient = model::LayoutOrientation{};
        setForSelfCurrentImageSlot(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentLayoutInfoChanged(model::Observer* originator) {
    notifyPaperOrientChanged(nullptr);
    notifyCurrentImageSlotChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentLayoutInfo, this, originator);
    onCurrentLayoutInfoChanged();
}

void PreviewAreaPresentationModelBase::notifyPaperOrientChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_PaperOrient, this, originator);
    onPaperOrientChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentImageSlot(
    const std::shared_ptr<model::ImageSlotInfo>& slot) {
    if (Observing::follow(m_CurrentImageSlot, slot, qmkOwnObserver())) {
        m_CurrentImageSlotIsInscribed = slot->getIsInscribed();
    } else {
        m_CurrentImageSlotIsInscribed = false;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentImageSlotChanged(model::Observer*) {
    onCurrentImageSlotIsInscribedChanged();
    onCurrentImageSlotChanged();
}

void PreviewAreaPresentationModelBase::setForObservableCurrentPageDirection(
    model::PreviewOrientID direction, model::Observer* originator) {
    if (const auto info = getCurrentLayoutInfo()) {
        info->setFromObserverCurrentPageDirection(direction, originator);
    }
}

void PreviewAreaPresentationModelBase::setCurrentLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    if (!samePreviewObject(m_CurrentLayoutSetting, setting)) {
        setFromObserverCurrentLayoutSetting(setting, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverCurrentLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting, model::Observer* originator, bool) {
    setForSelfCurrentLayoutSetting(setting);
    if (const auto layout = getLayout()) {
        layout->setFromObserverSetting(setting, qmkOwnObserver());
    }
    notifyCurrentLayoutSettingChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfCurrentLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    if (Observing::follow(m_CurrentLayoutSetting, setting, qmkOwnObserver())) {
        m_IsBorderlessLayout = setting->getIsBorderlessLayout();
        setForSelfCurrentPaperSizeInfo(setting->getPaperSizeInfo());
    } else {
        m_IsBorderlessLayout = false;
        setForSelfCurrentPaperSizeInfo(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentLayoutSettingChanged(
    model::Observer* originator) {
    onIsBorderlessLayoutChanged();
    notifyCurrentPaperSizeInfoChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentLayoutSetting, this, originator);
    onCurrentLayoutSettingChanged();
}

void PreviewAreaPresentationModelBase::setCurrentPaperSizeInfo(
    const std::shared_ptr<model::PaperSizeInfo>& info) {
    if (!samePreviewObject(m_CurrentPaperSizeInfo, info)) {
        setFromObserverCurrentPaperSizeInfo(info, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverCurrentPaperSizeInfo(
    const std::shared_ptr<model::PaperSizeInfo>& info, model::Observer* originator, bool) {
    setForSelfCurrentPaperSizeInfo(info);
    if (const auto setting = getCurrentLayoutSetting()) {
        setting->setFromObserverPaperSizeInfo(info, qmkOwnObserver());
    }
    notifyCurrentPaperSizeInfoChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfCurrentPaperSizeInfo(
    const std::shared_ptr<model::PaperSizeInfo>& info) {
    if (Observing::follow(m_CurrentPaperSizeInfo, info, qmkOwnObserver())) {
        m_PaperSize = RectPresentationModel::convert(info->getPaperRect());
    } else {
        m_PaperSize = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentPaperSizeInfoChanged(
    model::Observer* originator) {
    notifyPaperSizeChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentPaperSizeInfo, this, originator);
    onCurrentPaperSizeInfoChanged();
}

void PreviewAreaPresentationModelBase::notifyPaperSizeChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_PaperSize, this, originator);
    onPaperSizeChanged();
}

// ---- Printer and print setting ----

void PreviewAreaPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    if (Observing::follow(m_Printer, printer, qmkOwnObserver())) {
        setForSelfPrintSetting(printer->getPrintSetting());
    } else {
        setForSelfPrintSetting(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyPrinterChanged(model::Observer*) {
    notifyPrintSettingChanged(nullptr);
    onPrinterChanged();
}

void PreviewAreaPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    if (Observing::follow(m_PrintSetting, setting, qmkOwnObserver())) {
        setForSelfCurrentInputBin(setting->getFixedCurrentInputBin());
        m_IsPreviewTypeVisibility = setting->getHasRollPaper();
        setForSelfRollPaperOption(setting->getRollPaperOption());
        m_CurrentPaperSize =
            PaperSizeDataPresentationModel::convert(setting->getCurrentPaperSize());
        m_IsCurrentRotate90Angle = setting->getIsRotate90Angle();
    } else {
        setForSelfCurrentInputBin(nullptr);
        m_IsPreviewTypeVisibility = false;
        setForSelfRollPaperOption(nullptr);
        m_CurrentPaperSize = nullptr;
        m_IsCurrentRotate90Angle = false;
    }
}

void PreviewAreaPresentationModelBase::notifyPrintSettingChanged(model::Observer*) {
    notifyCanRollPaperPreviewChanged(nullptr);
    onCurrentInputBinChanged();
    notifyIsPreviewTypeVisibilityChanged(nullptr);
    onRollPaperInfoItemsChanged();
    onCurrentRollPaperIndexChanged();
    onRollPaperOptionChanged();
    onCurrentPaperSizeChanged();
    onIsCurrentRotate90AngleChanged();
    onPrintSettingChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentInputBin(
    const std::shared_ptr<model::InputBin>& bin) {
    m_CanRollPaperPreview =
        Observing::follow(m_CurrentInputBin, bin, qmkOwnObserver()) && bin->getIsRollPaper();
}

void PreviewAreaPresentationModelBase::notifyCurrentInputBinChanged(model::Observer*) {
    notifyCanRollPaperPreviewChanged(nullptr);
    onCurrentInputBinChanged();
}

void PreviewAreaPresentationModelBase::notifyCanRollPaperPreviewChanged(
    model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CanRollPaperPreview, this, originator);
    onCanRollPaperPreviewChanged();
}

void PreviewAreaPresentationModelBase::notifyIsPreviewTypeVisibilityChanged(
    model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_IsPreviewTypeVisibility, this,
                          originator);
    onIsPreviewTypeVisibilityChanged();
}

void PreviewAreaPresentationModelBase::setForSelfRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& option) {
    if (Observing::follow(m_RollPaperOption, option, qmkOwnObserver())) {
        m_RollPaperInfoItems = option->getRollPaperOptions();
        m_CurrentRollPaperIndex = option->getCurrentRollPaperIndex();
    } else {
        m_RollPaperInfoItems.clear();
        m_CurrentRollPaperIndex = 0;
    }
}

void PreviewAreaPresentationModelBase::notifyRollPaperOptionChanged(model::Observer*) {
    onRollPaperInfoItemsChanged();
    onCurrentRollPaperIndexChanged();
    onRollPaperOptionChanged();
}

// ---- Gallery wrap ----

void PreviewAreaPresentationModelBase::setGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    if (!samePreviewObject(m_GalleryWrap, galleryWrap)) {
        setFromObserverGalleryWrap(galleryWrap, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap, model::Observer* originator, bool) {
    setForSelfGalleryWrap(galleryWrap);
    notifyForViewModelGalleryWrapChanged(true);
    if (const auto model = getModel()) {
        model->setFromObserverGalleryWrap(galleryWrap, qmkOwnObserver());
    }
    notifyGalleryWrapChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    if (Observing::follow(m_GalleryWrap, galleryWrap, qmkOwnObserver())) {
        readGalleryWrapFlags();
        setForSelfFrameSetting(galleryWrap->getFrameSetting());
        setForSelfFrameSet(galleryWrap->getFrameSet());
    } else {
        m_CurrentGWPreviewType = 0;
        m_IsGWWholePreview = false;
        m_IsGWPrintPreview = false;
        setForSelfFrameSetting(nullptr);
        setForSelfFrameSet(nullptr);
    }
}

void PreviewAreaPresentationModelBase::readGalleryWrapFlags() {
    m_IsGWWholePreview = false;
    m_IsGWPrintPreview = false;
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
    const auto galleryWrap = getGalleryWrap();
    m_CurrentGWPreviewType = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
    m_IsGWWholePreview = m_CurrentGWPreviewType == 0;
    m_IsGWPrintPreview = m_CurrentGWPreviewType == 1;
}

void PreviewAreaPresentationModelBase::notifyGalleryWrapChanged(model::Observer*) {
    notifyCurrentGWPreviewTypeChanged(nullptr);
    notifyIsGWWholePreviewChanged(nullptr);
    notifyIsGWPrintPreviewChanged(nullptr);
    notifyFrameSettingChanged(nullptr);
    onCurrentGWImageChanged();
    onCurrentGWFrameChanged();
    onFrameSetChanged();
    onGalleryWrapChanged();
}

void PreviewAreaPresentationModelBase::notifyForViewModelGalleryWrapChanged(bool) {
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
}

void PreviewAreaPresentationModelBase::notifyCurrentGWPreviewTypeChanged(
    model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentGWPreviewType, this, originator);
    onCurrentGWPreviewTypeChanged();
}

void PreviewAreaPresentationModelBase::setForObservableIsGWWholePreview(
    bool value, model::Observer* originator) {
    const auto galleryWrap = getGalleryWrap();
    if (!galleryWrap) {
        return;
    }
    const model::GWPreviewType type = value ? 0 : -1;
    galleryWrap->setFromObserverCurrentPreviewType(type, originator);
    m_CurrentGWPreviewType = type;
    m_IsGWPrintPreview = false;
    notifyCurrentGWPreviewTypeChanged(nullptr);
    notifyIsGWPrintPreviewChanged(nullptr);
    notifyForViewModelIsGWPrintPreviewChanged(true);
}

void PreviewAreaPresentationModelBase::setForObservableIsGWPrintPreview(
    bool value, model::Observer* originator) {
    const auto galleryWrap = getGalleryWrap();
    if (!galleryWrap) {
        return;
    }
    const model::GWPreviewType type = value ? 1 : -1;
    galleryWrap->setFromObserverCurrentPreviewType(type, originator);
    m_CurrentGWPreviewType = type;
    m_IsGWWholePreview = false;
    notifyCurrentGWPreviewTypeChanged(nullptr);
    notifyIsGWWholePreviewChanged(nullptr);
    notifyForViewModelIsGWWholePreviewChanged(true);
}

void PreviewAreaPresentationModelBase::setForSelfFrameSetting(
    const std::shared_ptr<model::GWFrameSetting>& setting) {
    if (Observing::follow(m_FrameSetting, setting, qmkOwnObserver())) {
        setForSelfFrameSize(setting->getFrameSize());
        setForSelfFrameThickness(setting->getFrameThickness());
        setForSelfImageSplit(setting->getImageSplit());
    } else {
        setForSelfFrameSize(nullptr);
        setForSelfFrameThickness(nullptr);
        setForSelfImageSplit(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameSettingChanged(model::Observer*) {
    notifyFrameSizeChanged(nullptr);
    notifyFrameThicknessChanged(nullptr);
    notifyImageSplitChanged(nullptr);
    onFrameSettingChanged();
}

void PreviewAreaPresentationModelBase::setForSelfFrameSize(
    const std::shared_ptr<model::GWFrameSize>& size) {
    if (Observing::follow(m_FrameSize, size, qmkOwnObserver())) {
        setForSelfCurrentFrameSize(size->getCurrentFrameSize());
    } else {
        setForSelfCurrentFrameSize(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameSizeChanged(model::Observer*) {
    notifyCurrentFrameSizeChanged(nullptr);
    onFrameSizeChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentFrameSize(
    const std::shared_ptr<model::GWFrameSizeInfo>& info) {
    if (Observing::follow(m_CurrentFrameSize, info, qmkOwnObserver())) {
        m_CurrentFrameSize_100mm = Size100mmPresentationModel::convert(info->getSize_100mm());
    } else {
        m_CurrentFrameSize_100mm = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentFrameSizeChanged(model::Observer*) {
    onCurrentFrameSize_100mmChanged();
    onCurrentFrameSizeChanged();
}

void PreviewAreaPresentationModelBase::setForSelfFrameThickness(
    const std::shared_ptr<model::GWFrameThickness>& thickness) {
    if (Observing::follow(m_FrameThickness, thickness, qmkOwnObserver())) {
        setForSelfCurrentFrameThickness(thickness->getCurrentFrameThickness());
    } else {
        setForSelfCurrentFrameThickness(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameThicknessChanged(model::Observer*) {
    notifyCurrentFrameThicknessChanged(nullptr);
    onFrameThicknessChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentFrameThickness(
    const std::shared_ptr<model::GWFrameThicknessInfo>& info) {
    if (Observing::follow(m_CurrentFrameThickness, info, qmkOwnObserver())) {
        m_CurrentFrameThickness_100mm =
            Length100mmPresentationModel::convert(info->getThickness_100mm());
    } else {
        m_CurrentFrameThickness_100mm = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentFrameThicknessChanged(model::Observer*) {
    onCurrentFrameThickness_100mmChanged();
    onCurrentFrameThicknessChanged();
}

void PreviewAreaPresentationModelBase::setForSelfImageSplit(
    const std::shared_ptr<model::GWImageSplit>& split) {
    if (Observing::follow(m_ImageSplit, split, qmkOwnObserver())) {
        m_CurrentImageSplit = split->getCurrentImageSplit();
    } else {
        m_CurrentImageSplit = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyImageSplitChanged(model::Observer*) {
    onCurrentImageSplitChanged();
    onImageSplitChanged();
}

void PreviewAreaPresentationModelBase::setForSelfFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (Observing::follow(m_FrameSet, frameSet, qmkOwnObserver())) {
        m_CurrentGWImage = frameSet->getImage();
        setForSelfCurrentGWFrame(frameSet->getCurrentFrameInfo());
    } else {
        m_CurrentGWImage.reset();
        setForSelfCurrentGWFrame(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameSetChanged(model::Observer*) {
    onCurrentGWImageChanged();
    onCurrentGWFrameChanged();
    onFrameSetChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentGWFrame(
    const std::shared_ptr<model::GWFrameInfo>& frame) {
    Observing::follow(m_CurrentGWFrame, frame, qmkOwnObserver());
}

// ---- the observed presentation models ----

void PreviewAreaPresentationModelBase::setDrawArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    if (m_DrawArea_gunit != area) {
        setFromObserverDrawArea_gunit(area, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverDrawArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area, model::Observer* originator,
    bool notifyView) {
    setForSelfDrawArea_gunit(area);
    notifyForViewModelDrawArea_gunitChanged(notifyView);
    notifyDrawArea_gunitChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfDrawArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    Observing::follow(m_DrawArea_gunit, area, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyDrawArea_gunitChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_DrawArea_gunit, this, originator);
    onDrawArea_gunitChanged();
}

void PreviewAreaPresentationModelBase::setDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    if (m_DisplayArea_gunit != area) {
        setFromObserverDisplayArea_gunit(area, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromViewModelDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    setFromObserverDisplayArea_gunit(area, qmkOwnObserver(), false);
}

void PreviewAreaPresentationModelBase::setFromObserverDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area, model::Observer* originator,
    bool notifyView) {
    setForSelfDisplayArea_gunit(area);
    notifyForViewModelDisplayArea_gunitChanged(notifyView);
    notifyDisplayArea_gunitChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    Observing::follow(m_DisplayArea_gunit, area, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyDisplayArea_gunitChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_DisplayArea_gunit, this, originator);
    onDisplayArea_gunitChanged();
}

void PreviewAreaPresentationModelBase::setMenuController(
    const std::shared_ptr<MenuControllerPresentationModel>& controller) {
    if (m_MenuController != controller) {
        setFromObserverMenuController(controller, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverMenuController(
    const std::shared_ptr<MenuControllerPresentationModel>& controller, model::Observer* originator,
    bool notifyView) {
    setForSelfMenuController(controller);
    notifyForViewModelMenuControllerChanged(notifyView);
    notifyMenuControllerChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfMenuController(
    const std::shared_ptr<MenuControllerPresentationModel>& controller) {
    Observing::follow(m_MenuController, controller, qmkOwnObserver());
    if (m_MenuController) {
        m_MenuController->setOwner(selfPointer_.lock());
    }
}

void PreviewAreaPresentationModelBase::notifyMenuControllerChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_MenuController, this, originator);
    onMenuControllerChanged();
}

void PreviewAreaPresentationModelBase::setMouseCursor(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor) {
    if (m_MouseCursor != cursor) {
        setFromObserverMouseCursor(cursor, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromObserverMouseCursor(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, model::Observer* originator,
    bool) {
    setForSelfMouseCursor(cursor);
    notifyForViewModelMouseCursorChanged(true);
    notifyMouseCursorChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfMouseCursor(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor) {
    Observing::follow(m_MouseCursor, cursor, qmkOwnObserver());
    m_MouseCursorType = m_MouseCursor ? m_MouseCursor->getMouseCursorType() : MouseCursorTypeID{};
}

void PreviewAreaPresentationModelBase::notifyMouseCursorChanged(model::Observer* originator) {
    notifyMouseCursorTypeChanged(nullptr);
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_MouseCursor, this, originator);
    onMouseCursorChanged();
}

void PreviewAreaPresentationModelBase::notifyForViewModelMouseCursorChanged(bool) {
    notifyForViewModelMouseCursorTypeChanged(true);
}

void PreviewAreaPresentationModelBase::setForObservableMouseCursorType(
    MouseCursorTypeID type, model::Observer* originator) {
    if (m_MouseCursor) {
        m_MouseCursor->setFromObserverMouseCursorType(type, originator, true);
    }
}

void PreviewAreaPresentationModelBase::setInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area) {
    if (m_InformationArea != area) {
        setFromObserverInformationArea(area, qmkOwnObserver(), true);
    }
}

void PreviewAreaPresentationModelBase::setFromViewModelInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area) {
    setFromObserverInformationArea(area, qmkOwnObserver(), false);
}

void PreviewAreaPresentationModelBase::setFromObserverInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area,
    model::Observer* originator, bool notifyView) {
    setForSelfInformationArea(area);
    notifyForViewModelInformationAreaChanged(notifyView);
    notifyInformationAreaChanged(originator);
}

void PreviewAreaPresentationModelBase::setForSelfInformationArea(
    const std::shared_ptr<PreviewInformationAreaPresentationModel>& area) {
    Observing::follow(m_InformationArea, area, qmkOwnObserver());
}

void PreviewAreaPresentationModelBase::notifyInformationAreaChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_InformationArea, this, originator);
    onInformationAreaChanged();
}

// ---- what the bound objects announce ----

// clang-format off
QMK_PM_DEFINE_RECEIVERS(PreviewAreaPresentationModelBase) = {
    // The main model.
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), {
        self.setForSelfMediator(holder->getMediator());
        self.notifyMediatorChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_LayoutCategoryType, self.getModel(), {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.notifyLayoutCategoryTypeChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_Render, self.getModel(), {
        self.setForSelfRender(holder->getRender());
        self.notifyRenderChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.getModel(), {
        self.setForSelfLayout(holder->getLayout());
        self.notifyLayoutChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.getModel(), {
        self.setForSelfPrinter(holder->getPrinter());
        self.notifyPrinterChanged(nullptr);
    })
    QMK_PM_ON_HELD(MainModel_GalleryWrap, self.getModel(), {
        self.setForSelfGalleryWrap(holder->getGalleryWrap());
        self.notifyForViewModelGalleryWrapChanged(true);
        self.notifyGalleryWrapChanged(nullptr);
    })
    // The layout category type, the layout and its information.
    QMK_PM_ON_HELD(LayoutCategoryType_CurrentLayoutCategoryType, self.getLayoutCategoryType(), {
        self.m_CurrentLayoutCategory = TypeInfoPresentationModel::convert(
            holder->getCurrentLayoutCategoryType());
        self.onCurrentLayoutCategoryChanged();
    })
    QMK_PM_ON_HELD(Layout_CurrentLayoutInfo, self.getLayout(), {
        self.setForSelfCurrentLayoutInfo(holder->getCurrentLayoutInfo());
        self.notifyCurrentLayoutInfoChanged(nullptr);
    })
    QMK_PM_ON_HELD(Layout_Setting, self.getLayout(), {
        self.setForSelfCurrentLayoutSetting(holder->getSetting());
        self.notifyCurrentLayoutSettingChanged(nullptr);
    })
    QMK_PM_ON_HELD(LayoutInfo_CurrentImageSlotInfo, self.getCurrentLayoutInfo(), {
        self.setForSelfCurrentImageSlot(holder->getCurrentImageSlotInfo());
        self.notifyCurrentImageSlotChanged(nullptr);
    })
    QMK_PM_ON_HELD(LayoutInfo_PaperOrient, self.getCurrentLayoutInfo(), {
        self.m_PaperOrient = holder->getPaperOrient();
        self.notifyPaperOrientChanged(nullptr);
    })
    QMK_PM_ON(LayoutInfo_CurrentPageDirection, {
        const auto info = self.getCurrentLayoutInfo();
        if (info && self.m_CurrentPreviewType == 0) {
            self.m_CurrentPageDirection = info->getCurrentPageDirection();
            self.notifyCurrentPageDirectionChanged(nullptr);
        }
    })
    QMK_PM_ON_HELD(ImageSlotInfo_IsInscribed, self.getCurrentImageSlot(), {
        self.m_CurrentImageSlotIsInscribed = holder->getIsInscribed();
        self.onCurrentImageSlotIsInscribedChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsBorderlessLayout, self.getCurrentLayoutSetting(), {
        self.m_IsBorderlessLayout = holder->getIsBorderlessLayout();
        self.onIsBorderlessLayoutChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_PaperSizeInfo, self.getCurrentLayoutSetting(), {
        self.setForSelfCurrentPaperSizeInfo(holder->getPaperSizeInfo());
        self.notifyCurrentPaperSizeInfoChanged(nullptr);
    })
    QMK_PM_ON_HELD(PaperSizeInfo_PaperRect, self.getCurrentPaperSizeInfo(), {
        self.m_PaperSize = RectPresentationModel::convert(holder->getPaperRect());
        self.notifyPaperSizeChanged(nullptr);
    })
    // The printer, its print setting, input bin and roll paper option.
    QMK_PM_ON_HELD(Printer_PrintSetting, self.getPrinter(), {
        self.setForSelfPrintSetting(holder->getPrintSetting());
        self.notifyPrintSettingChanged(nullptr);
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentPaperSize, self.getPrintSetting(), {
        self.m_CurrentPaperSize =
            PaperSizeDataPresentationModel::convert(holder->getCurrentPaperSize());
        self.onCurrentPaperSizeChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_FixedCurrentInputBin, self.getPrintSetting(), {
        self.setForSelfCurrentInputBin(holder->getFixedCurrentInputBin());
        self.notifyCurrentInputBinChanged(nullptr);
    })
    QMK_PM_ON_HELD(PrintSetting_HasRollPaper, self.getPrintSetting(), {
        self.m_IsPreviewTypeVisibility = holder->getHasRollPaper();
        self.notifyIsPreviewTypeVisibilityChanged(nullptr);
    })
    QMK_PM_ON_HELD(PrintSetting_IsRotate90Angle, self.getPrintSetting(), {
        self.m_IsCurrentRotate90Angle = holder->getIsRotate90Angle();
        self.onIsCurrentRotate90AngleChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_RollPaperOption, self.getPrintSetting(), {
        self.setForSelfRollPaperOption(holder->getRollPaperOption());
        self.notifyRollPaperOptionChanged(nullptr);
    })
    QMK_PM_ON_HELD(InputBin_IsRollPaper, self.getCurrentInputBin(), {
        self.m_CanRollPaperPreview = holder->getIsRollPaper();
        self.notifyCanRollPaperPreviewChanged(nullptr);
    })
    QMK_PM_ON_HELD(RollPaperOption_RollPaperOptions, self.getRollPaperOption(), {
        self.m_RollPaperInfoItems = holder->getRollPaperOptions();
        self.onRollPaperInfoItemsChanged();
    })
    QMK_PM_ON_HELD(RollPaperOption_CurrentRollPaperIndex, self.getRollPaperOption(), {
        self.m_CurrentRollPaperIndex = holder->getCurrentRollPaperIndex();
        self.onCurrentRollPaperIndexChanged();
    })
    // The render model.
    QMK_PM_ON_HELD(Render_ImageDrawContents, self.getRender(), {
        self.m_ImageDraws_100mm =
            ImageDrawPresentationModel::convert(holder->getImageDrawContents());
        self.notifyImageDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_TextDrawContents, self.getRender(), {
        self.m_TextDraws_100mm =
            TextDrawPresentationModel::convert(holder->getTextDrawContents());
        self.notifyTextDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_RectDrawContents, self.getRender(), {
        self.m_RectDraws_100mm =
            RectDrawPresentationModel::convert(holder->getRectDrawContents());
        self.notifyRectDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_LineDrawContents, self.getRender(), {
        self.m_LineDraws_100mm =
            LineDrawPresentationModel::convert(holder->getLineDrawContents());
        self.notifyLineDraws_100mmChanged(nullptr);
    })
    QMK_PM_ON_HELD(Render_IsSuspendCreateImage, self.getRender(), {
        self.m_IsSuspendCreateImage = holder->getIsSuspendCreateImage();
        self.notifyIsSuspendCreateImageChanged(nullptr);
    })
    // The gallery wrap and its frame objects.
    QMK_PM_ON(GalleryWrap_CurrentPreviewType, {
        if (self.getGalleryWrap()) {
            self.readGalleryWrapFlags();
            self.notifyForViewModelIsGWWholePreviewChanged(true);
            self.notifyForViewModelIsGWPrintPreviewChanged(true);
            self.notifyCurrentGWPreviewTypeChanged(nullptr);
            self.notifyIsGWWholePreviewChanged(nullptr);
            self.notifyIsGWPrintPreviewChanged(nullptr);
        }
    })
    QMK_PM_ON_HELD(GalleryWrap_FrameSetting, self.getGalleryWrap(), {
        self.setForSelfFrameSetting(holder->getFrameSetting());
        self.notifyFrameSettingChanged(nullptr);
    })
    QMK_PM_ON_HELD(GalleryWrap_FrameSet, self.getGalleryWrap(), {
        self.setForSelfFrameSet(holder->getFrameSet());
        self.notifyFrameSetChanged(nullptr);
    })
    QMK_PM_ON_HELD(GWFrameSetting_FrameSize, self.getFrameSetting(), {
        self.setForSelfFrameSize(holder->getFrameSize());
        self.notifyFrameSizeChanged(nullptr);
    })
    QMK_PM_ON_HELD(GWFrameSetting_FrameThickness, self.getFrameSetting(), {
        self.setForSelfFrameThickness(holder->getFrameThickness());
        self.notifyFrameThicknessChanged(nullptr);
    })
    QMK_PM_ON_HELD(GWFrameSetting_ImageSplit, self.getFrameSetting(), {
        self.setForSelfImageSplit(holder->getImageSplit());
        self.notifyImageSplitChanged(nullptr);
    })
    QMK_PM_ON_HELD(GWFrameSize_CurrentFrameSize, self.getFrameSize(), {
        self.setForSelfCurrentFrameSize(holder->getCurrentFrameSize());
        self.notifyCurrentFrameSizeChanged(nullptr);
    })
    QMK_PM_ON_HELD(GWFrameThickness_CurrentFrameThickness, self.getFrameThickness(), {
        self.setForSelfCurrentFrameThickness(holder->getCurrentFrameThickness());
        self.notifyCurrentFrameThicknessChanged(nullptr);
    })
    QMK_PM_ON_HELD(GWFrameSizeInfo_Size_100mm, self.getCurrentFrameSize(), {
        self.m_CurrentFrameSize_100mm =
            Size100mmPresentationModel::convert(holder->getSize_100mm());
        self.onCurrentFrameSize_100mmChanged();
    })
    QMK_PM_ON_HELD(GWFrameThicknessInfo_Thickness_100mm, self.getCurrentFrameThickness(), {
        self.m_CurrentFrameThickness_100mm =
            Length100mmPresentationModel::convert(holder->getThickness_100mm());
        self.onCurrentFrameThickness_100mmChanged();
    })
    QMK_PM_ON_HELD(GWImageSplit_CurrentImageSplit, self.getImageSplit(), {
        self.m_CurrentImageSplit = holder->getCurrentImageSplit();
        self.onCurrentImageSplitChanged();
    })
    QMK_PM_ON_HELD(GWFrameSet_Image, self.getFrameSet(), {
        self.m_CurrentGWImage = holder->getImage();
        self.onCurrentGWImageChanged();
    })
    QMK_PM_ON_HELD(GWFrameSet_CurrentFrameInfo, self.getFrameSet(), {
        self.setForSelfCurrentGWFrame(holder->getCurrentFrameInfo());
        self.onCurrentGWFrameChanged();
    })
    // The mouse cursor.
    QMK_PM_ON(MouseCursorPresentationModel_MouseCursorType, {
        if (self.m_MouseCursor) {
            self.m_MouseCursorType = self.m_MouseCursor->getMouseCursorType();
            self.notifyForViewModelMouseCursorTypeChanged(true);
            self.notifyMouseCursorTypeChanged(nullptr);
        }
    })
};
// clang-format on

void PreviewAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                              model::Observable* source,
                                                              model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
