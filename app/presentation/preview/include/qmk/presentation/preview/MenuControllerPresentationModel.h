// The preview's menu controller: owns the floating menu (its left-click
// menu) and the right-click menu and is the one entry through which the
// preview, its processors and mouse handlers reach them. It decides nothing:
// every operation goes to one of the two menus.
#pragma once

#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MenuControllerPresentationModelBase.h"

#include <memory>

namespace qmk::common {
class IAffineTransform;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IPreviewFloatingMenuProcessor;

class MenuControllerPresentationModel : public MenuControllerPresentationModelBase,
                                        public IMenuDisplayDelegate {
public:
    using MenuControllerPresentationModelBase::MenuControllerPresentationModelBase;

    static std::shared_ptr<MenuControllerPresentationModel> create(VisualPresentationModel* parent);
    // What qmk::createInstance runs: keeps the pointer to the controller
    // before the base's set-up runs initialize().
    static void setUpInstance(const std::shared_ptr<MenuControllerPresentationModel>& object);

    // Creates the floating menu and the right-click menu.
    void initialize() override;

    void setSelfPointer(const std::shared_ptr<MenuControllerPresentationModel>& self) {
        selfPointer_ = self;
    }
    std::weak_ptr<MenuControllerPresentationModel> getSelfPointer() const { return selfPointer_; }

    // A menu stored is owned by the controller.
    void
    setForSelfLeftClickMenu(std::shared_ptr<PreviewFloatingMenuPresentationModel> menu) override;
    void setForSelfRightClickMenu(std::shared_ptr<RightClickMenuPresentationModel> menu) override;
    // A main model handed to the controller goes up into the preview area and
    // is announced, naming who handed it over.
    void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                              model::Observer* originator) override;
    // The display area the view wrote goes up into the preview area.
    void setForObservableDisplayArea_gunit(std::shared_ptr<RectDoublePresentationModel> area,
                                           model::Observer* originator) override;

    void showLeftClickMenu() override;
    void closeLeftClickMenu() override;
    void showRightClickMenu(const model::PointDouble& point, bool isSlotArea,
                            SlotType slotType) override;

    // The model-to-view transform: to the right-click menu first, then its
    // rotation to the floating menu.
    void setAffineTransform(const std::shared_ptr<AffineTransformPresentationModel>& transform);
    void setUnitConvertAffine(const std::shared_ptr<common::IAffineTransform>& transform);
    void setPreviewFloatingMenuProcessor(
        const std::shared_ptr<IPreviewFloatingMenuProcessor>& processor);
    void openTrimWindow();
    void refreshPreviewFloatingMenu();
    void refreshPreviewFloatingMenuPosition();

private:
    std::weak_ptr<MenuControllerPresentationModel> selfPointer_;
};

} // namespace qmk::view_model
