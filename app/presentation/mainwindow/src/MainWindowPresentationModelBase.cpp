#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"

namespace qmk::view_model {

namespace {

// Stops observing what the weak pointer held (when alive), takes the new
// object and observes it.
template <class T>
void followObject(std::weak_ptr<T>& held, const std::shared_ptr<T>& object,
                  model::Observer* observer) {
    if (const auto old = held.lock()) {
        old->removeObserver(observer);
    }
    held = object;
    if (object) {
        object->addObserver(observer);
    }
}

} // namespace

MainWindowPresentationModelBase::MainWindowPresentationModelBase(VisualPresentationModel* parent)
    : WindowPresentationModel(parent) {}

void MainWindowPresentationModelBase::initialize() {
    setBasicSettingsPanelUserControlViewModel(
        BasicSettingsPanelUserControlPresentationModel::create(this));
    setColorSettingsPanelUserControlViewModel(
        ColorSettingsPanelUserControlPresentationModel::create(this));
    setToolBarArea(ToolBarAreaPresentationModel::create(this));
    setThumbnailArea(ThumbnailAreaPresentationModel::create(this));
    setFooterAreaContext(FooterAreaContextPresentationModel::create());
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
    setForSelfModel(std::move(model));
    if (notifyView) {
        notifyForViewModelCurrentTypeChanged(true);
    }
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Mediator, this, nullptr);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_PrintMode, this, nullptr);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Printer, this, nullptr);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Layout, this, nullptr);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_CurrentLayoutInfo, this, nullptr);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_LayoutCategoryType, this,
                          nullptr);
    notifyCurrentTypeChanged(nullptr);
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Environment, this, nullptr);
    onEnvironmentChanged();
    onFrameSetChanged();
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
    printMode_ = m ? static_cast<int32_t>(m->getPrintMode()) : 0;
    followObject(printer_, m ? m->getPrinter() : nullptr, this);
    followObject(layout_, m ? m->getLayout() : nullptr, this);
    const auto layout = layout_.lock();
    followObject(currentLayoutInfo_, layout ? layout->getCurrentLayoutInfo() : nullptr, this);
    followObject(layoutCategoryType_, m ? m->getLayoutCategoryType() : nullptr, this);
    const auto category = layoutCategoryType_.lock();
    setForSelfCurrentType(
        category ? TypeInfoPresentationModel::convert(category->getCurrentLayoutCategoryType())
                 : nullptr);
    followObject(environment_, m ? m->getEnvironment() : nullptr, this);
    followObject(galleryWrap_, m ? m->getGalleryWrap() : nullptr, this);
    const auto galleryWrap = galleryWrap_.lock();
    frameSet_ = galleryWrap ? galleryWrap->getFrameSet() : nullptr;
}

void MainWindowPresentationModelBase::notifyModelChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::MainWindowPresentationModel_Model, this, originator);
    onModelChanged();
}

void MainWindowPresentationModelBase::notifyForViewModelIsPrintEnableChanged(bool notify) {
    if (notify) {
        qmkSlot_IsPrintEnableChanged.call(getCallbackData());
    }
}

void MainWindowPresentationModelBase::installIsPrintEnableChangedCallback(UiCallback callback) {
    qmkSlot_IsPrintEnableChanged.install(callback);
}

// ---- changes of the bound objects and the child areas ----

// One flag of a child area: stored, told to the user interface, announced
// with no originator and its hook run.
#define QMK_MW_CHILD_FLAG_(Child, SourceId, Flag, Getter)                                          \
    if (id == model::pid::SourceId) {                                                              \
        if (Child) {                                                                               \
            setForSelf##Flag(Child->Getter());                                                     \
            notifyForViewModel##Flag##Changed(true);                                               \
            notify##Flag##Changed(nullptr);                                                        \
        }                                                                                          \
        return true;                                                                               \
    }

bool MainWindowPresentationModelBase::receiveChildFlag(model::PropertyId id) {
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_CanDeleteThumbnail,
                       CanDeleteThumbnail, getCanDeleteThumbnail)
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_CanSortByDate, CanSortByDate,
                       getCanSortByDate)
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_CanSortByDefaults,
                       CanSortByDefaults, getCanSortByDefaults)
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_CanSortByName, CanSortByName,
                       getCanSortByName)
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_CanSortByOrientation,
                       CanSortByOrientation, getCanSortByOrientation)
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_CanSortByReversing,
                       CanSortByReversing, getCanSortByReversing)
    QMK_MW_CHILD_FLAG_(m_ThumbnailArea, ThumbnailAreaPresentationModel_IsDeployed,
                       IsThumbnailAreaDeployed, getIsDeployed)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsAutoArrangeSlotEnable,
                       CanAutoArrangeSlots, getIsAutoArrangeSlotEnable)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsGotoNextPageEnable,
                       CanGotoNextPage, getIsGotoNextPageEnable)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsGotoPreviousPageEnable,
                       CanGotoPreviousPage, getIsGotoPreviousPageEnable)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsPageAddEnable, CanPageAdd,
                       getIsPageAddEnable)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsPageDeleteEnable,
                       CanPageDelete, getIsPageDeleteEnable)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsZoomInEnable, CanZoomIn,
                       getIsZoomInEnable)
    QMK_MW_CHILD_FLAG_(m_ToolBarArea, ToolBarAreaPresentationModel_IsZoomOutEnable, CanZoomOut,
                       getIsZoomOutEnable)
    return false;
}

#undef QMK_MW_CHILD_FLAG_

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
            followObject(environment_, model_->getEnvironment(), this);
            notifyPropertyChanged(model::pid::MainWindowPresentationModel_Environment, this,
                                  nullptr);
            onEnvironmentChanged();
        }
    } else if (id == model::pid::MainModel_GalleryWrap || id == model::pid::GalleryWrap_FrameSet) {
        if (model_) {
            followObject(galleryWrap_, model_->getGalleryWrap(), this);
            const auto galleryWrap = galleryWrap_.lock();
            frameSet_ = galleryWrap ? galleryWrap->getFrameSet() : nullptr;
            onFrameSetChanged();
        }
    } else if (id == model::pid::MainModel_Layout || id == model::pid::Layout_CurrentLayoutInfo) {
        if (model_) {
            followObject(layout_, model_->getLayout(), this);
            const auto layout = layout_.lock();
            followObject(currentLayoutInfo_, layout ? layout->getCurrentLayoutInfo() : nullptr,
                         this);
            notifyPropertyChanged(model::pid::MainWindowPresentationModel_CurrentLayoutInfo, this,
                                  nullptr);
            onCurrentLayoutInfoChanged();
        }
    } else if (id == model::pid::MainModel_LayoutCategoryType ||
               id == model::pid::LayoutCategoryType_CurrentLayoutCategoryType) {
        if (model_) {
            followObject(layoutCategoryType_, model_->getLayoutCategoryType(), this);
            const auto category = layoutCategoryType_.lock();
            setForSelfCurrentType(category ? TypeInfoPresentationModel::convert(
                                                 category->getCurrentLayoutCategoryType())
                                           : nullptr);
            notifyForViewModelCurrentTypeChanged(true);
            notifyCurrentTypeChanged(nullptr);
        }
    } else if (id == model::pid::MainModel_Printer) {
        if (model_) {
            followObject(printer_, model_->getPrinter(), this);
            notifyPropertyChanged(model::pid::MainWindowPresentationModel_Printer, this, nullptr);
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
