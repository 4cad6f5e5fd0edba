#include "qmk/presentation/preview/MenuControllerPresentationModelBase.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"

#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MenuControllerPresentationModelBase)

namespace pid = model::pid;

void MenuControllerPresentationModelBase::initialize() {
    setLeftClickMenu(PreviewFloatingMenuPresentationModel::create(this));
    setRightClickMenu(RightClickMenuPresentationModel::create(this));
}

std::shared_ptr<MenuControllerPresentationModel>
MenuControllerPresentationModelBase::selfAsController() const {
    return std::static_pointer_cast<MenuControllerPresentationModel>(selfPointer_.lock());
}

// ---- Owner ----

void MenuControllerPresentationModelBase::setOwner(
    const std::shared_ptr<PreviewAreaPresentationModelBase>& owner) {
    if (owner_.lock() != owner) {
        setFromObserverOwner(owner, qmkOwnObserver(), true);
    }
}

void MenuControllerPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<PreviewAreaPresentationModelBase>& owner, model::Observer* originator,
    bool notifyView) {
    setForSelfOwner(owner);
    notifyForViewModelDisplayArea_gunitChanged(notifyView);
    announce(pid::MenuControllerPresentationModel_Model, nullptr);
    onModelChanged();
    announce(pid::MenuControllerPresentationModel_DisplayArea_gunit, nullptr);
    onDisplayArea_gunitChanged();
    announce(pid::MenuControllerPresentationModel_PreviewUpsideAngle, nullptr);
    onPreviewUpsideAngleChanged();
    announce(pid::MenuControllerPresentationModel_Owner, originator);
    onOwnerChanged();
}

void MenuControllerPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<PreviewAreaPresentationModelBase>& owner) {
    if (const auto old = owner_.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    owner_ = owner;
    if (owner) {
        owner->addObserver(qmkOwnObserver());
        setForSelfModel(owner->getModel());
        setForSelfDisplayArea_gunit(owner->getDisplayArea_gunit());
        m_PreviewUpsideAngle = owner->getPreviewUpsideAngle();
    } else {
        setForSelfModel(nullptr);
        setForSelfDisplayArea_gunit(nullptr);
        m_PreviewUpsideAngle = 0;
    }
}

// ---- Model ----

void MenuControllerPresentationModelBase::setModel(const std::shared_ptr<model::MainModel>& model) {
    if (model_.lock() != model) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void MenuControllerPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator, bool) {
    setForSelfModel(model);
    setForObservableModel(model, qmkOwnObserver());
    announce(pid::MenuControllerPresentationModel_Model, originator);
    onModelChanged();
}

void MenuControllerPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (const auto old = model_.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    model_ = model;
    if (model) {
        model->addObserver(qmkOwnObserver());
    }
}

void MenuControllerPresentationModelBase::setForObservableModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator) {
    if (const auto owner = getOwner()) {
        owner->setFromObserverModel(model, originator, true);
    }
}

// ---- DisplayArea_gunit ----

void MenuControllerPresentationModelBase::setDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    if (m_DisplayArea_gunit != area) {
        setFromObserverDisplayArea_gunit(area, qmkOwnObserver(), true);
    }
}

void MenuControllerPresentationModelBase::setFromViewModelDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    setFromObserverDisplayArea_gunit(area, qmkOwnObserver(), false);
}

void MenuControllerPresentationModelBase::setFromObserverDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area, model::Observer* originator,
    bool notifyView) {
    setForSelfDisplayArea_gunit(area);
    notifyForViewModelDisplayArea_gunitChanged(notifyView);
    setForObservableDisplayArea_gunit(area, qmkOwnObserver());
    announce(pid::MenuControllerPresentationModel_DisplayArea_gunit, originator);
    onDisplayArea_gunitChanged();
}

void MenuControllerPresentationModelBase::setForSelfDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area) {
    if (m_DisplayArea_gunit) {
        m_DisplayArea_gunit->removeObserver(qmkOwnObserver());
    }
    m_DisplayArea_gunit = area;
    if (m_DisplayArea_gunit) {
        m_DisplayArea_gunit->addObserver(qmkOwnObserver());
    }
}

void MenuControllerPresentationModelBase::setForObservableDisplayArea_gunit(
    const std::shared_ptr<RectDoublePresentationModel>& area, model::Observer* originator) {
    if (const auto owner = getOwner()) {
        owner->setFromObserverDisplayArea_gunit(area, originator, true);
    }
}

// ---- the menus ----

void MenuControllerPresentationModelBase::setLeftClickMenu(
    const std::shared_ptr<PreviewFloatingMenuPresentationModel>& menu) {
    if (m_LeftClickMenu != menu) {
        setFromObserverLeftClickMenu(menu, qmkOwnObserver(), true);
    }
}

void MenuControllerPresentationModelBase::setFromObserverLeftClickMenu(
    const std::shared_ptr<PreviewFloatingMenuPresentationModel>& menu, model::Observer* originator,
    bool notifyView) {
    setForSelfLeftClickMenu(menu);
    notifyForViewModelLeftClickMenuChanged(notifyView);
    announce(pid::MenuControllerPresentationModel_LeftClickMenu, originator);
    onLeftClickMenuChanged();
}

void MenuControllerPresentationModelBase::setForSelfLeftClickMenu(
    const std::shared_ptr<PreviewFloatingMenuPresentationModel>& menu) {
    m_LeftClickMenu = menu;
    if (m_LeftClickMenu) {
        m_LeftClickMenu->setOwner(selfAsController());
    }
}

void MenuControllerPresentationModelBase::setRightClickMenu(
    const std::shared_ptr<RightClickMenuPresentationModel>& menu) {
    if (m_RightClickMenu != menu) {
        setFromObserverRightClickMenu(menu, qmkOwnObserver(), true);
    }
}

void MenuControllerPresentationModelBase::setFromObserverRightClickMenu(
    const std::shared_ptr<RightClickMenuPresentationModel>& menu, model::Observer* originator,
    bool notifyView) {
    setForSelfRightClickMenu(menu);
    notifyForViewModelRightClickMenuChanged(notifyView);
    announce(pid::MenuControllerPresentationModel_RightClickMenu, originator);
    onRightClickMenuChanged();
}

void MenuControllerPresentationModelBase::setForSelfRightClickMenu(
    const std::shared_ptr<RightClickMenuPresentationModel>& menu) {
    m_RightClickMenu = menu;
    if (m_RightClickMenu) {
        m_RightClickMenu->setOwner(selfAsController());
    }
}

// ---- what the owner announces ----

// What the owning preview area's announcements do, passed on as the
// controller's own.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(MenuControllerPresentationModelBase) = {
    QMK_PM_ON_HELD(PreviewAreaPresentationModel_DisplayArea_gunit, self.getOwner(), {
        self.setForSelfDisplayArea_gunit(holder->getDisplayArea_gunit());
        self.notifyForViewModelDisplayArea_gunitChanged(true);
        self.announce(pid::MenuControllerPresentationModel_DisplayArea_gunit, nullptr);
        self.onDisplayArea_gunitChanged();
    })
    QMK_PM_ON_HELD(PreviewAreaPresentationModel_Model, self.getOwner(), {
        self.setForSelfModel(holder->getModel());
        self.announce(pid::MenuControllerPresentationModel_Model, nullptr);
        self.onModelChanged();
    })
    QMK_PM_ON_HELD(PreviewAreaPresentationModel_PreviewUpsideAngle, self.getOwner(), {
        self.m_PreviewUpsideAngle = holder->getPreviewUpsideAngle();
        self.announce(pid::MenuControllerPresentationModel_PreviewUpsideAngle, nullptr);
        self.onPreviewUpsideAngleChanged();
    })
};
// clang-format on

void MenuControllerPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                 model::Observable* source,
                                                                 model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
