#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "MainWindowFavorites.h"
#include "MainWindowGuide.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowImageDrop.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MainWindowPresentationModelBase)

MainWindowPresentationModelBase::MainWindowPresentationModelBase(VisualPresentationModel* parent)
    : WindowPresentationModel(parent)
    , favorites_(std::make_shared<MainWindowFavorites>(*this))
    , printers_(std::make_shared<MainWindowPrinters>(*this))
    , printStart_(std::make_shared<MainWindowPrintStart>(*this))
    , imageDrop_(std::make_shared<MainWindowImageDrop>(*this))
    , guide_(std::make_shared<MainWindowGuide>(*this)) {}

MainWindowPrinters& MainWindowPresentationModelBase::printers() {
    return *printers_;
}

MainWindowPrintStart& MainWindowPresentationModelBase::printStart() {
    return *printStart_;
}

MainWindowFavorites& MainWindowPresentationModelBase::favorites() {
    return *favorites_;
}

MainWindowImageDrop& MainWindowPresentationModelBase::imageDrop() {
    return *imageDrop_;
}

MainWindowGuide& MainWindowPresentationModelBase::guide() {
    return *guide_;
}

void MainWindowPresentationModelBase::initialize() {
    setBasicSettingsPanelUserControlViewModel(
        BasicSettingsPanelUserControlPresentationModel::create(this));
    setColorSettingsPanelUserControlViewModel(
        ColorSettingsPanelUserControlPresentationModel::create(this));
    setToolBarArea(ToolBarAreaPresentationModel::create(this));
    setThumbnailArea(ThumbnailAreaPresentationModel::create(this));
    setFooterAreaContext(FooterAreaContextPresentationModel::create());
    setMouseCursor(MouseCursorPresentationModel::create());
}

void MainWindowPresentationModelBase::readMouseCursor() {
    setForSelfMouseCursorType(m_MouseCursor ? m_MouseCursor->getMouseCursorType()
                                            : MouseCursorTypeID::None);
}

void MainWindowPresentationModelBase::readTypes() {
    const auto category = layoutCategoryType_.lock();
    setForSelfTypes(category
                        ? TypeInfoPresentationModel::convert(category->getLayoutCategoryTypes())
                        : TypeInfoPresentationModelList{});
    setForSelfCurrentType(
        category ? TypeInfoPresentationModel::convert(category->getCurrentLayoutCategoryType())
                 : nullptr);
}

void MainWindowPresentationModelBase::readFooter() {
    isPrintEnable_ = m_FooterAreaContext ? m_FooterAreaContext->getIsPrintEnable() : false;
}

void MainWindowPresentationModelBase::readToolBar() {
    const auto& bar = m_ToolBarArea;
    setForSelfCanPageAdd(bar && bar->getIsPageAddEnable());
    setForSelfCanPageDelete(bar && bar->getIsPageDeleteEnable());
    setForSelfCanZoomOut(bar && bar->getIsZoomOutEnable());
    setForSelfCanZoomIn(bar && bar->getIsZoomInEnable());
    setForSelfCanGotoPreviousPage(bar && bar->getIsGotoPreviousPageEnable());
    setForSelfCanGotoNextPage(bar && bar->getIsGotoNextPageEnable());
    setForSelfCanAutoArrangeSlots(bar && bar->getIsAutoArrangeSlotEnable());
}

void MainWindowPresentationModelBase::readThumbnailArea() {
    const auto& strip = m_ThumbnailArea;
    setForSelfCanSortByDefaults(strip && strip->getCanSortByDefaults());
    setForSelfCanSortByDate(strip && strip->getCanSortByDate());
    setForSelfCanSortByName(strip && strip->getCanSortByName());
    setForSelfCanSortByOrientation(strip && strip->getCanSortByOrientation());
    setForSelfCanSortByReversing(strip && strip->getCanSortByReversing());
    setForSelfIsThumbnailAreaDeployed(strip && strip->getIsDeployed());
    setForSelfCanDeleteThumbnail(strip && strip->getCanDeleteThumbnail());
    // The user interface shows the new strip's state at once (the View
    // menu's check mark, the Images menu's items).
    notifyForViewModelCanSortByDefaultsChanged(true);
    notifyForViewModelCanSortByDateChanged(true);
    notifyForViewModelCanSortByNameChanged(true);
    notifyForViewModelCanSortByOrientationChanged(true);
    notifyForViewModelCanSortByReversingChanged(true);
    notifyForViewModelIsThumbnailAreaDeployedChanged(true);
    notifyForViewModelCanDeleteThumbnailChanged(true);
}

// ---- the commands handed to the thumbnail strip and the tool bar ----

void MainWindowPresentationModelBase::onSortByDefaults() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByDefaults();
    }
}
void MainWindowPresentationModelBase::onSortByDate() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByDate();
    }
}
void MainWindowPresentationModelBase::onSortByName() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByName();
    }
}
void MainWindowPresentationModelBase::onSortByOrientation() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByOrientation();
    }
}
void MainWindowPresentationModelBase::onSortByReversing() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByReversing();
    }
}
void MainWindowPresentationModelBase::onSwitchThumbnailAreaDeployed() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->switchDeployed();
    }
}
void MainWindowPresentationModelBase::onPageAdd() {
    if (m_ToolBarArea) {
        m_ToolBarArea->pageAdd();
    }
}
void MainWindowPresentationModelBase::onPageDelete() {
    if (m_ToolBarArea) {
        m_ToolBarArea->pageDelete();
    }
}
void MainWindowPresentationModelBase::onZoomOut() {
    if (m_ToolBarArea) {
        m_ToolBarArea->zoomOut();
    }
}
void MainWindowPresentationModelBase::onZoomIn() {
    if (m_ToolBarArea) {
        m_ToolBarArea->zoomIn();
    }
}
void MainWindowPresentationModelBase::onGotoPreviousPage() {
    if (m_ToolBarArea) {
        m_ToolBarArea->gotoPreviousPage();
    }
}
void MainWindowPresentationModelBase::onGotoNextPage() {
    if (m_ToolBarArea) {
        m_ToolBarArea->gotoNextPage();
    }
}
void MainWindowPresentationModelBase::onAutoArrangeSlots() {
    if (m_ToolBarArea) {
        m_ToolBarArea->autoArrangeSlots();
    }
}

// ---- the commands that run in the window's collaborators ----

void MainWindowPresentationModelBase::contentRendered() {
    guide().contentRendered();
}

void MainWindowPresentationModelBase::showInstructions() {
    guide().showInstructions();
}

void MainWindowPresentationModelBase::showPrivacyPolicy() {
    guide().openPrivacyPolicyWindow();
}

void MainWindowPresentationModelBase::openPrivacyPolicyWindow() {
    guide().openPrivacyPolicyWindow();
}

void MainWindowPresentationModelBase::startPrint() {
    printStart().startPrint();
}

void MainWindowPresentationModelBase::favoriteSelectChanged() {
    favorites().favoriteSelectChanged();
}

void MainWindowPresentationModelBase::printerSelectionChanged() {
    printers().printerSelectionChanged();
}

void MainWindowPresentationModelBase::openImageFile() {
    imageDrop().openImageFile();
}

void MainWindowPresentationModelBase::openPrinterSearchWindow() {
    printers().openPrinterSearchWindow();
}

void MainWindowPresentationModelBase::openPrinterStatusWindow() {
    printers().openPrinterStatusWindow();
}

void MainWindowPresentationModelBase::openPrinterRemoveWindow() {
    printers().openPrinterRemoveWindow();
}

void MainWindowPresentationModelBase::openFavoriteRegisterWindow() {
    favorites().openFavoriteRegisterWindow();
}

void MainWindowPresentationModelBase::openPrintConfirmWindow() {
    printStart().openPrintConfirmWindow();
}

void MainWindowPresentationModelBase::openPrintHistoryWindow() {
    favorites().openPrintHistoryWindow();
}

void MainWindowPresentationModelBase::openPrintProgressWindow() {
    printStart().openPrintProgressWindow();
}

void MainWindowPresentationModelBase::draggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().draggingOver(data);
}

void MainWindowPresentationModelBase::acceptDrop(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().acceptDrop(data);
}

void MainWindowPresentationModelBase::draggingOverImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().draggingOverImageFile(data);
}

// ---- Owner ----

void MainWindowPresentationModelBase::setOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    if (owner != owner_.lock()) {
        setFromObserverOwner(owner, this, true);
    }
}

void MainWindowPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner, model::Observer* originator,
    bool notifyView) {
    setForSelfOwner(owner);
    setFromObserverModel(owner ? owner->getMainModel() : nullptr, originator, notifyView);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Owner, this, originator);
}

void MainWindowPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    if (const auto old = owner_.lock()) {
        old->removeObserver(this);
    }
    owner_ = owner;
    if (owner) {
        owner->addObserver(this);
    }
}

// ---- Model ----

void MainWindowPresentationModelBase::setModel(std::shared_ptr<model::MainModel> model) {
    if (model != model_) {
        setFromObserverModel(std::move(model), this, true);
    }
}

void MainWindowPresentationModelBase::setFromObserverModel(std::shared_ptr<model::MainModel> model,
                                                           model::Observer* originator,
                                                           bool notifyView) {
    namespace id = model::pid;
    setForSelfModel(std::move(model));
    if (notifyView) {
        notifyForViewModelPrintModeChanged(true);
        notifyForViewModelTypesChanged(true);
        notifyForViewModelCurrentTypeChanged(true);
        notifyForViewModelCanUndoActionChanged(true);
        notifyForViewModelCanRedoActionChanged(true);
    }
    // Each object's derived values first, then the object itself.
    announce(id::MainWindowPresentationModel_Mediator);
    announce(id::MainWindowPresentationModel_PrintMode);
    onPrintModeChanged();
    if (notifyView) {
        notifyForViewModelCurrentPrinterChanged(true);
    }
    notifyRegisteredPrintersChanged(nullptr);
    notifyCurrentPrinterChanged(nullptr);
    announce(id::MainWindowPresentationModel_Printer);
    announce(id::MainWindowPresentationModel_LayoutSetting);
    announce(id::MainWindowPresentationModel_CurrentLayoutPageInfo);
    announce(id::MainWindowPresentationModel_CurrentLayoutInfo);
    onCurrentLayoutInfoChanged();
    announce(id::MainWindowPresentationModel_Layout);
    notifyCanAddImageFileChanged(nullptr);
    announce(id::MainWindowPresentationModel_ImageRoot);
    announce(id::MainWindowPresentationModel_OtherSettingData);
    announce(id::MainWindowPresentationModel_Thumbnail);
    notifyTypesChanged(nullptr);
    notifyCurrentTypeChanged(nullptr);
    announce(id::MainWindowPresentationModel_LayoutCategoryType);
    announceFavorite(notifyView);
    announce(id::MainWindowPresentationModel_Favorite);
    announce(id::MainWindowPresentationModel_Environment);
    onEnvironmentChanged();
    onFrameSetChanged();
    announce(id::MainWindowPresentationModel_CurrentGWPreviewType);
    notifyCanUndoActionChanged(nullptr);
    notifyCanRedoActionChanged(nullptr);
    announce(id::MainWindowPresentationModel_OperationHistory);
    notifyModelChanged(originator);
}

void MainWindowPresentationModelBase::setForSelfModel(std::shared_ptr<model::MainModel> model) {
    if (model_) {
        model_->removeObserver(this);
    }
    model_ = std::move(model);
    if (model_) {
        model_->addObserver(this);
    }
    readModelChain();
}

void MainWindowPresentationModelBase::readModelChain() {
    const auto& m = model_;
    mediator_ = m ? m->getMediator() : nullptr;
    printMode_ = m ? convertPrintMode(m->getPrintMode()) : 0;
    Observing::follow(printer_, m ? m->getPrinter() : nullptr, this);
    readPrinter();
    Observing::follow(layout_, m ? m->getLayout() : nullptr, this);
    readLayout();
    Observing::follow(imageRoot_, m ? m->getImageRoot() : nullptr, this);
    const auto imageRoot = imageRoot_.lock();
    setForSelfCanAddImageFile(imageRoot && imageRoot->getCanAddImageFile());
    Observing::follow(otherSettingData_, m ? m->getOtherSettingData() : nullptr, this);
    Observing::follow(thumbnail_, m ? m->getThumbnail() : nullptr, this);
    Observing::follow(layoutCategoryType_, m ? m->getLayoutCategoryType() : nullptr, this);
    readTypes();
    Observing::follow(favorite_, m ? m->getFavorite() : nullptr, this);
    readFavorite();
    Observing::follow(environment_, m ? m->getEnvironment() : nullptr, this);
    Observing::follow(galleryWrap_, m ? m->getGalleryWrap() : nullptr, this);
    readGalleryWrap();
    Observing::follow(operationHistory_, m ? m->getOperationHistory() : nullptr, this);
    const auto history = operationHistory_.lock();
    setForSelfCanUndoAction(history && history->getCanUndo());
    setForSelfCanRedoAction(history && history->getCanRedo());
}

void MainWindowPresentationModelBase::readPrinter() {
    const auto printer = printer_.lock();
    PrinterInfoPresentationModelList entries;
    if (printer) {
        for (const auto& record : printer->getRegisteredPrinters()) {
            entries.push_back(PrinterInfoPresentationModel::convert(record));
        }
    }
    setForSelfRegisteredPrinters(std::move(entries));
    const auto current = printer ? printer->getCurrentPrinter() : nullptr;
    setForSelfCurrentPrinter(current ? PrinterInfoPresentationModel::convert(current) : nullptr);
}

void MainWindowPresentationModelBase::readFavorite() {
    const auto favorite = favorite_.lock();
    setForSelfFavorites(favorite ? FavoriteInfoPresentationModel::convert(favorite->getFavorites())
                                 : FavoriteInfoPresentationModelList{});
    const auto current = favorite ? favorite->getCurrentFavorite() : nullptr;
    setForSelfCurrentFavorite(current ? FavoriteInfoPresentationModel::convert(current) : nullptr);
    setForSelfCurrentFavoriteIndex(favorite ? favorite->getCurrentFavoriteIndex() : 0);
}

void MainWindowPresentationModelBase::announceFavorite(bool notifyView) {
    notifyForViewModelCurrentFavoriteChanged(notifyView);
    notifyForViewModelCurrentFavoriteIndexChanged(notifyView);
    notifyFavoritesChanged(nullptr);
    notifyCurrentFavoriteChanged(nullptr);
    notifyCurrentFavoriteIndexChanged(nullptr);
}

void MainWindowPresentationModelBase::readLayout() {
    const auto layout = layout_.lock();
    Observing::follow(layoutSetting_, layout ? layout->getSetting() : nullptr, this);
    Observing::follow(currentLayoutInfo_, layout ? layout->getCurrentLayoutInfo() : nullptr, this);
    const auto info = currentLayoutInfo_.lock();
    Observing::follow(currentLayoutPageInfo_, info ? info->getCurrentLayoutPageInfo() : nullptr,
                      this);
}

void MainWindowPresentationModelBase::readGalleryWrap() {
    const auto galleryWrap = galleryWrap_.lock();
    frameSet_ = galleryWrap ? galleryWrap->getFrameSet() : nullptr;
    currentGWPreviewType_ = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
}

void MainWindowPresentationModelBase::notifyModelChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Model, this, originator);
    onModelChanged();
}

void MainWindowPresentationModelBase::notifyForViewModelIsPrintEnableChanged(bool notify) {
    if (notify) {
        qmkSlot_IsPrintEnableChanged().call(getCallbackData());
    }
}

void MainWindowPresentationModelBase::installIsPrintEnableChangedCallback(UiCallback callback) {
    qmkSlot_IsPrintEnableChanged().install(callback);
}

void MainWindowPresentationModelBase::notifyForViewModelPrintModeChanged(bool notify) {
    if (notify) {
        qmkSlot_PrintModeChanged().call(getCallbackData());
    }
}

void MainWindowPresentationModelBase::installPrintModeChangedCallback(UiCallback callback) {
    qmkSlot_PrintModeChanged().install(callback);
}

// ---- changes of the bound objects and the child areas ----

// The flags of the child areas: each stored, told to the user interface,
// announced with no originator and its hook run; nothing while the area is
// not held.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(MainWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_CanDeleteThumbnail, self.m_ThumbnailArea, {
        self.setForSelfCanDeleteThumbnail(holder->getCanDeleteThumbnail());
        self.notifyForViewModelCanDeleteThumbnailChanged(true);
        self.notifyCanDeleteThumbnailChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_CanSortByDate, self.m_ThumbnailArea, {
        self.setForSelfCanSortByDate(holder->getCanSortByDate());
        self.notifyForViewModelCanSortByDateChanged(true);
        self.notifyCanSortByDateChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_CanSortByDefaults, self.m_ThumbnailArea, {
        self.setForSelfCanSortByDefaults(holder->getCanSortByDefaults());
        self.notifyForViewModelCanSortByDefaultsChanged(true);
        self.notifyCanSortByDefaultsChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_CanSortByName, self.m_ThumbnailArea, {
        self.setForSelfCanSortByName(holder->getCanSortByName());
        self.notifyForViewModelCanSortByNameChanged(true);
        self.notifyCanSortByNameChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_CanSortByOrientation, self.m_ThumbnailArea, {
        self.setForSelfCanSortByOrientation(holder->getCanSortByOrientation());
        self.notifyForViewModelCanSortByOrientationChanged(true);
        self.notifyCanSortByOrientationChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_CanSortByReversing, self.m_ThumbnailArea, {
        self.setForSelfCanSortByReversing(holder->getCanSortByReversing());
        self.notifyForViewModelCanSortByReversingChanged(true);
        self.notifyCanSortByReversingChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailAreaPresentationModel_IsDeployed, self.m_ThumbnailArea, {
        self.setForSelfIsThumbnailAreaDeployed(holder->getIsDeployed());
        self.notifyForViewModelIsThumbnailAreaDeployedChanged(true);
        self.notifyIsThumbnailAreaDeployedChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsAutoArrangeSlotEnable, self.m_ToolBarArea, {
        self.setForSelfCanAutoArrangeSlots(holder->getIsAutoArrangeSlotEnable());
        self.notifyForViewModelCanAutoArrangeSlotsChanged(true);
        self.notifyCanAutoArrangeSlotsChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsGotoNextPageEnable, self.m_ToolBarArea, {
        self.setForSelfCanGotoNextPage(holder->getIsGotoNextPageEnable());
        self.notifyForViewModelCanGotoNextPageChanged(true);
        self.notifyCanGotoNextPageChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsGotoPreviousPageEnable, self.m_ToolBarArea, {
        self.setForSelfCanGotoPreviousPage(holder->getIsGotoPreviousPageEnable());
        self.notifyForViewModelCanGotoPreviousPageChanged(true);
        self.notifyCanGotoPreviousPageChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsPageAddEnable, self.m_ToolBarArea, {
        self.setForSelfCanPageAdd(holder->getIsPageAddEnable());
        self.notifyForViewModelCanPageAddChanged(true);
        self.notifyCanPageAddChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsPageDeleteEnable, self.m_ToolBarArea, {
        self.setForSelfCanPageDelete(holder->getIsPageDeleteEnable());
        self.notifyForViewModelCanPageDeleteChanged(true);
        self.notifyCanPageDeleteChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsZoomInEnable, self.m_ToolBarArea, {
        self.setForSelfCanZoomIn(holder->getIsZoomInEnable());
        self.notifyForViewModelCanZoomInChanged(true);
        self.notifyCanZoomInChanged(nullptr);
    })
    QMK_PM_ON_HELD(ToolBarAreaPresentationModel_IsZoomOutEnable, self.m_ToolBarArea, {
        self.setForSelfCanZoomOut(holder->getIsZoomOutEnable());
        self.notifyForViewModelCanZoomOutChanged(true);
        self.notifyCanZoomOutChanged(nullptr);
    })
};
// clang-format on

bool MainWindowPresentationModelBase::receiveChildFlag(model::PropertyId id) {
    return QMK_PM_RECEIVE(id, nullptr);
}

void MainWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                             model::Observable*,
                                                             model::Observer* originator) {
    if (originator == this) {
        return;
    }
    if (id == model::pid::ApplicationPresentationModel_MainModel) {
        if (const auto owner = owner_.lock()) {
            setFromObserverModel(owner->getMainModel(), nullptr, true);
        }
    } else if (id == model::pid::MainModel_Environment) {
        if (model_) {
            Observing::follow(environment_, model_->getEnvironment(), this);
            announce(model::pid::MainWindowPresentationModel_Environment);
            onEnvironmentChanged();
        }
    } else if (id == model::pid::MainModel_GalleryWrap) {
        if (model_) {
            Observing::follow(galleryWrap_, model_->getGalleryWrap(), this);
            readGalleryWrap();
            onFrameSetChanged();
            announce(model::pid::MainWindowPresentationModel_CurrentGWPreviewType);
        }
    } else if (id == model::pid::GalleryWrap_FrameSet) {
        if (galleryWrap_.lock()) {
            readGalleryWrap();
            onFrameSetChanged();
        }
    } else if (id == model::pid::GalleryWrap_CurrentPreviewType) {
        if (galleryWrap_.lock()) {
            readGalleryWrap();
            announce(model::pid::MainWindowPresentationModel_CurrentGWPreviewType);
        }
    } else if (id == model::pid::MainModel_Layout) {
        if (model_) {
            Observing::follow(layout_, model_->getLayout(), this);
            readLayout();
            announce(model::pid::MainWindowPresentationModel_LayoutSetting);
            announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
            announce(model::pid::MainWindowPresentationModel_CurrentLayoutInfo);
            onCurrentLayoutInfoChanged();
            announce(model::pid::MainWindowPresentationModel_Layout);
        }
    } else if (id == model::pid::Layout_CurrentLayoutInfo ||
               id == model::pid::LayoutInfo_CurrentLayoutPageInfo ||
               id == model::pid::Layout_Setting) {
        if (layout_.lock()) {
            readLayout();
            if (id == model::pid::Layout_Setting) {
                announce(model::pid::MainWindowPresentationModel_LayoutSetting);
            } else {
                announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
                if (id == model::pid::Layout_CurrentLayoutInfo) {
                    announce(model::pid::MainWindowPresentationModel_CurrentLayoutInfo);
                    onCurrentLayoutInfoChanged();
                }
            }
        }
    } else if (id == model::pid::MainModel_ImageRoot ||
               id == model::pid::ImageRoot_CanAddImageFile) {
        if (model_) {
            if (id == model::pid::MainModel_ImageRoot) {
                Observing::follow(imageRoot_, model_->getImageRoot(), this);
            }
            const auto imageRoot = imageRoot_.lock();
            setForSelfCanAddImageFile(imageRoot && imageRoot->getCanAddImageFile());
            notifyCanAddImageFileChanged(nullptr);
            if (id == model::pid::MainModel_ImageRoot) {
                announce(model::pid::MainWindowPresentationModel_ImageRoot);
            }
        }
    } else if (id == model::pid::MainModel_OperationHistory ||
               id == model::pid::OperationHistory_CanUndo ||
               id == model::pid::OperationHistory_CanRedo) {
        if (model_) {
            if (id == model::pid::MainModel_OperationHistory) {
                Observing::follow(operationHistory_, model_->getOperationHistory(), this);
            }
            const auto history = operationHistory_.lock();
            setForSelfCanUndoAction(history && history->getCanUndo());
            setForSelfCanRedoAction(history && history->getCanRedo());
            if (id != model::pid::OperationHistory_CanRedo) {
                notifyForViewModelCanUndoActionChanged(true);
                notifyCanUndoActionChanged(nullptr);
            }
            if (id != model::pid::OperationHistory_CanUndo) {
                notifyForViewModelCanRedoActionChanged(true);
                notifyCanRedoActionChanged(nullptr);
            }
            if (id == model::pid::MainModel_OperationHistory) {
                announce(model::pid::MainWindowPresentationModel_OperationHistory);
            }
        }
    } else if (id == model::pid::MainModel_OtherSettingData) {
        if (model_) {
            Observing::follow(otherSettingData_, model_->getOtherSettingData(), this);
            announce(model::pid::MainWindowPresentationModel_OtherSettingData);
        }
    } else if (id == model::pid::MainModel_Thumbnail) {
        if (model_) {
            Observing::follow(thumbnail_, model_->getThumbnail(), this);
            announce(model::pid::MainWindowPresentationModel_Thumbnail);
        }
    } else if (id == model::pid::MainModel_Favorite) {
        if (model_) {
            Observing::follow(favorite_, model_->getFavorite(), this);
            readFavorite();
            announceFavorite(true);
            announce(model::pid::MainWindowPresentationModel_Favorite);
        }
    } else if (id == model::pid::Favorite_Favorites) {
        if (favorite_.lock()) {
            readFavorite();
            notifyForViewModelFavoritesChanged(true);
            notifyFavoritesChanged(nullptr);
        }
    } else if (id == model::pid::Favorite_CurrentFavorite ||
               id == model::pid::Favorite_CurrentFavoriteIndex) {
        if (favorite_.lock()) {
            readFavorite();
            if (id == model::pid::Favorite_CurrentFavorite) {
                notifyForViewModelCurrentFavoriteChanged(true);
                notifyCurrentFavoriteChanged(nullptr);
            } else {
                notifyForViewModelCurrentFavoriteIndexChanged(true);
                notifyCurrentFavoriteIndexChanged(nullptr);
            }
        }
    } else if (id == model::pid::MainModel_Mediator) {
        if (model_) {
            mediator_ = model_->getMediator();
            announce(model::pid::MainWindowPresentationModel_Mediator);
        }
    } else if (id == model::pid::MainModel_LayoutCategoryType ||
               id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType ||
               id == model::pid::LayoutCategoryType_LayoutCategoryTypes) {
        if (model_) {
            Observing::follow(layoutCategoryType_, model_->getLayoutCategoryType(), this);
            readTypes();
            const bool whole = id == model::pid::MainModel_LayoutCategoryType;
            if (whole || id == model::pid::LayoutCategoryType_LayoutCategoryTypes) {
                notifyForViewModelTypesChanged(true);
            }
            if (whole || id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType) {
                notifyForViewModelCurrentTypeChanged(true);
            }
            if (whole || id == model::pid::LayoutCategoryType_LayoutCategoryTypes) {
                notifyTypesChanged(nullptr);
            }
            if (whole || id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType) {
                notifyCurrentTypeChanged(nullptr);
            }
            if (whole) {
                announce(model::pid::MainWindowPresentationModel_LayoutCategoryType);
            }
        }
    } else if (id == model::pid::MainModel_PrintMode) {
        if (model_) {
            printMode_ = convertPrintMode(model_->getPrintMode());
            notifyForViewModelPrintModeChanged(true);
            announce(model::pid::MainWindowPresentationModel_PrintMode);
            onPrintModeChanged();
        }
    } else if (id == model::pid::MouseCursorPresentationModel_MouseCursorType) {
        if (m_MouseCursor) {
            readMouseCursor();
            notifyForViewModelMouseCursorTypeChanged(true);
            notifyMouseCursorTypeChanged(nullptr);
        }
    } else if (id == model::pid::MainModel_Printer) {
        if (model_) {
            Observing::follow(printer_, model_->getPrinter(), this);
            readPrinter();
            notifyForViewModelCurrentPrinterChanged(true);
            notifyRegisteredPrintersChanged(nullptr);
            notifyCurrentPrinterChanged(nullptr);
            announce(model::pid::MainWindowPresentationModel_Printer);
        }
    } else if (id == model::pid::Printer_RegisteredPrinters ||
               id == model::pid::Printer_CurrentPrinter) {
        if (const auto printer = printer_.lock()) {
            const auto current = getCurrentPrinter();
            readPrinter();
            if (id == model::pid::Printer_RegisteredPrinters) {
                notifyRegisteredPrintersChanged(nullptr);
            }
            if (id == model::pid::Printer_CurrentPrinter || current != getCurrentPrinter()) {
                notifyForViewModelCurrentPrinterChanged(true);
                notifyCurrentPrinterChanged(nullptr);
            }
        }
    } else if (receiveChildFlag(id)) {
        return;
    } else if (id == model::pid::FooterAreaContextPresentationModel_IsPrintEnable) {
        if (m_FooterAreaContext) {
            readFooter();
            notifyForViewModelIsPrintEnableChanged(true);
            onIsPrintEnableChanged();
        }
    }
}

} // namespace qmk::view_model
