// The generated part of the preview's menu controller: its owner (the
// preview area) with the main model, display area and upside angle mirrored
// from it, so that the two menus bind to the controller, and the two menus,
// made when the controller is set up and owned by it. Observable: the menus
// follow its announcements.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/VisualPresentationModel.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <memory>

namespace qmk::model {
class MainModel;
} // namespace qmk::model

namespace qmk::view_model {

class MenuControllerPresentationModel;
class PreviewAreaPresentationModelBase;
class PreviewFloatingMenuPresentationModel;
class RectDoublePresentationModel;
class RightClickMenuPresentationModel;

// Stands between the preview area and the two menus: as an Observer it hears the owner, as an
// Observable it repeats the news under its own name. Ownership runs downwards only, with weak
// pointers to the owner and the main model and shared ones to the menus.
class MenuControllerPresentationModelBase : public VisualPresentationModel,
                                            public model::Observable,
                                            public model::Observer {
    // The self pointer is stored before initialize() runs.
    QMK_PM_HEAD_(MenuControllerPresentationModelBase, "MenuControllerPresentationModel",
                 object->setUpInstanceInternal(object);
                 object->initialize();)

public:
    using VisualPresentationModel::VisualPresentationModel;

    // Needed because a constructor cannot yet hand out a shared pointer to its own object.
    // MenuControllerPresentationModel has a selfPointer_ of its own, and filling that one does not
    // fill this one.
    void setUpInstanceInternal(const std::shared_ptr<MenuControllerPresentationModelBase>& self) {
        selfPointer_ = self;
    }
    // Hidden in MenuControllerPresentationModel by a method of the same name that stores into the
    // derived class's pointer.
    void setSelfPointer(const std::shared_ptr<MenuControllerPresentationModelBase>& self) {
        selfPointer_ = self;
    }
    // Empty until the set-up has stored it; lock the result and test it before use.
    std::weak_ptr<MenuControllerPresentationModelBase> getSelfPointer() const {
        return selfPointer_;
    }

    // Creates the floating menu and the right-click menu.
    void initialize() override;

    // ---- Owner: the preview area, observed ----
    std::shared_ptr<PreviewAreaPresentationModelBase> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<PreviewAreaPresentationModelBase>& owner);
    // Virtual, so a derived class can step in when the value comes from an observed object. The
    // originator travels with the change so that a receiver can tell who began it.
    virtual void
    setFromObserverOwner(const std::shared_ptr<PreviewAreaPresentationModelBase>& owner,
                         model::Observer* originator, bool notifyView);
    void setForSelfOwner(const std::shared_ptr<PreviewAreaPresentationModelBase>& owner);

    // ---- Model: the owner's main model ----
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    // The controller does not keep the model alive: getModel() gives null before one is set and
    // again once the model is destroyed.
    void setModel(const std::shared_ptr<model::MainModel>& model);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    // Into the owner.
    void setForObservableModel(const std::shared_ptr<model::MainModel>& model,
                               model::Observer* originator);

    // ---- DisplayArea_gunit: the owner's display area, observed ----
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const {
        // Hands out the stored rectangle itself. Altering it in place alters the controller's area
        // without any announcement from here.
        return m_DisplayArea_gunit;
    }
    void setDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    void
    setFromViewModelDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    virtual void
    setFromObserverDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area,
                                     model::Observer* originator, bool notifyView);
    void setForSelfDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    // Into the owner.
    void setForObservableDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area,
                                           model::Observer* originator);
    QMK_PM_VIEW_(DisplayArea_gunit)

public:
    // ---- the two menus ----
    std::shared_ptr<PreviewFloatingMenuPresentationModel> getLeftClickMenu() const {
        // Null until initialize() has made the menu.
        return m_LeftClickMenu;
    }
    void setLeftClickMenu(const std::shared_ptr<PreviewFloatingMenuPresentationModel>& menu);
    virtual void
    setFromObserverLeftClickMenu(const std::shared_ptr<PreviewFloatingMenuPresentationModel>& menu,
                                 model::Observer* originator, bool notifyView);
    void setForSelfLeftClickMenu(const std::shared_ptr<PreviewFloatingMenuPresentationModel>& menu);
    QMK_PM_VIEW_(LeftClickMenu)

public:
    std::shared_ptr<RightClickMenuPresentationModel> getRightClickMenu() const {
        return m_RightClickMenu;
    }
    void setRightClickMenu(const std::shared_ptr<RightClickMenuPresentationModel>& menu);
    virtual void
    setFromObserverRightClickMenu(const std::shared_ptr<RightClickMenuPresentationModel>& menu,
                                  model::Observer* originator, bool notifyView);
    void setForSelfRightClickMenu(const std::shared_ptr<RightClickMenuPresentationModel>& menu);
    QMK_PM_VIEW_(RightClickMenu)

public:
    Rotate getPreviewUpsideAngle() const { return m_PreviewUpsideAngle; }
    // Only stores the angle: neither announce() nor onPreviewUpsideAngleChanged() runs here, so a
    // caller whose change the menus must follow has to see to that separately.
    void setForSelfPreviewUpsideAngle(Rotate angle) { m_PreviewUpsideAngle = angle; }

    // The source tells which observed object changed, the originator who began the change. The
    // spelling of the name is that of the Observer method, and an override has to keep it.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // The hooks do nothing by default; a derived class overrides just those it needs.
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onDisplayArea_gunitChanged() {}
    virtual void onLeftClickMenuChanged() {}
    virtual void onRightClickMenuChanged() {}
    virtual void onPreviewUpsideAngleChanged() {}

    // The derived class is only declared in this header, so the cast down to it has to be made
    // where its full definition is included.
    std::shared_ptr<MenuControllerPresentationModel> selfAsController() const;

private:
    // Names the controller as the source even for values mirrored from the owner, since the menus
    // observe the controller; the originator is passed on unchanged.
    void announce(model::PropertyId id, model::Observer* originator) {
        notifyPropertyChanged(id, this, originator);
    }

    // Weak, so that the controller does not keep its own owner alive; getOwner() gives null once
    // the preview area is gone.
    std::weak_ptr<PreviewAreaPresentationModelBase> owner_;
    std::weak_ptr<model::MainModel> model_;
    std::shared_ptr<RectDoublePresentationModel> m_DisplayArea_gunit;
    // Replacing a menu drops the controller's hold on the old one, which is destroyed unless
    // someone else still shares it.
    std::shared_ptr<PreviewFloatingMenuPresentationModel> m_LeftClickMenu;
    std::shared_ptr<RightClickMenuPresentationModel> m_RightClickMenu;
    Rotate m_PreviewUpsideAngle = 0;
    // Weak because a shared pointer to itself would keep the reference count above zero, and the
    // controller would never be destroyed.
    std::weak_ptr<MenuControllerPresentationModelBase> selfPointer_;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
