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
    setFooterAreaContext(FooterAreaContextPresentationModel::create());
}

void MainWindowPresentationModelBase::readFooter() {
    isPrintEnable_ = m_FooterAreaContext ? m_FooterAreaContext->getIsPrintEnable() : false;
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
    } else if (id == model::pid::FooterAreaContextPresentationModel_IsPrintEnable) {
        if (m_FooterAreaContext) {
            readFooter();
            notifyForViewModelIsPrintEnableChanged(true);
            onIsPrintEnableChanged();
        }
    }
}

} // namespace qmk::view_model
