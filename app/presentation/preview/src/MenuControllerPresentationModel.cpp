#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MenuControllerPresentationModel>
MenuControllerPresentationModel::create(VisualPresentationModel* parent) {
    return createInstance<MenuControllerPresentationModel>(parent);
}

void MenuControllerPresentationModel::setUpInstance(
    const std::shared_ptr<MenuControllerPresentationModel>& object) {
    object->selfPointer_ = object;
    MenuControllerPresentationModelBase::setUpInstance(object);
}

void MenuControllerPresentationModel::initialize() {
    MenuControllerPresentationModelBase::initialize();
    setLeftClickMenu(PreviewFloatingMenuPresentationModel::create(this));
    setRightClickMenu(RightClickMenuPresentationModel::create(this));
}

void MenuControllerPresentationModel::setForSelfLeftClickMenu(
    std::shared_ptr<PreviewFloatingMenuPresentationModel> menu) {
    MenuControllerPresentationModelBase::setForSelfLeftClickMenu(menu);
    if (menu) {
        menu->setOwner(selfPointer_.lock());
    }
}

void MenuControllerPresentationModel::setForSelfRightClickMenu(
    std::shared_ptr<RightClickMenuPresentationModel> menu) {
    MenuControllerPresentationModelBase::setForSelfRightClickMenu(menu);
    if (menu) {
        menu->setOwner(selfPointer_.lock());
    }
}

void MenuControllerPresentationModel::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator) {
    MenuControllerPresentationModelBase::setFromObserverModel(model, originator);
    notifyPropertyChanged(model::pid::MenuControllerPresentationModel_Model, this, originator);
}

void MenuControllerPresentationModel::setForObservableDisplayArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> area, model::Observer* originator) {
    if (const auto owner = getOwner()) {
        owner->setFromObserverDisplayArea_gunit(area, originator, true);
    }
}

void MenuControllerPresentationModel::showLeftClickMenu() {
    getLeftClickMenu()->show();
}

void MenuControllerPresentationModel::closeLeftClickMenu() {
    getLeftClickMenu()->close();
}

void MenuControllerPresentationModel::showRightClickMenu(const model::PointDouble& point,
                                                         bool isSlotArea, SlotType slotType) {
    getRightClickMenu()->show(point, isSlotArea, slotType);
}

void MenuControllerPresentationModel::setAffineTransform(
    const std::shared_ptr<AffineTransformPresentationModel>& transform) {
    getRightClickMenu()->setAffineTransform(transform);
    getLeftClickMenu()->setAffineRotate(transform);
}

void MenuControllerPresentationModel::setUnitConvertAffine(
    const std::shared_ptr<common::IAffineTransform>& transform) {
    getLeftClickMenu()->setUnitConvertAffine(transform);
}

void MenuControllerPresentationModel::setPreviewFloatingMenuProcessor(
    const std::shared_ptr<IPreviewFloatingMenuProcessor>& processor) {
    getLeftClickMenu()->setProcessor(processor);
}

void MenuControllerPresentationModel::openTrimWindow() {
    getLeftClickMenu()->trim();
}

void MenuControllerPresentationModel::refreshPreviewFloatingMenu() {
    getLeftClickMenu()->refresh();
}

void MenuControllerPresentationModel::refreshPreviewFloatingMenuPosition() {
    getLeftClickMenu()->refreshPosition();
}

} // namespace qmk::view_model
